// The rules of automatic generation: for hosts of these component types whose measured size
// lies in one of these intervals, generate a beam of this component. Lintel rules measure the
// opening width; ring-beam rules the wall's clear height and carry the ring beam's elevation.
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
};
