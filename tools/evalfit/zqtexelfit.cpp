#include "tools/evalfit/zqtexelfit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/zqdiag.h"

namespace ZQ {

namespace {

// The shapes in their order of strength: a line's patterns (a straight four
// and two fours on a line are one shape to the value), and the combinations.
// A four alone ranks below two open threes, so that the combinations make one
// chain; it ranks below the four-three all the same.
using ShapeChain = std::vector<std::vector<int>>;
const ShapeChain kPatternChain = {{LineNone},  {LineTwo},      {LineOpenTwo},
                                  {LineThree}, {LineOpenThree}, {LineFour},
                                  {LineOpenFour, LineDoubleFour}, {LineFive}};
const ShapeChain kThreatChain = {{ThreatNone},        {ThreatLow},       {ThreatDoubleLow}, {ThreatThree}, {ThreatFour},
                                 {ThreatDoubleThree}, {ThreatFourThree}, {ThreatFlexFour}};

struct Chain {
  int base;  // the weight of the chain's pattern or combination 0
  const ShapeChain* links;
};
const Chain kChains[] = {{PatternWeight(0, 0), &kPatternChain},
                         {ThreatWeight(0, 0), &kThreatChain},
                         {PatternWeight(1, 0), &kPatternChain},
                         {ThreatWeight(1, 0), &kThreatChain}};

double Sigmoid(double x) { return 1 / (1 + std::exp(-x)); }

double LogLoss(const std::vector<FitSample>& samples, const EvalWeights& weights, double scale) {
  double sum = 0;
  for (const FitSample& sample : samples) {
    const double p = std::clamp(Sigmoid(ValueOf(sample.features, weights) / scale), 1e-12, 1 - 1e-12);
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

// Raises each link of the chain to the one before it.
void RaiseChain(EvalWeights* weights, const Chain& chain) {
  double floor = -INFINITY;
  for (const std::vector<int>& link : *chain.links) {
    for (int i : link) floor = std::max(floor, (*weights)[chain.base + i]);
    for (int i : link) (*weights)[chain.base + i] = floor;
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
  for (const Chain& chain : kChains) RaiseChain(weights, chain);
  for (int role = 0; role < 2; ++role) RaiseFive(weights, role);
}

EvalWeights Rounded(EvalWeights weights) {
  for (double& weight : weights) weight = std::round(weight) + 0.0;  // no -0 in the header
  KeepOrder(&weights);
  return weights;
}

// The fit moves the steps between a chain's links, each kept at zero or more,
// so the order holds exactly and a step's bound is the same whatever the
// scaling of the steps. A step is held at its link's first weight; a chain's
// first link, like every weight outside the chains (an overline, a five's
// combination), keeps its value.
EvalWeights StepsOf(const EvalWeights& weights) {
  EvalWeights steps{};
  for (const Chain& chain : kChains) {
    const ShapeChain& links = *chain.links;
    for (size_t k = 1; k < links.size(); ++k) {
      steps[chain.base + links[k][0]] = weights[chain.base + links[k][0]] - weights[chain.base + links[k - 1][0]];
    }
  }
  return steps;
}

EvalWeights ValuesOf(const EvalWeights& steps, EvalWeights weights) {
  for (const Chain& chain : kChains) {
    const ShapeChain& links = *chain.links;
    double value = weights[chain.base + links[0][0]];
    for (size_t k = 1; k < links.size(); ++k) {
      value += steps[chain.base + links[k][0]];
      for (int i : links[k]) weights[chain.base + i] = value;
    }
  }
  return weights;
}

// A step moves its link and every stronger one.
EvalWeights StepGradient(const EvalWeights& gradient) {
  EvalWeights steps{};
  for (const Chain& chain : kChains) {
    const ShapeChain& links = *chain.links;
    double above = 0;
    for (size_t k = links.size() - 1; k > 0; --k) {
      for (int i : links[k]) above += gradient[chain.base + i];
      steps[chain.base + links[k][0]] = above;
    }
  }
  return steps;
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

double ValueOf(const EvalFeatures& features, const EvalWeights& weights) {
  double value = 0;
  for (int i = 0; i < kWeights; ++i) value += features[i] * weights[i];
  return value;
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
  // The steps start from the prior's values raised into order.
  EvalWeights start = prior;
  KeepOrder(&start);
  EvalWeights steps = StepsOf(start), weights = start, first{}, second{};
  const double beta1 = 0.9, beta2 = 0.999;
  for (int step = 1; step <= settings.steps; ++step) {
    // The steps shrink to nothing, so the weights settle instead of circling.
    const double rate = settings.rate * (settings.steps - step + 1) / settings.steps;
    EvalWeights gradient{};
    for (const FitSample& sample : samples) {
      const double error = Sigmoid(ValueOf(sample.features, weights) / report.scale) - sample.result;
      for (int i = 0; i < kWeights; ++i) gradient[i] += error * sample.features[i];
    }
    for (int i = 0; i < kWeights; ++i) {
      gradient[i] = gradient[i] / samples.size() / report.scale + 2 * settings.pull * (weights[i] - prior[i]);
    }
    const EvalWeights g = StepGradient(gradient);
    for (int i = 0; i < kWeights; ++i) {
      first[i] = beta1 * first[i] + (1 - beta1) * g[i];
      second[i] = beta2 * second[i] + (1 - beta2) * g[i] * g[i];
      const double firstHat = first[i] / (1 - std::pow(beta1, step)), secondHat = second[i] / (1 - std::pow(beta2, step));
      steps[i] = std::max(0.0, steps[i] - rate * firstHat / (std::sqrt(secondHat) + 1e-12));
    }
    weights = ValuesOf(steps, start);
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
