// The upper screen layer: the toolbar of five buttons at the right of the
// window, the three modal dialogs, the UI picture with its fonts, and the
// pointer sprite drawn over everything.
//
// Every pointer event reaches this layer before the game layer; an event that
// one of its panels consumes (non-zero result) does not go on to the board.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gfx/zqbaselayer.h"
#include "core/zqsingleton.h"
#include "game/zqgameview.h"

namespace ZQ {

class AboutDlg;
class Font;
class MsgDlg;
class OptionDlg;
class UIButton;
class UIDialog;
class UIPlane;

class UILayer : public BaseLayer, public Singleton<UILayer>, public GameView {
 public:
  UILayer();
  virtual ~UILayer();

  // 1 when the fonts and the picture were loaded and everything is built; 0
  // when one of them cannot be loaded (its loader has said which).
  virtual int Init() override;
  // Deletes the dialogs, the buttons and the toolbar; 1.
  virtual int Release() override;
  // Moves go to the toolbar first, then to the visible dialogs; presses and
  // releases to the visible dialogs first, then to the toolbar. 1 = consumed.
  virtual int OnMouseMove(float x, float y) override;
  virtual int OnMouseDown(uint16_t button) override;
  virtual int OnMouseUp(uint16_t button) override;
  // Keys go to the dialog on top (the visible one drawn last): Escape closes
  // it, Enter presses its default button. 1 = done; with no dialog shown,
  // nothing happens.
  virtual int OnKey(Key key) override;
  // 1 while a modal dialog is shown: the application dims what lies under it.
  virtual int HasModalDialog() const override;
  // The panels and the status line, then the pointer sprite (with the game's
  // thinking sign beside it while the computer thinks), in layer units over
  // the whole window.
  virtual void Render() override;
  // The pointer sprite in full colour, also over the dimmed scene.
  virtual void DrawCursor();
  virtual void DrawPanels();

  // The toolbar's commands, bound to its buttons; the argument is unused.
  // The start button starts a game, resigns it, or leaves a decided game,
  // and takes the caption of what it does next: "开始", "认输", "结束".
  int OnStart(void*);
  // Undo takes the player's last move back; peace offers the computer a draw.
  // The game enables them whenever they can be asked for.
  int OnUndo(void*);
  int OnPeace(void*);
  int OnOption(void*);
  int OnAbout(void*);

  // What the game tells the player: the options button's state, the start
  // button's caption and the message dialog. Panels not built show nothing.
  void OnOptionsAvailable(int available) override;
  void OnStartCaption(const wchar_t* caption) override;
  void OnGameDecided(const wchar_t* title, const wchar_t* text) override;
  void OnClickAfterEnd(const wchar_t* title) override;
  void OnNotice(const wchar_t* title, const wchar_t* text) override;
  void OnTurnCommands(int takeBack, int drawOffer) override;
  // The status line under the toolbar's title follows the game shown.
  void OnStatus(const GameStatus& status) override;
  const std::wstring& GetStatusLine() const { return m_strStatus; }

  // The layer owns every panel here; the picture and the fonts belong to the resource manager.
  uint32_t m_nTexture0 = 0;  // "Data/ui.png": button images, dialog backgrounds, pointer
  UIPlane* m_pToolbar = nullptr;  // invisible panel holding the five buttons
  UIButton* m_pBtnStart = nullptr;
  UIButton* m_pBtnUndo = nullptr;
  UIButton* m_pBtnPeace = nullptr;
  UIButton* m_pBtnOption = nullptr;
  UIButton* m_pBtnAbout = nullptr;
  AboutDlg* m_pAboutDlg = nullptr;
  OptionDlg* m_pOptionDlg = nullptr;
  MsgDlg* m_pMsgDlg = nullptr;
  Font* m_pFont0 = nullptr;  // "行楷": the buttons and the dialogs
  Font* m_pFont1 = nullptr;  // "细黑": loaded and held for later screens

 private:
  // The fonts and the picture; 0 at the first that cannot be had.
  int LoadResources();
  void BuildToolbar();
  void BuildDialogs();
  void DeletePanels();
  // The dialogs in the order they are drawn, the one on top last.
  std::array<UIDialog*, 3> Dialogs() const;
  // A press or release: the visible dialogs from the top down, then the toolbar.
  int RouteButton(uint16_t button, int (UIPlane::*route)(uint16_t));
  // The message dialog with title and text.
  void ShowMessage(const wchar_t* title, const wchar_t* text);
  // The status line, under the title that the background shows.
  void DrawStatus();

  std::wstring m_strStatus;  // translated; empty while no game is shown
};

}  // namespace ZQ
