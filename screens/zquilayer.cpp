#include "screens/zquilayer.h"

#include <GL/glew.h>

#include <algorithm>

#include "core/zqdiag.h"
#include "core/zqtranslate.h"
#include "game/zqgamelayer.h"
#include "gfx/zqfont.h"
#include "gfx/zqresourcemanager.h"
#include "gfx/zqsheetlayout.h"
#include "screens/zqaboutdlg.h"
#include "screens/zqdialogparts.h"
#include "screens/zqmsgdlg.h"
#include "screens/zqoptiondlg.h"
#include "screens/zqstatustext.h"
#include "ui/zquibutton.h"
#include "ui/zquiplane.h"

namespace ZQ {

namespace {

const wchar_t kBrushFont[] = L"行楷";
const wchar_t kSansFont[] = L"细黑";

// The face of the captions and dialogs: the brush font for Chinese; a
// catalogue whose language it does not write names another file.
std::wstring CaptionFontFile() {
  // TRANSLATORS: the font file in which the captions and dialogs are drawn.
  // The brush font writes Chinese only; a language in Latin letters takes
  // Data/linlibertine.otf.
  return Tr(L"Data/stxingka.ttf");
}

// The four images of every toolbar button on the UI picture.
struct ButtonImage {
  int state;
  Rect rect;
};
const ButtonImage kButtonImages[] = {
    {Normal, Sheet::TexCoords(Sheet::kToolbarButtonNormal)},
    {Hover, Sheet::TexCoords(Sheet::kToolbarButtonHover)},
    {Pressed, Sheet::TexCoords(Sheet::kToolbarButtonPressed)},
    {Disabled, Sheet::TexCoords(Sheet::kToolbarButtonDisabled)},
};

// The toolbar's column of buttons, from the top down, with their captions'
// msgids. Undo and peace start disabled: the game enables them while they
// can be asked for.
struct ToolbarButton {
  const wchar_t* name;
  UIButton* UILayer::*member;
  float y;
  const wchar_t* caption;
  int enabled;
  int (UILayer::*command)(void*);
};
const ToolbarButton kToolbarButtons[] = {
    {L"start", &UILayer::m_pBtnStart, 0.4f, kCaptionStart, 1, &UILayer::OnStart},
    {L"undo", &UILayer::m_pBtnUndo, 0.3f, ZQ_MSGID(L"悔棋"), 0, &UILayer::OnUndo},
    {L"peace", &UILayer::m_pBtnPeace, 0.2f, ZQ_MSGID(L"和棋"), 0, &UILayer::OnPeace},
    {L"option", &UILayer::m_pBtnOption, 0.1f, ZQ_MSGID(L"设置"), 1, &UILayer::OnOption},
    {L"about", &UILayer::m_pBtnAbout, 0.0f, ZQ_MSGID(L"关于"), 1, &UILayer::OnAbout},
};

// The pointer sprite's texture coordinates, from the upper-left vertex on.
constexpr Rect kPointer = Sheet::TexCoords(Sheet::kPointer);
const float kCursorTexCoords[8] = {kPointer.left,  kPointer.top,    kPointer.right, kPointer.top,
                                   kPointer.right, kPointer.bottom, kPointer.left,  kPointer.bottom};

// The status line: its baseline's start, below the title's stamp and above
// the toolbar, in the captions' brush at a size below theirs, in the
// title's gold.
const float kStatusX = 1.03f;
const float kStatusY = 0.655f;
const float kStatusSize = 16.0f;
const float kStatusColour[4] = {0.93f, 0.80f, 0.52f, 1.0f};

int IsOffered(const UIDialog* dialog) { return dialog && dialog->IsVisible(); }

void ToggleDialog(UIDialog* dialog) {
  if (dialog->IsVisible())
    dialog->Hide();
  else
    dialog->Show();
}

}  // namespace

UILayer::UILayer() = default;

UILayer::~UILayer() { DeletePanels(); }

int UILayer::Init() {
  // Step 1. The size.
  if (!BaseLayer::Init()) return 0;

  // Step 2. A missing or damaged data file ends start-up with the loader's
  // message rather than a crash.
  if (!LoadResources()) return 0;

  // Step 3. The panels; the dialogs build their contents when first shown.
  BuildToolbar();
  BuildDialogs();
  return 1;
}

int UILayer::LoadResources() {
  ResourceManager* resources = ResourceManager::GetSingleton();
  ZQ_ASSERT(resources);
  if (!resources->LoadFont(kBrushFont, CaptionFontFile())) return 0;
  if (!resources->LoadFont(kSansFont, L"Data/stxihei.ttf")) return 0;
  m_nTexture0 = resources->LoadTexture(Sheet::kUiFile);
  if (m_nTexture0 == 0) return 0;
  m_pFont0 = resources->GetFont(kBrushFont);
  m_pFont1 = resources->GetFont(kSansFont);
  return m_pFont0 != nullptr && m_pFont1 != nullptr;
}

void UILayer::BuildToolbar() {
  // Red at alpha 0: the alpha test hides the panel, yet it still takes part
  // in hit testing, so the pointer over it never reaches the board.
  m_pToolbar = new UIPlane;
  m_pToolbar->SetX(1.0f);
  m_pToolbar->SetY(0.1f);
  m_pToolbar->SetWidth(0.3f);
  m_pToolbar->SetHeight(0.5f);
  m_pToolbar->SetColor(1.0f, 0.0f, 0.0f, 0.0f);

  for (const ToolbarButton& spec : kToolbarButtons) {
    UIButton* button = new UIButton;
    this->*spec.member = button;
    button->SetX(0.01f);
    button->SetWidth(0.28f);
    button->SetHeight(0.1f);
    button->SetY(spec.y);
    for (const ButtonImage& image : kButtonImages)
      button->SetImage(m_nTexture0, image.rect.left, image.rect.bottom, image.rect.right, image.rect.top, image.state);
    button->SetFont(m_pFont0);
    button->SetText(Tr(spec.caption));
    button->SetTextOffset(0.14f, 0.04f);
    button->SetFontSize(18.0f);
    SetDialogRed(button);
    if (!spec.enabled) button->SetEnabled(0);
    if (spec.command) button->m_OnClick.SetHandler(MakeHandler(this, spec.command));
    m_pToolbar->AddChild(spec.name, button);
  }
}

void UILayer::BuildDialogs() {
  m_pAboutDlg = new AboutDlg(1);
  m_pOptionDlg = new OptionDlg(1);
  m_pMsgDlg = new MsgDlg(1);
  // The options dialog has a background of its own; the other two share one.
  for (UIDialog* dialog : Dialogs()) {
    const Rect rect = Sheet::TexCoords(dialog == m_pOptionDlg ? Sheet::kOptionDialog : Sheet::kMessageDialog);
    dialog->SetTexture(m_nTexture0, rect.left, rect.bottom, rect.right, rect.top);
    dialog->SetFont(m_pFont0);
  }
}

int UILayer::Release() {
  DeletePanels();
  return BaseLayer::Release();
}

void UILayer::DeletePanels() {
  // The dialogs first: nothing of theirs refers to the toolbar. Each button
  // goes before the toolbar that lists it.
  for (UIDialog* dialog : Dialogs()) delete dialog;
  m_pAboutDlg = nullptr;
  m_pOptionDlg = nullptr;
  m_pMsgDlg = nullptr;
  for (const ToolbarButton& spec : kToolbarButtons) {
    delete (this->*spec.member);
    this->*spec.member = nullptr;
  }
  delete m_pToolbar;
  m_pToolbar = nullptr;
}

int UILayer::OnMouseMove(float x, float y) {
  BaseLayer::OnMouseMove(x, y);
  // The toolbar always comes first, so its buttons still light up under the
  // pointer while a dialog is shown.
  if (m_pToolbar && m_pToolbar->OnMouseMove(x, y)) return 1;
  for (UIDialog* dialog : Dialogs())
    if (IsOffered(dialog) && dialog->OnMouseMove(x, y)) return 1;
  return 0;
}

int UILayer::OnMouseDown(uint16_t button) {
  BaseLayer::OnMouseDown(button);
  return RouteButton(button, &UIPlane::OnMouseDown);
}

int UILayer::OnMouseUp(uint16_t button) {
  BaseLayer::OnMouseUp(button);
  return RouteButton(button, &UIPlane::OnMouseUp);
}

std::array<UIDialog*, 3> UILayer::Dialogs() const { return {m_pAboutDlg, m_pOptionDlg, m_pMsgDlg}; }

int UILayer::RouteButton(uint16_t button, int (UIPlane::*route)(uint16_t)) {
  // A visible modal dialog consumes every press and release, so nothing
  // below it can be clicked while it is shown.
  const std::array<UIDialog*, 3> dialogs = Dialogs();
  for (auto dialog = dialogs.rbegin(); dialog != dialogs.rend(); ++dialog)
    if (IsOffered(*dialog) && ((*dialog)->*route)(button)) return 1;
  return m_pToolbar && (m_pToolbar->*route)(button) ? 1 : 0;
}

int UILayer::OnKey(Key key) {
  const std::array<UIDialog*, 3> dialogs = Dialogs();
  const auto top = std::find_if(dialogs.rbegin(), dialogs.rend(), IsOffered);
  return top != dialogs.rend() ? (*top)->OnKey(key) : 0;
}

int UILayer::HasModalDialog() const {
  const std::array<UIDialog*, 3> dialogs = Dialogs();
  return std::any_of(dialogs.begin(), dialogs.end(),
                     [](const UIDialog* dialog) { return IsOffered(dialog) && dialog->IsModal(); });
}

void UILayer::Render() {
  // Step 1. Layer units over the whole viewport, as the game layer draws,
  // with flat pictures over everything.
  BeginLayerUnits();
  glDisable(GL_DEPTH_TEST);

  // Step 2. The pointer last, above everything; while the computer thinks,
  // the game's sign rides beside it.
  DrawPanels();
  DrawStatus();
  GameLayer* game = GameLayer::GetSingleton();
  if (game && game->ShowsThinkingSign()) game->DrawThinkingSign(m_fMouseX, m_fMouseY);
  DrawCursor();

  // Step 3. The state the game layer draws with.
  EndLayerUnits();
  glEnable(GL_DEPTH_TEST);
}

void UILayer::DrawPanels() {
  // Hidden dialogs draw nothing.
  if (m_pToolbar) m_pToolbar->Render();
  for (UIDialog* dialog : Dialogs())
    if (dialog) dialog->Render();
}

void UILayer::DrawStatus() {
  if (m_pFont0 && !m_strStatus.empty()) m_pFont0->DrawText(kStatusX, kStatusY, m_strStatus, kStatusColour, kStatusSize);
}

void UILayer::DrawCursor() {
  // Step 1. A 0.04 x 0.06 rectangle whose top-left corner lies 0.01 left of
  // and 0.01 above the pointer: the sprite's tip sits that far inside it.
  const float left = m_fMouseX - 0.01f;
  const float right = m_fMouseX + 0.03f;
  const float bottom = m_fMouseY - 0.05f;
  const float top = m_fMouseY + 0.01f;
  const float vertices[12] = {left, top, 0.0f, right, top, 0.0f, right, bottom, 0.0f, left, bottom, 0.0f};

  // Step 2. In full colour, so no dim grey reaches the sprite; the next
  // frame sets its own colour.
  BindTexture(m_nTexture0);
  glColor4fv(kFullColour);
  DrawTriangles(vertices, 4, kCursorTexCoords, kQuadIndices, kQuadIndexCount);
  UnbindTexture();
}

int UILayer::OnStart(void*) {
  GameLayer* game = GameLayer::GetSingleton();
  if (!game) return 1;
  // The game answers through this layer's view operations, captions included.
  if (!game->IsPlaying()) {
    game->NewGame();
  } else if (!game->IsGameOver()) {
    game->Resign();
  } else {
    game->EndGame();
  }
  return 1;
}

void UILayer::OnOptionsAvailable(int available) {
  if (m_pBtnOption) m_pBtnOption->SetEnabled(available);
}

void UILayer::OnStartCaption(const wchar_t* caption) {
  if (m_pBtnStart) m_pBtnStart->SetText(Tr(caption));
}

void UILayer::OnGameDecided(const wchar_t* title, const wchar_t* text) { ShowMessage(title, text); }

void UILayer::OnNotice(const wchar_t* title, const wchar_t* text) { ShowMessage(title, text); }

void UILayer::ShowMessage(const wchar_t* title, const wchar_t* text) {
  if (!m_pMsgDlg) return;
  m_pMsgDlg->SetTitle(Tr(title));
  m_pMsgDlg->SetText(Tr(text));
  m_pMsgDlg->Show();
}

void UILayer::OnTurnCommands(int takeBack, int drawOffer) {
  if (m_pBtnUndo) m_pBtnUndo->SetEnabled(takeBack);
  if (m_pBtnPeace) m_pBtnPeace->SetEnabled(drawOffer);
}

void UILayer::OnStatus(const GameStatus& status) { m_strStatus = StatusText(status); }

void UILayer::OnClickAfterEnd(const wchar_t* title) {
  if (!m_pMsgDlg) return;
  m_pMsgDlg->SetTitle(Tr(title));
  m_pMsgDlg->Show();
}

int UILayer::OnUndo(void*) {
  if (GameLayer* game = GameLayer::GetSingleton()) game->TakeBack();
  return 1;
}

int UILayer::OnPeace(void*) {
  if (GameLayer* game = GameLayer::GetSingleton()) game->OfferDraw();
  return 1;
}

int UILayer::OnOption(void*) {
  ToggleDialog(m_pOptionDlg);
  return 1;
}

int UILayer::OnAbout(void*) {
  ToggleDialog(m_pAboutDlg);
  return 1;
}

}  // namespace ZQ
