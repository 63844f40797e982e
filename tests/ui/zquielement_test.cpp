/*
 * Checks UIElement's quad vertices, packed vertex colours, texture coordinates and indices through
 * a plain UIPlane. It also checks how a UIEvent::Callback invokes its bound member handler and
 * owns that handler.
 */
#include "ui/zquielement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "ui/zquievent.h"
#include "ui/zquiplane.h"

namespace {

TEST(UIElement, SettersKeepTheVerticesInStepInAnyOrder) {
  // All 24 orders of the four setters give the same quad, and a later SetX
  // keeps the width: the right edge moves with the left one.
  int order[4] = {0, 1, 2, 3};
  // std::next_permutation starts from the sorted order {0, 1, 2, 3} and ends after the 24th order,
  // the reversed one.
  do {
    ZQ::UIPlane plane;
    for (int step : order) {
      switch (step) {
        case 0: plane.SetX(0.5f); break;
        case 1: plane.SetY(0.25f); break;
        case 2: plane.SetWidth(0.3f); break;
        case 3: plane.SetHeight(0.125f); break;
      }
    }
    // The quad runs lower-left, lower-right, upper-right, upper-left with z 0: the right edge is
    // at 0.5 + 0.3 = 0.8 and the top at 0.25 + 0.125 = 0.375.
    const float expected[12] = {0.5f, 0.25f, 0, 0.8f, 0.25f, 0, 0.8f, 0.375f, 0, 0.5f, 0.375f, 0};
    for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(plane.GetVertices()[i], expected[i]) << "vertex value " << i;
    plane.SetX(0.1f);
    plane.SetY(0.5f);
    // The width and height stay fixed, so the right edge goes to 0.1 + 0.3 = 0.4 and the top to
    // 0.5 + 0.125 = 0.625.
    EXPECT_FLOAT_EQ(plane.GetVertices()[3], 0.4f);
    EXPECT_FLOAT_EQ(plane.GetVertices()[7], 0.625f);
  } while (std::next_permutation(order, order + 4));
}

TEST(UIElement, ColourBytesTruncateAndWrap) {
  struct Case {
    const char* name;
    std::function<void(ZQ::UIElement&)> set;
    uint32_t expected;
  };
  // The colour is packed as 0xAARRGGBB, with each byte equal to v * 255 truncated and then wrapped
  // modulo 256. For example, 0.5 gives 127 (0x7F) and 0.25 gives 63 (0x3F). 1.5 gives 382, which
  // wraps to 126 (0x7E), and -0.5 gives -127, which wraps to 129 (0x81).
  const Case cases[] = {
      {"initial white, alpha 238", [](ZQ::UIElement&) {}, 0xEEFFFFFFu},
      {"transparent red", [](ZQ::UIElement& e) { e.SetColor(1.0f, 0, 0, 0); }, 0x00FF0000u},
      {"truncated toward zero", [](ZQ::UIElement& e) { e.SetColor(0.5f, 0.25f, 1.0f, 1.0f); }, 0xFF7F3FFFu},
      {"above 1 wraps", [](ZQ::UIElement& e) { e.SetColor(1.5f, 0, 0, 1.0f); }, 0xFF7E0000u},
      {"below 0 wraps", [](ZQ::UIElement& e) { e.SetColor(0, -0.5f, 0, 1.0f); }, 0xFF008100u},
      {"not a number is 0", [](ZQ::UIElement& e) { e.SetColor(NAN, 1.0f, 1.0f, 1.0f); }, 0xFF00FFFFu},
      {"packed word", [](ZQ::UIElement& e) { e.SetColor(0x12345678u); }, 0x12345678u},
      {"half alpha", [](ZQ::UIElement& e) { e.SetAlpha(0.5f); }, 0x7FFFFFFFu},
      {"full alpha", [](ZQ::UIElement& e) { e.SetAlpha(1.0f); }, 0xFFFFFFFFu},
      {"alpha wraps", [](ZQ::UIElement& e) { e.SetAlpha(1.5f); }, 0x7EFFFFFFu},
      {"alpha keeps the colour",
       [](ZQ::UIElement& e) {
         e.SetColor(0x00123456u);
         e.SetAlpha(0.5f);
       },
       0x7F123456u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZQ::UIPlane plane;
    c.set(plane);
    // Each of the four vertices carries the same packed colour.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(plane.GetColors()[i], c.expected);
  }
}

TEST(UIElement, TextureRectangleMapsOntoTheVertices) {
  ZQ::UIPlane plane;
  EXPECT_EQ(plane.GetTexture(), 0u);
  plane.SetTexture(7, 0.0f, 0.0f, 1.0f, 1.0f);
  EXPECT_EQ(plane.GetTexture(), 7u);
  // Lower-left, lower-right, upper-right, upper-left: v = 0 at the bottom edge.
  const float expected[8] = {0, 0, 1, 0, 1, 1, 0, 1};
  // The texture rectangle (0, 0)-(1, 1) maps corner by corner onto the vertex order.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(plane.GetTexCoords()[i], expected[i]);
  // The quad is two triangles, 0-1-3 and 3-1-2, which share the diagonal from 1 to 3.
  const uint16_t indices[6] = {0, 1, 3, 3, 1, 2};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(plane.GetIndices()[i], indices[i]);
}

// A screen whose member functions the handlers bind.
struct Screen {
  int OnClick(void* argument) {
    ++clicks;
    lastArgument = argument;
    return 7;
  }
  int clicks = 0;
  // The field starts non-null, so reading nullptr afterwards proves that Invoke passed null.
  void* lastArgument = this;
};

struct DerivedScreen : Screen {};

TEST(UIEvent, CallbackCallsTheBoundMemberWithNull) {
  DerivedScreen screen;
  ZQ::UIEvent::Callback callback;
  // A callback with no handler returns 0.
  EXPECT_EQ(callback.Invoke(), 0);
  // The object's class decides the handler's class, so a base member binds too.
  callback.SetHandler(ZQ::MakeHandler(&screen, &Screen::OnClick));
  EXPECT_EQ(callback.Invoke(), 7);
  EXPECT_EQ(screen.clicks, 1);
  EXPECT_EQ(screen.lastArgument, nullptr);
}

// Counts its own destruction, to show which handler a callback deleted.
struct CountedHandler : ZQ::UIEvent::Handler {
  explicit CountedHandler(int* deletions) : deletions(deletions) {}
  ~CountedHandler() override { ++*deletions; }
  int Invoke() override { return 1; }
  int* deletions;
};

// Setting a second handler deletes the first one at once, and the callback's destruction deletes
// the second.
TEST(UIEvent, CallbackOwnsExactlyOneHandler) {
  int firstDeleted = 0;
  int secondDeleted = 0;
  {
    ZQ::UIEvent::Callback callback;
    callback.SetHandler(new CountedHandler(&firstDeleted));
    callback.SetHandler(new CountedHandler(&secondDeleted));
    EXPECT_EQ(firstDeleted, 1);
    EXPECT_EQ(secondDeleted, 0);
  }
  EXPECT_EQ(firstDeleted, 1);
  EXPECT_EQ(secondDeleted, 1);
}

}  // namespace
