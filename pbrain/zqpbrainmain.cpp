// pbrain-zq: the computer opponent for Gomocup tournament managers, speaking
// the protocol on standard input and output.
#include <iostream>

#include "pbrain/zqgomocupbrain.h"

int main() {
  ZQ::GomocupBrain brain;
  brain.Run(std::cin, std::cout);
  return 0;
}
