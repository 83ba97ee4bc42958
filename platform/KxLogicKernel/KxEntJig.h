// The kernel's base of entity jigs, and the updater through which a floating bar pushes live
// values (left width, elevation) into the jig that runs. The updater keeps the last values it
// was given; a jig takes them when it starts (SynInfoGj) and whenever they change while it drags.
#pragma once
#include "arx/ed/Jig.h"
#include "mfc/CString.h"

class CKxEntJig : public AcEdJig {
 public:
  class CUpdate {
   public:
    static CUpdate* Instance();

    // The left-width text as the bar shows it ("居中", "靠左", "靠右" or a number), unparsed.
    void SetLeftDist(const CString& text);
    // The top-elevation text as the bar shows it ("随属性" or a number), unparsed.
    void SetDingBG(const CString& text);
    // The elevation as a value and its kind: 0 follows the component (value -1), 2 a top
    // elevation given.
    void SetBG(double value, int kind);

    const CString& GetLeftDist() const { return leftDist_; }
    const CString& GetDingBG() const { return dingBG_; }
    double GetBGValue() const { return bgValue_; }
    int GetBGKind() const { return bgKind_; }
    // Counts every change, so that a running jig sees that something changed.
    long long Revision() const { return revision_; }
    // Back to the first state (tests, a fresh host run).
    void Reset();

   private:
    CString leftDist_ = L"居中";
    CString dingBG_ = L"随属性";
    double bgValue_ = -1;
    int bgKind_ = 0;
    long long revision_ = 0;
  };

  CKxEntJig() = default;
  ~CKxEntJig() override = default;

  // The component of the entities the jig makes; 0 when the jig refuses it.
  virtual int SetOriginComid(int comId);
  int GetOriginComid() const { return comId_; }
  // Takes the updater's values.
  virtual void SynInfoGj();
  // Runs the drag loop; kNormal when it ended normally.
  virtual DragStatus doIt();

 protected:
  int comId_ = -1;
  long long syncedRevision_ = -1;
};
