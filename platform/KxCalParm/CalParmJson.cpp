// Calculation records as JSON.
#include "KxCalParm/CalParmJson.h"

#include <cmath>
#include <string>

#include "KxCadBase/GeBorder.h"
#include "KxCalParm/JiaYeParm.h"
#include "KxCalParm/LiangParm.h"
#include "arx/db/Polyline.h"
#include "script/Text.h"

namespace calparm {

// Turns calculation records into JSON and frees what the records own. Record starts an object and
// hands it to the record's virtual ToJson; each override lets the base write first, then replaces
// "kind" and adds its own keys. Floating-point values pass through Number, which rounds finite
// ones (1234.5678 becomes 1234.568) and writes the others as texts, because JSON has no literal
// for NaN or infinity. The destructors stand here because the headers only forward-declare
// AcDbPolyline, and deleting it needs the full type.
nlohmann::json Number(double v) {
  if (!std::isfinite(v)) return std::isnan(v) ? "NaN" : (v > 0 ? "Infinity" : "-Infinity");
  // Through the transcript's rounding, so that a record reads as the transcript does.
  return std::stod(script::formatNumber(v));
}

// A braced list of plain numbers becomes a JSON array; only a list made up of pairs that start
// with a text becomes an object, as in Border.
nlohmann::json Point(const AcGePoint3d& p) { return {Number(p.x), Number(p.y), Number(p.z)}; }
nlohmann::json Vector(const AcGeVector3d& v) { return {Number(v.x), Number(v.y), Number(v.z)}; }

nlohmann::json Polyline(const AcDbPolyline* pl) {
  // The caller still writes its key, so a missing outline shows as null and not as an absent key.
  if (!pl) return nullptr;
  nlohmann::json verts = nlohmann::json::array();
  for (unsigned int i = 0; i < pl->numVerts(); ++i) {
    AcGePoint3d p;
    double bulge = 0;
    pl->getPointAt(i, p);
    pl->getBulgeAt(i, bulge);
    // The bulge belongs to the segment that starts at this vertex: 0 is straight, 1 a half circle.
    verts.push_back({Number(p.x), Number(p.y), Number(p.z), Number(bulge)});
  }
  return {{"closed", pl->isClosed()}, {"normal", Vector(pl->normal())}, {"vertices", verts}};
}

nlohmann::json Border(const CGeBorder& b) {
  return {{"begin", Point(b.GetPointBegin())}, {"end", Point(b.GetPointEnd())}, {"bulge", Number(b.GetBulge())}};
}

nlohmann::json Record(const CKxEntParm* rec) {
  if (!rec) return nullptr;
  nlohmann::json j = nlohmann::json::object();
  rec->ToJson(j);
  return j;
}

}  // namespace calparm

void CKxEntParm::ToJson(nlohmann::json& out) const {
  // Derived records overwrite this value; one without its own ToJson, such as a plain CDotEntParm,
  // is reported as "CKxEntParm".
  out["kind"] = "CKxEntParm";
  out["BGHighMost"] = calparm::Number(m_dBGHighMost);
  out["BGLowMost"] = calparm::Number(m_dBGLowMost);
}

CLiangParm::~CLiangParm() {
  delete path;
  delete JMPath;
  // The arrays hold bare pointers, so the items are deleted one by one. Records cannot be copied,
  // which keeps two of them from deleting the same items.
  for (INT_PTR i = 0; i < m_arrJiaYe.GetSize(); ++i) delete m_arrJiaYe[i];
  for (INT_PTR i = 0; i < m_arrJD_HighTQD.GetSize(); ++i) delete m_arrJD_HighTQD[i];
}

void CLiangParm::ToJson(nlohmann::json& out) const {
  using namespace calparm;
  CKxEntParm::ToJson(out);
  out["kind"] = "CLiangParm";
  out["GL_StartGZ"] = Number(GL_StartGZ);
  out["GL_EndGZ"] = Number(GL_EndGZ);
  // This flag and the ones below are int fields, so they appear as numbers and not as true or
  // false.
  out["GLiang"] = m_bGLiang;
  out["GongGao"] = Number(m_dGongGao);
  out["IsOutFloor"] = IsOutFloor;
  out["ISHOST"] = ISHOST;
  out["startpoint"] = Point(startpoint);
  out["endpoint"] = Point(endpoint);
  out["Bulge"] = Number(Bulge);
  out["HasChangeJM"] = HasChangeJM;
  out["JMWidth"] = Number(JMWidth);
  out["JMHeight"] = Number(JMHeight);
  out["needCalLiangBan"] = needCalLiangBan;
  out["JMDir"] = Vector(JMDir);
  out["JMDirEnd"] = Vector(JMDirEnd);
  out["path"] = Polyline(path);
  out["JMPath"] = Polyline(JMPath);
  out["JMLeftPoint"] = Point(JMLeftPoint);
  out["JMRightPoint"] = Point(JMRightPoint);
  out["LeftBottomPoint"] = Point(m_ptLeftBottom);
  out["RightBottomPoint"] = Point(m_ptRightBottom);
  out["LeftXTpoint"] = Point(LeftXTpoint);
  out["LeftXTheight"] = Number(LeftXTheight);
  out["RightXTpoint"] = Point(RightXTpoint);
  out["RightXTheight"] = Number(RightXTheight);
  out["XTFS"] = XTFS;
  out["StartXTOfKua"] = m_bStartXTOfKua;
  out["EndXTOfKua"] = m_bEndXTOfKua;
  out["CurveKind"] = m_nCurveKind;
  // A reader must treat this key as optional: a sloped arc writes CurveKind 2 and no TopVector.
  if (m_nCurveKind == kEllipse) out["TopVector"] = Vector(m_vctTop);
  // Starting from an explicit array makes a beam without haunches give [] where a default JSON
  // value would give null.
  nlohmann::json jy = nlohmann::json::array();
  for (INT_PTR i = 0; i < m_arrJiaYe.GetSize(); ++i) {
    // Items are read unchecked, so neither list may hold a null pointer.
    const JiaYeParmItem* it = m_arrJiaYe[i];
    jy.push_back({{"kind", it->m_nKind}, {"point", Point(it->m_ptJiaYe)}, {"length", Number(it->m_dLength)},
                  {"height", Number(it->m_dHeight)}, {"width", Number(it->m_dWidth)}, {"along", Vector(it->m_vctAlong)},
                  {"second", Vector(it->m_vctSecond)}});
  }
  out["JiaYe"] = jy;
  nlohmann::json jd = nlohmann::json::array();
  for (INT_PTR i = 0; i < m_arrJD_HighTQD.GetSize(); ++i) {
    const JD_HighTQDParmItem* it = m_arrJD_HighTQD[i];
    jd.push_back({{"startDir", Vector(it->m_vctStartDir)}, {"start", Point(it->m_ptStart)}, {"endDir", Vector(it->m_vctEndDir)},
                  {"end", Point(it->m_ptEnd)}, {"border", Border(it->m_border)}});
  }
  out["JD_HighTQD"] = jd;
}

CJiaYeParm::~CJiaYeParm() { delete m_pBound; }

void CJiaYeParm::ToJson(nlohmann::json& out) const {
  using namespace calparm;
  CKxEntParm::ToJson(out);
  out["kind"] = "CJiaYeParm";
  // The JSON library expects its strings in UTF-8, hence the conversion of the handle's wide text.
  out["Zhu"] = script::toUtf8(m_hZhu.text());
  out["Bound"] = Polyline(m_pBound);
  out["Height"] = Number(m_dHeight);
  out["DingBG"] = Number(m_dDingBG);
}
