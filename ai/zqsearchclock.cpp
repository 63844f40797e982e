#include "ai/zqsearchclock.h"

#include <chrono>

namespace ZQ {

namespace {

long long SteadyMs() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

}  // namespace

void SearchClock::Start(int softMs, int hardMs, long long maxNodes, const std::atomic<bool>* stop,
                        SearchTimeSource now) {
  m_pNow = now ? now : SteadyMs;
  m_nStartMs = m_pNow();
  m_nSoftMs = softMs;
  m_nHardMs = hardMs;
  m_nMaxNodes = maxNodes;
  m_nNodes = 0;
  m_nUntilCheck = 0;
  m_bExpired = false;
  m_pStop = stop;
}

int SearchClock::ElapsedMs() const { return static_cast<int>(m_pNow() - m_nStartMs); }

bool SearchClock::Expired() {
  ++m_nNodes;
  if (m_bExpired) return true;
  // The node budget is exact, so a node-limited search is repeatable.
  if (m_nMaxNodes > 0 && m_nNodes >= m_nMaxNodes) m_bExpired = true;
  if (--m_nUntilCheck <= 0) {
    m_nUntilCheck = kCheckEvery;
    m_bExpired = m_bExpired || CheckNow();
  }
  return m_bExpired;
}

bool SearchClock::CheckNow() {
  if (m_pStop && m_pStop->load(std::memory_order_relaxed)) return true;
  return m_nHardMs > 0 && ElapsedMs() >= m_nHardMs - kHardMarginMs;
}

void SearchClock::SetCap(long long nodes, int ms) {
  m_nCapNodes = nodes > 0 ? m_nNodes + nodes : 0;
  m_nCapMs = ms;
  m_bCapped = false;
}

bool SearchClock::Capped() {
  if (Expired()) return true;
  if (m_nCapNodes > 0 && m_nNodes >= m_nCapNodes) m_bCapped = true;
  // Expired() has just read the clock when its countdown restarted.
  if (m_nCapMs > 0 && m_nUntilCheck == kCheckEvery && ElapsedMs() >= m_nCapMs) m_bCapped = true;
  return m_bCapped;
}

bool SearchClock::MayDeepen() {
  if (m_bExpired || CheckNow()) return false;
  return m_nSoftMs <= 0 || ElapsedMs() < m_nSoftMs;
}

}  // namespace ZQ
