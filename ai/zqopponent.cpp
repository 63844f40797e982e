#include "ai/zqopponent.h"

#include <cstring>

#include "core/zqdiag.h"

namespace ZQ {

namespace {

// Plies searched: the engine's move and the reply to it.
const int kSearchDepth = 2;
// The stones the engine plays.
const int kOwnStone = 0;

}  // namespace

Opponent::Opponent(int gridNum) : Opponent(new NegaScout_TT_HH(gridNum)) {}

Opponent::Opponent(SearchEngine* engine)
    : m_pSearchEngine(engine),
      m_pMoveGenerator(nullptr),
      m_pEveluation(nullptr),
      m_pNegaScout(dynamic_cast<NegaScout_TT_HH*>(engine)) {
  ZQ_ASSERT(engine != nullptr);
  m_pMoveGenerator = new MoveGenerator(engine->GridNum());
  m_pEveluation = new Eveluation(engine->GridNum());
  Wire(m_pSearchEngine, m_pMoveGenerator, m_pEveluation);
}

Opponent::~Opponent() {
  // The engine deletes the generator and the evaluation with itself.
  delete m_pSearchEngine;
  m_pSearchEngine = nullptr;
  m_pMoveGenerator = nullptr;
  m_pEveluation = nullptr;
}

void Opponent::Wire(SearchEngine* engine, MoveGenerator* generator, Eveluation* eveluation) {
  engine->AttachEvaluator(eveluation);
  engine->AttachGenerator(generator);
  engine->SetDepth(kSearchDepth);
}

OpponentReply Opponent::Reply(unsigned char* board) {
  // Step 1. Remember whether each cell was free, to tell a tried move apart
  // from the remembered cell of an earlier search.
  const int gridNum = m_pSearchEngine->GridNum();
  unsigned char before[ZQ_MAX_CELL_NUM];
  std::memcpy(before, board, gridNum * gridNum);

  // Step 2. The search, on cleared scores.
  m_pMoveGenerator->ClearScores();
  m_pSearchEngine->ChooseMove(board, kOwnStone);

  // Step 3. The outcome.
  const MoveEntry& chosen = m_pSearchEngine->m_ChosenMove;
  OpponentReply reply;
  reply.x = chosen.x;
  reply.y = chosen.y;
  reply.value = m_pNegaScout ? m_pNegaScout->LastValue() : 0;
  reply.nodes = m_pNegaScout ? m_pNegaScout->NodeCount() : 0;
  reply.finished = m_pSearchEngine->m_bFinished;
  reply.moved = before[chosen.y * gridNum + chosen.x] == ZQ_CELL_EMPTY;
  return reply;
}

void Opponent::NewGame() { m_pSearchEngine->m_bFinished = 0; }

void Opponent::SetRule(int rule, int blackStone) {
  m_pEveluation->SetRule(rule, blackStone);
  m_pMoveGenerator->SetRule(rule, blackStone);
}

void Opponent::SetDepth(int depth) { m_pSearchEngine->SetDepth(depth); }

int Opponent::Assess(const unsigned char* board, int side) const {
  return m_pEveluation->Assess(board, side);
}

int Opponent::HasFive(const unsigned char* board, int side) const {
  return Assess(board, side) == ZQ_WIN_SCORE;
}

}  // namespace ZQ
