// A game view that records what the game tells the player, in place of the
// screen: the game's rules are tested without a window.
#pragma once

#include <string>

#include "game/zqgameview.h"

namespace ZQTest {

// What the player would see: the start button's caption, the options
// button's state, the message dialog with its title and message, the
// commands that can be asked for and the status beside the toolbar.
class RecordingView : public ZQ::GameView {
 public:
  void OnOptionsAvailable(int available) override { m_bOptions = available; }
  void OnStartCaption(const wchar_t* caption) override { m_strCaption = caption; }
  void OnGameDecided(const wchar_t* title, const wchar_t* text) override { ShowMessage(title, text); }
  void OnClickAfterEnd(const wchar_t* title) override {
    m_strTitle = title;
    m_bMessageShown = 1;
  }
  void OnNotice(const wchar_t* title, const wchar_t* text) override {
    ShowMessage(title, text);
    ++m_nNotices;
  }
  void OnTurnCommands(int takeBack, int drawOffer) override {
    m_bTakeBack = takeBack;
    m_bDrawOffer = drawOffer;
  }
  void OnStatus(const ZQ::GameStatus& status) override { m_Status = status; }

  int m_bOptions = 1;
  int m_bTakeBack = 0;
  int m_bDrawOffer = 0;
  int m_nNotices = 0;
  ZQ::GameStatus m_Status;
  int m_bMessageShown = 0;
  std::wstring m_strCaption = ZQ::kCaptionStart;
  std::wstring m_strTitle;
  std::wstring m_strMessage;

 private:
  void ShowMessage(const wchar_t* title, const wchar_t* text) {
    m_strTitle = title;
    m_strMessage = text;
    m_bMessageShown = 1;
  }
};

}  // namespace ZQTest
