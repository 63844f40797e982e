#include "game/zqchessobject.h"

#include <GL/glew.h>

#include "core/zqdiag.h"
#include "game/zqgamelayer.h"
#include "game/zqtickcount.h"
#include "gfx/zqsheetlayout.h"

namespace ZQ {

namespace {

const float kSpriteSize = 0.055f;  // layer units, whatever the pitch

}  // namespace

Rect SpriteSquare(const float pos[2], float pitch) {
  const float left = pos[0] + (pitch - kSpriteSize) / 2;
  const float bottom = pos[1] + (pitch - kSpriteSize) / 2;
  return Rect{left, bottom, left + kSpriteSize, bottom + kSpriteSize};
}

ChessObject::ChessObject(int state) : m_nState(state) {}

ChessObject::~ChessObject() = default;

int ChessObject::SetCell(int x, int y) {
  m_nCellX = x;
  m_nCellY = y;
  GameLayer* layer = GameLayer::GetSingleton();
  if (!layer) return 0;
  const int cell[2] = {x, y};
  float pos[2];
  layer->CellToPos(cell, pos, &m_fCellSize);
  m_fPosX = pos[0];
  m_fPosY = pos[1];
  BuildAnimations(layer->GetChessTexture());
  m_nFrame = 0;
  m_pLastDrawn = nullptr;
  // The beat starts now. Left at 0, the last advance would lie ahead of the
  // count once that passes 2^31, and no frame would ever follow.
  m_nLastTick = TickCount();
  m_bLoop = 1;
  m_bAnimate = 1;
  SetAnimation(kNormalAnimation);
  return 1;
}

// Rebuilds both frame lists for the current cell, reusing their storage.
void ChessObject::BuildAnimations(uint32_t texture) {
  // Step 1. The sprite square, centred in the cell square.
  const float pos[2] = {m_fPosX, m_fPosY};
  const Rect square = SpriteSquare(pos, m_fCellSize);
  const float x0 = square.left, x1 = square.right, y0 = square.bottom, y1 = square.top;

  // Step 2. One frame per sheet column: "normal" is column 0, "fire" 1 to 5.
  // The vertices run from the upper-left corner.
  auto frameAt = [&](int column) {
    const Rect st = Sheet::TexCoords(Sheet::StoneFrame(m_nState, column));
    return SpriteFrame{{x0, y1, 0.0f, x1, y1, 0.0f, x1, y0, 0.0f, x0, y0, 0.0f},
                       texture,
                       {st.left, st.top, st.right, st.top, st.right, st.bottom, st.left, st.bottom}};
  };
  std::vector<SpriteFrame>& normal = m_Animations[kNormalAnimation];
  normal.clear();
  normal.push_back(frameAt(0));
  std::vector<SpriteFrame>& fire = m_Animations[kFireAnimation];
  fire.clear();
  for (int j = 0; j < Sheet::kFireFrames; ++j) fire.push_back(frameAt(j + 1));
}

void ChessObject::SetAnimation(const std::wstring& name) { m_sAnimation = name; }

const std::vector<SpriteFrame>* ChessObject::CurrentFrames() const {
  auto found = m_Animations.find(m_sAnimation);
  return found == m_Animations.end() || found->second.empty() ? nullptr : &found->second;
}

bool ChessObject::BeatIsUp(uint32_t now) const {
  // Modulo 2^32 and signed, so the wrap of the counter does not stall the beat.
  const int32_t elapsed = static_cast<int32_t>(now - m_nLastTick);
  return static_cast<float>(elapsed) > m_fFrameTime * 1000;
}

unsigned int ChessObject::FrameIndex(unsigned int frame, size_t count) const {
  if (frame < count) return frame;
  return m_bLoop ? 0 : static_cast<unsigned int>(count - 1);
}

void ChessObject::Render() {
  const std::vector<SpriteFrame>* frames = CurrentFrames();
  if (!frames) return;
  // The beat moves on before the frame is drawn, so every frame drawn shows
  // what the time calls for, and no frame drawn in between repeats a picture
  // that is about to change.
  unsigned int frame = 0;
  if (m_bAnimate) {
    const uint32_t now = TickCount();
    if (BeatIsUp(now)) {
      m_nLastTick = now;
      ++m_nFrame;
    }
    m_nFrame = FrameIndex(m_nFrame, frames->size());
    frame = m_nFrame;
  }
  m_pLastDrawn = &(*frames)[frame];
  DrawSprite(*m_pLastDrawn);
}

int ChessObject::IsFrameDue() const {
  const std::vector<SpriteFrame>* frames = CurrentFrames();
  if (!frames) return 0;
  unsigned int frame = 0;
  if (m_bAnimate) frame = FrameIndex(m_nFrame + (BeatIsUp(TickCount()) ? 1 : 0), frames->size());
  return &(*frames)[frame] != m_pLastDrawn;
}


void ChessObject::DrawSprite(const SpriteFrame& frame) {
  GameLayer* layer = GameLayer::GetSingleton();
  if (!layer) return;
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  layer->BindTexture(frame.m_nTexture);
  layer->DrawTriangles(frame.m_Vertices, 4, frame.m_TexCoords, kQuadIndices, kQuadIndexCount);
  layer->UnbindTexture();
  glPopMatrix();
}

ChessObjectPool::ChessObjectPool(int state, int count) : m_State(state), m_nTotal(count) {
  for (int i = 0; i < m_nTotal; ++i) m_FreeList.push_back(new ChessObject(m_State));
}

ChessObjectPool::~ChessObjectPool() {
  for (ChessObject* o : m_FreeList) delete o;
  m_FreeList.clear();
}

ChessObject* ChessObjectPool::Acquire() {
  if (m_FreeList.empty()) return nullptr;
  ChessObject* o = m_FreeList.front();
  m_FreeList.pop_front();
  return o;
}

void ChessObjectPool::Recycle(ChessObject* o) {
  ZQ_ASSERT(o->GetState( ) == m_State);
  m_FreeList.push_back(o);
}

}  // namespace ZQ
