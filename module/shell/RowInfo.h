// One row of the rule-based ring-beam arrangement: a wall thickness, then the ring beam's name,
// width, height, top bars, bottom bars and stirrups as texts. A plain value: copies take all
// seven members in order.
#pragma once
#include "mfc/CString.h"

struct RowInfo {
  int m_nThick = -1;   // the wall thickness the row is for; -1 before one is given
  CString m_strName;
  CString m_strB;      // width
  CString m_strH;      // height
  CString m_strSbzj;   // top bars
  CString m_strXbzj;   // bottom bars
  CString m_strGj;     // stirrups
};
