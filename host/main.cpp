// beamhost: the headless host program. Loads the module, runs a script of commands and user
// input, and saves the drawing and its plan; see HostCore.h.
#include <iostream>
#include <string>
#include <vector>

#include "HostCore.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return beamhost::main(args, std::cout, std::cerr);
}
