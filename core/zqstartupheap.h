// Start-up's textures made in pages the process already holds.
//
// Start-up decodes three large pictures on a worker, then makes a texture of
// the same size from each on the window's thread. The GL driver takes each
// texture's storage from the C library's heap and clears it; where the first
// touch of a page is dear (a virtual machine's nested page tables: some ten
// microseconds a page), those fresh pages were nearly all an upload cost, and
// all of it fell on the window's thread. So:
// - PrepareStartupHeap, before any thread starts: one heap for every thread,
//   and blocks of a picture's size carved from it rather than mapped apart, so
//   a freed picture's pages stay with the process for the next texture;
// - a HeapRoom, taken by the worker before it decodes: touched page by page
//   there, and freed as the first picture is handed over, it holds the first
//   texture, and its spare keeps each later hole (a picture just freed, next
//   to what the texture before it left) wide enough for the next texture,
//   though the game allocates a little between two uploads;
// - ReleaseStartupHeap, once the first frame is out and the icon's larger
//   pages are set (decoded in what start-up left free): the rest goes back.
// None of this changes what is allocated, only where: with another C library
// the calls do nothing, and a texture that misses its hole is merely slower.
#pragma once

#include <cstddef>

namespace ZQ {

void PrepareStartupHeap();
void ReleaseStartupHeap();

// A block of the heap, each of its pages touched by the thread that took it.
class HeapRoom {
 public:
  HeapRoom() = default;
  HeapRoom(const HeapRoom&) = delete;
  HeapRoom& operator=(const HeapRoom&) = delete;
  ~HeapRoom() { Free(); }

  // Takes bytes (none for 0); a room already held is freed first.
  void Take(size_t bytes);
  void Free();

 private:
  char* m_pBlock = nullptr;
};

}  // namespace ZQ
