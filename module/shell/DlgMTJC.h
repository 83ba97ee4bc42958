// The raft bar (template 208): whether foundation beams follow the raft's top ("梁随顶", 1) or
// its bottom ("梁随底", 0).
#pragma once
#include "KxLogicKernel/KxDialogBase.h"

class CDlgMTJC : public CKxDialogBase {
  DECLARE_DYNAMIC(CDlgMTJC)
 public:
  explicit CDlgMTJC(CWnd* parent = nullptr);

  // Exchanges the data from the controls first, then answers the follow-top flag. A bar without
  // a window has no controls to read and answers the flag as it stands.
  int IsLiangFollowTop();

  int m_nFollowTop = 1;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
};
