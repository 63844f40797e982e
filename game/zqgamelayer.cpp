#include "game/zqgamelayer.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "core/zqconfiginfo.h"
#include "core/zqdiag.h"
#include "game/zqchessobject.h"
#include "game/zqgamerule.h"
#include "game/zqtickcount.h"
#include "gfx/zqresourcemanager.h"
#include "gfx/zqsheetlayout.h"

namespace ZQ {

namespace {

const int kBlack = 1;
const int kWhite = 2;
const uint8_t kComputerStone = 0;
const uint8_t kPlayerStone = 1;

// The messages, as msgids: the view shows them translated.
const wchar_t kTitleOver[] = ZQ_MSGID(L"游戏已经结束");
const wchar_t kTitleStillOver[] = ZQ_MSGID(L"可怜的娃");
const wchar_t kPlayerWon[] = ZQ_MSGID(L"英雄哦,这么都能赢~!");
const wchar_t kComputerWon[] = ZQ_MSGID(L"数英雄无数风流,唯独大侠狼藉而去.歇菜吧~!");
const wchar_t kBoardFull[] = ZQ_MSGID(L"棋盘已满,和棋!");
const wchar_t kTitleResigned[] = ZQ_MSGID(L"你要认输吗?");
const wchar_t kResigned[] = ZQ_MSGID(L"唉,还没完就不奋斗一下?");
const wchar_t kTitleForbidden[] = ZQ_MSGID(L"此路不通");
// TRANSLATORS: a click on one of black's forbidden points under renju, refused.
const wchar_t kForbiddenMove[] = ZQ_MSGID(L"这里是黑棋的禁手:三三、四四、长连都不许下哦,换个地方吧~!");
const wchar_t kTitleDrawOffer[] = ZQ_MSGID(L"你要和棋吗?");
const wchar_t kDrawAccepted[] = ZQ_MSGID(L"好吧,这盘就算和棋~!");
const wchar_t kDrawDeclined[] = ZQ_MSGID(L"想得美,接着下吧!");

// The strong search's table: enough for a whole game's thinking, and the
// largest part of the game's memory at a strong level.
const size_t kStrongTableBytes = size_t{64} << 20;

// The budget of a strong reply, by Level: the soft deadline starts no new
// iteration, the hard one is never passed. Classic has none: it answers at once.
// Advanced counts nodes rather than time, so that it stands clearly between
// the other two on any machine: at 3,000 nodes the strong search wins about
// 82 games in 100 against classic, master 98 or more.
const SearchLimits kLevelLimits[kLevelCount] = {
    {},
    {0, 800, 3000, 0},   // advanced: a hundredth of a second or so
    {1000, 2000, 0, 0},  // master: up to two seconds
};

// Master thinks on every core; advanced on one, since its node budget is
// what keeps its strength the same on every machine.
int LevelThreads(int level) {
  return level == kLevelMaster ? std::max(static_cast<int>(std::thread::hardware_concurrency()), 1) : 1;
}

// The thinking sign: a stone of the computer's, centred this far below and
// right of the pointer's tip (clear of the pointer sprite), ringed by dots
// of the last-move mark's red, one of them bright and the ones behind it
// fading, stepping round once a period: a busy sign at a glance, which no
// stone on the board resembles.
const float kSignStone = 0.044f;
const float kSignOffsetX = 0.082f;
const float kSignOffsetY = -0.088f;
const float kSignRing = 0.038f;  // from the stone's centre to the dots'
const float kSignDot = 0.044f;   // the mark sprite's square: its dot is about a third of it
const int kSignDots = 8;
const uint32_t kSignStepMs = 100;
const float kSignTrail[kSignDots] = {1.0f, 0.75f, 0.55f, 0.4f, 0.3f, 0.3f, 0.3f, 0.3f};
// A think shorter than this shows no sign at all.
const uint32_t kSignDelayMs = 150;

// The settings as they stand now; the defaults while there is no settings object.
int PlayerIsWhite() {
  const ConfigInfo* config = ConfigInfo::GetSingleton();
  return config ? config->m_bPlayerWhite != 0 : 1;
}

int PlayerIsFirst() {
  const ConfigInfo* config = ConfigInfo::GetSingleton();
  return config ? config->m_bPlayerFirst != 0 : 1;
}

int ChosenLevel() {
  const ConfigInfo* config = ConfigInfo::GetSingleton();
  return config ? config->m_nLevel : kLevelClassic;
}

int ChosenRule() {
  const ConfigInfo* config = ConfigInfo::GetSingleton();
  return config ? config->m_nRule : kRuleFreestyle;
}

// The view of a game that nobody watches, such as one whose screen was never built.
class SilentView : public GameView {
 public:
  void OnOptionsAvailable(int) override {}
  void OnStartCaption(const wchar_t*) override {}
  void OnGameDecided(const wchar_t*, const wchar_t*) override {}
  void OnClickAfterEnd(const wchar_t*) override {}
  void OnNotice(const wchar_t*, const wchar_t*) override {}
  void OnTurnCommands(int, int) override {}
  void OnStatus(const GameStatus&) override {}
};

SilentView g_SilentView;

bool HasEmptyCell(const std::vector<uint8_t>& board) {
  return std::find(board.begin(), board.end(), ZQ_CELL_EMPTY) != board.end();
}

uint32_t LoadPicture(const wchar_t* path) {
  ResourceManager* resources = ResourceManager::GetSingleton();
  return resources ? resources->LoadTexture(path) : 0;
}

}  // namespace

GameLayer::GameLayer()
    : m_pWhitePool(nullptr), m_pBlackPool(nullptr), m_ShowingList(ZQ_CELL_NUM, nullptr), m_pView(&g_SilentView) {
  m_pBlackPool = new ChessObjectPool(kBlack, ZQ_CELL_NUM);
  m_pWhitePool = new ChessObjectPool(kWhite, ZQ_CELL_NUM);
}

GameLayer::~GameLayer() {
  ClearBoard();
  delete m_pBlackPool;
  m_pBlackPool = nullptr;
  delete m_pWhitePool;
  m_pWhitePool = nullptr;
  // Normally gone with Release; a layer destroyed without it must not leak.
  DeleteOpponents();
}

void GameLayer::SetView(GameView* view) { m_pView = view ? view : &g_SilentView; }

int GameLayer::Init() {
  if (!BaseLayer::Init()) return 0;
  // A missing or damaged picture ends start-up; the resource manager has
  // already named the file.
  m_nTextureBkg = LoadPicture(Sheet::kBackgroundFile);
  if (m_nTextureBkg == 0) return 0;
  m_nTextureChess = LoadPicture(Sheet::kChessFile);
  if (m_nTextureChess == 0) return 0;
  CreateOpponent();
  return 1;
}

void GameLayer::CreateOpponent() { m_pOpponent = new Opponent; }

int GameLayer::Release() {
  DeleteOpponents();
  return BaseLayer::Release();
}

void GameLayer::DeleteOpponents() {
  // The search goes only once its thread has ended.
  m_Thinker.Cancel();
  delete m_pStrongSearch;
  m_pStrongSearch = nullptr;
  delete m_pOpponent;
  m_pOpponent = nullptr;
}

// ---------------------------------------------------------------------------
// Board geometry

GameLayer::Grid GameLayer::ComputeGrid() const {
  const float half = BoardLayout::kPitch / 2;
  return Grid{BoardLayout::kFirstLineX - half, BoardLayout::kLastLineX + half, BoardLayout::kFirstLineY - half,
              BoardLayout::kLastLineY + half, BoardLayout::kPitch};
}

int GameLayer::PointToCell(const float point[2], float cell[2], float* pitch) const {
  cell[0] = 0.0f;
  cell[1] = 0.0f;
  const Grid grid = ComputeGrid();
  if (pitch) *pitch = grid.pitch;
  const bool inside = grid.left < point[0] && point[0] < grid.right && grid.bottom < point[1] &&
                      point[1] < grid.top;
  if (!inside) return 0;
  cell[0] = (point[0] - grid.left) / ((grid.right - grid.left) / ZQ_GRID_NUM);
  cell[1] = (point[1] - grid.bottom) / ((grid.top - grid.bottom) / ZQ_GRID_NUM);
  return 1;
}

int GameLayer::PointToWholeCell(float x, float y, int cell[2]) const {
  const float point[2] = {x, y};
  float fraction[2];
  if (!PointToCell(point, fraction, nullptr)) return 0;
  // A point a hair inside the far edge can round up to 15.0.
  cell[0] = std::min(static_cast<int>(fraction[0]), ZQ_GRID_NUM - 1);
  cell[1] = std::min(static_cast<int>(fraction[1]), ZQ_GRID_NUM - 1);
  return 1;
}

int GameLayer::CellToPos(const int cell[2], float pos[2], float* pitch) const {
  const Grid grid = ComputeGrid();
  pos[0] = grid.left + cell[0] * (grid.right - grid.left) / ZQ_GRID_NUM;
  pos[1] = grid.bottom + cell[1] * (grid.top - grid.bottom) / ZQ_GRID_NUM;
  if (pitch) *pitch = grid.pitch;
  return 1;
}

int GameLayer::CellIndex(int column, int row) const {
  // Unsigned, so that a negative coordinate fails the same checks.
  const unsigned x = static_cast<unsigned>(column);
  const unsigned y = static_cast<unsigned>(row);
  ZQ_ASSERT(x < ZQ_GRID_NUM);
  ZQ_ASSERT(y < ZQ_GRID_NUM);
  return static_cast<int>(x + y * ZQ_GRID_NUM);
}

// ---------------------------------------------------------------------------
// Stones on the board

ChessObject*& GameLayer::Entry(size_t index) {
  ZQ_ASSERT(index < m_ShowingList.size( ));
  return m_ShowingList[index];
}

ChessObject* const& GameLayer::Entry(size_t index) const {
  ZQ_ASSERT(index < m_ShowingList.size( ));
  return m_ShowingList[index];
}

int GameLayer::IsOccupied(int index) const { return Entry(static_cast<size_t>(index)) != nullptr; }

int GameLayer::IsOccupied(int x, int y) const { return IsOccupied(CellIndex(x, y)); }

const ChessObject* GameLayer::GetStone(int x, int y) const {
  return Entry(static_cast<size_t>(CellIndex(x, y)));
}

int GameLayer::PlayerPool() const { return PlayerIsWhite() ? kWhitePool : kBlackPool; }

int GameLayer::ComputerPool() const { return PlayerIsWhite() ? kBlackPool : kWhitePool; }

int GameLayer::TakeStone(int x, int y, int pool, ChessObject** out) {
  *out = nullptr;
  ChessObject* stone = nullptr;
  if (pool == kBlackPool) stone = m_pBlackPool->Acquire();
  if (pool == kWhitePool) stone = m_pWhitePool->Acquire();
  if (!stone) return 0;
  if (!stone->SetCell(x, y)) {
    RecycleStone(stone);
    return 0;
  }
  *out = stone;
  return 1;
}

int GameLayer::PlaceStone(int x, int y, int pool) {
  const int index = CellIndex(x, y);
  if (IsOccupied(index)) return 0;
  ChessObject* stone = nullptr;
  if (!TakeStone(x, y, pool, &stone)) return 0;
  Entry(static_cast<size_t>(index)) = stone;
  m_MoveOrder.push_back(index);
  return 1;
}

void GameLayer::RemoveStone(int index) {
  ChessObject*& stone = Entry(static_cast<size_t>(index));
  RecycleStone(stone);
  stone = nullptr;
}

int GameLayer::RecycleStone(ChessObject* o) {
  ZQ_ASSERT(o != NULL);
  switch (o->GetState()) {
    case kBlack:
      m_pBlackPool->Recycle(o);
      break;
    case kWhite:
      m_pWhitePool->Recycle(o);
      break;
    default:
      // A stone of neither colour has no pool to go back to.
      AssertFail("!o->GetState( )", __FILE__, __LINE__);
  }
  return 1;
}

void GameLayer::ClearBoard() {
  for (ChessObject*& stone : m_ShowingList) {
    if (!stone) continue;
    RecycleStone(stone);
    stone = nullptr;
  }
  m_MoveOrder.clear();
}

int GameLayer::LastMove() const { return m_MoveOrder.empty() ? -1 : m_MoveOrder.back(); }

int GameLayer::MarkStone(int x, int y, const std::wstring& name, int loop) {
  ChessObject* stone = Entry(static_cast<size_t>(CellIndex(x, y)));
  if (!stone) return 0;
  stone->SetAnimation(name);
  stone->SetLoop(loop);
  return 1;
}

// ---------------------------------------------------------------------------
// Turns

void GameLayer::BuildBoard(std::vector<uint8_t>& out) const {
  out.assign(ZQ_CELL_NUM, ZQ_CELL_EMPTY);
  const int playerState = PlayerIsWhite() ? kWhite : kBlack;
  for (size_t i = 0; i < m_ShowingList.size(); ++i) {
    const ChessObject* stone = m_ShowingList[i];
    if (stone) out[i] = stone->GetState() == playerState ? kPlayerStone : kComputerStone;
  }
}

// The board array tells sides, not colours; the rules need to know which
// side is black: the computer (0) when the player is white.
int GameLayer::BlackStone() const { return PlayerIsWhite() ? kComputerStone : kPlayerStone; }

OpponentReply GameLayer::ComputerTurn() {
  std::vector<uint8_t> board;
  BuildBoard(board);
  // The opponent plays the stones of value 0 and writes 0 into the cell it chooses.
  const OpponentReply reply = m_pOpponent->Reply(board.data());
  PlaceReply(board, kComputerStone);
  return reply;
}

void GameLayer::PlaceReply(const std::vector<uint8_t>& board, int value) {
  const int pool = value == kComputerStone ? ComputerPool() : PlayerPool();
  for (int i = 0; i < ZQ_CELL_NUM; ++i) {
    if (board[i] == value && !IsOccupied(i)) PlaceStone(i % ZQ_GRID_NUM, i / ZQ_GRID_NUM, pool);
  }
}

int GameLayer::NewGame() {
  m_Thinker.Cancel();
  m_pView->OnOptionsAvailable(0);
  ClearBoard();
  // A layer whose start-up stopped early has no opponent to reset.
  if (m_pOpponent) m_pOpponent->NewGame();
  m_nLevel = ChosenLevel();
  m_nRuleChoice = ChosenRule();
  m_nRule = kGameRules[m_nRuleChoice];
  if (m_nLevel != kLevelClassic && !m_pStrongSearch)
    m_pStrongSearch = new StrongSearch(ZQ_GRID_NUM, kStrongTableBytes);
  SetOpponentsRule();
  if (!PlayerIsFirst()) {
    // The computer opens near the centre, without asking the engine.
    const int x = std::rand() % 6 + 5;
    const int y = std::rand() % 6 + 5;
    PlaceStone(x, y, ComputerPool());
  }
  SetGameOver(0);
  SetPlaying(1);
  m_bComputerWon = 0;
  m_pView->OnStartCaption(kCaptionResign);
  m_pView->OnStatus(GameStatus{1, m_nLevel, m_nRuleChoice});
  SettleTurn();
  return 1;
}

void GameLayer::SetOpponentsRule() {
  if (m_pOpponent) m_pOpponent->SetRule(m_nRule, BlackStone());
  if (m_nLevel == kLevelClassic) return;
  m_pStrongSearch->SetRule(m_nRule, BlackStone());
  m_pStrongSearch->NewGame();
  m_pStrongSearch->SetThreads(LevelThreads(m_nLevel));
}

void GameLayer::FindForbiddenPoints() {
  m_Forbidden.Clear();
  const bool playersTurn = m_bPlaying && !m_bGameOver && !IsThinking();
  if (m_nRule != RuleRenju || BlackStone() != kPlayerStone || !playersTurn) return;
  std::vector<uint8_t> board;
  BuildBoard(board);
  m_Forbidden.Find(board, kPlayerStone);
}

int GameLayer::Resign() {
  // The stones stay shown until the game is left; the computer's reply, if
  // it was still thinking, never comes.
  m_Thinker.Cancel();
  SetGameOver(1);
  m_Forbidden.Clear();
  m_pView->OnGameDecided(kTitleResigned, kResigned);
  m_pView->OnStartCaption(kCaptionEnd);
  TellCommands();
  return 1;
}

int GameLayer::EndGame() {
  m_Thinker.Cancel();
  m_pView->OnOptionsAvailable(1);
  SetGameOver(1);
  SetPlaying(0);
  m_Forbidden.Clear();
  m_pView->OnStartCaption(kCaptionStart);
  m_pView->OnStatus(GameStatus{0, m_nLevel, m_nRuleChoice});
  TellCommands();
  return 1;
}

int GameLayer::HasPlayerMove() const {
  const int playerState = PlayerIsWhite() ? kWhite : kBlack;
  return std::any_of(m_MoveOrder.begin(), m_MoveOrder.end(),
                     [&](int index) { return m_ShowingList[index]->GetState() == playerState; });
}

int GameLayer::CanTakeBack() const {
  if (!m_bPlaying || IsThinking()) return 0;
  if (m_bGameOver && !m_bComputerWon) return 0;
  return HasPlayerMove();
}

int GameLayer::TakeBack() {
  if (!CanTakeBack()) return 0;
  // The computer's stones back to the player's last one, and that one too.
  const int playerState = PlayerIsWhite() ? kWhite : kBlack;
  bool players = false;
  while (!players) {
    const int index = m_MoveOrder.back();
    m_MoveOrder.pop_back();
    players = m_ShowingList[index]->GetState() == playerState;
    RemoveStone(index);
  }
  // A won game runs again, and the classic engine forgets that it had won.
  if (m_pOpponent) m_pOpponent->NewGame();
  if (m_bGameOver) {
    SetGameOver(0);
    m_bComputerWon = 0;
    m_pView->OnStartCaption(kCaptionResign);
  }
  SettleTurn();
  return 1;
}

int GameLayer::CanOfferDraw() const { return m_bPlaying && !m_bGameOver && !IsThinking(); }

int GameLayer::OfferDraw() {
  if (!CanOfferDraw()) return 0;
  std::vector<uint8_t> board;
  BuildBoard(board);
  if (m_DrawJudge.Accepts(board, m_nRule, BlackStone())) {
    // A drawn game: nothing burns, and it is left as any ended game.
    SetGameOver(1);
    m_pView->OnGameDecided(kTitleDrawOffer, kDrawAccepted);
    m_pView->OnStartCaption(kCaptionEnd);
  } else {
    m_pView->OnNotice(kTitleDrawOffer, kDrawDeclined);
  }
  SettleTurn();
  return 1;
}

void GameLayer::TellCommands() { m_pView->OnTurnCommands(CanTakeBack(), CanOfferDraw()); }

void GameLayer::SettleTurn() {
  FindForbiddenPoints();
  TellCommands();
}

int GameLayer::OnMouseUp(uint16_t button) {
  BaseLayer::OnMouseUp(button);
  int cell[2];
  if (!PointToWholeCell(m_fMouseX, m_fMouseY, cell)) return 0;
  if (!m_bPlaying) return 0;
  if (m_bGameOver) {
    m_pView->OnClickAfterEnd(kTitleStillOver);
    return 0;
  }
  // The computer's turn is not over until its reply stands.
  if (IsThinking()) return 0;
  if (m_Forbidden.IsForbidden(CellIndex(cell[0], cell[1]))) {
    m_pView->OnNotice(kTitleForbidden, kForbiddenMove);
    return 0;
  }
  // An occupied intersection: neither side moves.
  if (!PlaceStone(cell[0], cell[1], PlayerPool())) return 0;
  if (m_nLevel == kLevelClassic)
    ClassicTurn(cell);
  else
    StrongTurn(cell);
  SettleTurn();
  return 0;
}

void GameLayer::ClassicTurn(const int click[2]) {
  const OpponentReply reply = ComputerTurn();
  std::vector<uint8_t> board;
  BuildBoard(board);
  // A board that the computer's reply has filled is over as well, though the
  // engine saw an empty cell.
  if (!reply.finished && HasEmptyCell(board)) return;
  const int replyCell[2] = {reply.x, reply.y};
  EndOfGame(board, replyCell, click);
}

void GameLayer::StrongTurn(const int click[2]) {
  std::vector<uint8_t> board;
  BuildBoard(board);
  // The strong search answers only a game still open: the player's five, or
  // the last empty cell taken, ends it here.
  if (m_pOpponent->HasFive(board.data(), kPlayerStone) || !HasEmptyCell(board)) {
    EndOfGame(board, click, click);
    return;
  }
  m_LastClick[0] = click[0];
  m_LastClick[1] = click[1];
  m_Thinker.Start(m_pStrongSearch, board, kLevelLimits[m_nLevel]);
  m_nThinkStart = TickCount();
}

int GameLayer::Update() {
  SearchReport reply;
  if (!m_Thinker.TakeReply(&reply)) return 0;
  // The search answers an open board with an empty cell.
  const int placed = PlaceStone(reply.x, reply.y, ComputerPool());
  ZQ_ASSERT(placed);
  std::vector<uint8_t> board;
  BuildBoard(board);
  if (m_pOpponent->HasFive(board.data(), kComputerStone) || !HasEmptyCell(board)) {
    const int replyCell[2] = {reply.x, reply.y};
    EndOfGame(board, replyCell, m_LastClick);
  }
  SettleTurn();
  return 1;
}

// Who won is read from the stones themselves: the computer has won exactly when
// it has five in a row. Otherwise the game ended because the player has five
// or (classic) a threat that no reply stops, unless the board is merely full.
void GameLayer::EndOfGame(const std::vector<uint8_t>& board, const int reply[2], const int click[2]) {
  SetGameOver(1);
  m_pView->OnStartCaption(kCaptionEnd);
  const bool computerWon = m_pOpponent->HasFive(board.data(), kComputerStone);
  const bool playerFive = m_pOpponent->HasFive(board.data(), kPlayerStone);
  const bool full = !HasEmptyCell(board);
  m_bComputerWon = computerWon;
  if (computerWon) {
    MarkStone(reply[0], reply[1], kFireAnimation, 1);
    Decided(kComputerWon);
  } else if (full && !playerFive) {
    Decided(kBoardFull);
  } else {
    MarkStone(click[0], click[1], kFireAnimation, 1);
    Decided(kPlayerWon);
  }
}

void GameLayer::Decided(const wchar_t* text) {
  m_pView->OnGameDecided(kTitleOver, text);
}

// ---------------------------------------------------------------------------
// Drawing

void GameLayer::Render() {
  // Step 1. Layer units onto the whole viewport, sprites cut out by their
  // alpha and modulated by the current colour, which a modal dialog greys to
  // dim the board.
  BeginLayerUnits();

  // Step 2. The pictures, without touching the depth buffer.
  glDisable(GL_DEPTH_TEST);
  DrawBackground();
  DrawBoard();

  // Step 3. Marker and stones all lie at depth 0: with "less", the opaque
  // pixels of the marker, drawn first, keep the stone under it from showing.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  if (m_bPlaying) {
    DrawHover();
    DrawStones();
    DrawForbiddenPoints();
  }

  // Step 4. Undo everything but the depth test, which the application keeps on.
  EndLayerUnits();
}

void GameLayer::DrawPicture(uint32_t texture, const Rect& pos, const Rect& uv) {
  BindTexture(texture);
  glPushMatrix();
  DrawQuad(pos, uv);
  glPopMatrix();
  UnbindTexture();
}

void GameLayer::DrawBackground() {
  // The background picture over the whole view.
  const Rect view{m_ViewRect[0], m_ViewRect[1], m_ViewRect[0] + m_ViewRect[2], m_ViewRect[1] + m_ViewRect[3]};
  DrawPicture(m_nTextureBkg, view, Sheet::TexCoords(Sheet::kBackground));

  // The strip below it, turned a quarter counter-clockwise to stand upright
  // right of the board: (u, v) lands at (1.05 - 0.75 v, 0.05 + 1.05 u).
  // Its top row lies at the bottom of the quad, which the turn brings to the right.
  const Rect strip{0.0f, 0.0f, 0.88f, 0.14f};
  const Rect stripPicture = FlippedVertically(Sheet::TexCoords(Sheet::kStrip));
  glPushMatrix();
  glRotatef(90.0f, 0.0f, 0.0f, 1.0f);
  glTranslatef(0.05f, -1.05f, 0.0f);
  glScalef(1.05f, 0.75f, 1.0f);
  DrawPicture(m_nTextureBkg, strip, stripPicture);
  glPopMatrix();
}

void GameLayer::DrawBoard() {
  const Rect board{BoardLayout::kLeft, BoardLayout::kBottom, BoardLayout::kLeft + BoardLayout::kSize,
                   BoardLayout::kBottom + BoardLayout::kSize};
  DrawPicture(m_nTextureChess, board, Sheet::TexCoords(Sheet::kBoard));
}

void GameLayer::DrawHover() {
  int cell[2];
  if (!PointToWholeCell(m_fMouseX, m_fMouseY, cell)) return;
  float pos[2];
  float pitch = 0.0f;
  CellToPos(cell, pos, &pitch);
  // The marker is drawn upside down with respect to the picture.
  const Sheet::Pixels& marker = IsOccupied(cell[0], cell[1]) ? Sheet::kTakenMarker : Sheet::kFreeMarker;
  DrawPicture(m_nTextureChess, SpriteSquare(pos, pitch), FlippedVertically(Sheet::TexCoords(marker)));
}

int GameLayer::IsAnimating() const {
  if (IsThinking()) return 1;
  if (!m_bPlaying) return 0;
  for (const ChessObject* stone : m_ShowingList) {
    if (stone && stone->IsFrameDue()) return 1;
  }
  return 0;
}

void GameLayer::DrawStones() {
  // Everything here lies at depth 0, and what is drawn first stays in front:
  // the mark goes over the still stones and under the burning one.
  DrawStonesBurning(true);
  DrawLastMoveMark();
  DrawStonesBurning(false);
}

void GameLayer::DrawStonesBurning(bool burning) {
  for (ChessObject* stone : m_ShowingList) {
    if (stone && (stone->GetAnimation() == kFireAnimation) == burning) stone->Render();
  }
}

void GameLayer::DrawForbiddenPoints() {
  // On empty intersections only, so no stone lies under a mark; the hover
  // marker, drawn before, stays in front where it is opaque.
  for (int index : m_Forbidden.Cells()) DrawMark(index, Sheet::kForbiddenMarker);
}

void GameLayer::DrawLastMoveMark() {
  const int last = LastMove();
  if (last >= 0) DrawMark(last, Sheet::kLastMoveMark);
}

void GameLayer::DrawMark(int index, const Sheet::Pixels& picture) {
  const int cell[2] = {index % ZQ_GRID_NUM, index / ZQ_GRID_NUM};
  float pos[2];
  float pitch = 0.0f;
  CellToPos(cell, pos, &pitch);
  DrawPicture(m_nTextureChess, SpriteSquare(pos, pitch), Sheet::TexCoords(picture));
}

int GameLayer::ShowsThinkingSign() const {
  return IsThinking() && TickCount() - m_nThinkStart >= kSignDelayMs;
}

void GameLayer::DrawThinkingSign(float x, float y) {
  // Step 1. The still stone of the computer's colour, in full colour.
  const int state = ComputerPool() == kBlackPool ? kBlack : kWhite;
  const float cx = x + kSignOffsetX;
  const float cy = y + kSignOffsetY;
  const float half = kSignStone / 2;
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  DrawPicture(m_nTextureChess, Rect{cx - half, cy - half, cx + half, cy + half},
              Sheet::TexCoords(Sheet::StoneFrame(state, 0)));

  // Step 2. The ring, clockwise from the top: the bright dot moves on one
  // place a step, the others trail it.
  const int head = static_cast<int>(TickCount() / kSignStepMs % kSignDots);
  const Rect dot = Sheet::TexCoords(Sheet::kLastMoveMark);
  for (int k = 0; k < kSignDots; ++k) {
    const float angle = static_cast<float>(k) * 2.0f * static_cast<float>(M_PI) / kSignDots;
    const float dx = cx + kSignRing * std::sin(angle), dy = cy + kSignRing * std::cos(angle);
    glColor4f(1.0f, 1.0f, 1.0f, kSignTrail[(head - k + kSignDots) % kSignDots]);
    DrawPicture(m_nTextureChess, Rect{dx - kSignDot / 2, dy - kSignDot / 2, dx + kSignDot / 2, dy + kSignDot / 2}, dot);
  }
}

}  // namespace ZQ
