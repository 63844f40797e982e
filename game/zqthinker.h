// The computer's think off the window's thread. A strong reply takes longer
// than a frame; while it runs the window goes on drawing and answering, and
// the reply is taken on the window's thread when it is there.
//
// One think at a time. The search belongs to the caller and must not be
// touched by it between Start and the end of the think (the reply taken, or
// Cancel returned), apart from through this object.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "ai/zqstrongsearch.h"

namespace ZQ {

class Thinker {
 public:
  Thinker() = default;
  // Cancels a think still running.
  ~Thinker();
  Thinker(const Thinker&) = delete;
  Thinker& operator=(const Thinker&) = delete;

  // Starts search->Think on a copy of board within limits, on a thread of its own.
  void Start(StrongSearch* search, const std::vector<uint8_t>& board, const SearchLimits& limits);
  // 1 from Start until the reply is taken or the think cancelled.
  int IsThinking() const { return m_pSearch != nullptr; }
  // 1 with the reply once the search has answered, which ends the think; 0
  // while it still thinks, or when no think runs.
  int TakeReply(SearchReport* reply);
  // Ends the think at once: the search is asked to stop and its thread waited
  // for; its reply is dropped. Nothing happens when no think runs.
  void Cancel();

 private:
  void Join();

  StrongSearch* m_pSearch = nullptr;  // the search of the running think, not owned
  std::vector<uint8_t> m_Board;
  SearchReport m_Reply;               // written by the thread before m_bAnswered is set
  std::atomic<bool> m_bAnswered{false};
  std::atomic<bool> m_bStop{false};   // the running think's own stop flag
  std::thread m_Thread;
};

}  // namespace ZQ
