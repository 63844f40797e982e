#include "ui/zquiplane.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Writes every notification it receives into a shared log as "<name><mark>":
// + enter, - leave, ~ hover, v left press, ^ left release.
class Recorder : public ZQ::UIPlane {
 public:
  Recorder(char name, std::string* log, float x, float y, float w, float h) : m_Name(name), m_pLog(log) {
    SetX(x);
    SetY(y);
    SetWidth(w);
    SetHeight(h);
  }
  void OnMouseEnter(float, float) override { Log('+'); }
  void OnMouseLeave(float, float) override { Log('-'); }
  void OnMouseHover(float, float) override { Log('~'); }
  void OnLButtonDown() override { Log('v'); }
  void OnLButtonUp() override { Log('^'); }

 private:
  void Log(char mark) {
    if (!m_pLog->empty()) *m_pLog += ' ';
    *m_pLog += m_Name;
    *m_pLog += mark;
  }
  char m_Name;
  std::string* m_pLog;
};

// Parent P spans (0.125, 0.125)-(0.875, 0.625) in layer units. Children, in
// the order added: A (0.25, 0.25)-(0.5, 0.5); B (0.5, 0.25)-(0.75, 0.5),
// sharing A's right edge; C (0.375, 0.375)-(0.625, 0.5), over parts of both.
// Every coordinate is exact in binary, so edges are hit exactly.
struct Scene {
  std::string log;
  Recorder p{'P', &log, 0.125f, 0.125f, 0.75f, 0.5f};
  Recorder a{'A', &log, 0.125f, 0.125f, 0.25f, 0.25f};
  Recorder b{'B', &log, 0.375f, 0.125f, 0.25f, 0.25f};
  Recorder c{'C', &log, 0.25f, 0.25f, 0.25f, 0.125f};
  Scene() {
    // Fully transparent, like the toolbar panel: colour plays no part in hit testing.
    p.SetColor(1.0f, 0, 0, 0);
    p.AddChild(L"a", &a);
    p.AddChild(L"b", &b);
    p.AddChild(L"c", &c);
  }
  ZQ::UIPlane* Find(char name) {
    std::map<char, ZQ::UIPlane*> planes = {{'P', &p}, {'A', &a}, {'B', &b}, {'C', &c}};
    return planes.at(name);
  }
};

// m = move to (x, y); d / u = press / release of button; D / E = disable /
// enable plane `target`. result is what the top-level plane returns (moves,
// presses, releases); log is everything notified during the step.
struct Step {
  char op;
  float x, y;
  int result;
  const char* log;
  char target = 0;
  uint16_t button = 0;
};

struct RoutingCase {
  const char* name;
  std::vector<Step> steps;
};

void RunSteps(Scene& scene, const std::vector<Step>& steps) {
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    SCOPED_TRACE(testing::Message() << "step " << i << " '" << s.op << "'");
    scene.log.clear();
    int result = 0;
    switch (s.op) {
      case 'm': result = scene.p.OnMouseMove(s.x, s.y); break;
      case 'd': result = scene.p.OnMouseDown(s.button); break;
      case 'u': result = scene.p.OnMouseUp(s.button); break;
      case 'D': scene.Find(s.target)->SetEnabled(0); break;
      case 'E': scene.Find(s.target)->SetEnabled(1); break;
    }
    EXPECT_EQ(result, s.result);
    EXPECT_EQ(scene.log, s.log);
  }
}

TEST(UIPlane, RoutesPointerSequences) {
  const RoutingCase cases[] = {
      {"the first move enters the plane, then the child under the point, then hovers",
       {{'m', 0.3f, 0.3f, 1, "P+ A+ P~ A~"}}},
      {"sibling to sibling in one move, in the order they were added",
       {{'m', 0.3f, 0.3f, 1, "P+ A+ P~ A~"}, {'m', 0.6f, 0.3f, 1, "P~ A- B+ B~"}}},
      {"a point on an edge is outside",
       {{'m', 0.125f, 0.3f, 0, ""},
        {'m', 0.5f, 0.3f, 1, "P+ P~"},
        {'m', 0.25f, 0.3f, 1, "P~"},
        {'d', 0, 0, 1, "Pv"},
        {'d', 0, 0, 1, "", 0, 1}}},
      {"leaving the plane leaves its children; presses outside are not consumed",
       {{'m', 0.3f, 0.3f, 1, "P+ A+ P~ A~"}, {'m', 0.9f, 0.3f, 0, "P- A-"}, {'d', 0, 0, 0, ""}}},
      {"the later of two overlapping siblings takes the press and the release",
       {{'m', 0.45f, 0.45f, 1, "P+ A+ C+ P~ A~ C~"}, {'d', 0, 0, 1, "Cv"}, {'u', 0, 0, 1, "C^"}}},
      {"press outside, move in, release inside",
       {{'m', 0.05f, 0.05f, 0, ""}, {'d', 0, 0, 0, ""}, {'m', 0.3f, 0.3f, 1, "P+ A+ P~ A~"}, {'u', 0, 0, 1, "A^"}}},
      {"a disabled child is entered and left only by its parent",
       {{'D', 0, 0, 0, "", 'A'},
        {'m', 0.3f, 0.3f, 1, "P+ A+ P~"},
        {'d', 0, 0, 1, "Pv"},
        {'u', 0, 0, 1, "P^"},
        {'m', 0.3f, 0.35f, 1, "P~"},
        {'m', 0.9f, 0.3f, 0, "P- A-"}}},
      {"disabling and enabling under the pointer neither enters nor leaves",
       {{'m', 0.3f, 0.3f, 1, "P+ A+ P~ A~"},
        {'D', 0, 0, 0, "", 'A'},
        {'m', 0.3f, 0.35f, 1, "P~"},
        {'E', 0, 0, 0, "", 'A'},
        {'m', 0.3f, 0.4f, 1, "P~ A~"},
        {'m', 0.6f, 0.3f, 1, "P~ A- B+ B~"}}},
      {"a disabled plane ignores the pointer",
       {{'D', 0, 0, 0, "", 'P'}, {'m', 0.3f, 0.3f, 0, ""}, {'d', 0, 0, 0, ""}, {'u', 0, 0, 0, ""}}},
  };
  for (const RoutingCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    RunSteps(scene, c.steps);
  }
}

TEST(UIPlane, ChildrenAreNamedOnceAndNeverOwned) {
  std::string log;
  Recorder parent('P', &log, 0, 0, 1, 1);
  Recorder first('F', &log, 0, 0, 0.5f, 0.5f);
  Recorder second('S', &log, 0, 0, 0.5f, 0.5f);
  Recorder stranger('X', &log, 0, 0, 0.5f, 0.5f);
  EXPECT_EQ(parent.AddChild(L"btn_ok", &first), 1);
  EXPECT_EQ(parent.AddChild(L"btn_ok", &second), 0);
  EXPECT_EQ(parent.AddChild(L"empty", nullptr), 0);
  EXPECT_EQ(first.GetParent(), &parent);
  EXPECT_EQ(second.GetParent(), nullptr);

  // Detaching a plane that is no child changes nothing.
  EXPECT_EQ(parent.DetachChild(&stranger), 1);
  EXPECT_EQ(parent.RemoveChild(L"none"), 0);
  parent.OnMouseMove(0.25f, 0.25f);
  EXPECT_EQ(log, "P+ F+ P~ F~");

  // Removed: no longer routed, the parent pointer stays, the name is free again.
  EXPECT_EQ(parent.RemoveChild(L"btn_ok"), 1);
  EXPECT_EQ(first.GetParent(), &parent);
  EXPECT_EQ(parent.AddChild(L"btn_ok", &second), 1);
  log.clear();
  parent.OnMouseMove(0.3f, 0.3f);
  EXPECT_EQ(log, "P~ S+ S~");
}

}  // namespace
