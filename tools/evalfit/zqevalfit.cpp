// The strong evaluation's trainer; tools/evalfit/zqevalfit.sh runs it.
//   zqevalfit prior HEADER                       writes the hand-set values the fit starts from
//   zqevalfit play GAMES NODES SEED DATA         the search's games against itself, as a data file
//   zqevalfit fit DATA HEADER [PULL] [STEPS] [RATE]
//                                                the logistic fit of the values, written as the header
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "ai/zqstrongweights.h"
#include "core/zqdiag.h"
#include "tools/evalfit/zqselfplay.h"
#include "tools/evalfit/zqtexelfit.h"

namespace {

using ZQ::EvalWeights;

// The values set by hand before any fit, halfway between the ordering scores
// (the mover's counted 5:4) and a logistic fit of the values to the results
// of the search's own games. The fit is pulled toward them, and the games it
// learns from are played with them.
const int kHandPatternValue[2][ZQ::kLinePatterns] = {{0, 1, 25, 28, 23, 24, 75, 75, 250, 0},
                                                     {0, 1, 12, 15, 18, 49, 60, 60, 200, 0}};
const int kHandThreatValue[2][ZQ::kCellThreats] = {{0, -23, -38, -2, 117, 6, 75, 75, 0},
                                                   {0, -11, -14, -5, 27, -23, 183, 60, 0}};

EvalWeights Weights(const int (&patterns)[2][ZQ::kLinePatterns], const int (&threats)[2][ZQ::kCellThreats]) {
  EvalWeights weights{};
  for (int role = 0; role < 2; ++role) {
    for (int p = 0; p < ZQ::kLinePatterns; ++p) weights[ZQ::PatternWeight(role, p)] = patterns[role][p];
    for (int t = 0; t < ZQ::kCellThreats; ++t) weights[ZQ::ThreatWeight(role, t)] = threats[role][t];
  }
  return weights;
}

int Prior(const char* header) {
  return ZQ::WriteWeightsHeader(header, Weights(kHandPatternValue, kHandThreatValue), {"The hand-set values the fit starts from."})
             ? 0
             : 1;
}

int Play(const ZQ::PlayRecipe& recipe, const char* path) {
  const std::vector<ZQ::PlayedPosition> positions = ZQ::PlayPositions(recipe);
  FILE* file = std::fopen(path, "w");
  if (!file) return 1;
  std::fprintf(file, "# %d games at %lld nodes a move from seed %llu, %zu positions\n", recipe.games, recipe.nodes,
               static_cast<unsigned long long>(recipe.seed), positions.size());
  for (const ZQ::PlayedPosition& position : positions) std::fprintf(file, "%g %s\n", position.result, position.board.c_str());
  return std::fclose(file) == 0 ? 0 : 1;
}

// The data file's positions as the fit's samples. The board's own evaluation
// must be the features' dot product with the values it was built with.
bool ReadSamples(const char* path, std::vector<ZQ::FitSample>* samples, std::string* recipe) {
  FILE* file = std::fopen(path, "r");
  if (!file) return false;
  const EvalWeights built = Weights(ZQ::kPatternValue, ZQ::kThreatValue);
  ZQ::StrongBoard board;
  char line[1024];
  while (std::fgets(line, sizeof(line), file)) {
    line[std::strcspn(line, "\n")] = 0;
    if (line[0] == '#') {
      *recipe = line + 2;
      continue;
    }
    double result;
    char cells[ZQ_MAX_CELL_NUM + 1];
    if (std::sscanf(line, "%lf %441s", &result, cells) != 2) continue;
    const std::string text(cells);
    int gridNum = 0;
    while (gridNum * gridNum < static_cast<int>(text.size())) ++gridNum;
    std::vector<unsigned char> plain(text.size());
    for (size_t i = 0; i < text.size(); ++i) plain[i] = text[i] == 'x' ? 0 : text[i] == 'o' ? 1 : ZQ_CELL_EMPTY;
    board.Reset(gridNum, ZQ::RuleFreestyle, 0);
    board.Load(plain.data());
    ZQ::FitSample sample{ZQ::FeaturesOf(board, 0), result};
    ZQ_ASSERT(static_cast<int>(ZQ::ValueOf(sample.features, built)) == board.Evaluate(0));
    samples->push_back(sample);
  }
  std::fclose(file);
  return !samples->empty();
}

void PrintTable(const wchar_t* name, const EvalWeights& weights, int first, int size) {
  for (int role = 0; role < 2; ++role) {
    std::wprintf(L"%ls[%d]:", name, role);
    for (int i = 0; i < size; ++i) std::wprintf(L" %g", weights[first + role * ZQ::kWeightsPerRole + i]);
    std::wprintf(L"\n");
  }
}

int Fit(const char* data, const char* header, const ZQ::FitSettings& settings) {
  std::vector<ZQ::FitSample> samples;
  std::string recipe;
  if (!ReadSamples(data, &samples, &recipe)) return 1;
  const EvalWeights prior = Weights(kHandPatternValue, kHandThreatValue);
  const ZQ::FitReport report = ZQ::FitWeights(samples, prior, settings);
  std::wprintf(L"%zu positions; K %.1f; log loss %.5f before, %.5f after\n", samples.size(), report.scale,
               report.priorLoss, report.fittedLoss);
  PrintTable(L"before pattern", prior, ZQ::PatternWeight(0, 0), ZQ::kLinePatterns);
  PrintTable(L"after pattern ", report.weights, ZQ::PatternWeight(0, 0), ZQ::kLinePatterns);
  PrintTable(L"before threat", prior, ZQ::ThreatWeight(0, 0), ZQ::kCellThreats);
  PrintTable(L"after threat ", report.weights, ZQ::ThreatWeight(0, 0), ZQ::kCellThreats);
  char about[2][200];
  std::snprintf(about[0], sizeof(about[0]), "A logistic fit to %s.", recipe.c_str());
  std::snprintf(about[1], sizeof(about[1]), "K %.1f, L2 pull %g toward the hand-set values, %d steps: log loss %.5f, was %.5f.",
                report.scale, settings.pull, settings.steps, report.fittedLoss, report.priorLoss);
  return ZQ::WriteWeightsHeader(header, report.weights, {about[0], about[1]}) ? 0 : 1;
}

int Usage() {
  std::fwprintf(stderr, L"usage: zqevalfit prior HEADER | play GAMES NODES SEED DATA | fit DATA HEADER [PULL] [STEPS] [RATE]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "prior" && argc == 3) return Prior(argv[2]);
  if (command == "play" && argc == 6) {
    return Play({std::atoi(argv[2]), std::atoll(argv[3]), std::strtoull(argv[4], nullptr, 10), ZQ_GRID_NUM}, argv[5]);
  }
  if (command == "fit" && (argc >= 4 && argc <= 7)) {
    return Fit(argv[2], argv[3], {argc > 4 ? std::atof(argv[4]) : 1e-6, argc > 5 ? std::atoi(argv[5]) : 1500, argc > 6 ? std::atof(argv[6]) : 0.5});
  }
  return Usage();
}
