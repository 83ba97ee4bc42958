// The module's commands in registration order: name (global and local), flags, and the callback
// the host calls without arguments.
#pragma once
#include <vector>

struct LiangCommand {
  const wchar_t* name;
  int flags;
  void (*callback)();
};

const std::vector<LiangCommand>& LiangCommandTable();
