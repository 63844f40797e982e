// The pointer, the buttons, the check boxes and the dialog backgrounds.
//
// Every piece is painted in the display pixels at which the game shows it in
// its 800 x 600 window; where the game places text over a piece (captions,
// titles), the piece leaves a calm, light ground for the red-brown letters.

#include <algorithm>
#include <cmath>

#include "tools/pictures/zqlettering.h"
#include "tools/pictures/zqsheets.h"
#include "tools/pictures/zqshapes.h"

namespace ZQ::Pictures {

namespace {

const Rgba kInk = Opaque(0.22f, 0.11f, 0.05f);
const Rgba kGold = Opaque(0.86f, 0.64f, 0.26f);

// Step 1. The pointer: an arrow whose tip lies a quarter of the sprite's width
// in and a sixth of its height down, where the game puts the pointer.

constexpr float kTipX = 6.0f, kTipY = 6.0f;  // of a 24 x 36 sprite

float ArrowDistance(float x, float y) {
  static const float kArrow[] = {0.0f, 0.0f, 0.0f, 19.5f, 4.6f, 15.4f, 7.8f, 22.0f,
                                 10.8f, 20.7f, 7.6f, 14.0f, 13.6f, 14.0f};
  return PolygonDistance(x - kTipX, y - kTipY, kArrow, 7);
}

Rgba Pointer(float x, float y) {
  const Rgba shadow{0.0f, 0.0f, 0.0f, 0.45f * (1.0f - Smoothstep(-1.0f, 2.2f, ArrowDistance(x - 1.3f, y - 1.8f)))};
  const float d = ArrowDistance(x, y);
  const Rgba fill = Mix(Opaque(1.0f, 0.98f, 0.90f), Opaque(0.96f, 0.80f, 0.50f), Clamp01((y - kTipY) / 20.0f));
  // A dark outline just over a pixel wide, inside the shape's soft edge.
  const Rgba body = Mix(kInk, fill, Cover(d + 1.2f));
  return Over(WithAlpha(body, Cover(d - 0.4f)), shadow);
}

// Step 2. Buttons: plaques of warm paper in a brown frame. The four states of
// the toolbar buttons differ at a glance: Normal is cream, Hover glows gold,
// Pressed is sunk and darker, Disabled is flat grey.

enum class State { Disabled, Normal, Hover, Pressed };

struct Plaque {
  float width, height, radius, border;
};

Rgba Greyed(Rgba c) {
  const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  return Rgba{grey, grey, grey * 0.97f, c.a};
}

Rgba PlaqueAt(float x, float y, const Plaque& p, State state) {
  const float d = RoundBoxDistance(x, y, p.width * 0.5f, p.height * 0.5f, p.width * 0.5f - 1.5f,
                                   p.height * 0.5f - 1.5f, p.radius);
  const float t = Clamp01(y / p.height);  // 0 at the top
  Rgba fill, frame;
  switch (state) {
    case State::Hover:
      fill = Mix(Opaque(1.0f, 0.94f, 0.72f), Opaque(1.0f, 0.76f, 0.36f), t);
      frame = Opaque(0.92f, 0.55f, 0.12f);
      break;
    case State::Pressed:
      fill = Mix(Opaque(0.74f, 0.58f, 0.36f), Opaque(0.86f, 0.73f, 0.50f), t);
      frame = Opaque(0.36f, 0.18f, 0.08f);
      break;
    default:
      fill = Mix(Opaque(0.99f, 0.95f, 0.84f), Opaque(0.89f, 0.77f, 0.55f), t);
      frame = Opaque(0.52f, 0.30f, 0.13f);
      break;
  }
  // A light rim along the top (a shadow when pressed), and a warm inner glow
  // along the frame on hover.
  const float inner = -d;
  if (state == State::Pressed) {
    fill = Scaled(fill, 0.8f + 0.2f * Smoothstep(p.border, p.border + 6.0f, y));
  } else {
    fill = Mix(fill, Opaque(1.0f, 1.0f, 1.0f), 0.5f * (1.0f - Smoothstep(0.0f, 3.0f, y - p.border - 1.0f)));
  }
  if (state == State::Hover) {
    fill = Mix(fill, Opaque(1.0f, 0.70f, 0.20f), 0.45f * (1.0f - Smoothstep(p.border, p.border + 6.0f, inner)));
  }
  Rgba pixel = Mix(frame, fill, Cover(p.border - inner));
  if (state == State::Disabled) pixel = Greyed(Scaled(pixel, 1.02f));
  return WithAlpha(pixel, Cover(d));
}

// A black and a white stone on the button's left half; the caption takes the
// right half.
Rgba StoneIcon(float x, float y, float cx, float cy, bool white) {
  const float r = 10.5f;
  const float d = CircleDistance(x, y, cx, cy, r);
  const float light = Clamp01(1.0f - std::hypot(x - (cx - 3.5f), y - (cy - 4.0f)) / (1.6f * r));
  const Rgba base = white ? Mix(Opaque(0.78f, 0.76f, 0.72f), Opaque(1.0f, 1.0f, 0.98f), light)
                          : Mix(Opaque(0.05f, 0.05f, 0.07f), Opaque(0.45f, 0.46f, 0.50f), light * light);
  const Rgba shadow{0.2f, 0.1f, 0.0f, 0.35f * (1.0f - Smoothstep(-1.0f, 3.0f, CircleDistance(x, y, cx + 1.5f, cy + 2.0f, r)))};
  return Over(WithAlpha(base, Cover(d)), shadow);
}

Rgba ToolbarButton(float x, float y, State state) {
  const Plaque plaque{168.0f, 60.0f, 10.0f, 2.5f};
  Rgba pixel = PlaqueAt(x, y, plaque, state);
  const float shift = state == State::Pressed ? 1.5f : 0.0f;
  Rgba icon = Over(StoneIcon(x, y, 56.0f + shift, 33.0f + shift, true), StoneIcon(x, y, 42.0f + shift, 27.0f + shift, false));
  if (state == State::Disabled) icon = WithAlpha(Greyed(icon), icon.a * 0.6f);
  pixel = Over(WithAlpha(icon, icon.a * pixel.a), pixel);
  return pixel;
}

Rgba CloseButton(float x, float y) {
  const float d = CircleDistance(x, y, 9.0f, 9.0f, 8.0f);
  const float light = Clamp01(1.0f - std::hypot(x - 7.0f, y - 6.0f) / 11.0f);
  Rgba pixel = Mix(Opaque(0.55f, 0.08f, 0.06f), Opaque(0.92f, 0.32f, 0.22f), light);
  pixel = Mix(Opaque(0.35f, 0.05f, 0.03f), pixel, Cover(d + 1.0f));
  const float cross = std::min(SegmentDistance(x, y, 5.8f, 5.8f, 12.2f, 12.2f),
                               SegmentDistance(x, y, 12.2f, 5.8f, 5.8f, 12.2f)) - 1.0f;
  pixel = Mix(pixel, Opaque(1.0f, 0.96f, 0.88f), Cover(cross));
  return WithAlpha(pixel, Cover(d));
}

// The box keeps off its region's last two sheet rows (display y 16.8 on),
// which are also the first rows of the about dialog's region.
Rgba CheckBox(float x, float y, bool checked) {
  const Plaque box{16.4f, 16.4f, 3.5f, 1.4f};
  Rgba pixel = PlaqueAt(x - 0.8f, y, box, State::Normal);
  if (!checked) return pixel;
  const float tick = std::min(SegmentDistance(x, y, 4.6f, 8.4f, 7.8f, 11.6f),
                              SegmentDistance(x, y, 7.8f, 11.6f, 13.8f, 4.2f)) - 1.3f;
  return Over(WithAlpha(Opaque(0.70f, 0.18f, 0.12f), Cover(tick) * pixel.a), pixel);
}

// Step 3. Dialog backgrounds: warm paper in a thin lacquered frame with a gold
// line, a title band for the red-brown title, and a little decoration where
// no widget goes.

struct DialogLayout {
  float width, height;
  float top;        // where the frame starts
  float titleBand;  // bottom of the title band
  bool lightTitle;  // the title is drawn in the default white: lacquer behind it
};

Rgba Paper(float x, float y, const DialogLayout& layout) {
  const float fibres = Fractal(x * 0.35f, y * 0.08f, 3, 71);
  const float mottle = Fractal(x * 0.02f, y * 0.02f, 3, 72);
  Rgba paper = Mix(Opaque(0.99f, 0.96f, 0.88f), Opaque(0.94f, 0.87f, 0.72f), 0.6f * mottle + 0.2f * fibres);
  const float dx = (x - layout.width * 0.5f) / layout.width, dy = (y - layout.height * 0.5f) / layout.height;
  return Scaled(paper, 1.02f - 0.18f * (dx * dx + dy * dy));
}

Rgba DialogAt(float x, float y, const DialogLayout& layout, const Lettering& watermark) {
  const float d = RoundBoxDistance(x, y, layout.width * 0.5f, (layout.top + layout.height) * 0.5f,
                                   layout.width * 0.5f - 0.5f, (layout.height - layout.top) * 0.5f - 0.5f, 7.0f);
  const float inner = -d;
  Rgba pixel = Paper(x, y, layout);
  // The title band ends in a double rule: a light golden wash under a
  // red-brown title, deep lacquer under a white one.
  if (y < layout.titleBand && layout.lightTitle) {
    const Rgba band = Mix(Opaque(0.40f, 0.11f, 0.06f), Opaque(0.58f, 0.20f, 0.10f), y / layout.titleBand);
    pixel = Mix(pixel, band, Cover(y - layout.titleBand + 1.5f));
  } else if (y < layout.titleBand) {
    pixel = Mix(pixel, Opaque(0.97f, 0.86f, 0.62f), 0.55f * Smoothstep(layout.titleBand, 4.0f, y));
  }
  const float rule = std::min(std::fabs(y - layout.titleBand) - 0.7f, std::fabs(y - layout.titleBand - 3.0f) - 0.45f);
  pixel = Mix(pixel, Opaque(0.62f, 0.36f, 0.16f), Cover(std::max(rule, 10.0f - inner)));
  pixel = Mix(pixel, Opaque(0.55f, 0.30f, 0.14f), 0.10f * watermark.Cover(x, y));
  // The frame: lacquer 3 pixels wide, a gold line inside it.
  const float goldLine = std::fabs(inner - 4.2f) - 0.7f;
  pixel = Mix(pixel, kGold, Cover(goldLine));
  const Rgba lacquer = Mix(Opaque(0.42f, 0.12f, 0.07f), Opaque(0.62f, 0.22f, 0.12f), Clamp01(1.0f - y / layout.height));
  pixel = Mix(lacquer, pixel, Cover(3.0f - inner));
  return WithAlpha(pixel, Cover(d));
}

}  // namespace

void PaintUiSheet(Canvas& canvas, const std::string& fontPath) {
  canvas.Paint(Sheet::kPointer, 24.0f, 36.0f, Pointer, 3);
  const struct {
    State state;
    Sheet::Pixels region;
  } buttons[] = {{State::Disabled, Sheet::kToolbarButtonDisabled},
                 {State::Normal, Sheet::kToolbarButtonNormal},
                 {State::Hover, Sheet::kToolbarButtonHover},
                 {State::Pressed, Sheet::kToolbarButtonPressed}};
  for (const auto& button : buttons) {
    canvas.Paint(button.region, 168.0f, 60.0f,
                 [state = button.state](float x, float y) { return ToolbarButton(x, y, state); });
  }
  canvas.Paint(Sheet::kCloseButton, 18.0f, 18.0f, CloseButton, 4);
  canvas.Paint(Sheet::kDialogButton, 90.0f, 24.0f,
               [](float x, float y) { return PlaqueAt(x, y, Plaque{90.0f, 24.0f, 6.0f, 1.6f}, State::Normal); }, 3);
  canvas.Paint(Sheet::kCheckBoxOff, 18.0f, 18.0f, [](float x, float y) { return CheckBox(x, y, false); }, 3);
  canvas.Paint(Sheet::kCheckBoxOn, 18.0f, 18.0f, [](float x, float y) { return CheckBox(x, y, true); }, 3);

  // The message and about dialog: 0.5 x 0.35 layer units, its title's
  // baseline 18 pixels down; a faint character in the corner right of the
  // OK button. Its region's first two sheet rows are also the check boxes'
  // last ones: the frame starts below them.
  const DialogLayout message{300.0f, 210.0f, 1.5f, 28.0f, false};
  const Lettering seal(fontPath, U"弈", 92.0f, 200.0f, 104.0f, false);
  canvas.Paint(Sheet::kMessageDialog, message.width, message.height,
               [&](float x, float y) { return DialogAt(x, y, message, seal); });
  // The options dialog: 0.8 x 0.42 layer units, its title in the default
  // white; its right part stays free of widgets and carries a large faint
  // character.
  const DialogLayout options{480.0f, 252.0f, 0.0f, 31.0f, true};
  const Lettering watermark(fontPath, U"棋", 150.0f, 308.0f, 40.0f, false);
  canvas.Paint(Sheet::kOptionDialog, options.width, options.height,
               [&](float x, float y) { return DialogAt(x, y, options, watermark); });
}

}  // namespace ZQ::Pictures
