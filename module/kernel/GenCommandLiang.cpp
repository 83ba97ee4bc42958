// The generic-command rules singleton.
#include "kernel/GenCommandLiang.h"

CGenCommandLiang* CGenCommandLiang::Instance() {
  static CGenCommandLiang* one = new CGenCommandLiang();
  return one;
}
