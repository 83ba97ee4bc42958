// The generator of joint zones of high-strength concrete: for every beam of the chosen range it
// finds the columns and concrete walls that meet it (the spatial index), keeps those at its
// height whose concrete grade differs enough from its own, cuts its centre line at their
// outlines and stores one zone where each clear span leaves a support; its delete mode removes
// zones picked by window. Made on the stack by LIANG_HEXINQUSET, run once, destroyed.
//
// Grades and elevation records are read once per component and per support within one build,
// and support outlines once per support, so a build costs in proportion to the beams and the
// supports that meet them.
#pragma once
#include <unordered_map>
#include <vector>

#include "KxCadBase/GeArea.h"
#include "KxCadBase/GeBorder.h"
#include "KxLogicKernel/EntBG.h"
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "arx/ge/Vector3d.h"
#include "mfc/CArray.h"
#include "mfc/CString.h"

#include <boost/shared_ptr.hpp>

class CJD_HighTQD;

class CAutoBuildJD_HightTQD {
 public:
  CAutoBuildJD_HightTQD();
  virtual ~CAutoBuildJD_HightTQD();

  // The dialog, then the build under a progress window (or the delete mode the dialog chose).
  virtual void Run();
  // 1 when the dialog was confirmed and its settings taken, 0 to stop.
  virtual int ShowDialog();
  // Always 1.
  virtual int Build();

  // Range whole drawing, no beams, both support kinds, bottom "h", top "0.5h", difference 5.
  void SetDefaults();
  // Window picks of zones to remove; Enter removes the marked ones, anything else removes none.
  void DeleteInteractive();

  // The steps of the build, each usable alone.
  void CollectSupports(AcArray<AcDbObjectId>& supports);
  void CollectColumns(AcArray<AcDbObjectId>& out);
  void CollectWalls(AcArray<AcDbObjectId>& out);
  void FilterSupportsByBG(AcDbObjectId beam, AcArray<AcDbObjectId>& supports);
  void FilterSupportsByTQD(AcDbObjectId beam, AcArray<AcDbObjectId>& supports);
  // One area per support in list order; an unreadable outline keeps an empty area.
  void GetSupportAreas(const AcArray<AcDbObjectId>& supports, std::vector<CGeArea>& areas);
  void SplitAtSupports(AcDbObjectId beam, const std::vector<CGeArea>& areas, CArray<CGeBorder, const CGeBorder&>& pieces);
  AcGePoint3d GetFarJointPoint(AcDbObjectId beam, const AcGePoint3d& q, const AcGeVector3d& d, const std::vector<CGeArea>& areas,
                               double tol);
  // Top plus bottom length for the beam's height, read as the calculation records read them.
  double GetZoneLength(AcDbObjectId beam);
  // The number of a grade text: the first part before "/", without its leading letters
  // ("C30" and "30" give 30, "C30/C35" 30); 0 for a text without a number.
  static int GetTQDGrade(const CString& text);
  // type 1: a zone at the piece's begin, in the beam's direction; 2: at its end, against it.
  CJD_HighTQD* NewJD_HighTQD(const CGeBorder& piece, int type, AcDbObjectId support);
  // 1 when the beam took the list (an empty list clears its zones).
  int StoreJD_HighTQD(AcDbObjectId beam, const AcArray<CJD_HighTQD*>& zones);

  // Settings, as the dialog leaves them.
  int m_nNoTag = 999999;
  int m_bWalls = 1;
  int m_bColumns = 1;
  CString m_strBottomLength;
  CString m_strTopLength;
  int m_nMinTQDDiff = 5;
  int m_nRangeMode = 0;
  AcArray<AcDbObjectId> m_arrLiang;

 private:
  int GradeOf(AcDbObjectId id);
  boost::shared_ptr<CEntBG> BGOf(AcDbObjectId id);
  void MarkZonesInWindow(const AcArray<AcDbObjectId>& beams, const CGeArea& window);
  void ClearCaches();

  // Per build: the grade of each component (-1 unread), the elevation record and outline of
  // each support.
  std::unordered_map<int, int> grades_;
  std::unordered_map<AcDbObjectId, boost::shared_ptr<CEntBG>> bgs_;
  std::unordered_map<AcDbObjectId, CGeArea> areas_;
};
