// The joint-zone generator: settings, the run, and the build over the beams of the range.
#include "generation/AutoBuildJD_HightTQD.h"

#include <cmath>
#include <memory>

#include "KxAcEntBase/KxAcLiang.h"
#include "KxAcEntData/JD_HighTQD.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxBaseClass/KxCommon.h"
#include "KxCadBase/KxGeFun.h"
#include "KxCadBase/KxPoly.h"
#include "KxLogicDataOpr/ProgressDlg.h"
#include "KxLogicKernel/BGOpr.h"
#include "KxLogicKernel/GeLineOpr.h"
#include "KxLogicKernel/YvPubFun.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "arx/db/Database.h"
#include "arx/db/Polyline.h"
#include "arx/doc/DocManager.h"
#include "mfc/Crt.h"
#include "arx/ge/Vector2d.h"
#include "generation/DlgAuto_JD_HighTQD.h"
#include "kernel/TransportLiangProp.h"
#include "logic/CompLogicLiang.h"
#include "shell/ArrayUtil.h"
#include "shell/LiangApp.h"
#include "shell/MapA2BArray.h"

namespace {

// Gives the beams of a range their joint zones, next to the columns and walls whose grade differs
// enough from the beam's. Run takes the settings from the dialog; Build then finds the supports
// that meet each beam, filters them by height and grade, cuts the beam's centre line at their
// outlines and stores a zone for each tagged end of the pieces left. The tag is the support's
// index in the filtered list, so that list must not change between cutting and making the zones.
// Elevations, grades and outlines are cached for a single build.
AcArray<int> Types(std::initializer_list<int> list) {
  AcArray<int> a;
  for (int t : list) a.append(t);
  return a;
}

// The module's resource handle, pushed for the dialog and popped also when an exception passes.
struct ResourceScope {
  ResourceScope() { acDocManager->pushResourceHandle(LiangModuleInstance()); }
  ~ResourceScope() { PopResourceHandle(); }
  // A copy would pop the resource handle a second time.
  ResourceScope(const ResourceScope&) = delete;
  ResourceScope& operator=(const ResourceScope&) = delete;
};

}  // namespace

CAutoBuildJD_HightTQD::CAutoBuildJD_HightTQD() { SetDefaults(); }

CAutoBuildJD_HightTQD::~CAutoBuildJD_HightTQD() = default;

void CAutoBuildJD_HightTQD::SetDefaults() {
  m_nRangeMode = 0;
  m_arrLiang.setLogicalLength(0);
  m_bWalls = 1;
  m_bColumns = 1;
  // Kept as text because a length may depend on the beam's height h; GetZoneLength works out the
  // number beam by beam.
  m_strBottomLength = L"h";
  m_strTopLength = L"0.5h";
  m_nMinTQDDiff = 5;
}

void CAutoBuildJD_HightTQD::Run() {
  if (!ShowDialog()) return;
  // Passed on by address and declared first, so it is destroyed after the progress control.
  CProgressInfo info(L"正在生成节点高强砼...");
  CProgressDlg_Control progress;
  progress.SetProgressInfo(&info);
  Build();
  progress.Close();
}

// Answers 1 only on OK, with the settings copied from the dialog. Cancel leaves them untouched;
// the delete result does its work here and also answers 0, so that Run builds nothing.
int CAutoBuildJD_HightTQD::ShowDialog() {
  AcArray<AcDbObjectId> all;
  YvPubFun::GetObjsOfComtype(acdbHostApplicationServices()->workingDatabase(), Types({101, 102, 113}), all);
  INT_PTR result = IDCANCEL;
  // The dialog is made inside the scope, so that its template comes from this module.
  std::unique_ptr<CDlgAuto_JD_HighTQD> dlg;
  {
    ResourceScope resources;
    dlg = std::make_unique<CDlgAuto_JD_HighTQD>();
    result = dlg->DoModal();
  }
  if (result == IDOK) {
    m_nRangeMode = dlg->m_nRange;
    m_arrLiang = m_nRangeMode == 0 ? all : dlg->m_arrLiang;
    m_bWalls = dlg->m_bCheckTQ;
    m_bColumns = dlg->m_bCheckTZ;
    m_strBottomLength = dlg->GetProjectWidth();
    m_strTopLength = dlg->GetTopWidth();
    m_nMinTQDDiff = dlg->m_nSubTQD;
    return 1;
  }
  if (result == CDlgAuto_JD_HighTQD::kResultDelete) DeleteInteractive();
  return 0;
}

void CAutoBuildJD_HightTQD::CollectColumns(AcArray<AcDbObjectId>& out) {
  YvPubFun::GetObjsOfComtype(acdbHostApplicationServices()->workingDatabase(), Types({201, 203}), out);
}

void CAutoBuildJD_HightTQD::CollectWalls(AcArray<AcDbObjectId>& out) {
  YvPubFun::GetObjsOfComtype(acdbHostApplicationServices()->workingDatabase(), Types({302, 303, 308}), out);
}

void CAutoBuildJD_HightTQD::CollectSupports(AcArray<AcDbObjectId>& supports) {
  // Emptied once here, since both collectors then get the same array.
  supports.setLogicalLength(0);
  if (m_bColumns) CollectColumns(supports);
  if (m_bWalls) CollectWalls(supports);
}

void CAutoBuildJD_HightTQD::ClearCaches() {
  grades_.clear();
  bgs_.clear();
  areas_.clear();
}

int CAutoBuildJD_HightTQD::Build() {
  // Without a support kind there is nothing to measure the beams against: the stored zones
  // stay as they are rather than being cleared for want of supports.
  if (!m_bColumns && !m_bWalls) return 1;
  // Cleared at the start as well as the end: entities may have changed since an earlier build.
  ClearCaches();
  AcArray<AcDbObjectId> supports;
  CollectSupports(supports);
  CMapA2BArray<AcDbObjectId, boost::shared_ptr<AcArray<AcDbObjectId>>> meets;
  YvPubFun::GetObjIn(m_arrLiang, supports, meets, 1.0);
  // Maps a beam to its position in meets. A beam without an entry there goes on with an empty
  // support list.
  std::unordered_map<AcDbObjectId, int> entry;
  for (int i = 0; i < static_cast<int>(meets.m_Array.GetSize()); ++i) entry.emplace(meets.GetKeyAt(i), i);

  for (int b = 0; b < m_arrLiang.length(); ++b) {
    const AcDbObjectId beam = m_arrLiang[b];
    AcArray<AcDbObjectId> own;
    // A copy, so the filters can remove supports without touching the list held by meets.
    if (auto it = entry.find(beam); it != entry.end()) own = *meets.GetValueAt(it->second);
    FilterSupportsByBG(beam, own);
    FilterSupportsByTQD(beam, own);
    // A beam of the range with no support left is stored with no zones, so that a run under
    // narrower settings leaves no zone of an earlier run behind.
    AcArray<CJD_HighTQD*> zones;
    if (!own.isEmpty()) {
      std::vector<CGeArea> areas;
      // Comes after both filters, because areas, tags and own share one index from here on.
      GetSupportAreas(own, areas);
      CArray<CGeBorder, const CGeBorder&> pieces;
      SplitAtSupports(beam, areas, pieces);
      for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
        const CGeBorder& piece = pieces[i];
        // Tag 1 belongs to the piece's begin, tag 2 to its end. A piece between two supports
        // yields two zones, one that runs from a support to the beam's free end yields one.
        if (piece.GetTag1() != m_nNoTag && piece.GetTag1() >= 0)
          if (CJD_HighTQD* z = NewJD_HighTQD(piece, 1, own[piece.GetTag1()])) zones.append(z);
        if (piece.GetTag2() != m_nNoTag && piece.GetTag2() >= 0)
          if (CJD_HighTQD* z = NewJD_HighTQD(piece, 2, own[piece.GetTag2()])) zones.append(z);
      }
    }
    StoreJD_HighTQD(beam, zones);
    // The zones are freed whether or not the store succeeded, so the beam must not hold on to
    // these pointers.
    DeleteAllAndClear(zones);
  }
  ClearCaches();
  return 1;
}

// A null result is cached too, so a support without readable elevations is looked up once per
// build.
boost::shared_ptr<CEntBG> CAutoBuildJD_HightTQD::BGOf(AcDbObjectId id) {
  auto it = bgs_.find(id);
  if (it == bgs_.end()) it = bgs_.emplace(id, BGOpr::GetEntBG(id)).first;
  return it->second;
}

void CAutoBuildJD_HightTQD::FilterSupportsByBG(AcDbObjectId beam, AcArray<AcDbObjectId>& supports) {
  boost::shared_ptr<CEntBG> own = BGOpr::GetEntBG(beam);
  // With no elevations for the beam itself there is nothing to compare, and all its supports stay.
  if (!own) return;
  for (int i = supports.length() - 1; i >= 0; --i) {
    boost::shared_ptr<CEntBG> s = BGOf(supports[i]);
    // A support whose elevations cannot be read is taken at every height.
    if (s && !BGOpr::IsBGInsect(*s, *own, 0, 1.0)) supports.removeAt(i);
  }
}

// Reads the number at the first digit of the part before the first slash: "C40/C30" gives 40. Text
// without a digit there gives 0, which the filter takes as no grade.
int CAutoBuildJD_HightTQD::GetTQDGrade(const CString& text) {
  CStringArray parts;
  kxcommon::Split(text, L"/", parts);
  if (parts.GetSize() == 0) return 0;
  const std::wstring first = parts[0].GetString();
  size_t at = 0;
  while (at < first.size() && !(first[at] >= L'0' && first[at] <= L'9')) ++at;
  if (at == first.size()) return 0;
  return _wtoi(first.c_str() + at);
}

// Cached by component id rather than by entity, so entities of one component share a single
// attribute lookup. A missing attribute is cached as 0.
int CAutoBuildJD_HightTQD::GradeOf(AcDbObjectId id) {
  int comId = -1;
  YvPubFun::GetComIdFromObjId(id, comId);
  auto it = grades_.find(comId);
  if (it != grades_.end()) return it->second;
  CString text;
  const int grade = CComponentsContainer::GetComAttribute(comId, L"TQD", text) ? GetTQDGrade(text) : 0;
  grades_.emplace(comId, grade);
  return grade;
}

void CAutoBuildJD_HightTQD::FilterSupportsByTQD(AcDbObjectId beam, AcArray<AcDbObjectId>& supports) {
  // A grade that cannot be read (no attribute, no number) is no grade to compare: such a beam
  // has no supports for this purpose, and such a support is none.
  const int g = GradeOf(beam);
  for (int i = supports.length() - 1; i >= 0; --i) {
    const int s = GradeOf(supports[i]);
    // The difference counts in both directions and the limit itself passes. With a limit of 5, a
    // beam of grade 30 keeps a support of 35 or 25 and drops one of 33.
    if (g <= 0 || s <= 0 || std::abs(g - s) < m_nMinTQDDiff) supports.removeAt(i);
  }
}

// Keeps areas parallel to supports: when an outline cannot be read, a default area still takes the
// place, or the later indices would name the wrong support.
void CAutoBuildJD_HightTQD::GetSupportAreas(const AcArray<AcDbObjectId>& supports, std::vector<CGeArea>& areas) {
  areas.clear();
  for (int i = 0; i < supports.length(); ++i) {
    auto it = areas_.find(supports[i]);
    if (it == areas_.end()) {
      CGeArea a;
      AcDbPolyline outline;
      if (YvPubFun::GetActualBound(supports[i], outline)) a.ResignFrom(outline);
      it = areas_.emplace(supports[i], a).first;
    }
    areas.push_back(it->second);
  }
}

double CAutoBuildJD_HightTQD::GetZoneLength(AcDbObjectId beam) {
  // The lengths are read as the calculation records read them, so that a span the build keeps
  // is one the records find long enough ("0.5h" is half the height, not the text "0.5600").
  const double h = CCompLogicLiang::Instance()->GetHeight(beam);
  // A beam 600 high with "0.5h" and "h" needs 300 + 600 = 900.
  return CTransportLiangProp::ZoneLength(m_strTopLength, h) + CTransportLiangProp::ZoneLength(m_strBottomLength, h);
}

void CAutoBuildJD_HightTQD::SplitAtSupports(AcDbObjectId beam, const std::vector<CGeArea>& areas,
                                            CArray<CGeBorder, const CGeBorder&>& pieces) {
  pieces.RemoveAll();
  const CGeBorder centre = CGeLineOpr::CreateBorder(beam);
  AcArray<AcGePoint3d> cuts;
  AcArray<int> owner;
  // owner gets one entry per cut, so that owner[k] names the area that made cuts[k]. This needs
  // IntersectWith to append to cuts and to set n to the number it added.
  for (int i = 0; i < static_cast<int>(areas.size()); ++i) {
    int n = 0;
    areas[i].IntersectWith(centre, n, cuts, 1e-6);
    for (int k = 0; k < n; ++k) owner.append(i);
  }
  centre.Split(cuts, pieces);
  if (pieces.GetSize() == 0) return;
  for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
    // The pieces are matched back to the cuts by position. An end that is no cut, such as the
    // beam's own end, gets m_nNoTag and later no zone.
    const int b = KxGeFun::FindPoint(cuts, pieces[i].GetPointBegin(), 1e-6);
    const int e = KxGeFun::FindPoint(cuts, pieces[i].GetPointEnd(), 1e-6);
    pieces[i].SetTag1(b >= 0 ? owner[b] : m_nNoTag);
    pieces[i].SetTag2(e >= 0 ? owner[e] : m_nNoTag);
  }
  // Drops the pieces that lie inside a support, from the back so that a removal does not shift
  // those still to be tested.
  for (INT_PTR i = pieces.GetSize() - 1; i >= 0; --i)
    for (const CGeArea& a : areas)
      if (a.IsBorderIn(pieces[i], 1.0)) {
        pieces.RemoveAt(i);
        break;
      }
  const double zone = GetZoneLength(beam);
  // The length is tested before the ends are moved below. With a zone of 900, a piece of 899 stays
  // and one of 898 goes.
  for (INT_PTR i = pieces.GetSize() - 1; i >= 0; --i)
    if (pieces[i].GetLength() < zone - 1.0) pieces.RemoveAt(i);
  // Moves each tagged end inward to clear a slanted support. If the edge crosses a beam 300 wide
  // at 45 degrees, with the centre line cut at 1000, the beam's sides meet it at 850 and 1150, and
  // the piece then begins at 1150. The index advances only when the piece is kept.
  for (INT_PTR i = 0; i < pieces.GetSize();) {
    CGeBorder& p = pieces[i];
    if (p.GetTag1() != m_nNoTag) {
      const AcGePoint3d far = GetFarJointPoint(beam, p.GetPointBegin(), p.GetVectorBegin(), areas, 1.0);
      const AcGePoint3d at = p.GetClosestPoint(far, 1);
      if (p.IsPtOn(at, 1.0)) p.Extend(1, at);
    }
    if (p.GetTag2() != m_nNoTag) {
      // Negated so that it points back into the piece, as the begin vector does.
      const AcGePoint3d far = GetFarJointPoint(beam, p.GetPointEnd(), -p.GetVectorEnd(), areas, 1.0);
      const AcGePoint3d at = p.GetClosestPoint(far, 1);
      if (p.IsPtOn(at, 1.0)) p.Extend(0, at);
    }
    if (p.IsNull()) pieces.RemoveAt(i);
    else ++i;
  }
}

// Cuts the outline of the support at q with the beam's outline and answers the point of the slice
// touching q that lies farthest along d. Without a beam outline, a support at q or a matching
// slice it answers q, which leaves the piece's end where it was.
AcGePoint3d CAutoBuildJD_HightTQD::GetFarJointPoint(AcDbObjectId beam, const AcGePoint3d& q, const AcGeVector3d& d,
                                                    const std::vector<CGeArea>& areas, double tol) {
  AcDbPolyline outline;
  if (!YvPubFun::GetBound(beam, outline)) return q;
  const CGeArea* support = nullptr;
  for (const CGeArea& a : areas) {
    int index = -1;
    if (a.IsPtOn(q, index, tol)) {
      support = &a;
      break;
    }
  }
  if (!support) return q;
  AcDbPolyline poly;
  support->GetPoly(poly);
  AcArray<AcDbPolyline*> slices;
  KxPoly::SlicePoly(poly, outline, 3, slices);
  AcGePoint3d result = q;
  for (int i = 0; i < slices.length(); ++i) {
    if (KxPoly::GetPtIndex(*slices[i], q, tol) < 0) continue;
    AcGePoint3d far;
    if (KxPoly::GetFarPoint(*slices[i], AcGeVector2d(d.x, d.y), far)) result = AcGePoint3d(far.x, far.y, 0);
    break;
  }
  // The slices are owned here, so the loop above leaves by break rather than by return.
  DeleteAllAndClear(slices);
  return result;
}

// The caller owns the zone. Type 1 marks the piece's begin and runs with the beam, type 2 marks
// its end and runs against it; another type gives null.
CJD_HighTQD* CAutoBuildJD_HightTQD::NewJD_HighTQD(const CGeBorder& piece, int type, AcDbObjectId support) {
  if (type != 1 && type != 2) return nullptr;
  auto* z = new CJD_HighTQD();
  z->SetHdl(support.handle());
  z->SetMarkPt(type == 1 ? piece.GetPointBegin() : piece.GetPointEnd());
  z->SetSameDircWithLiang(type == 1 ? 1 : 0);
  z->SetTopLength(m_strTopLength);
  z->SetBottomLength(m_strBottomLength);
  return z;
}

// Answers 0 when the beam cannot be opened for write or does not accept the list; ownership of the
// zones stays with the caller.
int CAutoBuildJD_HightTQD::StoreJD_HighTQD(AcDbObjectId beam, const AcArray<CJD_HighTQD*>& zones) {
  TKxAcDbOpenAcTion<CKxAcLiang> liang(beam, AcDb::kForWrite, __FILE__, __LINE__);
  if (!liang) return 0;
  return liang->SetJD_HighTQD(zones) == Acad::eOk ? 1 : 0;
}
