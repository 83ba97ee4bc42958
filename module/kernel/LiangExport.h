// The interface through which sibling modules query and change beams: static functions (one
// member function), a process-wide object, and two callbacks registered with the kernel's
// callback registry. The forwarding functions answer what the beam logic or the shared beam
// functions answer; the others open the beam themselves, write only while it is open for
// write, and change nothing when it cannot be opened. No function throws; only Register and
// UnRegister catch exceptions.
//
// Cantilever values: the entity and the stored beam record hold, per end, first the height at
// the free end and then the length. SetLeftXT (a, b) stores a and b in that order; GetXTInfo
// gives each end's two values the other way round (d1 the left length, d2 the left height, d3
// the right length, d4 the right height). Sibling modules rely on this order.
#pragma once
#include <vector>

#include "KxCadBase/GeBorder.h"
#include "KxLogicKernel/YvPubFun.h"
#include "arx/AcArray.h"
#include "arx/db/Handle.h"
#include "arx/ge/Point3d.h"
#include "arx/ge/Vector3d.h"
#include "mfc/CArray.h"
#include "mfc/CString.h"

class AcDbDatabase;
template <class K, class V>
class CMapA2BArray;

class CLiangExport {
 public:
  CLiangExport(const CLiangExport&) {}
  CLiangExport& operator=(const CLiangExport&) { return *this; }
  virtual ~CLiangExport() = default;

  static CLiangExport* Instance();
  static void Release();
  static bool Exists();

  // Registration with SubCallBack::SubPole: the result of the second registration, or 0 on an
  // exception; UnRegister 1, or 0 on an exception.
  static int Register();
  static int UnRegister();
  // The callbacks. LiangJdBz: the crossings of the beams that meet the crossing window p1-p2
  // among themselves, each point once, with the clockwise turn in plan (0 to 2 pi) from the
  // direction of the first of its beams to +Y; always 0. LiangDjbz: 1 with the clockwise turn
  // from the direction of the first beam through pt (within 1.0) to +X; 0, angle untouched,
  // when no beam passes there.
  static int LiangJdBz(const AcGePoint3d& p1, const AcGePoint3d& p2, AcArray<double>& angles, AcArray<AcGePoint3d>& points);
  static int LiangDjbz(const AcGePoint3d& pt, double& angle);

  // Forwarding functions (CCompLogicLiang and the shared beam functions).
  static double GetHeight(AcDbObjectId id);
  static double GetWidth(AcDbObjectId id);
  static int GetBG(AcDbObjectId id, double& start, double& end);
  static int SetBG(AcDbObjectId id, double& start, double& end);
  // The tops; 0, outputs untouched, when the elevations cannot be read.
  static int GetDingBG(AcDbObjectId id, double& start, double& end);
  static CString GetGroupHead();
  static void CombineLiang(AcDbObjectIdArray ids, AcDbObjectIdArray& out);
  // Breaks at the points and erases the broken beam.
  static int BreakLiang(AcDbObjectId id, AcArray<AcGePoint3d> points, AcDbObjectIdArray& out);
  static int GroupLiang(const AcDbObjectIdArray& ids, AcDbObjectId& group);
  static void SortLiang(const AcDbObjectIdArray& ids, CArray<CGeBorder>& chain);
  static int HaveZLiang(const AcDbObjectIdArray& ids);
  static int IsLZLiang(AcDbObjectId& id);
  static int IsRZLiang(AcDbObjectId& id);
  static void SetZLiang(AcDbObjectId& id, int lz, int rz);
  static void SetZLiang(AcDbObjectId& id, double bg1, double bg2, int lz, int rz);
  static void CreateGroupName(AcDbDatabase* db, AcDbObjectId id, CString& name);
  static int JoinLiang(AcDbObjectId& a, AcDbObjectId& b, int mode, AcDbObjectId& out);
  static int LiangSameJM(AcDbObjectId& a, AcDbObjectId& b);
  static int LiangSameAngle(AcDbObjectId& a, AcDbObjectId& b);
  static int LiangZDian(AcDbObjectId& a, AcDbObjectId& b);
  static double GetLiangLength(AcDbObjectId& id);
  static int ReverseLiang(CArray<CGeBorder>& chain);
  static int MatchBorder2Liang(CArray<CGeBorder>& chain, int& reversed);

  // Reads of a beam.
  // The component id; -1 for an entity that is no beam or cannot be opened.
  static int GetComId(AcDbObjectId id);
  static int GetLiangType(AcDbObjectId id, int& type);
  // mode: 1 when the elevations follow the component; start and end from the stored record.
  static int GetLiangBGType(AcDbObjectId id, int& mode, double& start, double& end);
  // 1 when the stored record has a cantilever (kind not 0); see the header for the order.
  static int GetXTInfo(AcDbObjectId id, int& kind, double& d1, double& d2, double& d3, double& d4);
  // 1 with the arch rise of an arched beam; 0, rise untouched, otherwise.
  static int GetGG(AcDbObjectId id, double& rise);
  static int GetSideWidth(AcDbObjectId id, double& left, double& right);
  // Lintel bearing lengths (0 where the type does not set one); 0 for anything but a lintel.
  static int GetGLiangGZ(AcDbObjectId id, double& start, double& end);
  static void GetLiangInfo(AcDbObjectId id, AcGePoint3d& begin, AcGePoint3d& end, double& bulge);
  static void GetLiangInfo(AcDbObjectId id, CGeBorder& border);
  // The direction at the point of the beam nearest pt; 0 when it has none (no beam).
  static int GetLiangVct(AcDbObjectId id, AcGePoint3d pt, AcGeVector3d& dir);
  static int IsBanLiangZS(AcDbObjectId id);

  // Changes of a beam: 1 when the beam was changed, 0 when it is no beam or cannot be opened
  // for write (nothing is changed then).
  static void SetBanLiangZS(AcDbObjectId id, int flush);
  static int SetLiangClr(AcDbObjectId id, int colour);
  // Section width by height (left width half the width) and the variable-section flag, then
  // the refresh of size, name and text position.
  static int SetJM(AcDbObjectId id, double width, double height, int bjm);
  // Each in order; 0 at the first that fails (later ones unchanged).
  static int SetJM(AcDbObjectIdArray ids, double width, double height, int bjm);
  // Clears the given LIANGTYPE bits.
  int RemoveLiangType(AcDbObjectId id, int bits);
  // A cantilever at the left (start) or right (end) end, on the entity and its stored record.
  static int SetLeftXT(AcDbObjectId id, double a, double b);
  static int SetRightXT(AcDbObjectId id, double c, double d);
  // Drops the entity's cantilever data at one end; type bits and stored record stay.
  static int UnLeftXT(AcDbObjectId id);
  static int UnRightXT(AcDbObjectId id);
  // The ring beam's stored wall becomes the wall; 0 when the data cannot be written.
  static int SetSuitQiang_QL(const AcDbObjectId& ringBeam, const AcDbObjectId& wall);

  // Creation: a straight or arc beam of the component (bulge: tan of a quarter of the included
  // angle, positive counter-clockwise from p1 to p2), following its component's elevation.
  // 0, nothing made, when it would overlap a compatible beam among ids or is refused.
  static int CreateLiang(int comId, AcGePoint3d p1, AcGePoint3d p2, const AcDbObjectIdArray& ids, AcDbObjectId& out);
  static int CreateLiang(int comId, AcGePoint3d p1, AcGePoint3d p2, double bulge, const AcDbObjectIdArray& ids, AcDbObjectId& out);

  // Checks: pairs of parallel beams on top of each other ("构件重复"), at most one per beam.
  static void GetRepeated_Cmn(const AcDbObjectIdArray& ids, std::vector<YvPubFun::ErrorInfo>& errors);
  static void GetRepeated_Liang(std::vector<YvPubFun::ErrorInfo>& errors);
  static void GetRepeated_LianLiang(std::vector<YvPubFun::ErrorInfo>& errors);
  // Remaps the stored wall handles of ring beams, lintels and concealed beams after an upgrade;
  // 0 when the data of one of them cannot be written (the others are still remapped).
  static int UpgradeAttachWall(AcDbDatabase* db, const CMapA2BArray<AcDbHandle, AcDbHandle>& map);
  // The ordinary beams of the entity's beam group (or the entity alone); 1 when out is then not
  // empty.
  static int GetLiang(AcDbObjectId id, AcDbObjectIdArray& out);

  static CLiangExport* m_instance;

 protected:
  CLiangExport() = default;
};
