// pbrain-zq: the computer opponent for Gomocup tournament managers, speaking
// the protocol on standard input and output.
#include <cstring>
#include <iostream>

#include "core/zqstudio.h"
#include "pbrain/zqgomocupbrain.h"

namespace {

const char kUsage[] =
    "Usage: pbrain-zq [--classic]\n"
    "Plays Gomoku for a Gomocup tournament manager: reads the protocol's\n"
    "commands on standard input and answers on standard output.\n"
    "\n"
    "  --classic   play the game's own two-ply opponent\n"
    "  --help      print this help and exit\n"
    "  --version   print the version and exit\n";

}  // namespace

// Options are read before any input, so --help and --version never wait for
// a manager; without options the protocol starts at once.
int main(int argc, char** argv) {
  ZQ::BrainPlayer player = ZQ::BrainPlayer::Strong;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::cout << kUsage;
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::cout << "pbrain-zq " << ZQ::kProgramVersion << "\n";
      return 0;
    }
    if (std::strcmp(argv[i], "--classic") != 0) {
      std::cerr << "pbrain-zq: unknown option " << argv[i] << "\n" << kUsage;
      return 2;
    }
    player = ZQ::BrainPlayer::Classic;
  }
  ZQ::GomocupBrain brain(player);
  brain.Run(std::cin, std::cout);
  return 0;
}
