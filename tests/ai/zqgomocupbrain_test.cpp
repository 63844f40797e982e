#include "pbrain/zqgomocupbrain.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "ai/zqopponent.h"
#include "core/zqstudio.h"
#include "ai/zqrenju.h"
#include "tests/ai/zqaitestboard.h"
#include "tests/ai/zqrenjulattice.h"
#include "tests/ai/zqtestengine.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Talk(const std::string& script, ZQ::GomocupBrain::ClassicEngineMaker makeClassic = nullptr) {
  ZQ::GomocupBrain brain(ZQ::BrainPlayer::Classic, makeClassic);
  std::istringstream in(script);
  std::ostringstream out;
  brain.Run(in, out);
  return Lines(out.str());
}

const std::string kBadSize = "ERROR unsupported board size, 5 to 32 are played";
const std::string kAbout =
    std::string("name=\"pbrain-zq\", version=\"") + ZQ::kProgramVersion + "\", author=\"ZQKarvo\", country=\"CN\"";

// "x,y,who" lines of a whole board, own stones where the colour pattern has 0.
std::string FullBoardLines() {
  const ZQTest::Board full = ZQTest::FullBoardWithoutFive();
  std::string lines;
  for (int y = 0; y < ZQ_GRID_NUM; ++y) {
    for (int x = 0; x < ZQ_GRID_NUM; ++x) {
      const int who = full[(14 - y) * ZQ_GRID_NUM + x] == 0 ? 1 : 2;
      lines += std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(who) + "\n";
    }
  }
  return lines;
}

struct ScriptCase {
  const char* name;
  std::string script;
  std::vector<std::string> answers;
};

void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

class BrainScript : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(BrainScript, AnswersEachLine) { EXPECT_EQ(GetParam().answers, Talk(GetParam().script)); }

// Every bad input is answered and the brain goes on: the closing ABOUT still
// gets its answer.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BrainScript,
    ::testing::Values(
        ScriptCase{"OpensInTheCentre", "START 15\nBEGIN\n", {"OK", "MESSAGE value=0 finished=0 nodes=0", "7,7"}},
        ScriptCase{"InfoIsSilentAndEndStops", "INFO timeout_turn 5000\nINFO made_up 1\nEND\nABOUT\n", {}},
        ScriptCase{"CaseAndCarriageReturns", "start 15\r\n  About  \r\n", {"OK", kAbout}},
        ScriptCase{"CommandsBeforeStart",
                   "BEGIN\nTURN 7,7\nTAKEBACK 7,7\nRESTART\nBOARD\n7,7,1\nDONE\nABOUT\n",
                   {"ERROR no START yet", "ERROR no START yet", "ERROR no START yet", "ERROR no START yet",
                    "ERROR no START yet", kAbout}},
        ScriptCase{"BoardSizesOutsideFiveToThirtyTwo",
                   "START 4\nSTART 33\nSTART\nSTART x\nTURN 1,1\nABOUT\n",
                   {kBadSize, kBadSize, kBadSize, kBadSize, "ERROR no START yet", kAbout}},
        ScriptCase{"BoardSizesFiveToThirtyTwo",
                   "START 5\nBEGIN\nSTART 32\nBEGIN\nSTART 20\nBEGIN\nTURN 10,9\nTURN 20,0\n",
                   {"OK", "MESSAGE value=0 finished=0 nodes=0", "2,2", "OK", "MESSAGE value=0 finished=0 nodes=0",
                    "16,15", "OK", "MESSAGE value=0 finished=0 nodes=0", "10,9", "ERROR cell already occupied",
                    "ERROR coordinates outside the board"}},
        ScriptCase{"BareCarriageReturnsEndLines", "START 15\rBEGIN\rABOUT\r",
                   {"OK", "MESSAGE value=0 finished=0 nodes=0", "7,7", kAbout}},
        // The refused rule answers the command after it, which is not run.
        ScriptCase{"UnsupportedRuleIsRefusedOnce",
                   "INFO rule 16\nINFO timeout_turn 1000\nSTART 15\nSTART 15\nINFO rule 3\nABOUT\n"
                   "INFO rule 32\nBOARD\n7,7,1\nDONE\nABOUT\n",
                   {"ERROR unsupported rule 16", "OK", kAbout, "ERROR unsupported rule 32", kAbout}},
        ScriptCase{"Swap2OpeningProposesThreeStones", "START 15\nSWAP2BOARD\nDONE\n", {"OK", "7,7 8,7 8,6"}},
        ScriptCase{"Swap2BoardRefusesOtherCounts",
                   "START 15\nSWAP2BOARD\n7,7\nDONE\nSWAP2BOARD\n7,7\n7,7\n1,2\nDONE\nSWAP2BOARD\nDONE\n",
                   {"OK", "ERROR SWAP2BOARD takes 0, 3 or 5 stones", "ERROR cell already occupied", "7,7 8,7 8,6"}},
        ScriptCase{"MalformedMoves",
                   "START 15\nTURN\nTURN 7\nTURN a,b\nTURN 7,7,7\nTURN -1,3\nTURN 1234,1\nTAKEBACK 3;3\nABOUT\n",
                   {"OK", "ERROR malformed move, expected x,y", "ERROR malformed move, expected x,y",
                    "ERROR malformed move, expected x,y", "ERROR malformed move, expected x,y",
                    "ERROR malformed move, expected x,y", "ERROR malformed move, expected x,y",
                    "ERROR malformed move, expected x,y", kAbout}},
        ScriptCase{"CellsOffTheBoardOrTaken",
                   "START 15\nTURN 15,0\nTURN 0,15\nBEGIN\nTURN 7,7\nTAKEBACK 3,3\nTAKEBACK 7,7\nABOUT\n",
                   {"OK", "ERROR coordinates outside the board", "ERROR coordinates outside the board",
                    "MESSAGE value=0 finished=0 nodes=0", "7,7", "ERROR cell already occupied",
                    "ERROR no stone on that cell", "OK", kAbout}},
        ScriptCase{"UnknownAndBinary",
                   "HELLO\n" + std::string("\x01\xff\0zz\n", 6) + "ABOUT\n",
                   {"UNKNOWN command", "UNKNOWN command", kAbout}},
        ScriptCase{"VeryLongLines",
                   std::string(100000, 'A') + "\nSTART 15\nBOARD\n" + std::string(5000, '7') + "\nDONE\nABOUT\n",
                   {"ERROR line too long", "OK", "ERROR line too long", kAbout}},
        // One answer, for the first bad line, after DONE, and no move.
        ScriptCase{"BadBoardLinesAreAnsweredOnce",
                   "START 15\nBOARD\n7,7\n7,7,4\n20,1,1\n0,0,1\n0,0,2\nDONE\nBOARD\n1,1,1\n20,1,1\nDONE\nABOUT\n",
                   {"OK", "ERROR malformed BOARD line, expected x,y,who with who 1, 2 or 3",
                    "ERROR coordinates outside the board", kAbout}},
        // A five already stands: the search tries nothing, and the brain still
        // plays, on the free cell nearest the centre.
        ScriptCase{"DecidedBoardIsAnsweredWithAMove",
                   "START 15\nBOARD\n0,0,1\n1,0,1\n2,0,1\n3,0,1\n4,0,1\n5,5,2\n6,6,2\nDONE\n",
                   {"OK", "MESSAGE value=9999 finished=1 nodes=1", "7,7"}},
        ScriptCase{"FullBoard", "START 15\nBOARD\n" + FullBoardLines() + "DONE\nABOUT\n",
                   {"OK", "ERROR board is full", kAbout}},
        ScriptCase{"InputEndsInsideBoard", "START 15\nBOARD\n7,7,1\n", {"OK", "ERROR input ended inside BOARD"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The MESSAGE line and the move line after it, the move in board coordinates
// (y counted from the bottom).
struct Reply {
  int x, y, value, finished, nodes;
};

Reply ParseReply(const std::vector<std::string>& lines, size_t at) {
  Reply r{};
  EXPECT_EQ(3, std::sscanf(lines.at(at).c_str(), "MESSAGE value=%d finished=%d nodes=%d", &r.value, &r.finished,
                           &r.nodes));
  EXPECT_EQ(2, std::sscanf(lines.at(at + 1).c_str(), "%d,%d", &r.x, &r.y));
  r.y = 14 - r.y;
  return r;
}

void ExpectEnginesChoice(const ZQTest::TestEngine& engine, const Reply& reply) {
  EXPECT_EQ(engine.m_ChosenMove.x, reply.x);
  EXPECT_EQ(engine.m_ChosenMove.y, reply.y);
  EXPECT_EQ(engine.LastValue(), reply.value);
  EXPECT_EQ(engine.m_bFinished, reply.finished);
  EXPECT_EQ(engine.NodeCount(), reply.nodes);
}

// The brain's answers are the engine's own choices, move for move, with the
// protocol's rows turned upside down and its own stones as the engine's 0.
TEST(GomocupBrain, PlaysTheEnginesMoves) {
  ZQ::GomocupBrain brain;
  auto say = [&brain](const std::string& line, const std::string& following = "") {
    std::istringstream in(following);
    std::ostringstream out;
    brain.Execute(line, in, out);
    return Lines(out.str());
  };
  ASSERT_EQ(std::vector<std::string>{"OK"}, say("START 15"));

  ZQTest::TestEngine engine;
  ZQTest::Board board = ZQTest::MakeBoard({{7, 7, 1}, {8, 6, 0}, {6, 8, 1}});
  engine.ChooseMove(board.data(), 0);
  ExpectEnginesChoice(engine, ParseReply(say("BOARD", "7,7,2\n8,8,1\n6,6,2\nDONE\n"), 0));

  // The opponent answers on the first free cell of a ring around the centre,
  // which loses in three turns: the last reply completes five.
  const int ring[][2] = {{5, 5}, {9, 9}, {5, 9}, {9, 5}, {7, 5}, {5, 7}, {9, 7}, {7, 9}, {4, 4}, {10, 10}};
  for (int turn = 0; turn < 3; ++turn) {
    int x = -1, y = -1;
    for (const auto& cell : ring) {
      if (board[cell[1] * ZQ_GRID_NUM + cell[0]] != ZQ_CELL_EMPTY) continue;
      x = cell[0];
      y = cell[1];
      break;
    }
    ASSERT_GE(x, 0);
    board[y * ZQ_GRID_NUM + x] = 1;
    engine.ChooseMove(board.data(), 0);
    SCOPED_TRACE("turn " + std::to_string(turn));
    ExpectEnginesChoice(engine, ParseReply(say("TURN " + std::to_string(x) + "," + std::to_string(14 - y)), 0));
  }
  EXPECT_EQ(1, engine.m_bFinished);
}

TEST(GomocupBrain, ReportsTheWinningMoveAsFinished) {
  // Own four on the top row (protocol y 0), open at x 4.
  const std::vector<std::string> lines = Talk("START 15\nBOARD\n0,0,1\n1,0,1\n2,0,1\n3,0,1\n0,5,2\n1,5,2\nDONE\n");
  ASSERT_EQ(3u, lines.size());
  const Reply reply = ParseReply(lines, 1);
  EXPECT_EQ(9999, reply.value);
  EXPECT_EQ(1, reply.finished);
  EXPECT_EQ("4,0", lines[2]);
}

struct EdgeCase {
  const char* name;
  int rule;
  std::string stones;  // BOARD lines
  bool decided;        // the opponent has already won
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class BrainRuleAtTheEdge : public ::testing::TestWithParam<EdgeCase> {};

// The brain judges a line at the board's edge by the rule it was given: a won
// position is reported lost (and still answered with a move), any other gets
// an ordinary search.
TEST_P(BrainRuleAtTheEdge, JudgesTheOpponentsLine) {
  const EdgeCase& c = GetParam();
  const std::vector<std::string> lines =
      Talk("INFO rule " + std::to_string(c.rule) + "\nSTART 15\nBOARD\n" + c.stones + "DONE\n");
  ASSERT_EQ(3u, lines.size());
  const Reply reply = ParseReply(lines, 1);
  EXPECT_EQ(c.decided, reply.value == -ZQ_WIN_SCORE) << lines[1];
  EXPECT_EQ(c.decided, reply.finished == 1) << lines[1];
  EXPECT_EQ(std::string::npos, c.stones.find(lines[2] + ",")) << lines[2] << " is taken";
}

// Harmless own stones, so that either side may be black under renju.
const std::string kOwnFive = "10,10,1\n12,10,1\n10,12,1\n12,12,1\n8,12,1\n";
const std::string kOwnSix = kOwnFive + "14,8,1\n";
const std::string kTopSix = "0,0,2\n1,0,2\n2,0,2\n3,0,2\n4,0,2\n5,0,2\n";

INSTANTIATE_TEST_SUITE_P(
    Rules, BrainRuleAtTheEdge,
    ::testing::Values(
        EdgeCase{"FreestyleFiveOnTheTopRow", 0, "0,0,2\n1,0,2\n2,0,2\n3,0,2\n4,0,2\n" + kOwnFive, true},
        EdgeCase{"FreestyleSixOnTheTopRow", 0, kTopSix + kOwnSix, true},
        EdgeCase{"ExactFiveSixIsNoWin", 1, kTopSix + kOwnSix, false},
        EdgeCase{"ExactFiveInTheLeftColumn", 1, "0,10,2\n0,11,2\n0,12,2\n0,13,2\n0,14,2\n" + kOwnFive, true},
        EdgeCase{"RenjuBlacksSixIsNoWin", 4, kTopSix + kOwnFive, false},
        EdgeCase{"RenjuWhitesSixWins", 4, kTopSix + kOwnSix, true},
        EdgeCase{"CaroFiveBlockedAtBothEnds", 8,
                 "1,14,2\n2,14,2\n3,14,2\n4,14,2\n5,14,2\n0,14,1\n6,14,1\n" + kOwnFive, false},
        EdgeCase{"CaroFiveAgainstTheCorner", 8, "0,14,2\n1,14,2\n2,14,2\n3,14,2\n4,14,2\n5,14,1\n" + kOwnFive,
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

// The game's search on a clock that stands still: no deadline ever cuts it,
// however slow the machine.
class StoppedClockNegaScout : public ZQ::TimedNegaScout {
 public:
  using TimedNegaScout::TimedNegaScout;

  static ZQ::TimedNegaScout* Make(int gridNum) { return new StoppedClockNegaScout(gridNum); }

 protected:
  Clock::time_point Now() const override { return Clock::time_point(); }
};

// The time a move may take decides its depth: a short turn, or little left of
// a limited match, gets the one-ply search; otherwise the game's two plies.
// The search runs on a stopped clock, so that a busy machine cannot cut it.
TEST(GomocupBrain, SearchesShallowerWhenTimeIsShort) {
  struct Case {
    const char* info;
    int depth;
  };
  const Case cases[] = {{"", 2},
                        {"INFO timeout_turn 5000\n", 2},
                        {"INFO timeout_turn 0\n", 1},
                        {"INFO timeout_turn 100\n", 1},
                        {"INFO timeout_match 180000\nINFO time_left 2000\n", 1},
                        {"INFO timeout_match 180000\nINFO time_left 100000\n", 2},
                        {"INFO timeout_match 0\nINFO time_left 10\n", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.info);
    ZQ::Opponent opponent;
    opponent.SetDepth(c.depth);
    ZQTest::Board board = ZQTest::MakeBoard({{7, 7, 1}, {8, 6, 0}, {6, 8, 1}});
    const ZQ::OpponentReply expected = opponent.Reply(board.data());
    const std::vector<std::string> lines =
        Talk(std::string(c.info) + "START 15\nBOARD\n7,7,2\n8,8,1\n6,6,2\nDONE\n", StoppedClockNegaScout::Make);
    ASSERT_EQ(3u, lines.size());
    const Reply reply = ParseReply(lines, 1);
    EXPECT_EQ(expected.x, reply.x);
    EXPECT_EQ(expected.y, reply.y);
    EXPECT_EQ(expected.value, reply.value);
    EXPECT_EQ(expected.nodes, reply.nodes);
  }
}

// On the slowest shape with a turn of 20 ms the two-ply search is cut at its
// deadline, and the one-ply search behind it too on a slow machine; the
// brain still answers, as black and as white, on a free cell that is no
// forbidden point of black's.
TEST(GomocupBrain, AnswersOnADenseRenjuLatticeInAShortTurn) {
  const int n = ZQTest::kLatticeGridNum;
  for (const bool brainFirst : {true, false}) {
    SCOPED_TRACE(brainFirst ? "black" : "white");
    const std::string lattice = ZQTest::DenseRenjuLattice(brainFirst);
    const std::vector<std::string> lines =
        Talk("INFO rule 4\nINFO timeout_turn 20\nSTART 32\nBOARD\n" + lattice);
    ASSERT_EQ(3u, lines.size());
    std::vector<unsigned char> board(n * n, ZQ_CELL_EMPTY);
    for (const std::string& stone : Lines(lattice)) {
      int x, y, who;
      if (std::sscanf(stone.c_str(), "%d,%d,%d", &x, &y, &who) == 3) board[(n - 1 - y) * n + x] = who == 1 ? 0 : 1;
    }
    int x = -1, y = -1;
    ASSERT_EQ(2, std::sscanf(lines[2].c_str(), "%d,%d", &x, &y)) << lines[2];
    ASSERT_TRUE(x >= 0 && x < n && y >= 0 && y < n) << lines[2];
    const int cell = (n - 1 - y) * n + x;
    EXPECT_EQ(ZQ_CELL_EMPTY, board[cell]) << lines[2];
    ZQ::RenjuReferee referee;
    referee.Load(board.data(), n);
    EXPECT_FALSE(brainFirst && referee.IsForbidden(cell, 0)) << lines[2];
  }
}

// "x,y" cells of an answer, in protocol coordinates.
std::vector<std::pair<int, int>> Cells(const std::string& answer) {
  std::vector<std::pair<int, int>> cells;
  std::istringstream in(answer);
  for (std::string word; in >> word;) {
    int x = -1, y = -1;
    EXPECT_EQ(2, std::sscanf(word.c_str(), "%d,%d", &x, &y)) << answer;
    cells.push_back({x, y});
  }
  return cells;
}

// After three stones the brain swaps or adds two; after five it swaps or adds
// one. Its stones go on free cells of the board.
TEST(GomocupBrain, Swap2BoardAnswersSwapOrItsStones) {
  struct Case {
    std::string stones;
    size_t added;
  };
  const Case cases[] = {{"7,7\n8,7\n8,6\n", 2},
                        {"7,7\n9,9\n7,8\n", 2},
                        {"7,7\n8,7\n8,6\n6,8\n9,5\n", 1},
                        {"7,7\n0,0\n7,8\n0,14\n7,9\n", 1}};
  for (const Case& c : cases) {
    const std::vector<std::string> lines = Talk("START 15\nSWAP2BOARD\n" + c.stones + "DONE\n");
    ASSERT_EQ(2u, lines.size()) << c.stones;
    if (lines[1] == "SWAP") continue;
    const std::vector<std::pair<int, int>> cells = Cells(lines[1]);
    ASSERT_EQ(c.added, cells.size()) << lines[1];
    for (const auto& cell : cells) {
      const std::string text = std::to_string(cell.first) + "," + std::to_string(cell.second);
      EXPECT_EQ(std::string::npos, c.stones.find(text + "\n")) << text << " is taken";
      EXPECT_TRUE(cell.first >= 0 && cell.first < 15 && cell.second >= 0 && cell.second < 15) << text;
    }
    if (cells.size() == 2) {
      EXPECT_NE(cells[0], cells[1]);
    }
  }
  // Black with an open three against a lone white stone: white stands worse.
  EXPECT_EQ((std::vector<std::string>{"OK", "SWAP"}), Talk("START 15\nSWAP2BOARD\n6,7\n0,0\n7,7\n0,14\n8,7\nDONE\n"));
}

// However short the turn, the strong search keeps half of it to search (a
// margin that ate the whole of a 20 ms turn left it one millisecond); a long
// turn keeps its margin of an eighth and 30 ms, and no new iteration starts
// after two thirds of the hard limit.
TEST(StrongTurnLimits, ShortTurnsStillSearch) {
  struct Case {
    int budget, hard, soft;
  };
  const Case cases[] = {{1, 1, 1}, {20, 10, 6}, {35, 17, 11}, {50, 25, 16}, {100, 58, 38}, {2000, 1720, 1146}};
  for (const Case& c : cases) {
    const ZQ::SearchLimits limits = ZQ::StrongTurnLimits(c.budget);
    EXPECT_EQ(c.hard, limits.nHardMs) << c.budget;
    EXPECT_EQ(c.soft, limits.nSoftMs) << c.budget;
  }
}

}  // namespace
