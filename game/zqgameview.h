// What the game tells the screen above it. The game never reaches into the
// screen's widgets: it says what happened, and the screen shows it. The UI
// layer implements this; tests put a recording view in its place, so the
// game's rules can be tested without a window.
//
// The texts it passes are the catalogue's msgids: the view translates them.
#pragma once

#include "core/zqtranslate.h"

namespace ZQ {

// The start button's captions, each naming what a press does next.
inline constexpr wchar_t kCaptionStart[] = ZQ_MSGID(L"开始");
inline constexpr wchar_t kCaptionResign[] = ZQ_MSGID(L"认输");
inline constexpr wchar_t kCaptionEnd[] = ZQ_MSGID(L"结束");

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
  // The rules refused the player's click: the message to show; the turn stays the player's.
  virtual void OnMoveRefused(const wchar_t* title, const wchar_t* text) = 0;
  // The name of the rule the shown game is played by; null shows none (no
  // game shown, or freestyle, which every game played before the rules came).
  virtual void OnRuleShown(const wchar_t* rule) = 0;
};

}  // namespace ZQ
