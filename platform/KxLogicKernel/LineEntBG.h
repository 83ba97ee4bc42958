// The elevation record of a line entity (a wall or a beam): its top and bottom elevations at
// its start and at its end, measured from the floor. Made by BGOpr::GetLineEntBG; the caller
// deletes it.
#pragma once

class CLineEntBG {
 public:
  CLineEntBG(double startTop, double endTop, double startBottom, double endBottom)
      : startTop_(startTop), endTop_(endTop), startBottom_(startBottom), endBottom_(endBottom) {}
  virtual ~CLineEntBG() = default;

  double GetStartDingBG() const { return startTop_; }
  double GetEndDingBG() const { return endTop_; }
  double GetStartDiBG() const { return startBottom_; }
  double GetEndDiBG() const { return endBottom_; }

 private:
  double startTop_, endTop_, startBottom_, endBottom_;
};
