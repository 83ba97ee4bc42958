// The beam rules that the module's generic commands share. One object, made on first use; it
// holds no data and is never released.
#pragma once

class CGenCommandLiang {
 public:
  static CGenCommandLiang* Instance();
  virtual ~CGenCommandLiang() = default;

 private:
  CGenCommandLiang() = default;
};
