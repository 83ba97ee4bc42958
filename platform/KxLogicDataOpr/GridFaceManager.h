// The layout store of the application's grids: per grid key, the layout text its grid loads
// (columns as "caption,title,width" items joined by ";", the caption being the field the column
// shows). Headless the store holds the application's built-in layouts; a key it does not know
// gives "".
#pragma once
#include "mfc/CString.h"

class CGridFaceManager {
 public:
  // The ring-beam rows of the rule-based ring-beam dialog.
  static constexpr const wchar_t* Grid_AutoQL = L"Grid_AutoQL";

  static CGridFaceManager* Instance();
  CString GetGridFace(const wchar_t* key) const;

 private:
  CGridFaceManager() = default;
};
