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
#include "tests/ai/zqaitestboard.h"

namespace {

class BrainProcess {
 public:
  BrainProcess() {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
    m_nPid = fork();
    if (m_nPid == 0) {
      dup2(toChild[0], STDIN_FILENO);
      dup2(fromChild[1], STDOUT_FILENO);
      for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(fd);
      execl(ZQ_PBRAIN_PATH, ZQ_PBRAIN_PATH, static_cast<char*>(nullptr));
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

  // The next line of output, or "<timeout>" / "<eof>"; a hung brain fails here.
  std::string Receive() {
    std::string line;
    for (;;) {
      pollfd ready{m_nOut, POLLIN, 0};
      if (poll(&ready, 1, 20000) <= 0) return "<timeout>";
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
  BrainProcess brain;
  brain.Send("START 15");
  EXPECT_EQ("OK", brain.Receive());
  brain.Send("BEGIN");
  EXPECT_EQ("MESSAGE value=0 finished=0 nodes=0", brain.Receive());
  EXPECT_EQ("7,7", brain.Receive());
  brain.CloseInput();
  EXPECT_EQ("<eof>", brain.Receive());
  EXPECT_EQ(0, brain.Wait());
}

struct Match {
  const char* name;
  int gridNum;
  int rule;
};

void PrintTo(const Match& m, std::ostream* os) { *os << m.name; }

class PbrainMatch : public ::testing::TestWithParam<Match> {};

// Two brains play a whole game through the protocol, the test relaying moves
// as a manager does and judging as a referee: every move lands on a free cell,
// black (the brain that begins) never plays a renju forbidden point, and the
// game ends with a win under the rule or a full board.
TEST_P(PbrainMatch, PlaysAWholeGameAgainstItself) {
  const Match& match = GetParam();
  const int n = match.gridNum;
  BrainProcess brains[2];
  for (BrainProcess& brain : brains) {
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
    ASSERT_EQ(3, std::sscanf(message.c_str(), "MESSAGE value=%d finished=%d nodes=%d", &value, &finished, &nodes))
        << message;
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
  EXPECT_GE(winner, 0) << "a depth-2 game ends in a win long before the board fills";
  // The winning move was reported as such; a brain that sees its loss coming
  // reports finished early and still plays on.
  EXPECT_EQ(ZQ_WIN_SCORE, value);
  EXPECT_EQ(1, finished);
  for (BrainProcess& brain : brains) {
    brain.Send("END");
    EXPECT_EQ(0, brain.Wait());
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, PbrainMatch,
                         ::testing::Values(Match{"Freestyle15", 15, ZQ::RuleFreestyle},
                                           Match{"Freestyle20", 20, ZQ::RuleFreestyle},
                                           Match{"ExactFive20", 20, ZQ::RuleExactFive},
                                           Match{"Renju15", 15, ZQ::RuleRenju},
                                           Match{"Caro20", 20, ZQ::RuleCaro}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
