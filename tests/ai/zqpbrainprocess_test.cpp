// pbrain-zq as a tournament manager sees it: a separate process on pipes.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ai/zqeveluation.h"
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

// Two brains play a whole game through the protocol, the test relaying moves
// as a manager does, until one of them completes five. A brain that sees its
// loss coming reports finished early and still plays on.
TEST(PbrainProcess, PlaysAWholeGameAgainstItself) {
  BrainProcess brains[2];
  for (BrainProcess& brain : brains) {
    brain.Send("START 15");
    ASSERT_EQ("OK", brain.Receive());
  }
  ZQ::Eveluation referee;
  ZQTest::Board board = ZQTest::MakeBoard({});
  std::string command = "BEGIN";
  int value = 0, finished = 0, nodes = 0;
  for (int mover = 0, moves = 0; std::abs(referee.Assess(board.data(), 0)) != ZQ_WIN_SCORE; mover = 1 - mover) {
    ASSERT_LT(moves++, ZQ_CELL_NUM);
    brains[mover].Send(command);
    const std::string message = brains[mover].Receive();
    ASSERT_EQ(3, std::sscanf(message.c_str(), "MESSAGE value=%d finished=%d nodes=%d", &value, &finished, &nodes))
        << message;
    const std::string move = brains[mover].Receive();
    int x = -1, y = -1;
    ASSERT_EQ(2, std::sscanf(move.c_str(), "%d,%d", &x, &y)) << move;
    ASSERT_TRUE(x >= 0 && x < ZQ_GRID_NUM && y >= 0 && y < ZQ_GRID_NUM) << move;
    unsigned char& cell = board[(14 - y) * ZQ_GRID_NUM + x];
    ASSERT_EQ(ZQ_CELL_EMPTY, cell) << move;
    cell = static_cast<unsigned char>(mover);
    command = "TURN " + move;
  }
  EXPECT_EQ(ZQ_WIN_SCORE, value);
  EXPECT_EQ(1, finished);
  for (BrainProcess& brain : brains) {
    brain.Send("END");
    EXPECT_EQ(0, brain.Wait());
  }
}

}  // namespace
