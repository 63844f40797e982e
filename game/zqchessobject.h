// The stones: animated sprites standing on one intersection each, and the two
// pools that keep the stones not on the board.
//
// Stones are created once, at start-up, and reused: placing takes one from its
// pool, clearing the board hands it back. A stone carries two animations, built
// for its cell at every placing: "normal", one still frame, and "fire", five
// frames that mark the decisive stone of a game.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "gfx/zqquad.h"

namespace ZQ {

// The names of a stone's two animations.
inline constexpr wchar_t kNormalAnimation[] = L"normal";
inline constexpr wchar_t kFireAnimation[] = L"fire";

// The square of a stone's sprite (and of the pointer marker) in the cell
// square whose lower-left corner is pos: 0.055 layer units on a side, centred
// on the intersection whatever the pitch.
Rect SpriteSquare(const float pos[2], float pitch);

// One textured quad, drawn as the triangles 0, 1, 3 and 3, 1, 2.
struct SpriteFrame {
  float m_Vertices[12];  // x, y, z: top-left, top-right, bottom-right, bottom-left
  uint32_t m_nTexture;
  float m_TexCoords[8];  // s, t per vertex, in the same order
};

class ChessObject {
 public:
  // state: 1 black, 2 white.
  explicit ChessObject(int state);
  ChessObject(const ChessObject&) = delete;
  ChessObject& operator=(const ChessObject&) = delete;
  virtual ~ChessObject();

  int GetState() const { return m_nState; }
  int GetCellX() const { return m_nCellX; }
  int GetCellY() const { return m_nCellY; }
  const std::wstring& GetAnimation() const { return m_sAnimation; }

  // Stands the stone on cell (x, y) with "normal" current from frame 0,
  // looping, its beat starting now. 0 when the game layer cannot be reached.
  int SetCell(int x, int y);
  // Neither the frame index nor the time of the last advance changes, so a
  // switch continues the running beat.
  void SetAnimation(const std::wstring& name);
  void SetLoop(int loop) { m_bLoop = loop; }

  // Advances the current frame once more than the frame time has passed
  // since the last advance, then draws it.
  virtual void Render();
  virtual void DrawSprite(const SpriteFrame& frame);
  // 1 when Render would now draw another picture than it drew last: the
  // beat has moved on, or the animation or cell has changed since.
  int IsFrameDue() const;

 private:
  void BuildAnimations(uint32_t texture);
  // The current animation's frames; null when it has none.
  const std::vector<SpriteFrame>* CurrentFrames() const;
  // Whether more than the frame time has passed since the last advance at now.
  bool BeatIsUp(uint32_t now) const;
  // frame brought into the count frames: past the end it starts again when
  // looping and stays on the last one otherwise.
  unsigned int FrameIndex(unsigned int frame, size_t count) const;

  int m_nState;
  int m_nCellX = 0;
  int m_nCellY = 0;
  float m_fPosX = 0.0f;  // lower-left corner of the cell square, layer units
  float m_fPosY = 0.0f;
  float m_fCellSize = 0.0f;  // pitch of the grid
  std::map<std::wstring, std::vector<SpriteFrame>> m_Animations;
  std::wstring m_sAnimation;
  int m_bAnimate = 0;
  int m_bLoop = 0;
  unsigned int m_nFrame = 0;
  float m_fFrameTime = 0.2f;  // seconds per frame
  uint32_t m_nLastTick = 0;   // TickCount() of the last advance
  const SpriteFrame* m_pLastDrawn = nullptr;  // what Render drew last; null since a placing
};

// The stones of one colour that are not on the board, first in, first out.
// The pool owns the stones in its list; one taken out belongs to the board
// until it is recycled.
class ChessObjectPool {
 public:
  ChessObjectPool(int state, int count);
  ChessObjectPool(const ChessObjectPool&) = delete;
  ChessObjectPool& operator=(const ChessObjectPool&) = delete;
  ~ChessObjectPool();

  // The stone that waited longest, or null when none is left.
  ChessObject* Acquire();
  // Takes the stone back at the end of the list; it must be of this pool's state.
  void Recycle(ChessObject* o);

 private:
  int m_State;
  int m_nTotal;
  std::list<ChessObject*> m_FreeList;
};

}  // namespace ZQ
