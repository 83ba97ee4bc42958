// The static text or picture. A picture shows a bitmap resource of the dialog's instance.
#pragma once
#include "mfc/CWnd.h"

class CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)
 public:
  // The bitmap id the picture shows (0 for none).
  int GetBitmapId() const;
  void SetBitmapId(int id);
};
