// The calculation record of one beam: its elevation range (the base), the bearing lengths of a
// lintel, arch data, whether it reaches outside the requested floor, its plan line, its 3D body
// path and section outline at the start, the section's edge and bottom points, the cantilever
// ends, and the haunch and joint-zone items. The record owns its two polylines and its items:
// they are deleted with it.
#pragma once
#include "KxCalParm/JD_HighTQDParmItem.h"
#include "KxCalParm/JiaYeParmItem.h"
#include "KxCalParm/OneLineEntParm.h"
#include "arx/ge/Point3d.h"
#include "arx/ge/Vector3d.h"
#include "mfc/CArray.h"

class AcDbPolyline;

class CLiangParm : public COneLineEntParm {
 public:
  CLiangParm() = default;
  ~CLiangParm() override;

  // Curve kinds: a piece of an ellipse, a sloped arc; otherwise kNone.
  enum { kNone = 0, kEllipse = 1, kSlopedArc = 2 };

  double GL_StartGZ = 0;
  double GL_EndGZ = 0;
  int m_bGLiang = 0;
  double m_dGongGao = 0;
  int IsOutFloor = 0;
  int ISHOST = 0;
  AcGePoint3d startpoint;
  AcGePoint3d endpoint;
  double Bulge = 0;
  int HasChangeJM = 0;
  double JMWidth = 0;
  double JMHeight = 0;
  int needCalLiangBan = 0;
  AcGeVector3d JMDir;
  AcGeVector3d JMDirEnd;
  AcDbPolyline* path = nullptr;
  AcDbPolyline* JMPath = nullptr;
  AcGePoint3d JMLeftPoint;
  AcGePoint3d JMRightPoint;
  AcGePoint3d m_ptLeftBottom;
  AcGePoint3d m_ptRightBottom;
  AcGePoint3d LeftXTpoint;
  double LeftXTheight = 0;
  AcGePoint3d RightXTpoint;
  double RightXTheight = 0;
  int XTFS = 0;
  int m_bStartXTOfKua = 0;
  int m_bEndXTOfKua = 0;
  int m_nCurveKind = kNone;
  AcGeVector3d m_vctTop;

  CArray<JiaYeParmItem*> m_arrJiaYe;
  CArray<JD_HighTQDParmItem*> m_arrJD_HighTQD;

  void ToJson(nlohmann::json& out) const override;
};
