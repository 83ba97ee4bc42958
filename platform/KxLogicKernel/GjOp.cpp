// The neutral answers of the operation base, and the kernel's own answers where it has them.
#include "KxLogicKernel/GjOp.h"

#include <cwchar>

#include "KxLogicDataOpr/ComParmsSetParmName.h"
#include "KxProjectDb/ProjectData.h"
#include "arx/db/Polyline.h"

// Supplies defaults for the operation slots, so that a component op overrides only what it
// supports; most answer 0 and leave their outputs alone. A few build on other slots:
// GetDefaultHeight and GetComType go through GetComId to the project data, the list form of
// MoveEntImp calls the single form, and the polyline form of GetBoundary converts the point form.
// An op that overrides the underlying slot therefore gets these as well.
IMPLEMENT_DYNAMIC(CGjOp, CObject)

int CGjOp::GetComId(const AcDbObjectId&, int&) { return 0; }
int CGjOp::SetComId(const AcDbObjectId&, int) { return 0; }
int CGjOp::IsOpEntity(const AcDbObjectId&) { return 0; }
int CGjOp::CheckMainId(const AcDbObjectId&) { return 0; }
int CGjOp::GetSubId(const AcDbObjectId&, AcArray<AcDbObjectId>&) { return 0; }
int CGjOp::IsOpComType(int) { return 0; }
int CGjOp::IsCustomEntity() { return 0; }
int CGjOp::GetSelFilter(resbuf*& filter) {
  // Cleared even though the answer is 0, so the caller is not left with a stale pointer.
  filter = nullptr;
  return 0;
}
int CGjOp::GetBoundary(const AcDbObjectId&, AcArray<AcGePoint3d>&, AcArray<double>&) { return 0; }
int CGjOp::GetBG(const AcDbObjectId&, int&, AcArray<AcGePoint3d>&) { return 0; }
int CGjOp::UpdateByGjFlex(const AcDbObjectId&, const AcGePoint2d&, double, int) { return 0; }
int CGjOp::SetUseDefaultBG(const AcDbObjectId&) { return 0; }

double CGjOp::GetDefaultHeight(const AcDbObjectId& id) {
  int comId = -1;
  if (!GetComId(id, comId)) return 0.0;
  // The height is read from the component's Length attribute in the project data, not from the
  // entity's geometry.
  const std::wstring* text =
      CProjectData::Instance().attribute(comId, CComParmsSet_ParmName::Vector_ParmType, CComParmsSet_ParmName::Length);
  // A missing attribute and text that starts with no number both give 0.0; "3300" gives 3300.0.
  return text ? std::wcstod(text->c_str(), nullptr) : 0.0;
}

int CGjOp::IsSameBG(const AcDbObjectId&, const AcDbObjectId&) { return 0; }
int CGjOp::UpdateXDataToEnt(const AcDbObjectId&) { return 0; }
int CGjOp::UpDateByComIdImp(int, int) { return 0; }
int CGjOp::CreateEntImp(int, AcArray<AcDbObjectId>&) { return 0; }
int CGjOp::UniqueArrImp(AcArray<AcDbObjectId>&) { return 0; }
int CGjOp::EraseImp(const AcArray<AcDbObjectId>&) { return 0; }
int CGjOp::CreateComImpForMulte(const AcArray<AcDbObjectId>&, int) { return 0; }
int CGjOp::CreateComImp(const AcDbObjectId&, int&) { return 0; }
int CGjOp::GetVariantFromEntImp(const AcDbObjectId&, CPropVariants&) { return 0; }
int CGjOp::AfterCopyFloorImp(const AcDbIdMapping&) { return 0; }
// Unlike the list form of MoveEntImp, this does not fall back on the single-entity form, so
// overriding only that one leaves the list form answering 0.
int CGjOp::UpDateFromDbImp(const AcArray<AcDbObjectId>&, int) { return 0; }
int CGjOp::UpDateFromDbImp(const AcDbObjectId&, int) { return 0; }
int CGjOp::UpDateGeoFromRelativeImp(const AcArray<AcDbObjectId>&) { return 0; }
// The default adds nothing to the output list, so GjGenericOp::Validate answers 0 and loses the
// ids of an op that keeps this default.
int CGjOp::ValideOperateImp(const AcArray<AcDbObjectId>&, AcArray<AcDbObjectId>&) { return 0; }
int CGjOp::GetTipInfoImp(const AcDbObjectId&, CString&, CString&, CString&, CString&) { return 0; }
int CGjOp::GetSizeInfoImp(const AcDbObjectId&, CString&) { return 0; }
int CGjOp::GetGjNameByComId(int, CString&) { return 0; }
int CGjOp::CopyFormatImp(const AcArray<AcDbObjectId>&, const AcDbObjectId&) { return 0; }
int CGjOp::GetClickEdgeImp(const AcGePoint3d&, AcDbObjectId&, CGeBorder&) { return 0; }

// Each id is tried even after a failure, and nothing is rolled back: single answers of 1, 0, 1
// give 0 although the first and third moves succeeded. Any answer other than 1 counts as failure,
// and an empty list gives 1.
int CGjOp::MoveEntImp(const AcArray<AcDbObjectId>& ids, const AcGeVector3d& offset) {
  int all = 1;
  for (int i = 0; i < ids.length(); ++i)
    if (MoveEntImp(ids[i], offset) != 1) all = 0;
  return all;
}

int CGjOp::MoveEntImp(const AcDbObjectId&, const AcGeVector3d&) { return 0; }
int CGjOp::MirrorEntImp(const AcArray<AcDbObjectId>&, const AcGePoint3d&, const AcGePoint3d&) { return 0; }
void CGjOp::UpdateAttachImp(const AcArray<AcDbObjectId>&, const AcArray<AcDbObjectId>&) {}
int CGjOp::GetAttachObjsImp(const AcDbObjectId&, AcArray<AcDbObjectId>&) { return 0; }
int CGjOp::GetVariantImp(const AcDbObjectId&, CPropVariants&) { return 0; }
int CGjOp::CloneImp(const AcDbObjectId&, AcDbObjectId&) { return 0; }
int CGjOp::HighLightImp(const AcArray<AcDbObjectId>&) { return 0; }
int CGjOp::UnHighLightImp(const AcArray<AcDbObjectId>&) { return 0; }
int CGjOp::IsSameRealizeType(int typeA, int typeB) { return typeA == typeB ? 1 : 0; }
int CGjOp::UpDataForName(const AcArray<AcDbObjectId>&) { return 0; }
int CGjOp::DoSbtgImp(const AcDbObjectId&, const AcArray<AcDbObjectId>&, int, AcArray<AcDbObjectId>&, int) { return 0; }
int CGjOp::UpdateXDataToEntImp(const AcDbObjectId&) { return 0; }
int CGjOp::NeedZoomForHightLight() { return 0; }

int CGjOp::GetBoundary(const AcDbObjectId& id, AcDbPolyline& polyline) {
  AcArray<AcGePoint3d> pts;
  AcArray<double> bulges;
  int result = GetBoundary(id, pts, bulges);
  // On failure the polyline keeps its old vertices, because it is reset only after this test.
  if (!result) return result;
  polyline.reset(false, 0);
  // Points without a bulge get 0.0, a straight segment: with 4 points and 3 bulges the closing
  // segment is straight. Only x and y are used; z is dropped.
  for (int i = 0; i < pts.length(); ++i)
    polyline.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(pts[i].x, pts[i].y), i < bulges.length() ? bulges[i] : 0.0);
  // Closing adds the segment from the last vertex back to the first, shaped by the last vertex's
  // bulge, so the points need not repeat the first one.
  polyline.setClosed(true);
  return result;
}

int CGjOp::GetVariant(const AcDbObjectId& id, CPropVariants& out) { return GetVariantImp(id, out); }

int CGjOp::GetComType(const AcDbObjectId& id) {
  int comId = -1;
  // 0 means that no component id was found; otherwise the answer is whatever the project data
  // holds for that id.
  if (!GetComId(id, comId)) return 0;
  return CProjectData::Instance().componentType(comId);
}
