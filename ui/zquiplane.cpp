/*
 * Draws a tree of rectangles with OpenGL and routes pointer events down it. Render draws a plane's
 * quad and label, translated and clipped to its parent, then its children in insertion order, and
 * a disabled plane tints itself and its subtree grey. Pointer moves are brought into the parent's
 * frame, hit-tested, and passed to every child when the plane is hit, with enter and leave notices
 * raised at crossings. Presses and releases go to the topmost child that consumes them, or else to
 * the plane's own per-button handler. Children live in a name map and in a drawing-order vector:
 * AddChild and RemoveChild update both, while DetachChild changes only the vector.
 */
#include "ui/zquiplane.h"

#include <GL/glew.h>

#include "gfx/zqfont.h"
#include "gfx/zqquad.h"

namespace ZQ {

UIPlane::UIPlane() {
  // Calling every setter fills all x and y vertex entries from the defaults, giving the rectangle
  // from (0, 0) to (0.5, 0.3).
  SetY(0.0f);
  SetX(0.0f);
  SetWidth(0.5f);
  SetHeight(0.3f);
}

UIPlane::~UIPlane() = default;

void UIPlane::Render() {
  if (m_bEnabled) {
    DrawSelf();
    DrawChildren();
    return;
  }
  // The grey tints the plane and everything drawn inside it.
  float saved[4];
  // The current colour is saved and restored, so the grey does not spread to planes drawn after
  // this one.
  glGetFloatv(GL_CURRENT_COLOR, saved);
  glColor4fv(kDimColour);
  DrawSelf();
  DrawChildren();
  glColor4fv(saved);
}

void UIPlane::SetEnabled(int enabled) { m_bEnabled = enabled; }

int UIPlane::OnMouseMove(float x, float y) {
  // A disabled plane neither tracks the pointer nor passes moves on, and its m_bMouseIn keeps its
  // old value.
  if (!m_bEnabled) return 0;
  // Each level subtracts its parent's corner, so the point lands in the frame of m_fX and m_fY. A
  // root at (0.2, 0.1) tests (0.5, 0.3) unchanged, and its child tests (0.3, 0.2).
  ToLocal(x, y);
  if (!HitTest(x, y)) {
    // Leaving also sends leave notices to the children that are still marked inside.
    if (m_bMouseIn) DoMouseLeave(x, y);
    return 0;
  }
  if (!m_bMouseIn) DoMouseEnter(x, y);
  // The hover call runs on every move inside, including the move that entered.
  OnMouseHover(x, y);
  // By index: a child's reaction may add children to this plane.
  for (size_t i = 0; i < m_Children.size(); ++i) m_Children[i]->OnMouseMove(x, y);
  return 1;
}

void UIPlane::DoMouseEnter(float x, float y) {
  m_bMouseIn = 1;
  OnMouseEnter(x, y);
  PassCrossing(x, y, 1);
}

void UIPlane::DoMouseLeave(float x, float y) {
  m_bMouseIn = 0;
  OnMouseLeave(x, y);
  PassCrossing(x, y, 0);
}

int UIPlane::OnMouseDown(uint16_t button) {
  // Children are asked through OnMouseDown itself, so the search recurses; only the plane that
  // keeps the event calls its own per-button handler.
  return RouteButton(button, &UIPlane::OnMouseDown, &UIPlane::OnButtonDown);
}

int UIPlane::OnMouseUp(uint16_t button) {
  return RouteButton(button, &UIPlane::OnMouseUp, &UIPlane::OnButtonUp);
}

void UIPlane::OnMouseHover(float, float) {}

void UIPlane::OnMouseEnter(float, float) {}

void UIPlane::OnMouseLeave(float, float) {}

void UIPlane::OnButtonDown(uint16_t button) {
  // Button numbers above 2 reach no handler, yet RouteButton still reports them consumed.
  switch (button) {
    case 0: return OnLButtonDown();
    case 1: return OnButton1Down();
    case 2: return OnButton2Down();
    default: return;
  }
}

void UIPlane::OnButtonUp(uint16_t button) {
  switch (button) {
    case 0: return OnLButtonUp();
    case 1: return OnButton1Up();
    case 2: return OnButton2Up();
    default: return;
  }
}

void UIPlane::OnLButtonDown() {}

void UIPlane::OnButton1Down() {}

void UIPlane::OnButton2Down() {}

void UIPlane::OnLButtonUp() {}

void UIPlane::OnButton1Up() {}

void UIPlane::OnButton2Up() {}

void UIPlane::DrawSelf() {
  // Step 1. A child draws in its parent's frame, clipped to the parent's rectangle.
  if (m_pParent) {
    glPushMatrix();
    glTranslatef(m_pParent->m_fX, m_pParent->m_fY, 0.0f);
    // Each row is a plane a·x + b·y + c·z + d ≥ 0 in the translated frame: -x + width keeps x ≤
    // width, the next two rows keep x ≥ 0 and y ≥ 0, and -y + height keeps y ≤ height.
    const GLdouble edges[4][4] = {{-1.0, 0.0, 0.0, m_pParent->m_fWidth},
                                  {1.0, 0.0, 0.0, 0.0},
                                  {0.0, 1.0, 0.0, 0.0},
                                  {0.0, -1.0, 0.0, m_pParent->m_fHeight}};
    for (int i = 0; i < 4; ++i) {
      glClipPlane(GL_CLIP_PLANE0 + i, edges[i]);
      glEnable(GL_CLIP_PLANE0 + i);
    }
  }

  // Step 2. The quad.
  DrawQuad();

  // Step 3. The label, inside the same translation and clipping.
  if (m_pFont) DrawLabel();

  // Step 4. Undo the clipping and the translation.
  if (m_pParent) {
    for (int i = 0; i < 4; ++i) glDisable(GL_CLIP_PLANE0 + i);
    glPopMatrix();
  }
}

void UIPlane::DrawChildren() {
  // By index, as for mouse moves, and in insertion order, so later children draw over earlier
  // ones.
  for (size_t i = 0; i < m_Children.size(); ++i) m_Children[i]->Render();
}

void UIPlane::DrawLabel() {
  // A plane without a parent draws no label here; UIDialog draws its title in DrawDialog.
  if (!m_pParent) return;
  static const float kDisabledText[4] = {1.0f, 1.0f, 1.0f, 0.5f};
  // A disabled plane's caption uses a fixed half-transparent white in place of m_TextColor.
  m_pFont->DrawText(m_fX + m_fTextX, m_fY + m_fTextY, m_Text, m_bEnabled ? m_TextColor : kDisabledText,
                    m_fFontSize);
}

void UIPlane::SetTextOffset(float x, float y) {
  m_fTextX = x;
  m_fTextY = y;
}

void UIPlane::SetTextColor(float r, float g, float b, float a) {
  m_TextColor[0] = r;
  m_TextColor[1] = g;
  m_TextColor[2] = b;
  m_TextColor[3] = a;
}

int UIPlane::AddChild(const std::wstring& name, UIPlane* child) {
  // A null child or a name already in use adds nothing and returns 0. Nothing here deletes
  // children later.
  if (!child || m_ChildMap.count(name)) return 0;
  // m_pParent must point here, because DrawSelf and ToLocal use the parent's position.
  child->m_pParent = this;
  m_ChildMap[name] = child;
  m_Children.push_back(child);
  return 1;
}

int UIPlane::RemoveChild(const std::wstring& name) {
  auto found = m_ChildMap.find(name);
  if (found == m_ChildMap.end()) return 0;
  // DetachChild removes the child from the drawing order; erasing the map entry frees the name.
  DetachChild(found->second);
  m_ChildMap.erase(found);
  return 1;
}

int UIPlane::DetachChild(UIPlane* child) {
  // Only the first occurrence is removed, and the result is 1 even when the child is absent.
  for (auto it = m_Children.begin(); it != m_Children.end(); ++it) {
    if (*it == child) {
      m_Children.erase(it);
      break;
    }
  }
  return 1;
}

void UIPlane::ToLocal(float& x, float& y) const {
  if (!m_pParent) return;
  x -= m_pParent->m_fX;
  y -= m_pParent->m_fY;
}

int UIPlane::HitTest(float x, float y) const {
  // The comparisons are strict: a point on an edge is outside, and a plane of zero size is never
  // hit.
  return m_fX < x && x < m_fX + m_fWidth && m_fY < y && y < m_fY + m_fHeight;
}

void UIPlane::DrawTexturedQuad(const float vertices[12], const float texCoords[8], uint32_t texture) const {
  // Texture 0 is bound again afterwards, leaving no texture bound for later drawing.
  glBindTexture(GL_TEXTURE_2D, texture);
  DrawTexturedTriangles(vertices, texCoords, kQuadIndices, kQuadIndexCount);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void UIPlane::PassCrossing(float x, float y, int entering) {
  // Every child from the same point, brought into the children's frame.
  const float cx = x - m_fX;
  const float cy = y - m_fY;
  for (size_t i = 0; i < m_Children.size(); ++i) {
    UIPlane* child = m_Children[i];
    // A child is skipped if it already has the wanted state or its hit test disagrees. Entering
    // reaches only unmarked children that contain the point; leaving reaches only marked children
    // that no longer contain it. DoMouseEnter and DoMouseLeave carry the crossing further down.
    if (child->m_bMouseIn == entering || child->HitTest(cx, cy) != entering) continue;
    if (entering) {
      child->DoMouseEnter(cx, cy);
    } else {
      child->DoMouseLeave(cx, cy);
    }
  }
}

int UIPlane::RouteButton(uint16_t button, int (UIPlane::*childRoute)(uint16_t),
                         void (UIPlane::*ownHandler)(uint16_t)) {
  // Only an enabled plane marked inside by the last OnMouseMove takes a press or release.
  if (!m_bEnabled || !m_bMouseIn) return 0;
  // The child drawn on top, added last, is asked first; the first to consume
  // the event ends it.
  for (size_t i = m_Children.size(); i-- > 0;) {
    if ((m_Children[i]->*childRoute)(button)) return 1;
  }
  (this->*ownHandler)(button);
  return 1;
}

void UIPlane::DrawQuad() const {
  // A nonzero texture takes precedence over the vertex colours.
  if (m_nTexture) {
    glEnable(GL_TEXTURE_2D);
    DrawTexturedQuad(m_Vertices, m_TexCoords, m_nTexture);
    glDisable(GL_TEXTURE_2D);
    return;
  }
  // The colour array leaves the current colour undefined once drawn, and the
  // planes drawn after this one (and a disabled parent's grey) depend on it.
  glPushAttrib(GL_CURRENT_BIT);
  glDisable(GL_TEXTURE_2D);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  // A stride of 12 bytes is three packed floats per vertex.
  glVertexPointer(3, GL_FLOAT, 12, m_Vertices);
  // GL_BGRA as the size with unsigned bytes reads each colour's bytes in memory order B, G, R, A,
  // which is how a little-endian 0xAARRGGBB lies in memory.
  glColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, 4, m_Colors);
  glDrawElements(GL_TRIANGLES, kQuadIndexCount, GL_UNSIGNED_SHORT, kQuadIndices);
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  glPopAttrib();
}

}  // namespace ZQ
