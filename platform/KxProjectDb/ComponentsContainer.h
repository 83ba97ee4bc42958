// The named text attributes of the project's components, and what the service reads from them:
// the vector id and whether the section is a plain rectangle. The members are static, so they
// can be called on the class or on an object.
#pragma once
#include "mfc/CString.h"

class CComponentsContainer {
 public:
  // The attribute `name` of parameter type `parmType`, as text; nonzero when read. An empty
  // parameter type reads the attributes kept without one; a null name or type reads nothing.
  // The text is handed out as stored: a caller that needs a number parses it with _wtof, so a
  // text without a leading number counts as 0. A zero answer leaves `text` as preset.
  static int GetComAttribute(int comId, const wchar_t* parmType, const wchar_t* name, CString& text);
  // An attribute kept without a parameter type ("VectorID_Gj", "Width", "hd", "gzcd", ...).
  static int GetComAttribute(int comId, const wchar_t* name, CString& text);
  // The display name of the component's parameter `name`: the attribute of that name under
  // the parameter type kDisplayNameParmType when the component has one, else the name itself.
  // 0, display untouched, for a component the project does not know or a null name.
  static int GetComAttrDisParmName(int comId, const wchar_t* name, CString& display);
  static constexpr const wchar_t* kDisplayNameParmType = L"DisName";

  // The vector id: the VectorID attribute of the general parameter type read as _wtoi reads it
  // ("10511" gives 10511, "abc" gives 0); 0 when the component or the attribute is missing.
  static int GetComParms_VectorID(int comId);

  // Sets flag to 1 for a plain rectangular section, given by a width and a height (the section
  // parameters Width and Length are both present), and to 0 for an irregular one; nonzero when
  // the component exists. For an unknown id the answer is 0 and flag keeps its preset.
  static int CheckVectorMode(int comId, int& flag);
  // 1 when the column component's section is given by its section parameters (CheckVectorMode
  // sets its flag), 0 otherwise and for an unknown id.
  static int CheckVectorMode_Zhu(int comId);
};
