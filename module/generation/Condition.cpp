// The generation rules: merging their zones, their display texts and the size test.
#include "generation/Condition.h"

#include "KxBaseClass/KxCommon.h"
#include "KxProjectDb/YvComponentManager.h"
#include "KxYvUI/GJTypeListArray.h"

// Reduces a rule's intervals to zones that can't be joined further, tests hosts against the rule
// and builds the texts shown for it. Of the methods here, only MergeZones changes the rule. The
// size test doesn't need merged zones: it skips empty ones and stops at the first that holds the
// size.
void CCondition::MergeZones() {
  for (INT_PTR i = zones.GetSize() - 1; i >= 0; --i)
    if (zones[i].IsEmpty()) zones.RemoveAt(i);
  bool merged = true;
  while (merged && zones.GetSize() > 0) {
    merged = false;
    // A merge appends the hull and removes its two sources, so the count falls by one and the
    // loops end. For [0,100], [100,200], [500,600] the first pair leaves [500,600], [0,200]. Zones
    // before i were never compared with the new hull, hence another pass after any merge.
    for (INT_PTR i = 0; i < zones.GetSize(); ++i) {
      for (INT_PTR j = i + 1; j < zones.GetSize();) {
        CZone hull;
        if (zones[i].Union(zones[j], hull)) {
          zones.Add(hull);
          // j goes first because it is the larger index; removing i first would shift j.
          zones.RemoveAt(j);
          zones.RemoveAt(i);
          merged = true;
          j = i + 1;  // index i now holds the next zone
          if (i >= zones.GetSize()) break;
        } else {
          ++j;
        }
      }
    }
  }
}

CString CCondition::ZonesText() const {
  CString text;
  for (INT_PTR i = 0; i < zones.GetSize(); ++i) {
    if (i > 0) text += L",";
    text += zones[i].ToString();
  }
  return text;
}

CString CCondition::HostTypesText() const {
  CString text;
  for (int i = 0; i < hostTypes.length(); ++i) {
    if (i > 0) text += L",";
    text += CGJType_ListArray::Instance()->GetComTypeName(hostTypes[i]);
  }
  return text;
}

CString CCondition::ComponentName() const {
  CString name;
  CYvComponentManager::Instance()->GetComName(componentId, name);
  return name;
}

int CCondition::GetDisplayTexts(CString& hostText, CString& zonesText, CString& componentText) const {
  hostText = HostTypesText();
  zonesText = ZonesText();
  componentText = ComponentName();
  return 1;
}

int CCondition::HasHostType(int type) const {
  for (int i = 0; i < hostTypes.length(); ++i)
    if (hostTypes[i] == type) return 1;
  return 0;
}

int CCondition::IsWidthInZones(double value) const {
  const CString text = kxcommon::CStr(value);
  for (INT_PTR i = 0; i < zones.GetSize(); ++i) {
    if (zones[i].IsEmpty()) continue;
    if (zones[i].Contains(text, 1)) return 1;
  }
  return 0;
}

int CCondition_AutoQL::GetDisplayTexts(CString& hostText, CString& zonesText, CString& componentText,
                                       CString& elevationText) const {
  // The four-argument overload hides the base one, so the call has to name CCondition.
  CCondition::GetDisplayTexts(hostText, zonesText, componentText);
  elevationText = kxcommon::IsNumeric(elevation) ? elevation : CString(L"随属性");
  return 1;
}

CString CCondition_AutoQL::ElevationOrEmpty() const { return kxcommon::IsNumeric(elevation) ? elevation : CString(); }
