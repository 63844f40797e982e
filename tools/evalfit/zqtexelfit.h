// The strong evaluation's weights fitted to game results, Texel style: the
// side to move wins with probability sigmoid(Evaluate / K).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ai/zqstrongboard.h"

namespace ZQ {

// Each role's pattern values, then its combination values; role 0 is the side
// to move, role 1 the side that waits.
constexpr int kWeightsPerRole = kLinePatterns + kCellThreats;
constexpr int kWeights = 2 * kWeightsPerRole;
using EvalWeights = std::array<double, kWeights>;

constexpr int PatternWeight(int role, int pattern) { return role * kWeightsPerRole + pattern; }
constexpr int ThreatWeight(int role, int threat) { return role * kWeightsPerRole + kLinePatterns + threat; }

// What a position counts of each weight: Evaluate is their dot product.
using EvalFeatures = std::array<float, kWeights>;
EvalFeatures FeaturesOf(const StrongBoard& board, int mover);
double ValueOf(const EvalFeatures& features, const EvalWeights& weights);

struct FitSample {
  EvalFeatures features;
  double result;  // for the side to move
};

struct FitSettings {
  double pull;  // the L2 pull toward the prior, per squared unit of value
  int steps;
  double rate;  // a step's size, in units of value
};

struct FitReport {
  double scale;        // K
  double priorLoss;    // the prior's mean log loss
  double fittedLoss;   // the fitted weights', rounded
  EvalWeights weights; // integral
};

// Fixes K as the best scale for prior, then fits the weights by gradient
// descent: what has no sense (a cell of no shape, an overline, a five's
// combination) stays at the prior, and the shapes' values stay in their order
// of strength.
FitReport FitWeights(const std::vector<FitSample>& samples, const EvalWeights& prior, const FitSettings& settings);

// Whether weights keep the shapes' order of strength.
bool IsMonotone(const EvalWeights& weights);

// The header the strong board reads its values from, with the lines of
// about at the top.
bool WriteWeightsHeader(const std::string& path, const EvalWeights& weights, const std::vector<std::string>& about);

}  // namespace ZQ
