// Decodes the pictures that start-up will load, on one worker thread, while
// the window and its OpenGL context are being made (one worker: on two cores
// the window's thread keeps a core of its own); the resource manager takes
// each one over when its texture is loaded. Before decoding, the worker can
// take a room on the heap for the first texture (see core/zqstartupheap.h),
// freed as the first picture is taken. The worker only decodes: every GL
// call stays on the window's thread, and every message is still printed where
// the texture is loaded, so start-up reports what it always did at the same
// point.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/zqsingleton.h"
#include "core/zqstartupheap.h"

namespace ZQ {

class Picture;

class PicturePreloader : public Singleton<PicturePreloader> {
 public:
  // Starts decoding the files, in this order, after taking roomBytes. Where
  // no thread can be started, nothing is decoded ahead and every Take
  // returns 0.
  explicit PicturePreloader(const std::vector<std::wstring>& paths, size_t roomBytes = 0);
  PicturePreloader(const PicturePreloader&) = delete;
  PicturePreloader& operator=(const PicturePreloader&) = delete;
  // Stops after the picture in hand, joins the worker and frees whatever was
  // never taken.
  ~PicturePreloader();

  // When path is one of the files and was not taken yet: waits until it is
  // decoded, hands it over (null when it cannot be used) and returns 1.
  // Otherwise 0, and picture is untouched.
  int Take(const std::wstring& path, std::unique_ptr<Picture>* picture);

 private:
  struct Entry {
    std::wstring path;
    int done = 0;
    int taken = 0;
    std::unique_ptr<Picture> picture;
  };

  void Run();
  void JoinWhenAllTaken();

  std::mutex m_Mutex;
  std::condition_variable m_Done;
  std::vector<Entry> m_Entries;
  size_t m_nRoomBytes;
  HeapRoom m_Room;
  int m_bStop = 0;
  std::thread m_Worker;
};

}  // namespace ZQ
