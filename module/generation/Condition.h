// The rules of automatic generation: for hosts of these component types whose measured size
// lies in one of these intervals, generate a beam of this component. Lintel rules measure the
// opening width; ring-beam rules the wall's clear height and carry the ring beam's elevation.
// The size test sits on the base, since both kinds use it.
#pragma once
#include "arx/AcArray.h"
#include "generation/Zone.h"
#include "mfc/CArray.h"

class CCondition {
 public:
  virtual ~CCondition() = default;

  int componentId = -1;
  CArray<CZone, const CZone&> zones;
  AcArray<int> hostTypes;

  // Drops the empty zones, then merges zones that overlap or touch until none do; the merged
  // hulls follow the zones that were never merged.
  void MergeZones();
  // The zone texts joined by ",", a "," before every zone but the first.
  CString ZonesText() const;
  // The type names of the host types joined by ",".
  CString HostTypesText() const;
  // The component's name in the project ("" when it has none).
  CString ComponentName() const;
  int GetDisplayTexts(CString& hostText, CString& zonesText, CString& componentText) const;
  int HasHostType(int type) const;
  // Whether the size lies in some non-empty zone, bounds counted as their flags say. The size
  // is tested as the text kxcommon::CStr makes of it (six decimals), so 599.9999999 is 600.
  int IsWidthInZones(double value) const;

 protected:
  CCondition() = default;
  CCondition(const CCondition& other) { *this = other; }
  CCondition& operator=(const CCondition& other) {
    if (this != &other) {
      componentId = other.componentId;
      zones.Copy(other.zones);
      hostTypes = other.hostTypes;
    }
    return *this;
  }
};

class CCondition_AutoGL : public CCondition {
 public:
  CCondition_AutoGL() = default;
  CCondition_AutoGL(const CCondition_AutoGL&) = default;
  CCondition_AutoGL& operator=(const CCondition_AutoGL&) = default;
};

class CCondition_AutoQL : public CCondition {
 public:
  CCondition_AutoQL() = default;
  CCondition_AutoQL(const CCondition_AutoQL&) = default;
  CCondition_AutoQL& operator=(const CCondition_AutoQL&) = default;

  // The ring beam's top elevation as a number, or any other text ("随属性") for the component's own.
  CString elevation;

  // The three texts of the base and the elevation, "随属性" when it is no number.
  int GetDisplayTexts(CString& hostText, CString& zonesText, CString& componentText, CString& elevationText) const;
  // The elevation when it is a number, else "".
  CString ElevationOrEmpty() const;
};
