/*
 * Exercises UIDialog through TestDialog, which counts content builds, closes and presses of its
 * one button. Each test needs the shared GL context, which SetUp asserts first. The tests show a
 * dialog, send pointer or key events and then check the counters, the position, the visibility or
 * the current GL colour. Most of them check several cases in a loop, each with a fresh dialog.
 */
#include "ui/zquidialog.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "gfx/zqbaselayer.h"
#include "tests/support/zqglcontext.h"
#include "ui/zquibutton.h"

namespace {

// A dialog at (0.25, 0.25)-(0.75, 0.55) whose contents are one button at
// (0.35, 0.35)-(0.45, 0.4); its close button keeps the default place,
// (0.25, 0.25)-(0.45, 0.3).
class TestDialog : public ZQ::UIDialog {
 public:
  // Only the position is set here; the 0.5 x 0.3 size in the class comment comes from UIDialog
  // itself.
  explicit TestDialog(int modal) : UIDialog(modal) {
    SetX(0.25f);
    SetY(0.25f);
  }
  // A parent never owns its children, so the dialog deletes the button it made; if OnCreate never
  // ran, the pointer is still null and the delete does nothing.
  ~TestDialog() override { delete m_pWidget; }
  void OnCreate() override {
    // The base contents are built first; creations lets a test check that a second Show builds
    // nothing more.
    UIDialog::OnCreate();
    ++creations;
    m_pWidget = new ZQ::UIButton;
    // These are offsets within the dialog, so the button's left edge is at 0.25 + 0.1 = 0.35 and
    // its right edge at 0.45.
    m_pWidget->SetX(0.1f);
    m_pWidget->SetY(0.1f);
    m_pWidget->SetWidth(0.1f);
    m_pWidget->m_OnClick.SetHandler(ZQ::MakeHandler(this, &TestDialog::OnWidget));
    AddChild(L"btn_ok", m_pWidget);
  }
  int Close() override {
    // Counted here so the Escape test can check that the key goes through Close.
    ++closes;
    return UIDialog::Close();
  }
  int OnWidget(void*) {
    ++presses;
    return 1;
  }
  ZQ::UIButton* Widget() const { return m_pWidget; }
  int creations = 0;
  int closes = 0;
  int presses = 0;

 private:
  ZQ::UIButton* m_pWidget = nullptr;
};

// kBackground lies inside the dialog but clear of both buttons. kWidget lies inside the button at
// (0.35, 0.35)-(0.45, 0.4). kOutside lies below and to the left of the dialog.
constexpr float kBackground[2] = {0.3f, 0.5f};
constexpr float kWidget[2] = {0.4f, 0.375f};
constexpr float kOutside[2] = {0.05f, 0.05f};

// Reads the fixed-function current colour as four RGBA floats.
std::vector<float> CurrentColour() {
  std::vector<float> colour(4);
  glGetFloatv(GL_CURRENT_COLOR, colour.data());
  return colour;
}

class UIDialogTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ZQTest::SharedGLContext().Ok()); }
};

TEST_F(UIDialogTest, ContentsAreBuiltOnceAtTheFirstShow) {
  TestDialog dialog(1);
  EXPECT_EQ(dialog.IsVisible(), 0);
  EXPECT_EQ(dialog.creations, 0);
  EXPECT_EQ(dialog.Show(), 1);
  EXPECT_EQ(dialog.IsVisible(), 1);
  EXPECT_EQ(dialog.Hide(), 1);
  EXPECT_EQ(dialog.IsVisible(), 0);
  dialog.Show();
  EXPECT_EQ(dialog.creations, 1);
}

TEST_F(UIDialogTest, OnlyAVisibleModalDialogConsumesEveryPress) {
  struct Case {
    const char* name;
    int modal;
    int shown;
    const float* point;
    int move, down, up;
  };
  // A shown modal dialog reports a move outside it as unconsumed (0) but takes the press and
  // release anyway. A hidden modal dialog and a non-modal one take only what falls inside them.
  const Case cases[] = {
      {"modal, outside", 1, 1, kOutside, 0, 1, 1},
      {"modal, inside", 1, 1, kBackground, 1, 1, 1},
      {"modal but hidden, outside", 1, 0, kOutside, 0, 0, 0},
      {"non-modal, outside", 0, 1, kOutside, 0, 0, 0},
      {"non-modal, inside", 0, 1, kBackground, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestDialog dialog(c.modal);
    if (c.shown) dialog.Show();
    EXPECT_EQ(dialog.OnMouseMove(c.point[0], c.point[1]), c.move);
    EXPECT_EQ(dialog.OnMouseDown(0), c.down);
    EXPECT_EQ(dialog.OnMouseUp(0), c.up);
  }
}

TEST_F(UIDialogTest, DragsFromTheBackgroundOnly) {
  struct Case {
    const char* name;
    const float* press;
    // Pointer positions relative to the press point.
    std::vector<std::pair<float, float>> moves;
    bool releaseBeforeMoving;
    float dx, dy;
  };
  // In the first case four steps add up to (0.1, -0.05), and the dialog moves by the same amount.
  // In the second case the move of 0.6 takes the pointer to x 0.9, beyond the right edge at 0.75,
  // so the later move no longer drags.
  const Case cases[] = {
      {"in steps inside the rectangle",
       kBackground,
       {{0.025f, -0.0125f}, {0.05f, -0.025f}, {0.075f, -0.0375f}, {0.1f, -0.05f}},
       false,
       0.1f,
       -0.05f},
      {"one move outside ends the drag", kBackground, {{0.6f, 0.0f}, {0.1f, -0.05f}}, false, 0.0f, 0.0f},
      {"the release ends the drag", kBackground, {{0.1f, -0.05f}}, true, 0.0f, 0.0f},
      {"a press on a widget starts none", kWidget, {{0.025f, -0.0125f}}, false, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestDialog dialog(1);
    dialog.Show();
    dialog.OnMouseMove(c.press[0], c.press[1]);
    dialog.OnMouseDown(0);
    if (c.releaseBeforeMoving) dialog.OnMouseUp(0);
    // Positions are absolute, the press point plus the offset, so the dialog moves by each offset
    // while the drag lasts.
    for (const auto& [dx, dy] : c.moves) dialog.OnMouseMove(c.press[0] + dx, c.press[1] + dy);
    EXPECT_NEAR(dialog.GetX(), 0.25f + c.dx, 1e-6);
    EXPECT_NEAR(dialog.GetY(), 0.25f + c.dy, 1e-6);
  }
}

// Dragged past any edge of the scene, the dialog stops there with its whole
// rectangle inside: out of sight it would stay modal and take every click.
TEST_F(UIDialogTest, StaysInsideTheSceneWhenDraggedPastAnEdge) {
  // The stops follow from the 0.5 x 0.3 size: the right edge stops at kSceneWidth - 0.5. The top
  // stops at 1.0 - 0.3 = 0.7, which assumes the scene is one unit high.
  const struct {
    const char* name;
    float dx, dy;  // one step of the pointer
    float x, y;    // where the dialog stops
  } cases[] = {
      {"right", 0.05f, 0.0f, ZQ::kSceneWidth - 0.5f, 0.25f},
      {"left", -0.05f, 0.0f, 0.0f, 0.25f},
      {"top", 0.0f, 0.05f, 0.25f, 0.7f},
      {"bottom", 0.0f, -0.05f, 0.25f, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestDialog dialog(1);
    dialog.Show();
    float x = 0.6f, y = 0.45f;  // the background, well inside
    dialog.OnMouseMove(x, y);
    dialog.OnMouseDown(0);
    // Small steps, each still inside the rectangle, as long as the dialog follows.
    for (int step = 0; step < 40; ++step) {
      x += c.dx;
      y += c.dy;
      // Once the dialog stops at the edge the pointer keeps going and soon leaves the rectangle;
      // from then on the loop sends no more moves.
      if (!dialog.HitTest(x, y)) break;
      dialog.OnMouseMove(x, y);
    }
    dialog.OnMouseUp(0);
    EXPECT_NEAR(dialog.GetX(), c.x, 1e-5);
    EXPECT_NEAR(dialog.GetY(), c.y, 1e-5);
  }
}

// The dimming is the owner's business: showing and hiding a dialog leave the
// current colour alone, and only a shown modal dialog draws in a colour of
// its own, full colour.
TEST_F(UIDialogTest, OnlyAShownModalDialogSetsTheColour) {
  // A colour other than white, so that any change to the current colour shows.
  const std::vector<float> before = {0.25f, 0.5f, 0.75f, 1.0f};
  const std::vector<float> full = {1.0f, 1.0f, 1.0f, 1.0f};
  for (const int modal : {1, 0}) {
    SCOPED_TRACE(modal);
    glColor4fv(before.data());
    TestDialog dialog(modal);
    // These steps run in order: Render while hidden, Show, Render while shown (only a modal dialog
    // turns the colour full white), then Hide.
    const struct {
      std::function<void()> step;
      std::vector<float> colour;
    } steps[] = {{[&] { dialog.Render(); }, before},
                 {[&] { dialog.Show(); }, before},
                 {[&] { dialog.Render(); }, modal ? full : before},
                 {[&] {
                    // The colour is reset first so that the check shows Hide leaves it alone
                    // rather than restoring it.
                    glColor4fv(before.data());
                    dialog.Hide();
                  },
                  before}};
    for (const auto& s : steps) {
      s.step();
      EXPECT_EQ(CurrentColour(), s.colour);
    }
  }
}

TEST_F(UIDialogTest, EscapeClosesAsTheCloseButtonDoesAndEnterPressesTheDefaultButton) {
  TestDialog dialog(1);
  dialog.Show();
  EXPECT_EQ(dialog.OnKey(ZQ::Key::Enter), 0) << "no default button yet";
  EXPECT_EQ(dialog.presses, 0);
  dialog.SetDefaultButton(dialog.Widget());
  EXPECT_EQ(dialog.OnKey(ZQ::Key::Enter), 1);
  EXPECT_EQ(dialog.presses, 1);
  // Disabled, the default button ignores Enter, the key reports 0 and the dialog stays open.
  dialog.Widget()->SetEnabled(0);
  EXPECT_EQ(dialog.OnKey(ZQ::Key::Enter), 0) << "a disabled button takes no click";
  EXPECT_EQ(dialog.presses, 1);
  EXPECT_EQ(dialog.IsVisible(), 1);

  EXPECT_EQ(dialog.OnKey(ZQ::Key::Escape), 1);
  EXPECT_EQ(dialog.closes, 1) << "through the close button's own handler";
  EXPECT_EQ(dialog.IsVisible(), 0);
}

TEST_F(UIDialogTest, CloseButtonHidesAndKeepsItsHoverImage) {
  TestDialog dialog(1);
  ZQ::UIButton* close = dialog.GetCloseButton();
  // The texture names only have to differ so that the check can tell the hover image from the
  // normal one.
  close->SetImage(21, 0, 0, 1, 1, ZQ::Normal);
  close->SetImage(22, 0, 0, 1, 1, ZQ::Hover);
  dialog.Show();
  // The point (0.3, 0.275) lies inside the close button (0.25-0.45, 0.25-0.3), so the press and
  // release that follow click it.
  dialog.OnMouseMove(0.3f, 0.275f);
  dialog.OnMouseDown(0);
  EXPECT_EQ(dialog.OnMouseUp(0), 1);
  EXPECT_EQ(dialog.IsVisible(), 0);
  dialog.Show();
  // Closing leaves the button in its hover state, so after the next Show it still reports texture
  // 22.
  EXPECT_EQ(close->GetTexture(), 22u);
}

}  // namespace
