// The beam logic: the one place where beams change as geometry (creation from drawn geometry,
// trimming, breaking, joining, grouping, slopes, arches, fold points, elevations and the update
// from the project database). Its members are split over source files by concern.
#pragma once

class CCompLogicLiang {
 public:
  static CCompLogicLiang* Instance();
  static void Release();
  // Whether the singleton exists (it is made on first use).
  static bool Exists();
  virtual ~CCompLogicLiang() = default;

 private:
  CCompLogicLiang() = default;
};
