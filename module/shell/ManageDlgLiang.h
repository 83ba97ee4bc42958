// The owner of the floating bars (drawing, elevation, raft) and the generation dialogs: each is
// created once, kept with its settings, and destroyed at unload.
#pragma once

class CManageDlgLiang {
 public:
  static CManageDlgLiang* Instance();
  static void Release();
  // Whether the singleton exists (it is made on first use).
  static bool Exists();
  virtual ~CManageDlgLiang();

 private:
  CManageDlgLiang() = default;
};
