// The stored beam record: capture and restore of a beam's own data, its "LIANGAPP" extension
// data and the legacy Xrecords of older drawings.
#include "shell/KXLiangEnt.h"

#include <cwchar>

#include "KxAcEntBase/KxAcGuoLiang.h"
#include "KxAcEntBase/KxAcLiang.h"
#include "KxArxBase/TKxAcDbOpenAcTion.h"
#include "KxArxBase/KxFunHandle.h"
#include "KxProjectDb/ProjectGdtz.h"
#include "arx/db/Database.h"
#include "arx/db/Dictionary.h"
#include "arx/db/RegAppTable.h"
#include "arx/db/Resbuf.h"
#include "arx/db/Xrecord.h"
#include "arx/ed/Editor.h"
#include "logic/BatchAnswers.h"
#include "shell/LiangQuery.h"

namespace {

// Frees a chain on every way out.
struct ChainGuard {
  resbuf* chain;
  ~ChainGuard() {
    if (chain) acutRelRb(chain);
  }
};

// The handle text of an item, when the item is there and holds a text.
bool readHandleItem(const resbuf* rb, AcDbHandle& out) {
  if (!rb || acutValueKind(rb->restype) != ResbufValueKind::String || !rb->resval.rstring) return false;
  out = AcDbHandle(rb->resval.rstring);
  return true;
}

bool readShortItem(const resbuf* rb, short& out) {
  if (!rb || acutValueKind(rb->restype) != ResbufValueKind::Short) return false;
  out = rb->resval.rint;
  return true;
}

bool readIntItem(const resbuf* rb, int& out) {
  short v = 0;
  if (!readShortItem(rb, v)) return false;
  out = v;
  return true;
}

bool readRealItem(const resbuf* rb, double& out) {
  if (!rb || acutValueKind(rb->restype) != ResbufValueKind::Real) return false;
  out = rb->resval.rreal;
  return true;
}

// Fills field k from item k of the chain; a missing or mismatched item leaves its field as it
// was and the next item still goes to the next field.
template <class... Fill>
void fillByPosition(const resbuf* rb, Fill... fill) {
  ((fill(rb), rb = rb ? rb->rbnext : nullptr), ...);
}

// Whether the chain is the record's as written: (1001 app) (1070 1) (1005 opening) (1005 wall)
// and nothing more, names and handle texts as they stand, case included.
bool holdsRecord(const resbuf* rb, const wchar_t* app, const wchar_t* opening, const wchar_t* wall) {
  auto text = [&rb](short code, const wchar_t* want) {
    const bool ok = rb && rb->restype == code && rb->resval.rstring && std::wcscmp(rb->resval.rstring, want) == 0;
    rb = rb ? rb->rbnext : nullptr;
    return ok;
  };
  auto marker = [&rb] {
    const bool ok = rb && rb->restype == 1070 && rb->resval.rint == 1;
    rb = rb ? rb->rbnext : nullptr;
    return ok;
  };
  return text(1001, app) && marker() && text(1005, opening) && text(1005, wall) && !rb;
}

}  // namespace

CKXLiangEnt::CKXLiangEnt()
    : m_nXTType(0),
      m_dXTStartHeight(0),
      m_dXTStartLength(0),
      m_dXTEndHeight(0),
      m_dXTEndLength(0),
      m_nLiangType(0),
      m_bFollowCom(1),
      m_dStartBG(0),
      m_dEndBG(0),
      m_dGongGao(0),
      m_strAppName(L"LIANGAPP") {}

CKXLiangEnt::~CKXLiangEnt() = default;

int CKXLiangEnt::GetFromLiang(AcDbObjectId id) {
  TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForRead, __FILE__, __LINE__);
  if (!beam) return 0;
  GetFromLiang(*beam);
  return 1;
}

void CKXLiangEnt::GetFromLiang(const CKxAcLiang& beam) {
  const int mode = beam.GetBGMode();
  if (mode & 1) {
    m_dStartBG = beam.GetStartDibg();
    m_dEndBG = beam.GetEndDibg();
    m_bFollowCom = 0;
  } else if (mode & 2) {
    m_dStartBG = beam.GetStartDingbg();
    m_dEndBG = beam.GetEndDingbg();
    m_bFollowCom = 0;
  } else {
    m_bFollowCom = 1;
  }
  m_dGongGao = beam.GetGongGao();
  beam.GetXTinfo(m_nXTType, m_dXTStartHeight, m_dXTStartLength, m_dXTEndHeight, m_dXTEndLength);
}

int CKXLiangEnt::SetToLiang(AcDbObjectId id) {
  int comId = -1;
  if (!GetLiangComId(id, comId)) return 0;
  int ruleMode = 0;
  double startParm = 0, endParm = 0;
  const bool haveRule = CProjectGdtz::GetBg(comId, ruleMode, startParm, endParm) != 0;

  TKxAcDbOpenAcTion<CKxAcLiang> beam(id, AcDb::kForWrite, __FILE__, __LINE__);
  if (!beam) return 0;
  SetToLiang(*beam, haveRule, ruleMode);
  return haveRule ? 1 : 0;
}

void CKXLiangEnt::SetToLiang(CKxAcLiang& beam, bool haveRule, int ruleMode) const {
  // Without a rule it is unknown whether the elevations are bottoms or tops, so they stay as
  // they are; the arch rise and the cantilever do not depend on the rule and are kept.
  if (haveRule) {
    if (m_bFollowCom == 1) {
      beam.SetBGMode(0);
      beam.GetBGData()->Reset(OdBGLine::kResetGiven | OdBGLine::kResetEclipse);
    } else {
      beam.SetBGMode(ruleMode);
      if (ruleMode == 1) beam.SetDibg(m_dStartBG, m_dEndBG);
      else if (ruleMode == 2) beam.SetDingbg(m_dStartBG, m_dEndBG);
    }
  }
  beam.SetGongGao(m_dGongGao);
  beam.SetXTinfo(m_nXTType, m_dXTStartHeight, m_dXTStartLength, m_dXTEndHeight, m_dXTEndLength);
}

int CKXLiangEnt::WriteXData(AcDbObjectId id) { return writeXData(id, nullptr); }

int CKXLiangEnt::WriteXData(AcDbObjectId id, AcDbObjectId opening) { return writeXData(id, &opening); }

int CKXLiangEnt::writeXData(AcDbObjectId id, const AcDbObjectId* known) {
  // What a batch kept of the record it wrote no longer stands once the record is written again.
  BatchAnswers::ForgetLintelHosts(id);
  AcDbDatabase* db = id.database();
  if (!db || acdbRegApp(db, m_strAppName) != Acad::eOk) return 0;
  ACHAR dwh[17], qiang[17];
  m_hDWH.getIntoAsciiBuffer(dwh);
  m_hQiang.getIntoAsciiBuffer(qiang);
  AcDbObjectId opening;
  bool openingNamed = false;
  if (known) {
    opening = *known;
    openingNamed = !opening.isNull();
  } else {
    openingNamed = KxFun::cad::Handle2Id(db, m_hDWH, opening) != 0;
  }

  // Read first: where the entity holds the record already (and, a lintel, its opening), writing
  // would change nothing, so a pass over a floor updated before opens nothing for write. An
  // entity that cannot be read cannot be written either.
  CKxAcDbOpenAction action;
  if (action.Open(id, AcDb::kForRead, __FILE__, __LINE__) != Acad::eOk) return 0;
  AcDbObject* obj = action.GetObject();
  CKxAcGuoLiang* lintel = CKxAcGuoLiang::cast(obj);
  {
    ChainGuard present{obj->xData(m_strAppName)};
    if (holdsRecord(present.chain, m_strAppName, dwh, qiang) && !(lintel && openingNamed && lintel->GetDWHHdlId() != opening))
      return 1;
  }
  // Another reader keeps the write out, as an open for write would be kept out.
  if (obj->upgradeOpen() != Acad::eOk) return 0;

  // setXData copies what it is given, so the chain can lie here, over the texts it names.
  resbuf chain[4] = {};
  const ACHAR* texts[4] = {m_strAppName, nullptr, dwh, qiang};
  const short codes[4] = {1001, 1070, 1005, 1005};
  for (int i = 0; i < 4; ++i) {
    chain[i].restype = codes[i];
    chain[i].rbnext = i < 3 ? &chain[i + 1] : nullptr;
    if (texts[i]) chain[i].resval.rstring = const_cast<ACHAR*>(texts[i]);
  }
  chain[1].resval.rint = 1;
  const Acad::ErrorStatus es = obj->setXData(chain);
  if (lintel && openingNamed) lintel->SetDWHHdlId(opening);
  action.close();
  if (es != Acad::eOk) {
    acutPrintf(L"\nERROR: could not set Xdata ");
    return 0;
  }
  return 1;
}

int CKXLiangEnt::UpdateXData(AcDbObjectId id) { return WriteXData(id); }

int CKXLiangEnt::ReadXData(const ads_name ent) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, ent) != Acad::eOk) return 0;
  return ReadXData(id);
}

int CKXLiangEnt::ReadXData(AcDbObjectId id) {
  CKxAcDbOpenAction action;
  if (action.Open(id, AcDb::kForRead, __FILE__, __LINE__) != Acad::eOk) return 0;
  return ReadXData(*action.GetObject());
}

int CKXLiangEnt::ReadXData(const AcDbObject& obj) {
  ChainGuard chain{obj.xData(m_strAppName)};
  if (!chain.chain) return 0;

  // The old layout has the opening at the second item, the new one at the third, after the
  // 1070 marker, whose value is not looked at.
  const resbuf* openingItem = chain.chain->rbnext;
  if (!IsOldXDataLayout(chain.chain)) openingItem = openingItem->rbnext;
  AcDbHandle opening, wall;
  if (!readHandleItem(openingItem, opening)) return 0;
  m_hDWH = opening;
  if (readHandleItem(openingItem->rbnext, wall)) m_hQiang = wall;
  return 1;
}

int CKXLiangEnt::ReleaseExtDict(AcDbObjectId id) {
  CKxAcDbOpenAction action;
  if (action.Open(id, AcDb::kForWrite, __FILE__, __LINE__) != Acad::eOk) return 0;
  action.GetObject()->releaseExtensionDictionary();
  return 1;
}

void CKXLiangEnt::RelinkLintelOpening(AcDbObjectId id) {
  TKxAcDbOpenAcTion<CKxAcGuoLiang> lintel(id, AcDb::kForWrite, __FILE__, __LINE__);
  if (!lintel) return;
  AcDbObjectId opening;
  if (KxFun::cad::Handle2Id(lintel->database(), m_hDWH, opening)) lintel->SetDWHHdlId(opening);
}

int CKXLiangEnt::ReadOldExtDict(AcDbObjectId id, int* legacy) {
  if (legacy) *legacy = 0;
  AcDbObjectId dictId;
  {
    CKxAcDbOpenAction action;
    if (action.Open(id, AcDb::kForRead, __FILE__, __LINE__) != Acad::eOk) return 0;
    dictId = action.GetObject()->extensionDictionary();
  }
  if (!dictId.isValid()) return 0;

  for (const ACHAR* key : {L"VERSION", L"LIANGXT", L"LIANGHEIGHT"}) {
    ChainGuard chain{nullptr};
    {
      TKxAcDbOpenAcTion<AcDbDictionary> dict(dictId, AcDb::kForRead, __FILE__, __LINE__);
      if (!dict) return 0;
      AcDbObject* obj = nullptr;
      if (dict->getAt(key, obj, AcDb::kForRead) != Acad::eOk) continue;
      // Another kind of object under a legacy key holds no record of ours.
      if (AcDbXrecord* rec = AcDbXrecord::cast(obj)) rec->rbChain(&chain.chain);
      obj->close();
    }
    const resbuf* rb = chain.chain;
    if (!rb) continue;
    const std::wstring k = key;
    if (legacy && k != L"VERSION") ++*legacy;
    if (k == L"LIANGXT") {
      fillByPosition(
          rb, [&](const resbuf* r) { readShortItem(r, m_nXTType); }, [&](const resbuf* r) { readRealItem(r, m_dXTStartHeight); },
          [&](const resbuf* r) { readRealItem(r, m_dXTStartLength); }, [&](const resbuf* r) { readRealItem(r, m_dXTEndHeight); },
          [&](const resbuf* r) { readRealItem(r, m_dXTEndLength); });
    } else if (k == L"LIANGHEIGHT") {
      fillByPosition(
          rb, [&](const resbuf* r) { readIntItem(r, m_nLiangType); }, [&](const resbuf* r) { readIntItem(r, m_bFollowCom); },
          [&](const resbuf* r) { readRealItem(r, m_dStartBG); }, [&](const resbuf* r) { readRealItem(r, m_dEndBG); },
          [&](const resbuf* r) { readRealItem(r, m_dGongGao); });
    }
    // VERSION holds one integer that no reader needs.
  }
  return 1;
}

int CKXLiangEnt::IsOldXDataLayout(const resbuf* chain) {
  int n = 0;
  for (const resbuf* rb = chain; rb && n < 4; rb = rb->rbnext) ++n;
  return n < 4 ? 1 : 0;
}
