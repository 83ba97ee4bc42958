// The rows of the rule-based ring-beam grid: seven text fields, the name (the primary key),
// the wall thickness, the section width and height, the top and bottom bars and the stirrups.
#pragma once
#include "KxDataSet/NDataModelDataSet.h"

// The field keys, in column order.
extern const wchar_t* const g_strAutoQL_bh;    // name: "[自动]" or a ring-beam component's
extern const wchar_t* const g_strAutoQL_qh;    // wall thickness; empty for every wall
extern const wchar_t* const g_strAutoQL_B;     // section width
extern const wchar_t* const g_strAutoQL_H;     // section height
extern const wchar_t* const g_strAutoQL_sbzj;  // top longitudinal bars
extern const wchar_t* const g_strAutoQL_xbzj;  // bottom longitudinal bars
extern const wchar_t* const g_strAutoQL_gj;    // stirrups

class CDataSet_AutoQL : public NDataModelDataSet, public CNotifyPtr {
  DECLARE_DYNCREATE(CDataSet_AutoQL)
 public:
  int InitFields() override;
};
