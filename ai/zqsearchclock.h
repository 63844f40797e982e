// When a search must stop: a soft deadline after which no new iteration
// starts, a hard deadline it never passes, a node budget and a stop flag that
// another thread may raise. The hot loops ask Expired() at every node; it
// reads the clock only every kCheckEvery calls, so a check costs a counter.
#pragma once

#include <atomic>

namespace ZQ {

// Milliseconds from a fixed point. The steady clock by default; a test gives
// one of its own to move a search's time as it pleases.
using SearchTimeSource = long long (*)();

class SearchClock {
 public:
  // Starts the clock now. A limit of 0 is no limit; stop may be raised by
  // another thread at any time; now null reads the steady clock.
  void Start(int softMs, int hardMs, long long maxNodes, const std::atomic<bool>* stop,
             SearchTimeSource now = nullptr);

  // Counts one node; true once the hard deadline, the node budget or the stop
  // flag says the search must unwind. Stays true until the next Start.
  bool Expired();
  // Whether a new iteration may begin: none once the soft deadline has passed.
  bool MayDeepen();
  // A budget for one part of the search, nodes from now and milliseconds
  // from the start (0: none), that lasts as long as the Cap object: the part
  // that set it can never leave it on for the rest of the think. Caps nest:
  // the innermost is in force, and when it ends the outer one holds again.
  class Cap {
   public:
    Cap(SearchClock* clock, long long nodes, int ms);
    ~Cap();
    Cap(const Cap&) = delete;
    Cap& operator=(const Cap&) = delete;

   private:
    SearchClock* m_pClock;
    long long m_nOuterNodes;
    int m_nOuterMs;
    bool m_bOuterCapped;
  };
  // Expired(), or past the innermost cap that is in force.
  bool Capped();
  long long Nodes() const { return m_nNodes; }
  int ElapsedMs() const;

 private:
  static constexpr int kCheckEvery = 256;
  // The hard deadline is kept this far off, for the unwinding after the
  // last check.
  static constexpr int kHardMarginMs = 3;

  SearchTimeSource m_pNow = nullptr;
  long long m_nStartMs = 0;
  int m_nSoftMs = 0;
  int m_nHardMs = 0;
  long long m_nMaxNodes = 0;
  long long m_nNodes = 0;
  int m_nUntilCheck = 0;
  bool m_bExpired = false;
  long long m_nCapNodes = 0;
  int m_nCapMs = 0;
  bool m_bCapped = false;
  const std::atomic<bool>* m_pStop = nullptr;

  bool CheckNow();
};

}  // namespace ZQ
