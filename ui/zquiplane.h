// The toolkit's panel: a UIElement quad with a one-line label, an enabled
// state, a pointer state and named child panels. Every widget and dialog is
// a UIPlane, so its virtual operations are the interface of the whole toolkit.
//
// Frames: a child's position is relative to its parent's lower-left corner; a
// top-level plane's is in layer units. Each plane converts a received point
// with ToLocal before testing and passing it on, so routing works at any depth.
//
// Ownership: a parent never owns its children. Whoever creates a child keeps
// it and deletes it, and only once the parent no longer draws it nor routes
// pointer events to it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/zquielement.h"

namespace ZQ {

class Font;

class UIPlane : public UIElement {
 public:
  UIPlane();
  ~UIPlane() override;

  // The plane, then its children; a disabled plane is drawn under a grey.
  void Render() override;
  // A disabled plane is greyed and ignores the pointer.
  virtual void SetEnabled(int enabled);

  // Pointer routing. x, y are in the parent's frame (layer units at the top).
  // 1 = the point lies strictly inside this plane and the move is consumed.
  virtual int OnMouseMove(float x, float y);
  // Mark the pointer inside / outside, notify, and pass the crossing on to the
  // children under / no longer under the point (enabled or not).
  virtual void DoMouseEnter(float x, float y);
  virtual void DoMouseLeave(float x, float y);
  // Presses and releases carry no position: they go where the last move left
  // the pointer, to the child added last first. 1 = consumed.
  virtual int OnMouseDown(uint16_t button);
  virtual int OnMouseUp(uint16_t button);

  // Notifications for derived classes; the plane itself does nothing.
  virtual void OnMouseHover(float x, float y);
  virtual void OnMouseEnter(float x, float y);
  virtual void OnMouseLeave(float x, float y);
  // Dispatch buttons 0, 1 and 2 to the six operations below.
  virtual void OnButtonDown(uint16_t button);
  virtual void OnButtonUp(uint16_t button);
  virtual void OnLButtonDown();
  virtual void OnButton1Down();
  virtual void OnButton2Down();
  virtual void OnLButtonUp();
  virtual void OnButton1Up();
  virtual void OnButton2Up();

  // The quad (clipped to the parent's rectangle), and the label when a font is set.
  virtual void DrawSelf();
  virtual void DrawChildren();
  // The label of a child plane; a top-level plane's text is not drawn here.
  virtual void DrawLabel();

  void SetText(const std::wstring& text) { m_Text = text; }
  const std::wstring& GetText() const { return m_Text; }
  // Offset of the label's start and baseline from the plane's corner.
  void SetTextOffset(float x, float y);
  void SetFontSize(float size) { m_fFontSize = size; }
  void SetTextColor(float r, float g, float b, float a);
  // Not owned; null draws no label.
  void SetFont(Font* font) { m_pFont = font; }
  Font* GetFont() const { return m_pFont; }
  int IsEnabled() const { return m_bEnabled; }
  int IsMouseIn() const { return m_bMouseIn; }
  UIPlane* GetParent() const { return m_pParent; }

  // 0 when the name is taken (or child is null); the child is not owned.
  int AddChild(const std::wstring& name, UIPlane* child);
  // Detaches the child of that name and forgets the name; 0 when there is none.
  // The child is neither deleted nor told: it keeps its parent pointer.
  int RemoveChild(const std::wstring& name);
  // Stops drawing and routing to child (its name stays taken); always 1.
  int DetachChild(UIPlane* child);

  // Brings a point from the parent's frame into the frame of this plane's own rectangle.
  void ToLocal(float& x, float& y) const;
  // Strictly inside: a point on an edge is outside.
  int HitTest(float x, float y) const;

 protected:
  // Draws the vertex and texture-coordinate arrays with the quad's indices,
  // using texture; texturing must already be on.
  void DrawTexturedQuad(const float vertices[12], const float texCoords[8], uint32_t texture) const;

  std::wstring m_Text;
  float m_fTextX = 0.0f;
  float m_fTextY = 0.0f;
  float m_fFontSize = 12.0f;
  float m_TextColor[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  int m_bEnabled = 1;
  int m_bMouseIn = 0;
  Font* m_pFont = nullptr;
  UIPlane* m_pParent = nullptr;
  std::map<std::wstring, UIPlane*> m_ChildMap;
  std::vector<UIPlane*> m_Children;  // in the order they were added: drawing order

 private:
  // Enters the children now under the point that were not marked inside, or
  // leaves those marked inside that no longer are. x, y in this plane's frame
  // of its own rectangle, as DoMouseEnter and DoMouseLeave receive them.
  void PassCrossing(float x, float y, int entering);
  // A press or release: to the children, last added first, then to this
  // plane's own handler when none consumed it.
  int RouteButton(uint16_t button, int (UIPlane::*childRoute)(uint16_t),
                  void (UIPlane::*ownHandler)(uint16_t));
  void DrawQuad() const;
};

}  // namespace ZQ
