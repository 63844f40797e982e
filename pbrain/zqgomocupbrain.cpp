#include "pbrain/zqgomocupbrain.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <ostream>
#include <thread>
#include <vector>

#include "core/zqstudio.h"

namespace ZQ {

namespace {

// Longer lines are cut here and refused: no command needs a tenth of it.
const size_t kMaxLine = 1000;
// Below this many milliseconds per hundred cells of the board a move gets the
// one-ply search only. Two plies were seen to take up to about 30 ms per
// hundred cells (0.3 s on a crowded 32 x 32 board, start-up included), so
// the margin holds on a busy machine.
const int kTwoPlyMsPerHundredCells = 100;
// The share of the match's remaining time one move may take.
const int kMatchShare = 20;
// A move answers this long before its budget ends (an eighth, and one more
// millisecond), for the answer's way through the pipe and a busy machine.
const int kMarginShare = 8;
// A timeout_turn of 0 asks for speed rather than setting a limit: a move then
// gets this many milliseconds.
const int kFastestMs = 20;
// A move's time when the manager gives none.
const int kDefaultTurnMs = 2000;
// The strong search answers an eighth of its budget and this many
// milliseconds before the budget ends: on a busy machine its last node and
// the answer's way out were seen to take well over a hundred milliseconds.
const int kMarginMs = 30;
// However short the budget, the strong search keeps this share of it: at 20
// to 50 ms a move it still searches 10 to 25 ms, a few plies, rather than one
// millisecond that answers with the first move of its ordering.
const int kUsefulShare = 2;
// The soft limit is this many thirds of the hard one. An iteration begun
// that late seldom ends, but the root moves it completes before the hard
// limit still count: at 300 and 500 ms a move two thirds won more games
// than a half.
const int kSoftThirds = 2;
// The strong search's table: at most (also without a bound from the manager)
// and at least. Every change of rule clears it, which for a larger table was
// seen to take the better part of a second on a busy machine.
const size_t kMaxTableBytes = size_t{32} << 20;
const size_t kMinTableBytes = size_t{1} << 20;
// The share in quarters of a move's time that a two-ply search may take; the
// rest is left to the one-ply search behind it.
const int kDeepQuarters = 3;

// One line without its end: CR, LF and CR LF all end a line (the LF of a CR
// LF then reads as an empty line, which every caller skips). false at the end
// of input; tooLong reports a line cut at kMaxLine.
bool ReadLine(std::istream& in, std::string& line, bool& tooLong) {
  line.clear();
  tooLong = false;
  std::istream::int_type c = in.get();
  if (c == std::istream::traits_type::eof()) return false;
  for (; c != std::istream::traits_type::eof() && c != '\n' && c != '\r'; c = in.get()) {
    if (line.size() < kMaxLine) {
      line.push_back(static_cast<char>(c));
    } else {
      tooLong = true;
    }
  }
  return true;
}

std::string Trim(const std::string& text) {
  const char* blanks = " \t\v\f";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A whole non-negative number of at most maxDigits digits, or -1.
int ParseDigits(const std::string& text, size_t maxDigits) {
  if (text.empty() || text.size() > maxDigits) return -1;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
  }
  return std::atoi(text.c_str());
}

// count comma-separated non-negative numbers of at most three digits each.
bool ParseNumbers(const std::string& text, int count, int* values) {
  size_t start = 0;
  for (int i = 0; i < count; ++i) {
    const size_t comma = i + 1 < count ? text.find(',', start) : text.size();
    if (comma == std::string::npos) return false;
    values[i] = ParseDigits(Trim(text.substr(start, comma - start)), 3);
    if (values[i] < 0) return false;
    start = comma + 1;
  }
  return true;
}

// A whole non-negative number of at most nine digits, or -1.
int ParseCount(const std::string& text) { return ParseDigits(text, 9); }

bool IsSupportedRule(int rule) {
  const int played = rule & ~2;  // a continuous game plays each move the same
  return played == RuleFreestyle || played == RuleExactFive || played == RuleRenju || played == RuleCaro;
}

void Answer(std::ostream& out, const std::string& text) { out << text << std::endl; }

const char* const kNoStart = "ERROR no START yet";
const char* const kMalformedBoardLine = "ERROR malformed BOARD line, expected x,y,who with who 1, 2 or 3";

}  // namespace

GomocupBrain::GomocupBrain(BrainPlayer player, ClassicEngineMaker makeClassic)
    : m_nGridNum(ZQ_GRID_NUM),
      m_bStarted(0),
      m_nRule(RuleFreestyle),
      m_nRefusedRule(-1),
      m_nTimeoutTurn(-1),
      m_nTimeoutMatch(0),
      m_nTimeLeft(-1),
      m_nMaxMemory(0),
      m_Player(player),
      m_MakeClassic(makeClassic),
      m_pOpponent(nullptr),
      m_pClassic(nullptr),
      m_pStrong(nullptr),
      m_nStrongRule(-1),
      m_nStrongBlack(-1) {
  std::memset(m_Board, ZQ_CELL_EMPTY, sizeof(m_Board));
  MakeOpponent();
}

GomocupBrain::~GomocupBrain() {
  delete m_pOpponent;
  m_pOpponent = nullptr;
  delete m_pStrong;
  m_pStrong = nullptr;
}

// Only the player's engine is made: the other one's table would take memory
// the manager may have bounded.
void GomocupBrain::MakeOpponent() {
  delete m_pOpponent;
  m_pOpponent = nullptr;
  m_pClassic = nullptr;
  delete m_pStrong;
  m_pStrong = nullptr;
  if (m_Player == BrainPlayer::Classic) {
    m_pClassic = m_MakeClassic ? m_MakeClassic(m_nGridNum) : new TimedNegaScout(m_nGridNum);
    m_pOpponent = new Opponent(m_pClassic);
  } else {
    m_pStrong = new StrongSearch(m_nGridNum, TableBytes());
    m_pStrong->SetThreads(m_nThreads);
    m_nStrongRule = -1;
    m_nStrongBlack = -1;
  }
}

// Half of the manager's memory bound goes to the table, from kMinTableBytes
// to kMaxTableBytes; without a bound, kMaxTableBytes.
size_t GomocupBrain::TableBytes() const {
  if (m_nMaxMemory <= 0) return kMaxTableBytes;
  return std::clamp(static_cast<size_t>(m_nMaxMemory) / 2, kMinTableBytes, kMaxTableBytes);
}

void GomocupBrain::Run(std::istream& in, std::ostream& out) {
  std::string line;
  bool tooLong = false;
  while (ReadLine(in, line, tooLong)) {
    if (tooLong) {
      Answer(out, "ERROR line too long");
    } else if (!Execute(line, in, out)) {
      return;
    }
  }
}

int GomocupBrain::Execute(const std::string& line, std::istream& in, std::ostream& out) {
  // Step 1. Split the command from its arguments; blank lines say nothing.
  const std::string text = Trim(line);
  if (text.empty()) return 1;
  const size_t space = text.find_first_of(" \t");
  const std::string command = Upper(text.substr(0, space));
  const std::string args = space == std::string::npos ? "" : Trim(text.substr(space));

  // Step 2. Commands that need no game.
  if (command == "END") return 0;
  if (command == "INFO") {
    Info(args);
    return 1;
  }

  // Step 3. An unsupported rule is refused once, as the answer of the next
  // command; a block of stones is read up to its DONE first.
  if (m_nRefusedRule >= 0) {
    const std::string error = "ERROR unsupported rule " + std::to_string(m_nRefusedRule);
    m_nRefusedRule = -1;
    if (command == "BOARD" || command == "SWAP2BOARD") {
      std::vector<BlockStone> ignored;
      std::string alsoIgnored;
      if (!ReadStoneLines(in, command == "BOARD", ignored, alsoIgnored)) return 0;
    }
    Answer(out, error);
    return 1;
  }

  // Step 4. The game's commands.
  if (command == "ABOUT") {
    Answer(out, std::string("name=\"pbrain-zq\", version=\"") + kProgramVersion + "\", author=\"ZQKarvo\", country=\"CN\"");
    return 1;
  }
  if (command == "START") return Start(args, out);
  if (command == "BOARD") return ReadBoard(in, out);
  if (command == "SWAP2BOARD") return ReadSwap2Board(in, out);
  const bool known = command == "RESTART" || command == "BEGIN" || command == "TURN" || command == "TAKEBACK";
  if (!known) {
    Answer(out, "UNKNOWN command");
    return 1;
  }
  if (!m_bStarted) {
    Answer(out, kNoStart);
    return 1;
  }
  if (command == "RESTART") {
    std::memset(m_Board, ZQ_CELL_EMPTY, sizeof(m_Board));
    Answer(out, "OK");
  } else if (command == "BEGIN") {
    Move(out);
  } else if (command == "TURN") {
    Turn(args, out);
  } else {
    TakeBack(args, out);
  }
  return 1;
}

int GomocupBrain::Start(const std::string& args, std::ostream& out) {
  const int size = ParseCount(args);
  if (size < ZQ_MIN_GRID_NUM || size > ZQ_MAX_GRID_NUM) {
    Answer(out, "ERROR unsupported board size, " + std::to_string(ZQ_MIN_GRID_NUM) + " to " +
                    std::to_string(ZQ_MAX_GRID_NUM) + " are played");
    return 1;
  }
  if (size != m_nGridNum) {
    m_nGridNum = size;
    MakeOpponent();
  }
  // The strong search builds its pattern tables for a rule and a colour of
  // black the first time they are set (up to a second on a busy machine):
  // both colours are set here, so that no move pays for it.
  if (m_pStrong) {
    SetStrongRule(1);
    SetStrongRule(0);
  }
  m_bStarted = 1;
  std::memset(m_Board, ZQ_CELL_EMPTY, sizeof(m_Board));
  Answer(out, "OK");
  return 1;
}

// INFO is never answered; the keys the brain does not use are ignored.
void GomocupBrain::Info(const std::string& args) {
  const size_t space = args.find_first_of(" \t");
  if (space == std::string::npos) return;
  const std::string key = Upper(args.substr(0, space));
  const int value = ParseCount(Trim(args.substr(space)));
  if (value < 0) return;
  if (key == "RULE") {
    if (IsSupportedRule(value)) {
      m_nRule = value & ~2;
    } else {
      m_nRefusedRule = value;
    }
  } else if (key == "TIMEOUT_TURN") {
    m_nTimeoutTurn = value;
  } else if (key == "TIMEOUT_MATCH") {
    m_nTimeoutMatch = value;
  } else if (key == "TIME_LEFT") {
    m_nTimeLeft = value;
  } else if (key == "MAX_MEMORY") {
    m_nMaxMemory = value;
    if (m_pStrong) m_pStrong->SetTableBytes(TableBytes());
  } else if (key == "THREAD_NUM") {
    // More threads than cores would only take turns on them.
    m_nThreads = std::clamp(value, 1, std::max(static_cast<int>(std::thread::hardware_concurrency()), 1));
    if (m_pStrong) m_pStrong->SetThreads(m_nThreads);
  }
}

int GomocupBrain::Turn(const std::string& args, std::ostream& out) {
  const int cell = MoveCell(args, false, out);
  if (cell < 0) return 1;
  m_Board[cell] = 1;
  Move(out);
  return 1;
}

int GomocupBrain::TakeBack(const std::string& args, std::ostream& out) {
  const int cell = MoveCell(args, true, out);
  if (cell < 0) return 1;
  m_Board[cell] = ZQ_CELL_EMPTY;
  Answer(out, "OK");
  return 1;
}

int GomocupBrain::ReadStoneLines(std::istream& in, bool withOwner, std::vector<BlockStone>& stones,
                                 std::string& error) {
  unsigned char taken[ZQ_MAX_CELL_NUM];
  std::memset(taken, ZQ_CELL_EMPTY, sizeof(taken));
  stones.clear();
  error.clear();
  std::string line;
  bool tooLong = false;
  while (ReadLine(in, line, tooLong)) {
    const std::string text = Trim(line);
    if (text.empty() && !tooLong) continue;
    if (!tooLong && Upper(text) == "DONE") return 1;
    int entry[3] = {0, 0, 0};
    std::string problem;
    if (tooLong) {
      problem = "ERROR line too long";
    } else if (!ParseNumbers(text, withOwner ? 3 : 2, entry)) {
      problem = withOwner ? kMalformedBoardLine : "ERROR malformed SWAP2BOARD line, expected x,y";
    } else if (withOwner && (entry[2] < 1 || entry[2] > 3)) {
      problem = kMalformedBoardLine;
    } else {
      problem = CellError(taken, entry[0], entry[1], false);
    }
    if (problem.empty()) {
      const int cell = CellIndex(entry[0], entry[1]);
      taken[cell] = 0;
      stones.push_back({cell, entry[2]});
    } else if (error.empty()) {
      error = problem;
    }
  }
  return 0;
}

// One answer after DONE: the first bad line refuses the whole position. A
// continuous game's marker (3) counts as the opponent's stone.
int GomocupBrain::ReadBoard(std::istream& in, std::ostream& out) {
  std::vector<BlockStone> stones;
  std::string error;
  if (!ReadStoneLines(in, true, stones, error)) {
    Answer(out, "ERROR input ended inside BOARD");
    return 0;
  }
  if (!m_bStarted) {
    Answer(out, kNoStart);
  } else if (!error.empty()) {
    Answer(out, error);
  } else {
    std::memset(m_Board, ZQ_CELL_EMPTY, sizeof(m_Board));
    for (const BlockStone& stone : stones) m_Board[stone.cell] = stone.who == 1 ? 0 : 1;
    Move(out);
  }
  return 1;
}

// The swap2 opening. The stones come as "x,y" lines in the order played:
// black, white, black, then white and black. The policy: the evaluation scores
// the position for white, who moves next; when white stands worse the brain
// takes black (SWAP), otherwise it plays on as white (with three stones it
// then adds white's and black's best moves and leaves the choice to the other
// side). With no stones it proposes a fixed opening near the centre.
int GomocupBrain::ReadSwap2Board(std::istream& in, std::ostream& out) {
  // Step 1. The stones, up to DONE; the first bad line refuses them all.
  std::vector<BlockStone> played;
  std::string error;
  if (!ReadStoneLines(in, false, played, error)) {
    Answer(out, "ERROR input ended inside SWAP2BOARD");
    return 0;
  }
  if (!m_bStarted) error = kNoStart;
  if (error.empty() && played.size() != 0 && played.size() != 3 && played.size() != 5)
    error = "ERROR SWAP2BOARD takes 0, 3 or 5 stones";
  if (!error.empty()) {
    Answer(out, error);
    return 1;
  }

  // Step 2. The opening: black on the centre and diagonally next to it, white beside both.
  const int c = m_nGridNum / 2;
  if (played.empty()) {
    Answer(out, CellText(c * m_nGridNum + c) + " " + CellText(c * m_nGridNum + c + 1) + " " +
                    CellText((c + 1) * m_nGridNum + c + 1));
    return 1;
  }

  // Step 3. Swap when white, to move, stands worse.
  unsigned char board[ZQ_MAX_CELL_NUM];  // white 0, black 1
  std::memset(board, ZQ_CELL_EMPTY, sizeof(board));
  for (size_t i = 0; i < played.size(); ++i) board[played[i].cell] = i % 2 == 0 ? 1 : 0;
  if (WhiteStandsWorse(board)) {
    Answer(out, "SWAP");
    return 1;
  }

  // Step 4. White's move; with three stones black's answer to it as well.
  std::string message;
  const int white = ChooseCell(board, 1, &message);
  if (played.size() == 5) {
    Answer(out, CellText(white));
    return 1;
  }
  board[white] = 0;
  for (int i = 0; i < m_nGridNum * m_nGridNum; ++i) {
    if (board[i] != ZQ_CELL_EMPTY) board[i] ^= 1;
  }
  const int black = ChooseCell(board, 0, &message);
  Answer(out, CellText(white) + " " + CellText(black));
  return 1;
}

void GomocupBrain::Move(std::ostream& out) {
  // Step 1. Under renju black is the side that moved first: with as many stones
  // of each colour on the board, the side to move.
  int own = 0, opp = 0;
  for (int i = 0; i < m_nGridNum * m_nGridNum; ++i) {
    own += m_Board[i] == 0;
    opp += m_Board[i] == 1;
  }
  const int blackStone = own >= opp ? 0 : 1;

  // Step 2. The search, or a legal cell when it found the game decided.
  std::string message;
  const int cell = ChooseCell(m_Board, blackStone, &message);
  if (cell < 0) {
    Answer(out, "ERROR board is full");
    return;
  }
  Answer(out, "MESSAGE " + message);
  m_Board[cell] = 0;
  Answer(out, CellText(cell));
}

int GomocupBrain::ChooseCell(const unsigned char* board, int blackStone, std::string* message) {
  using Clock = TimedNegaScout::Clock;
  const Clock::time_point start = Clock::now();
  const int cells = m_nGridNum * m_nGridNum;
  int stones = 0;
  for (int i = 0; i < cells; ++i) stones += board[i] != ZQ_CELL_EMPTY;
  *message = m_pStrong ? ReportText(SearchReport{}) : ReplyText(OpponentReply{m_nGridNum / 2, m_nGridNum / 2, 0, 0, 0, 1});
  if (stones == cells) return -1;
  // The engine is not asked to open.
  if (stones == 0) return (m_nGridNum / 2) * m_nGridNum + m_nGridNum / 2;
  if (m_pStrong) return StrongCell(board, blackStone, message);

  // The search of the depth the time allows; when the deadline cuts it, the
  // one-ply search in the time that is left.
  const int limit = SearchLimit();
  m_pOpponent->SetRule(m_nRule, blackStone);
  OpponentReply reply;
  for (int depth = AffordableDepth(); depth >= 1; --depth) {
    const int ms = depth > 1 ? limit / 4 * kDeepQuarters : limit;
    const Clock::time_point deadline = limit < 0 ? Clock::time_point::max() : start + std::chrono::milliseconds(ms);
    if (!ClassicReply(board, depth, deadline, &reply)) continue;
    *message = ReplyText(reply);
    const int chosen = reply.y * m_nGridNum + reply.x;
    if (reply.moved && !IsForbidden(board, chosen, blackStone)) return chosen;
    return AnyLegalCell(board, blackStone);
  }
  // No search ended in time: the best at once is a legal cell near the centre.
  *message = ReplyText(OpponentReply{0, 0, 0, 0, 0, 0});
  return AnyLegalCell(board, blackStone);
}

std::string GomocupBrain::ReplyText(const OpponentReply& reply) {
  return "value=" + std::to_string(reply.value) + " finished=" + std::to_string(reply.finished) +
         " nodes=" + std::to_string(reply.nodes);
}

std::string GomocupBrain::ReportText(const SearchReport& report) {
  return "depth=" + std::to_string(report.depth) + " value=" + std::to_string(report.value) +
         " nodes=" + std::to_string(report.nodes) + " ms=" + std::to_string(report.ms);
}

// Setting the rule clears the strong search's table, so it is set only when
// it changes: within a game the table keeps what earlier moves taught.
void GomocupBrain::SetStrongRule(int blackStone) {
  if (m_nRule == m_nStrongRule && blackStone == m_nStrongBlack) return;
  m_pStrong->SetRule(m_nRule, blackStone);
  m_nStrongRule = m_nRule;
  m_nStrongBlack = blackStone;
}

int GomocupBrain::StrongCell(const unsigned char* board, int blackStone, std::string* message) {
  SetStrongRule(blackStone);
  const SearchReport report = m_pStrong->Think(board, StrongLimits());
  *message = ReportText(report);
  const int chosen = report.y * m_nGridNum + report.x;
  const bool onBoard = report.x >= 0 && report.y >= 0 && report.x < m_nGridNum && report.y < m_nGridNum;
  if (onBoard && board[chosen] == ZQ_CELL_EMPTY && !IsForbidden(board, chosen, blackStone)) return chosen;
  return AnyLegalCell(board, blackStone);
}

SearchLimits GomocupBrain::StrongLimits() const {
  const int budget = MoveBudget();
  return StrongTurnLimits(budget < 0 ? kDefaultTurnMs : budget == 0 && m_nTimeoutTurn == 0 ? kFastestMs : budget);
}

SearchLimits StrongTurnLimits(int budgetMs) {
  SearchLimits limits;
  const int floorMs = std::max(budgetMs / kUsefulShare, 1);
  limits.nHardMs = std::max(budgetMs - budgetMs / kMarginShare - kMarginMs, floorMs);
  limits.nSoftMs = std::max(limits.nHardMs * kSoftThirds / 3, 1);
  return limits;
}

// The evaluation of the swap2 position for white (the stones 0), to move.
bool GomocupBrain::WhiteStandsWorse(const unsigned char* board) {
  if (m_pStrong) {
    SetStrongRule(1);
    return m_pStrong->Evaluate(board) < 0;
  }
  m_pOpponent->SetRule(m_nRule, 1);
  return m_pOpponent->Assess(board, 0) < 0;
}

int GomocupBrain::ClassicReply(const unsigned char* board, int depth, TimedNegaScout::Clock::time_point deadline,
                               OpponentReply* reply) {
  // A fresh verdict for every move; the board is searched on a copy, since a
  // search that tries no move writes over the cell it remembers.
  unsigned char searched[ZQ_MAX_CELL_NUM];
  std::memcpy(searched, board, m_nGridNum * m_nGridNum);
  m_pOpponent->NewGame();
  m_pOpponent->SetDepth(depth);
  m_pClassic->SetDeadline(deadline);
  *reply = m_pOpponent->Reply(searched);
  return !m_pClassic->WasCut();
}

// Only the brain's own stones, when they are black under renju, have
// forbidden points: the search never offers the opponent's moves.
bool GomocupBrain::IsForbidden(const unsigned char* board, int cell, int blackStone) {
  if (m_nRule != RuleRenju || blackStone != 0) return false;
  m_Referee.Load(board, m_nGridNum);
  return m_Referee.IsForbidden(cell, 0) != 0;
}

int GomocupBrain::AnyLegalCell(const unsigned char* board, int blackStone) {
  int best = -1;
  int fallback = -1;
  for (int cell = 0; cell < m_nGridNum * m_nGridNum; ++cell) {
    if (board[cell] != ZQ_CELL_EMPTY) continue;
    if (fallback < 0) fallback = cell;
    const int weight = CellWeight(cell % m_nGridNum, cell / m_nGridNum, m_nGridNum);
    if (best >= 0 && weight <= CellWeight(best % m_nGridNum, best / m_nGridNum, m_nGridNum)) continue;
    if (IsForbidden(board, cell, blackStone)) continue;
    best = cell;
  }
  // Only forbidden points left: black has to play one.
  return best >= 0 ? best : fallback;
}

int GomocupBrain::MoveBudget() const {
  int budget = m_nTimeoutTurn >= 0 ? m_nTimeoutTurn : INT_MAX;
  if (m_nTimeoutMatch > 0 && m_nTimeLeft >= 0 && m_nTimeLeft / kMatchShare < budget) budget = m_nTimeLeft / kMatchShare;
  return budget == INT_MAX ? -1 : budget;
}

int GomocupBrain::SearchLimit() const {
  const int budget = MoveBudget();
  if (budget < 0) return -1;
  if (budget == 0 && m_nTimeoutTurn == 0) return kFastestMs;
  return std::max(budget - budget / kMarginShare - 1, 0);
}

int GomocupBrain::AffordableDepth() const {
  const int budget = MoveBudget();
  const int needed = m_nGridNum * m_nGridNum * kTwoPlyMsPerHundredCells / 100;
  return budget < 0 || budget >= needed ? 2 : 1;
}

// The board index of protocol cell (x, y): the protocol counts rows from the top.
int GomocupBrain::CellIndex(int x, int y) const { return x + (m_nGridNum - 1 - y) * m_nGridNum; }

std::string GomocupBrain::CellText(int cell) const {
  return std::to_string(cell % m_nGridNum) + "," + std::to_string(m_nGridNum - 1 - cell / m_nGridNum);
}

// Why protocol cell (x, y) of board cannot take a stone (wantStone false) or
// give one back (true); empty when it can.
std::string GomocupBrain::CellError(const unsigned char* board, int x, int y, bool wantStone) const {
  if (x >= m_nGridNum || y >= m_nGridNum) return "ERROR coordinates outside the board";
  const bool empty = board[CellIndex(x, y)] == ZQ_CELL_EMPTY;
  if (wantStone && empty) return "ERROR no stone on that cell";
  if (!wantStone && !empty) return "ERROR cell already occupied";
  return "";
}

// The board index of the move "x,y" in args when its cell can take a stone
// (wantStone false) or give one back; otherwise answers why and returns -1.
int GomocupBrain::MoveCell(const std::string& args, bool wantStone, std::ostream& out) const {
  int xy[2];
  if (!ParseNumbers(args, 2, xy)) {
    Answer(out, "ERROR malformed move, expected x,y");
    return -1;
  }
  const std::string error = CellError(m_Board, xy[0], xy[1], wantStone);
  if (!error.empty()) {
    Answer(out, error);
    return -1;
  }
  return CellIndex(xy[0], xy[1]);
}

}  // namespace ZQ
