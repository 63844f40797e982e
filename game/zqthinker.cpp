/*
 * Runs one search on a thread of its own: Start copies the board and hands the search this
 * object's stop flag, and TakeReply or Cancel joins the thread, after which IsThinking reads 0.
 */
#include "game/zqthinker.h"

#include "core/zqdiag.h"

namespace ZQ {

Thinker::~Thinker() { Cancel(); }

void Thinker::Start(StrongSearch* search, const std::vector<uint8_t>& board, const SearchLimits& limits) {
  ZQ_ASSERT(!IsThinking());
  m_pSearch = search;
  m_Board = board;
  m_bAnswered.store(false, std::memory_order_relaxed);
  m_bStop.store(false, std::memory_order_relaxed);
  SearchLimits own = limits;
  own.pStop = &m_bStop;
  m_Thread = std::thread([this, own] {
    m_Reply = m_pSearch->Think(m_Board.data(), own);
    // This release store pairs with TakeReply's acquire load, so m_Reply is complete whenever the
    // flag reads true.
    m_bAnswered.store(true, std::memory_order_release);
  });
}

int Thinker::TakeReply(SearchReport* reply) {
  if (!IsThinking() || !m_bAnswered.load(std::memory_order_acquire)) return 0;
  Join();
  *reply = m_Reply;
  return 1;
}

void Thinker::Cancel() {
  if (!IsThinking()) return;
  m_bStop.store(true, std::memory_order_relaxed);
  Join();
}

void Thinker::Join() {
  m_Thread.join();
  m_pSearch = nullptr;
}

}  // namespace ZQ
