// beamhost: the headless host program.
#include <cstdio>

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  std::puts("beamhost");
  return 0;
}
