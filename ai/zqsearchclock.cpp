/*
 * Tracks one search's limits. Start resets the counters and takes the start time from the given
 * time source or the steady clock. Expired() counts each node and keeps the node budget exact, but
 * reads the clock and stop flag through CheckNow only when its countdown runs out; once it says
 * stop, it keeps saying so. A Cap saves the clock's cap fields, installs its own and restores them
 * when destroyed, and Capped() tests them after Expired().
 */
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
  // Zero makes the first Expired() read the clock and stop flag at once, not after kCheckEvery
  // nodes.
  m_nUntilCheck = 0;
  m_bExpired = false;
  m_pStop = stop;
  m_nCapNodes = 0;
  m_nCapMs = 0;
  m_bCapped = false;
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

SearchClock::Cap::Cap(SearchClock* clock, long long nodes, int ms)
    : m_pClock(clock), m_nOuterNodes(clock->m_nCapNodes), m_nOuterMs(clock->m_nCapMs), m_bOuterCapped(clock->m_bCapped) {
  // The node cap is absolute: with 1000 nodes counted and nodes 500, it falls at 1500; zero sets
  // no node cap.
  clock->m_nCapNodes = nodes > 0 ? clock->m_nNodes + nodes : 0;
  clock->m_nCapMs = ms;
  clock->m_bCapped = false;
}

SearchClock::Cap::~Cap() {
  m_pClock->m_nCapNodes = m_nOuterNodes;
  m_pClock->m_nCapMs = m_nOuterMs;
  m_pClock->m_bCapped = m_bOuterCapped;
}

bool SearchClock::Capped() {
  if (Expired()) return true;
  if (m_nCapNodes > 0 && m_nNodes >= m_nCapNodes) m_bCapped = true;
  // Expired() has just read the clock when its countdown restarted.
  if (m_nCapMs > 0 && m_nUntilCheck == kCheckEvery && ElapsedMs() >= m_nCapMs) m_bCapped = true;
  return m_bCapped;
}

bool SearchClock::MayDeepen() {
  // Reads the clock now instead of waiting for Expired()'s countdown.
  if (m_bExpired || CheckNow()) return false;
  return m_nSoftMs <= 0 || ElapsedMs() < m_nSoftMs;
}

}  // namespace ZQ
