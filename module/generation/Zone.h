// A value interval of a generation rule: a lower and an upper bound as texts (a decimal number,
// "NINF"/"INF" for no bound, "NULL" for not set) and whether each bound belongs to it. The bound
// texts stay as the user typed them; numbers are compared as values only where a bound is tested
// against a value, so "600" and "600.0" hold the same value but do not join as touching zones.
#pragma once
#include "mfc/CString.h"

// The letter of the measured size shown in zone texts: "B" while the lintel dialog was the last
// opened, "H" after the ring-beam dialog; "V" before either.
extern CString g_strZoneVar;
// The bound texts of no upper and no lower bound.
extern const CString INF;
extern const CString NINF;

// Bound comparisons on two bound texts: "NINF" lies below every number and "INF" above. Equal
// holds only between two finite bounds within the fuzzy tolerance of numbers (an infinite bound
// equals nothing, not even itself); Greater compares finite values strictly, with no tolerance;
// Less is what is neither equal nor greater. A text that is no number counts as 0.
int ZoneBoundEqual(const CString& a, const CString& b);
int ZoneBoundGreater(const CString& a, const CString& b);
int ZoneBoundLess(const CString& a, const CString& b);

class CZone {
 public:
  CString min = L"NULL";
  CString max = L"NULL";
  int minInclusive = 0;
  int maxInclusive = 0;

  // An empty min text becomes "NINF", an empty max text "INF".
  void Set(const CString& minText, const CString& maxText, int minIncl, int maxIncl);
  // The bounds, each "" when it is not a number, and the flags.
  void Get(CString& minText, CString& maxText, int& minIncl, int& maxIncl) const;
  // No bound "NULL", and max above min, or both texts the same with both ends included.
  int IsValid() const;
  // Not valid, or unbounded on both sides ("NINF" to "INF").
  int IsEmpty() const;
  // "600<B<=900", "B<=900", "600<B"; "" for an empty zone and for the whole line.
  CString ToString() const;
  // Whether the value text lies inside: strictly between the bounds by plain comparison, or on a
  // bound (within the tolerance) that is inclusive while honourFlags is 1.
  int Contains(const CString& value, int honourFlags) const;
  // Both valid, and their insides share values or one holds a bound of the other, each probing
  // bound honouring its own flag, so a shared bound counts only when it is inclusive on both
  // sides.
  int Overlaps(const CZone& other) const;
  // They meet at one bound text where exactly one side holds the value: one unbroken interval.
  int Touches(const CZone& other) const;
  // The hull of two zones that overlap or touch, in out; 0 with out unchanged otherwise.
  int Union(const CZone& other, CZone& out) const;
};
