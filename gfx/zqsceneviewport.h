// The scene's 4:3 shape and where the application shows it in a window of any
// shape: the one rule that the application and the tests' screenshot readers
// place the scene by.
#pragma once

#include <algorithm>

namespace ZQ {

// The scene is kSceneColumns by kSceneRows, whatever the window's shape.
inline constexpr int kSceneColumns = 4;
inline constexpr int kSceneRows = 3;
// In layer units the scene spans kSceneWidth by 1.
inline constexpr float kSceneWidth = static_cast<float>(kSceneColumns) / kSceneRows;

// A rectangle of window pixels as glViewport takes it: the lower-left corner
// counted from the window's lower-left, then the size.
struct Viewport {
  int x, y, width, height;
};

// The scene's viewport in a width x height client area: the largest centred
// one made of whole 4 x 3 pixel blocks, so that the scene is exactly
// kSceneWidth layer units wide and a 4:3 window is filled to the last pixel.
constexpr Viewport SceneViewport(int width, int height) {
  const int block = std::max(0, std::min(width / kSceneColumns, height / kSceneRows));
  const int sceneWidth = kSceneColumns * block;
  const int sceneHeight = kSceneRows * block;
  return Viewport{(width - sceneWidth) / 2, (height - sceneHeight) / 2, sceneWidth, sceneHeight};
}

}  // namespace ZQ
