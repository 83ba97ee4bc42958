// The kernel's component-geometry services: section outlines of components, read from the
// project's section attributes.
#include "KxLogicKernel/CreateEntityPubFun.h"

#include <cmath>
#include <cwchar>
#include <string>
#include <vector>

#include "KxBaseClass/Parms.h"
#include "KxLogicDataOpr/ComParmsSetParmName.h"
#include "KxProjectDb/ProjectData.h"
#include "KxProjectDb/ComponentsContainer.h"
#include "mfc/Crt.h"

namespace {

// Turns a component's section attributes into a placed outline, and hands out its raw section
// parameters. The section is first built as flat x, y points, from outline text or from width and
// length, and only then carried into space by two unit vectors square to the path. Output is
// appended once the points are complete, so a failed parse leaves it alone.
struct SectionPt {
  double x, y;
};

// One finite number filling the whole text between the bounds (blanks around it allowed).
bool parseNumber(const std::wstring& text, double& value) {
  const wchar_t* begin = text.c_str();
  wchar_t* end = nullptr;
  value = std::wcstod(begin, &end);
  // Text without a number leaves end at begin; "inf" and "nan" do parse, and are refused by the
  // finite test.
  if (end == begin || !std::isfinite(value)) return false;
  while (*end == L' ' || *end == L'\t') ++end;
  return *end == L'\0';
}

// "x,y;x,y;..." with at least three vertices; a trailing ";" is allowed.
bool parseOutline(const std::wstring& text, std::vector<SectionPt>& pts) {
  size_t pos = 0;
  while (pos < text.size()) {
    size_t semi = text.find(L';', pos);
    if (semi == std::wstring::npos) semi = text.size();
    const std::wstring item = text.substr(pos, semi - pos);
    pos = semi + 1;
    if (item.find_first_not_of(L" \t") == std::wstring::npos) {
      if (semi == text.size()) break;  // the end, after a trailing separator
      // A blank item between separators, as in "0,0;;5,0", spoils the whole outline.
      return false;
    }
    const size_t comma = item.find(L',');
    if (comma == std::wstring::npos) return false;
    SectionPt p{};
    // A third number is refused too: "1,2,3" leaves "2,3" for y, which stops at the comma.
    if (!parseNumber(item.substr(0, comma), p.x) || !parseNumber(item.substr(comma + 1), p.y)) return false;
    pts.push_back(p);
  }
  return pts.size() >= 3;
}

bool sectionOf(int comId, std::vector<SectionPt>& pts) {
  CString text;
  // Once the outline attribute is found it decides the result: malformed text fails and does not
  // fall back to width and length.
  if (CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Vector_ParmType, L"SectionOutline", text))
    return parseOutline(text.GetString(), pts);
  CString width, length;
  if (!CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Vector_ParmType, CComParmsSet_ParmName::Width, width) ||
      !CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Vector_ParmType, CComParmsSet_ParmName::Length, length))
    return false;
  const double w = _wtof(width.GetString()), h = _wtof(length.GetString());
  // Width 200 and length 500 give (-100, 0), (100, 0), (100, -500) and (-100, -500), so the
  // section hangs below the path.
  pts = {{-w / 2, 0}, {w / 2, 0}, {w / 2, -h}, {-w / 2, -h}};
  return true;
}

}  // namespace

int CreateEntityPubFun::GetSectionPolyLine(int comId, AcGePoint3d origin, AcGeVector3d pathDir, AcGeVector3d up,
                                           AcArray<CSectioninfo>& out) {
  const AcGeVector3d right = pathDir.crossProduct(up);
  if (right.isZeroLength()) return 0;
  const AcGeVector3d r = right.normal();
  // Up is rebuilt square to the path, so a leaning up vector does not skew the section. A path
  // along +x with up +z gives right -y and up +z.
  const AcGeVector3d u = r.crossProduct(pathDir).normal();
  std::vector<SectionPt> pts;
  if (!sectionOf(comId, pts)) return 0;
  CSectioninfo info;
  for (const SectionPt& p : pts) {
    info.vertices.append(origin + r * p.x + u * p.y);
    info.bulges.append(0);
  }
  out.append(info);
  return 1;
}

int CreateEntityPubFun::GetGraphInfo(int comId, CParms& out) {
  const CProjectData::Component* c = CProjectData::Instance().component(comId);
  if (!c) return 0;
  auto group = c->attributes.find(CComParmsSet_ParmName::Vector_ParmType);
  // A component without this group is still a success, with nothing added.
  if (group == c->attributes.end()) return 1;
  for (const auto& [name, value] : group->second) out.Add(CString(name.c_str()), CString(value.c_str()));
  return 1;
}
