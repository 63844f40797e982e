#include "tools/evalfit/zqtexelfit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/zqdiag.h"

namespace ZQ {

namespace {

// The shapes in their order of strength: a line's patterns (a straight four
// and two fours on a line are one shape to the value), and the combinations
// in two chains that meet at the three and at the four-three.
const std::vector<std::vector<int>> kPatternChain = {{LineNone},      {LineTwo},  {LineOpenTwo},
                                                     {LineThree},     {LineOpenThree}, {LineFour},
                                                     {LineOpenFour, LineDoubleFour},   {LineFive}};
const std::vector<std::vector<int>> kThreatChains[] = {
    {{ThreatNone}, {ThreatLow}, {ThreatDoubleLow}, {ThreatThree}, {ThreatDoubleThree}, {ThreatFourThree}, {ThreatFlexFour}},
    {{ThreatThree}, {ThreatFour}, {ThreatFourThree}}};
// Rounds of the two chains met by turns; they agree long before.
constexpr int kChainRounds = 50;
// The weight of a value that must not move when a chain is pooled.
constexpr double kPinned = 1e12;

bool IsFixed(int weight) {
  const int within = weight % kWeightsPerRole;
  return within == LineNone || within == LineOverline || within == kLinePatterns + ThreatNone ||
         within == kLinePatterns + ThreatFive;
}

double Sigmoid(double x) { return 1 / (1 + std::exp(-x)); }

double Evaluate(const EvalFeatures& features, const EvalWeights& weights) {
  double value = 0;
  for (int i = 0; i < kWeights; ++i) value += features[i] * weights[i];
  return value;
}

double LogLoss(const std::vector<FitSample>& samples, const EvalWeights& weights, double scale) {
  double sum = 0;
  for (const FitSample& sample : samples) {
    const double p = std::clamp(Sigmoid(Evaluate(sample.features, weights) / scale), 1e-12, 1 - 1e-12);
    sum -= sample.result * std::log(p) + (1 - sample.result) * std::log(1 - p);
  }
  return sum / samples.size();
}

// The scale that predicts the results best, by golden section on its logarithm.
double BestScale(const std::vector<FitSample>& samples, const EvalWeights& weights) {
  const double golden = (std::sqrt(5.0) - 1) / 2;
  double low = std::log(1.0), high = std::log(10000.0);
  auto loss = [&](double logScale) { return LogLoss(samples, weights, std::exp(logScale)); };
  double a = high - golden * (high - low), b = low + golden * (high - low);
  double lossA = loss(a), lossB = loss(b);
  while (high - low > 1e-4) {
    if (lossA < lossB) {
      high = b, b = a, lossB = lossA;
      a = high - golden * (high - low), lossA = loss(a);
    } else {
      low = a, a = b, lossA = lossB;
      b = low + golden * (high - low), lossB = loss(b);
    }
  }
  return std::exp((low + high) / 2);
}

// The weighted least-squares nondecreasing fit of the chain's values (pool
// adjacent violators); a link of several weights holds one value.
void PoolChain(EvalWeights* weights, int base, const std::vector<std::vector<int>>& chain) {
  struct Block {
    double value, weight;
    size_t links;
  };
  std::vector<Block> blocks;
  for (const std::vector<int>& link : chain) {
    double sum = 0;
    for (int i : link) sum += (*weights)[base + i];
    const double weight = IsFixed(base + link[0]) ? kPinned : link.size();
    blocks.push_back({sum / link.size(), weight, 1});
    while (blocks.size() > 1 && blocks[blocks.size() - 2].value > blocks.back().value) {
      const Block last = blocks.back();
      blocks.pop_back();
      Block& merged = blocks.back();
      merged.value = (merged.value * merged.weight + last.value * last.weight) / (merged.weight + last.weight);
      merged.weight += last.weight;
      merged.links += last.links;
    }
  }
  size_t at = 0;
  for (const Block& block : blocks) {
    for (size_t k = 0; k < block.links; ++k, ++at) {
      for (int i : chain[at]) (*weights)[base + i] = block.value;
    }
  }
}

// Raises each link of the chain to the one before it, so that rounding or the
// pinned ends leave the order exact.
void RaiseChain(EvalWeights* weights, int base, const std::vector<std::vector<int>>& chain) {
  double floor = -INFINITY;
  for (const std::vector<int>& link : chain) {
    for (int i : link) floor = std::max(floor, (*weights)[base + i]);
    for (int i : link) (*weights)[base + i] = floor;
  }
}

// A five's pattern must outweigh what the two fours it grows from lose of
// their combination, whose value the five's own does not replace.
void RaiseFive(EvalWeights* weights, int role) {
  double& five = (*weights)[PatternWeight(role, LineFive)];
  five = std::max(five, (*weights)[PatternWeight(role, LineDoubleFour)] + (*weights)[ThreatWeight(role, ThreatFlexFour)] -
                            (*weights)[ThreatWeight(role, ThreatFive)]);
}

void KeepOrder(EvalWeights* weights) {
  for (int role = 0; role < 2; ++role) {
    RaiseChain(weights, PatternWeight(role, 0), kPatternChain);
    for (int round = 0; round < 2; ++round) {
      for (const auto& chain : kThreatChains) RaiseChain(weights, ThreatWeight(role, 0), chain);
    }
    RaiseFive(weights, role);
  }
}

EvalWeights Rounded(EvalWeights weights) {
  for (double& weight : weights) weight = std::round(weight) + 0.0;  // no -0 in the header
  KeepOrder(&weights);
  return weights;
}

}  // namespace

EvalFeatures FeaturesOf(const StrongBoard& board, int mover) {
  EvalFeatures features{};
  for (int i = 0; i < board.CellCount(); ++i) {
    const int cell = board.Cells()[i];
    if (!board.IsEmpty(cell)) continue;
    for (int role = 0; role < 2; ++role) {
      const int stone = role == 0 ? mover : 1 - mover;
      const float sign = role == 0 ? 1 : -1;
      for (int d = 0; d < kDirections; ++d) features[PatternWeight(role, board.Pattern(stone, cell, d))] += sign;
      features[ThreatWeight(role, board.Threat(stone, cell))] += sign;
    }
  }
  return features;
}

void MakeMonotone(EvalWeights* weights) {
  for (int role = 0; role < 2; ++role) {
    PoolChain(weights, PatternWeight(role, 0), kPatternChain);
    for (int round = 0; round < kChainRounds; ++round) {
      for (const auto& chain : kThreatChains) PoolChain(weights, ThreatWeight(role, 0), chain);
    }
  }
  KeepOrder(weights);
}

bool IsMonotone(const EvalWeights& weights) {
  EvalWeights ordered = weights;
  KeepOrder(&ordered);
  return ordered == weights;
}

FitReport FitWeights(const std::vector<FitSample>& samples, const EvalWeights& prior, const FitSettings& settings) {
  FitReport report;
  report.scale = BestScale(samples, prior);
  report.priorLoss = LogLoss(samples, prior, report.scale);
  EvalWeights weights = prior, first{}, second{};
  MakeMonotone(&weights);
  const double beta1 = 0.9, beta2 = 0.999;
  for (int step = 1; step <= settings.steps; ++step) {
    EvalWeights gradient{};
    for (const FitSample& sample : samples) {
      const double error = Sigmoid(Evaluate(sample.features, weights) / report.scale) - sample.result;
      for (int i = 0; i < kWeights; ++i) gradient[i] += error * sample.features[i];
    }
    for (int i = 0; i < kWeights; ++i) {
      if (IsFixed(i)) continue;
      const double g = gradient[i] / samples.size() / report.scale + 2 * settings.pull * (weights[i] - prior[i]);
      first[i] = beta1 * first[i] + (1 - beta1) * g;
      second[i] = beta2 * second[i] + (1 - beta2) * g * g;
      const double firstHat = first[i] / (1 - std::pow(beta1, step)), secondHat = second[i] / (1 - std::pow(beta2, step));
      weights[i] -= settings.rate * firstHat / (std::sqrt(secondHat) + 1e-12);
    }
    MakeMonotone(&weights);
  }
  report.weights = Rounded(weights);
  ZQ_ASSERT(IsMonotone(report.weights));
  report.fittedLoss = LogLoss(samples, report.weights, report.scale);
  return report;
}

bool WriteWeightsHeader(const std::string& path, const EvalWeights& weights, const std::vector<std::string>& about) {
  FILE* file = std::fopen(path.c_str(), "w");
  if (!file) return false;
  std::fprintf(file, "// Written by tools/evalfit/zqevalfit.sh; do not edit by hand.\n");
  for (const std::string& line : about) std::fprintf(file, "// %s\n", line.c_str());
  std::fprintf(file,
               "#pragma once\n\n#include \"ai/zqlinepattern.h\"\n#include \"ai/zqstrongboard.h\"\n\nnamespace ZQ {\n\n"
               "// What a cell adds to the strong search's evaluation for each of its four\n"
               "// line patterns and for their combination, for the side to move [0] and the\n"
               "// side that waits [1].\n");
  auto table = [&](const char* name, int size, int first) {
    const int indent = std::fprintf(file, "constexpr int %s[2][%s] = {", name, size == kLinePatterns ? "kLinePatterns" : "kCellThreats");
    for (int role = 0; role < 2; ++role) {
      std::fprintf(file, "%*s{", role ? indent : 0, "");
      for (int i = 0; i < size; ++i) std::fprintf(file, "%s%d", i ? ", " : "", static_cast<int>(weights[first + role * kWeightsPerRole + i]));
      std::fprintf(file, role ? "}};\n" : "},\n");
    }
  };
  table("kPatternValue", kLinePatterns, PatternWeight(0, 0));
  table("kThreatValue", kCellThreats, ThreatWeight(0, 0));
  std::fprintf(file, "\n}  // namespace ZQ\n");
  return std::fclose(file) == 0;
}

}  // namespace ZQ
