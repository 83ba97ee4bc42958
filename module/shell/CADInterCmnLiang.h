// The interaction steps: prompts, picks, jigs, the floating bars and dialogs through which the
// command handlers collect a user's input. The object holds no state.
#pragma once

class CCADInterCmnLiang {
 public:
  static CCADInterCmnLiang* Instance();
  static void Release();
  // Whether the singleton exists (it is made on first use).
  static bool Exists();
  virtual ~CCADInterCmnLiang() = default;

 private:
  CCADInterCmnLiang() = default;
};
