// One haunch of a beam at a column: where it sits (the mark: 3-6 a side haunch, the even marks
// 2, 4, 6 at the beam's end, the others at its start), which face (the side flag), and its
// length, width and height in drawing units.
#pragma once

class CJiaYeCommParm {
 public:
  CJiaYeCommParm() = default;
  CJiaYeCommParm(int mark, int side, double length, double width, double height)
      : mark_(mark), side_(side), length_(length), width_(width), height_(height) {}

  int GetJiaYeCommMark() const { return mark_; }
  int GetJiaYeCommSide() const { return side_; }
  double GetJiaYeCommL() const { return length_; }
  double GetJiaYeCommW() const { return width_; }
  double GetJiaYeCommH() const { return height_; }
  void SetJiaYeCommMark(int mark) { mark_ = mark; }
  void SetJiaYeCommSide(int side) { side_ = side; }
  void SetJiaYeCommL(double l) { length_ = l; }
  void SetJiaYeCommW(double w) { width_ = w; }
  void SetJiaYeCommH(double h) { height_ = h; }

  bool operator==(const CJiaYeCommParm& o) const = default;

 private:
  int mark_ = 0, side_ = 0;
  double length_ = 0, width_ = 0, height_ = 0;
};
