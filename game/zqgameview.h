// What the game tells the screen above it. The game never reaches into the
// screen's widgets: it says what happened, and the screen shows it. The UI
// layer implements this; tests put a recording view in its place, so the
// game's rules can be tested without a window.
//
// The texts it passes are the catalogue's msgids: the view translates them.
#pragma once

#include "core/zqconfiginfo.h"
#include "core/zqtranslate.h"

namespace ZQ {

// The start button's captions, each naming what a press does next.
inline constexpr wchar_t kCaptionStart[] = ZQ_MSGID(L"开始");
inline constexpr wchar_t kCaptionResign[] = ZQ_MSGID(L"认输");
inline constexpr wchar_t kCaptionEnd[] = ZQ_MSGID(L"结束");

// What the screen shows beside the board about the game on it.
struct GameStatus {
  int m_bShown = 0;  // a game is shown on the board
  int m_nLevel = 0;  // the Level it is played at
  int m_nRule = kRuleFreestyle;  // the Rule it is played by
};

class GameView {
 public:
  virtual ~GameView() = default;

  // The options may be changed only between games: 0 while one runs.
  virtual void OnOptionsAvailable(int available) = 0;
  // The start button now reads caption.
  virtual void OnStartCaption(const wchar_t* caption) = 0;
  // The game is decided or given up: the message to show.
  virtual void OnGameDecided(const wchar_t* title, const wchar_t* text) = 0;
  // The board was clicked after the end: the last message shows again under title.
  virtual void OnClickAfterEnd(const wchar_t* title) = 0;
  // A message that leaves the game as it stands, such as a declined draw
  // offer or a click on a forbidden point; the turn stays the player's.
  virtual void OnNotice(const wchar_t* title, const wchar_t* text) = 0;
  // Whether a take-back and a draw offer can be asked for now.
  virtual void OnTurnCommands(int takeBack, int drawOffer) = 0;
  // A game was started or left.
  virtual void OnStatus(const GameStatus& status) = 0;
};

}  // namespace ZQ
