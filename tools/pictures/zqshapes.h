// Signed distances, soft edges and noise for painting the game's pictures.
//
// Distances are negative inside a shape, in the painter's display units; an
// edge is softened over one unit, so it stays smooth at the size the game
// shows it.
#pragma once

#include <cstdint>

namespace ZQ::Pictures {

float Clamp01(float v);
float Smoothstep(float edge0, float edge1, float v);
// How much of a pixel a shape at signed distance d covers.
float Cover(float d, float softness = 1.0f);

float CircleDistance(float x, float y, float cx, float cy, float radius);
// A box centred at (cx, cy) with half sizes hx, hy and rounded corners.
float RoundBoxDistance(float x, float y, float cx, float cy, float hx, float hy, float radius);
float SegmentDistance(float x, float y, float ax, float ay, float bx, float by);
// A polygon given as n (x, y) pairs, in either winding.
float PolygonDistance(float x, float y, const float* points, int n);

// Deterministic noise in 0..1: smooth value noise and fractal sums of it.
float Hash(int32_t x, int32_t y, int32_t seed);
float ValueNoise(float x, float y, int32_t seed);
float Fractal(float x, float y, int octaves, int32_t seed);

// Straight wood grain running along y: 0 for the light wood between the
// streaks, towards 1 in the dark streaks and bands.
float Grain(float across, float along, int32_t seed);

}  // namespace ZQ::Pictures
