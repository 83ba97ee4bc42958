// A scope object of the command handlers that show a floating bar: when the handler returns,
// normally or by an exception, every bar is hidden.
#pragma once

class CHideDlgGuard {
 public:
  CHideDlgGuard() = default;
  ~CHideDlgGuard();
  CHideDlgGuard(const CHideDlgGuard&) = delete;
  CHideDlgGuard& operator=(const CHideDlgGuard&) = delete;
};
