// Value intervals of the generation rules: bound comparisons, validity, texts, containment and
// the joining of zones.
#include "generation/Zone.h"

#include "KxBaseClass/KxCommon.h"
#include "mfc/Crt.h"

// Compares, tests and joins value ranges whose ends are kept as texts. The three ZoneBound
// functions give the order of two bound texts, and the zone's tests are built on them; Union first
// asks Overlaps and Touches, then takes the outer bound on each side. Bounds are matched as exact
// texts in some places and as numbers in others, so a change to either kind of comparison shifts
// which zones join. ToString reads the shared letter at the moment of the call.
CString g_strZoneVar = L"V";
const CString INF = L"INF";
const CString NINF = L"NINF";

namespace {
bool isInfinite(const CString& s) { return s == INF || s == NINF; }
const wchar_t* opText(int inclusive) { return inclusive ? L"<=" : L"<"; }
}  // namespace

int ZoneBoundEqual(const CString& a, const CString& b) {
  if (isInfinite(a) || isInfinite(b)) return 0;
  return kxcommon::CompareDbl(_wtof(a), _wtof(b)) == 0 ? 1 : 0;
}

// The order of the tests matters: once both infinite cases of a are settled, a is finite, so only
// b remains to be checked before _wtof is used.
int ZoneBoundGreater(const CString& a, const CString& b) {
  if (a == NINF) return 0;
  if (a == INF) return b == INF ? 0 : 1;
  if (b == NINF) return 1;
  if (b == INF) return 0;
  return _wtof(a) > _wtof(b) ? 1 : 0;
}

int ZoneBoundLess(const CString& a, const CString& b) {
  return !ZoneBoundEqual(a, b) && !ZoneBoundGreater(a, b) ? 1 : 0;
}

void CZone::Set(const CString& minText, const CString& maxText, int minIncl, int maxIncl) {
  min = minText.IsEmpty() ? NINF : minText;
  max = maxText.IsEmpty() ? INF : maxText;
  minInclusive = minIncl;
  maxInclusive = maxIncl;
}

void CZone::Get(CString& minText, CString& maxText, int& minIncl, int& maxIncl) const {
  // An open side comes back as the empty text that Set turns into NINF or INF again.
  minText = kxcommon::IsNumeric(min) ? min : CString();
  maxText = kxcommon::IsNumeric(max) ? max : CString();
  minIncl = minInclusive;
  maxIncl = maxInclusive;
}

int CZone::IsValid() const {
  // This test must come first: "NULL" would otherwise count as 0, and a zone from "NULL" to "900"
  // would pass as 0 to 900.
  if (min == L"NULL" || max == L"NULL") return 0;
  if (ZoneBoundGreater(max, min)) return 1;
  return min == max && minInclusive == 1 && maxInclusive == 1 ? 1 : 0;
}

int CZone::IsEmpty() const { return !IsValid() || (min == NINF && max == NINF) ? 1 : 0; }

CString CZone::ToString() const {
  if (IsEmpty()) return CString();
  if (min == NINF && max == INF) return CString();
  if (min == NINF) return g_strZoneVar + opText(maxInclusive) + max;
  if (max == INF) return min + opText(minInclusive) + g_strZoneVar;
  return min + opText(minInclusive) + g_strZoneVar + opText(maxInclusive) + max;
}

int CZone::Contains(const CString& value, int honourFlags) const {
  if (ZoneBoundGreater(value, min) && ZoneBoundLess(value, max)) return 1;
  // For 600<V<=900, "900" gives 1 with honourFlags 1 and "600" gives 0 with either flag.
  if (ZoneBoundEqual(value, min)) return honourFlags == 1 && minInclusive == 1 ? 1 : 0;
  if (ZoneBoundEqual(value, max)) return honourFlags == 1 && maxInclusive == 1 ? 1 : 0;
  return 0;
}

int CZone::Overlaps(const CZone& other) const {
  if (!IsValid() || !other.IsValid()) return 0;
  // Zones whose insides share values overlap, also when neither holds a bound of the other (two
  // equal zones with open ends, or a closed zone over the same open one): probing the bounds
  // alone would keep such a zone beside its twin.
  if (ZoneBoundGreater(other.max, min) && ZoneBoundGreater(max, other.min)) return 1;
  // Here 600<=V<=900 and 900<=V<=1200 share only 900, and both hold it, so the answer is 1.
  return Contains(other.min, other.minInclusive) || Contains(other.max, other.maxInclusive) ||
                 other.Contains(min, minInclusive) || other.Contains(max, maxInclusive)
             ? 1
             : 0;
}

int CZone::Touches(const CZone& other) const {
  // Two closed ends at one text are left to Overlaps, and two open ends leave the value itself
  // uncovered.
  if (other.min == max && maxInclusive != other.minInclusive) return 1;
  if (other.max == min && minInclusive != other.maxInclusive) return 1;
  return 0;
}

int CZone::Union(const CZone& other, CZone& out) const {
  if (!Overlaps(other) && !Touches(other)) return 0;
  CString lo, hi;
  int loIncl = 0, hiIncl = 0;
  if (ZoneBoundGreater(other.min, min)) {
    lo = min;
    loIncl = minInclusive;
  } else if (other.min == min) {
    lo = min;
    loIncl = minInclusive == 1 || other.minInclusive == 1 ? 1 : 0;
  } else {
    lo = other.min;
    loIncl = other.minInclusive;
  }
  if (ZoneBoundGreater(other.max, max)) {
    hi = other.max;
    hiIncl = other.maxInclusive;
  } else if (other.max == max) {
    hi = max;
    hiIncl = maxInclusive == 1 || other.maxInclusive == 1 ? 1 : 0;
  } else {
    hi = max;
    hiIncl = maxInclusive;
  }
  // The hull is built in locals and written last, so out may be this zone or other. 600<=V<900
  // with 900<=V<=1200 gives 600<=V<=1200.
  out.Set(lo, hi, loIncl, hiIncl);
  return 1;
}
