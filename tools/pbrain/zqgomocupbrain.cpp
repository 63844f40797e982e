#include "tools/pbrain/zqgomocupbrain.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <ostream>

namespace ZQ {

namespace {

// Longer lines are cut here and refused: no command needs a tenth of it.
const size_t kMaxLine = 1000;
const int kCentre = ZQ_GRID_NUM / 2;

// One line without its end; false at the end of input. tooLong reports a line
// that was cut at kMaxLine (the rest of it is read and dropped).
bool ReadLine(std::istream& in, std::string& line, bool& tooLong) {
  line.clear();
  tooLong = false;
  std::istream::int_type c = in.get();
  if (c == std::istream::traits_type::eof()) return false;
  for (; c != std::istream::traits_type::eof() && c != '\n'; c = in.get()) {
    if (line.size() < kMaxLine) {
      line.push_back(static_cast<char>(c));
    } else {
      tooLong = true;
    }
  }
  return true;
}

std::string Trim(const std::string& text) {
  const char* blanks = " \t\r\v\f";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// count comma-separated non-negative numbers of at most three digits each.
bool ParseNumbers(const std::string& text, int count, int* values) {
  size_t start = 0;
  for (int i = 0; i < count; ++i) {
    const size_t comma = i + 1 < count ? text.find(',', start) : text.size();
    if (comma == std::string::npos) return false;
    const std::string field = Trim(text.substr(start, comma - start));
    if (field.empty() || field.size() > 3) return false;
    for (char c : field) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    values[i] = std::atoi(field.c_str());
    start = comma + 1;
  }
  return true;
}

// The board index of protocol cell (x, y): the protocol counts rows from the top.
int CellIndex(int x, int y) { return x + (ZQ_GRID_NUM - 1 - y) * ZQ_GRID_NUM; }

// Why protocol cell (x, y) of board cannot take a stone (wantStone false) or
// give one back (true); empty when it can.
std::string CellError(const unsigned char* board, int x, int y, bool wantStone) {
  if (x >= ZQ_GRID_NUM || y >= ZQ_GRID_NUM) return "ERROR coordinates outside the board";
  const bool empty = board[CellIndex(x, y)] == ZQ_CELL_EMPTY;
  if (wantStone && empty) return "ERROR no stone on that cell";
  if (!wantStone && !empty) return "ERROR cell already occupied";
  return "";
}

void Answer(std::ostream& out, const std::string& text) { out << text << std::endl; }

// The board index of the move "x,y" in args when its cell can take a stone
// (wantStone false) or give one back; otherwise answers why and returns -1.
int MoveCell(const unsigned char* board, const std::string& args, bool wantStone, std::ostream& out) {
  int xy[2];
  if (!ParseNumbers(args, 2, xy)) {
    Answer(out, "ERROR malformed move, expected x,y");
    return -1;
  }
  const std::string error = CellError(board, xy[0], xy[1], wantStone);
  if (!error.empty()) {
    Answer(out, error);
    return -1;
  }
  return CellIndex(xy[0], xy[1]);
}

}  // namespace

GomocupBrain::GomocupBrain() : m_bStarted(0) { std::memset(m_Board, ZQ_CELL_EMPTY, sizeof(m_Board)); }

GomocupBrain::~GomocupBrain() {}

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
  const std::string text = Trim(line);
  if (text.empty()) return 1;
  const size_t space = text.find_first_of(" \t");
  const std::string command = Upper(text.substr(0, space));
  const std::string args = space == std::string::npos ? "" : Trim(text.substr(space));

  if (command == "END") return 0;
  if (command == "INFO") return 1;  // no setting changes how the brain plays
  if (command == "ABOUT") {
    Answer(out, "name=\"pbrain-zq\", version=\"1.0\", author=\"ZQKarvo\", country=\"CN\"");
    return 1;
  }
  if (command == "START") return Start(args, out);
  if (command == "BOARD") return ReadBoard(in, out);
  const bool known = command == "RESTART" || command == "BEGIN" || command == "TURN" || command == "TAKEBACK";
  if (!known) {
    Answer(out, "UNKNOWN command");
    return 1;
  }
  if (!m_bStarted) {
    Answer(out, "ERROR no START yet");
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
  int size = 0;
  if (!ParseNumbers(args, 1, &size) || size != ZQ_GRID_NUM) {
    Answer(out, "ERROR unsupported board size, only 15 is played");
    return 1;
  }
  m_bStarted = 1;
  std::memset(m_Board, ZQ_CELL_EMPTY, sizeof(m_Board));
  Answer(out, "OK");
  return 1;
}

int GomocupBrain::Turn(const std::string& args, std::ostream& out) {
  const int cell = MoveCell(m_Board, args, false, out);
  if (cell < 0) return 1;
  m_Board[cell] = 1;
  Move(out);
  return 1;
}

// The position comes as "x,y,who" lines up to DONE: who 1 is the brain's own
// stone, 2 the opponent's and 3 (a continuous game's marker) counts as the
// opponent's. Refused lines are answered and left out.
int GomocupBrain::ReadBoard(std::istream& in, std::ostream& out) {
  unsigned char board[ZQ_CELL_NUM];
  std::memset(board, ZQ_CELL_EMPTY, sizeof(board));
  std::string line;
  bool tooLong = false;
  while (ReadLine(in, line, tooLong)) {
    const std::string text = Trim(line);
    int entry[3];
    std::string error;
    if (tooLong) {
      error = "ERROR line too long";
    } else if (Upper(text) == "DONE") {
      if (!m_bStarted) {
        Answer(out, "ERROR no START yet");
        return 1;
      }
      std::memcpy(m_Board, board, sizeof(m_Board));
      Move(out);
      return 1;
    } else if (!ParseNumbers(text, 3, entry) || entry[2] < 1 || entry[2] > 3) {
      error = "ERROR malformed BOARD line, expected x,y,who with who 1, 2 or 3";
    } else {
      error = CellError(board, entry[0], entry[1], false);
    }
    if (!error.empty()) {
      Answer(out, error);
      continue;
    }
    board[CellIndex(entry[0], entry[1])] = entry[2] == 1 ? 0 : 1;
  }
  Answer(out, "ERROR input ended inside BOARD");
  return 0;
}

int GomocupBrain::TakeBack(const std::string& args, std::ostream& out) {
  const int cell = MoveCell(m_Board, args, true, out);
  if (cell < 0) return 1;
  m_Board[cell] = ZQ_CELL_EMPTY;
  Answer(out, "OK");
  return 1;
}

void GomocupBrain::Move(std::ostream& out) {
  int stones = 0;
  for (unsigned char cell : m_Board) stones += cell != ZQ_CELL_EMPTY;
  if (stones == ZQ_CELL_NUM) {
    Answer(out, "ERROR board is full");
    return;
  }
  // The engine is never asked to open, nor to play on after a five: it would
  // try no move and could only repeat an old cell.
  if (stones == 0) {
    m_Board[CellIndex(kCentre, kCentre)] = 0;
    Answer(out, "MESSAGE value=0 finished=0 nodes=0");
    Answer(out, std::to_string(kCentre) + "," + std::to_string(kCentre));
    return;
  }
  if (m_Opponent.HasFive(m_Board, 0) || m_Opponent.HasFive(m_Board, 1)) {
    Answer(out, "ERROR the game is already decided");
    return;
  }

  // Step 1. The game's opponent, with a fresh verdict for every move.
  m_Opponent.NewGame();
  const OpponentReply reply = m_Opponent.Reply(m_Board);

  // Step 2. Report, then the move if the search really chose one.
  Answer(out, "MESSAGE value=" + std::to_string(reply.value) + " finished=" + std::to_string(reply.finished) +
                  " nodes=" + std::to_string(reply.nodes));
  if (!reply.moved) {
    Answer(out, "ERROR the search found no move");
    return;
  }
  Answer(out, std::to_string(reply.x) + "," + std::to_string(ZQ_GRID_NUM - 1 - reply.y));
}

}  // namespace ZQ
