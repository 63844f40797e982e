/*
 * Small pure functions for painting: signed distances to circles, rounded boxes, segments and
 * polygons, a conversion of distance to pixel coverage, and deterministic noise built from an
 * integer hash, smoothed into value noise, summed into fractal noise and shaped into wood grain.
 * Nothing is shared between calls, so equal arguments always give equal results.
 */
#include "tools/pictures/zqshapes.h"

#include <algorithm>
#include <cmath>

namespace ZQ::Pictures {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// For v halfway between the edges t is 0.5 and the result 0.5; with edge0 above edge1 the ramp
// falls instead of rising.
float Smoothstep(float edge0, float edge1, float v) {
  const float t = Clamp01((v - edge0) / (edge1 - edge0));
  return t * t * (3.0f - 2.0f * t);
}

// At d = 0 a pixel is half covered; with softness 1, d = -0.5 gives 1 and d = +0.5 gives 0.
float Cover(float d, float softness) { return Clamp01(0.5f - d / softness); }

float CircleDistance(float x, float y, float cx, float cy, float radius) {
  return std::hypot(x - cx, y - cy) - radius;
}

// The box is shrunk by the radius and the radius is subtracted again, which rounds its corners.
// For half sizes 10, radius 2 and the point (10, 0) from the centre: qx = 2, qy = -8, outside = 2,
// so the distance is 2 + 0 - 2 = 0, on the edge.
float RoundBoxDistance(float x, float y, float cx, float cy, float hx, float hy, float radius) {
  const float qx = std::fabs(x - cx) - hx + radius;
  const float qy = std::fabs(y - cy) - hy + radius;
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float SegmentDistance(float x, float y, float ax, float ay, float bx, float by) {
  const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  // The projection is clamped to 0..1 so the nearest point stays on the segment's ends.
  const float t = Clamp01((px * dx + py * dy) / (dx * dx + dy * dy));
  return std::hypot(px - dx * t, py - dy * t);
}

float PolygonDistance(float x, float y, const float* points, int n) {
  float nearest = 1e9f;
  bool inside = false;
  for (int i = 0, j = n - 1; i < n; j = i++) {
    const float xi = points[2 * i], yi = points[2 * i + 1];
    const float xj = points[2 * j], yj = points[2 * j + 1];
    nearest = std::min(nearest, SegmentDistance(x, y, xj, yj, xi, yi));
    // Even-odd crossing count of a ray to the right; only the sign comes from it, the magnitude
    // from the nearest edge.
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside ? -nearest : nearest;
}

float Hash(int32_t x, int32_t y, int32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^
               static_cast<uint32_t>(seed) * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  // The low 24 bits are divided by their largest value, giving a result from 0 to 1 inclusive.
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

float ValueNoise(float x, float y, int32_t seed) {
  const float fx = std::floor(x), fy = std::floor(y);
  const int32_t ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy);
  // Smoothed weights keep the noise's slope continuous across the lattice lines.
  const float tx = Smoothstep(0.0f, 1.0f, x - fx), ty = Smoothstep(0.0f, 1.0f, y - fy);
  const float top = Hash(ix, iy, seed) + (Hash(ix + 1, iy, seed) - Hash(ix, iy, seed)) * tx;
  const float bottom = Hash(ix, iy + 1, seed) + (Hash(ix + 1, iy + 1, seed) - Hash(ix, iy + 1, seed)) * tx;
  return top + (bottom - top) * ty;
}

float Fractal(float x, float y, int octaves, int32_t seed) {
  float sum = 0.0f, amplitude = 0.5f, total = 0.0f;
  for (int i = 0; i < octaves; ++i) {
    sum += ValueNoise(x, y, seed + 101 * i) * amplitude;
    total += amplitude;
    x *= 2.03f;
    y *= 2.03f;
    amplitude *= 0.5f;
  }
  // Dividing by the summed amplitudes keeps the result in 0..1: three octaves sum 0.875.
  return sum / total;
}

float Grain(float across, float along, int32_t seed) {
  // The grain wanders gently; streaks are stretched noise, bands a slow wave.
  const float wander = (Fractal(across * 0.004f, along * 0.003f, 3, seed) - 0.5f) * 60.0f;
  const float x = across + wander;
  const float streaks = Fractal(x * 0.09f, along * 0.004f, 4, seed + 1);
  const float bands = 0.5f + 0.5f * std::sin(x * 0.045f + Fractal(across * 0.01f, along * 0.01f, 2, seed + 3) * 4.0f);
  return Clamp01(0.55f * Smoothstep(0.35f, 0.8f, streaks) + 0.25f * bands);
}

}  // namespace ZQ::Pictures
