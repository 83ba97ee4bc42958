// The stored beam record: a local value object that carries a beam's own elevation, arch and
// cantilever data across operations that re-create or alter the beam (GetFromLiang captures,
// SetToLiang restores), and reads and writes the beam's extension data under "LIANGAPP", which
// holds the handles of the attached opening and wall.
//
// Extension data as written: (1001 "LIANGAPP") (1070 1) (1005 opening) (1005 wall). The older
// layout without the 1070 item, (1001) (1005 opening) [(1005 wall)], is read too. Items are taken
// by position; an item whose value is not of the kind its position holds (a handle text, a
// 16-bit integer, a real) counts as missing, so a foreign or damaged drawing reads as one that
// lacks the item. The legacy Xrecords "VERSION", "LIANGXT" and "LIANGHEIGHT" of the extension
// dictionary are read the same way and never written.
#pragma once
#include "arx/db/Handle.h"
#include "arx/db/ObjectId.h"
#include "arx/ed/AdsTypes.h"
#include "mfc/CString.h"

struct resbuf;
class AcDbObject;
class CKxAcLiang;

class CKXLiangEnt {
 public:
  CKXLiangEnt();
  virtual ~CKXLiangEnt();
  CKXLiangEnt(const CKXLiangEnt&) = default;
  CKXLiangEnt& operator=(const CKXLiangEnt&) = default;

  // Writes m_strAppName, m_hDWH and m_hQiang as the entity's extension data (replacing what the
  // application held) and, on a lintel whose m_hDWH names an object of its database, links the
  // lintel to that opening. 0 when the application cannot be registered, the entity cannot be
  // opened for write, or the data is refused (then with "\nERROR: could not set Xdata "; a
  // lintel link made before the refusal stays).
  virtual int WriteXData(AcDbObjectId id);
  // WriteXData for a caller that knows the object of the entity's database that m_hDWH names
  // (null: none), so that the handle is not looked up again.
  int WriteXData(AcDbObjectId id, AcDbObjectId opening);
  // WriteXData through the virtual table.
  virtual int UpdateXData(AcDbObjectId id);
  // The entity name form converts the name to an id first (0 when it names nothing).
  virtual int ReadXData(const ads_name ent);
  // Fills m_hDWH and m_hQiang from the extension data; 1 when the opening item was there. 0,
  // both handles unchanged, when the entity cannot be opened, has no data under the application,
  // or lacks the opening item. A missing wall item leaves m_hQiang as it was.
  virtual int ReadXData(AcDbObjectId id);
  // The same from an object the caller holds open for read (or write).
  int ReadXData(const AcDbObject& obj);
  // Releases the entity's extension dictionary (only an empty one goes; the status is not
  // looked at); 0 only when the entity cannot be opened for write.
  virtual int ReleaseExtDict(AcDbObjectId id);

  // Capture from a beam of any kind: the cantilever data, the arch rise and the elevations.
  // Elevation mode bit 1 gives the bottoms, else bit 2 the tops, with m_bFollowCom 0; mode 0
  // gives m_bFollowCom 1 and leaves m_dStartBG and m_dEndBG as they were. m_nLiangType, the
  // application name and the handles are not touched. 0, record unchanged, for an id that is no
  // beam or cannot be opened.
  int GetFromLiang(AcDbObjectId id);
  // The same from a beam the caller holds open.
  void GetFromLiang(const CKxAcLiang& beam);
  // Restore onto a beam: m_bFollowCom 1 sets elevation mode 0 and resets the elevation line;
  // otherwise the mode of the component's project elevation rule, with the two elevations set as
  // bottoms (rule mode 1) or tops (rule mode 2) whatever they were captured as; then the arch
  // rise and the cantilever data. When the component has no elevation rule the elevations are
  // left alone but the arch rise and the cantilever data are still restored, and the answer is 0
  // (the elevations could not be placed). 0, nothing changed, for an id that is no beam or
  // cannot be opened for write. m_nLiangType is not applied.
  int SetToLiang(AcDbObjectId id);
  // The same onto a beam the caller holds open for write (or is making), with the component's
  // rule read already (haveRule, and its mode).
  void SetToLiang(CKxAcLiang& beam, bool haveRule, int ruleMode) const;
  // Links a lintel to the opening that m_hDWH names in its database; nothing for other entities
  // or a handle that names nothing.
  void RelinkLintelOpening(AcDbObjectId id);
  // Fills fields from the legacy Xrecords, in the order VERSION, LIANGXT, LIANGHEIGHT; a record
  // shorter than its layout fills what it has. 1 also when none of them exists; 0 when the
  // entity cannot be opened, has no extension dictionary, or the dictionary cannot be opened
  // (the fields read before then stay filled). legacy, when given, receives how many of
  // "LIANGXT" and "LIANGHEIGHT" were found and read.
  int ReadOldExtDict(AcDbObjectId id, int* legacy = nullptr);

  // 1 when the chain has fewer than 4 items (the layout without the 1070 item).
  static int IsOldXDataLayout(const resbuf* chain);

  short m_nXTType;           // cantilever ends: 1 start, 2 end, 3 both
  double m_dXTStartHeight;   // beam height at the free end of the start cantilever
  double m_dXTStartLength;
  double m_dXTEndHeight;
  double m_dXTEndLength;
  int m_nLiangType;          // a copy of type bits, filled only by the legacy reader
  int m_bFollowCom;          // 1: the elevations follow the component
  double m_dStartBG;         // bottom or top, see SetToLiang
  double m_dEndBG;
  double m_dGongGao;         // arch rise
  CString m_strAppName;
  AcDbHandle m_hQiang;       // attached (host) wall
  AcDbHandle m_hDWH;         // attached opening

 private:
  // known: the object m_hDWH names, when the caller has it.
  int writeXData(AcDbObjectId id, const AcDbObjectId* known);
};
