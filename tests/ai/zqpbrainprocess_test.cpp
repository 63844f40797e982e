// pbrain-zq as a tournament manager sees it: a separate process on pipes.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ai/zqeveluation.h"
#include "ai/zqrenju.h"
#include "ai/zqstrongsearch.h"
#include "tests/ai/zqaitestboard.h"

namespace {

class BrainProcess {
 public:
  static constexpr int kReadTimeoutMs = 120000;

  // option, when not null, is the one command-line option.
  explicit BrainProcess(const char* option = nullptr) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
    m_nPid = fork();
    if (m_nPid == 0) {
      dup2(toChild[0], STDIN_FILENO);
      dup2(fromChild[1], STDOUT_FILENO);
      for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(fd);
      execl(ZQ_PBRAIN_PATH, ZQ_PBRAIN_PATH, option, static_cast<char*>(nullptr));
      _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    m_nIn = toChild[1];
    m_nOut = fromChild[0];
  }
  ~BrainProcess() {
    CloseInput();
    if (m_nOut >= 0) close(m_nOut);
    if (m_nPid > 0) Wait();
  }

  void Send(const std::string& line) {
    const std::string text = line + "\n";
    ASSERT_EQ(static_cast<ssize_t>(text.size()), write(m_nIn, text.data(), text.size()));
  }

  // The next line of output, or "<timeout>" / "<eof>"; a hung brain fails
  // here. The wait is long enough for a classic two-ply move on 20 x 20 under
  // a sanitizer on a crowded machine.
  std::string Receive() {
    std::string line;
    for (;;) {
      pollfd ready{m_nOut, POLLIN, 0};
      if (poll(&ready, 1, kReadTimeoutMs) <= 0) return "<timeout>";
      char c;
      if (read(m_nOut, &c, 1) != 1) return "<eof>";
      if (c == '\n') return line;
      line.push_back(c);
    }
  }

  void CloseInput() {
    if (m_nIn >= 0) close(m_nIn);
    m_nIn = -1;
  }

  // The exit status once the brain has ended.
  int Wait() {
    int status = 0;
    waitpid(m_nPid, &status, 0);
    m_nPid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  int m_nPid = -1;
  int m_nIn = -1;
  int m_nOut = -1;
};

TEST(PbrainProcess, ExitsCleanlyWhenInputEnds) {
  struct Case {
    const char* option;
    const char* message;
  };
  const Case cases[] = {{nullptr, "MESSAGE depth=0 value=0 nodes=0 ms=0"},
                        {"--classic", "MESSAGE value=0 finished=0 nodes=0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    BrainProcess brain(c.option);
    brain.Send("START 15");
    EXPECT_EQ("OK", brain.Receive());
    brain.Send("BEGIN");
    EXPECT_EQ(c.message, brain.Receive());
    EXPECT_EQ("7,7", brain.Receive());
    brain.CloseInput();
    EXPECT_EQ("<eof>", brain.Receive());
    EXPECT_EQ(0, brain.Wait());
  }
}

// --help and --version answer and end without waiting for a manager: the
// brain's input stays open and silent.
TEST(PbrainProcess, HelpAndVersionNeedNoInput) {
  for (const char* option : {"--help", "--version"}) {
    SCOPED_TRACE(option);
    BrainProcess brain(option);
    EXPECT_NE(std::string::npos, brain.Receive().find("pbrain-zq"));
    EXPECT_EQ(0, brain.Wait());
  }
}

struct Match {
  const char* name;
  int gridNum;
  int rule;
  const char* option;  // --classic, or null for the strong search
};

void PrintTo(const Match& m, std::ostream* os) { *os << m.name; }

const char kClassic[] = "--classic";

class PbrainMatch : public ::testing::TestWithParam<Match> {};

// Two brains play a whole game through the protocol, the test relaying moves
// as a manager does and judging as a referee: every move lands on a free cell,
// black (the brain that begins) never plays a renju forbidden point, and the
// game ends with a win under the rule or a full board. The strong search
// plays at 100 ms a move.
TEST_P(PbrainMatch, PlaysAWholeGameAgainstItself) {
  const Match& match = GetParam();
  const int n = match.gridNum;
  const bool classic = match.option != nullptr;
  BrainProcess brains[2] = {BrainProcess(match.option), BrainProcess(match.option)};
  for (BrainProcess& brain : brains) {
    if (!classic) brain.Send("INFO timeout_turn 100");
    brain.Send("INFO rule " + std::to_string(match.rule));
    brain.Send("START " + std::to_string(n));
    ASSERT_EQ("OK", brain.Receive());
  }
  ZQ::Eveluation referee(n);
  referee.SetRule(match.rule, 0);
  ZQ::RenjuReferee renju;
  std::vector<unsigned char> board(n * n, ZQ_CELL_EMPTY);
  std::string command = "BEGIN";
  int winner = -1;
  int value = 0, finished = 0, nodes = 0;
  for (int mover = 0, moves = 0; winner < 0 && moves < n * n; mover = 1 - mover, ++moves) {
    brains[mover].Send(command);
    const std::string message = brains[mover].Receive();
    if (classic) {
      ASSERT_EQ(3, std::sscanf(message.c_str(), "MESSAGE value=%d finished=%d nodes=%d", &value, &finished, &nodes))
          << message;
    } else {
      int depth = 0, ms = 0;
      ASSERT_EQ(4, std::sscanf(message.c_str(), "MESSAGE depth=%d value=%d nodes=%d ms=%d", &depth, &value, &nodes, &ms))
          << message;
    }
    const std::string move = brains[mover].Receive();
    int x = -1, y = -1;
    ASSERT_EQ(2, std::sscanf(move.c_str(), "%d,%d", &x, &y)) << move;
    ASSERT_TRUE(x >= 0 && x < n && y >= 0 && y < n) << move;
    const int cell = (n - 1 - y) * n + x;
    ASSERT_EQ(ZQ_CELL_EMPTY, board[cell]) << move;
    if (match.rule == ZQ::RuleRenju && mover == 0) {
      renju.Load(board.data(), n);
      ASSERT_FALSE(renju.IsForbidden(cell, 0)) << "black's forbidden point " << move << " at move " << moves;
    }
    board[cell] = static_cast<unsigned char>(mover);
    const int verdict = referee.Assess(board.data(), 0);
    if (verdict == ZQ_WIN_SCORE) winner = 0;
    if (verdict == -ZQ_WIN_SCORE) winner = 1;
    command = "TURN " + move;
  }
  // The winning move was reported as such; a brain that sees its loss coming
  // reports finished early and still plays on. The classic game always ends
  // in a win; two strong searches on the clock may defend each other until
  // the board is full, which is a drawn game, not a fault.
  if (classic) {
    EXPECT_GE(winner, 0) << "a game ends in a win long before the board fills";
    EXPECT_EQ(ZQ_WIN_SCORE, value);
    EXPECT_EQ(1, finished);
  } else if (winner >= 0) {
    EXPECT_GE(value, ZQ::kStrongProvenValue);
  }
  for (BrainProcess& brain : brains) {
    brain.Send("END");
    EXPECT_EQ(0, brain.Wait());
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, PbrainMatch,
                         ::testing::Values(Match{"Freestyle15", 15, ZQ::RuleFreestyle, kClassic},
                                           Match{"Freestyle20", 20, ZQ::RuleFreestyle, kClassic},
                                           Match{"ExactFive20", 20, ZQ::RuleExactFive, kClassic},
                                           Match{"Renju15", 15, ZQ::RuleRenju, kClassic},
                                           Match{"Caro20", 20, ZQ::RuleCaro, kClassic},
                                           Match{"StrongFreestyle15", 15, ZQ::RuleFreestyle, nullptr},
                                           Match{"StrongRenju15", 15, ZQ::RuleRenju, nullptr},
                                           Match{"StrongCaro20", 20, ZQ::RuleCaro, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
