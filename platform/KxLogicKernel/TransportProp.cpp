// The property-transport base.
#include "KxLogicKernel/TransportProp.h"

#include <exception>

#include "KxBaseClass/PropException.h"
#include "script/Text.h"

// Supplies the batch loop and neutral defaults for property transports. GetComProp calls the
// virtual CreateEntParm for each entity and gathers records and error texts side by side, so one
// failing entity does not stop the rest.
IMPLEMENT_DYNAMIC(CTransportProp, CObject)

int CTransportProp::GetComProp(int floorId, const AcArray<AcDbObjectId>& ids, AcArray<CKxEntParm*>& out, CStringArray& errors) {
  int n = 0;
  for (int i = 0; i < ids.length(); ++i) {
    CString where = CString(ids[i].handle().text().c_str()) + L": ";
    try {
      // A null record is skipped silently: it is neither counted nor reported as an error.
      if (CKxEntParm* rec = CreateEntParm(floorId, ids[i])) {
        out.append(rec);
        ++n;
      }
    } catch (CException* e) {
      wchar_t buf[512] = {0};
      e->GetErrorMessage(buf, 512);
      errors.Add(where + buf);
      // MFC exceptions caught by pointer are released through Delete, after the message has been
      // read.
      e->Delete();
    } catch (const std::exception& e) {
      errors.Add(where + script::fromUtf8(e.what()).c_str());
    }
  }
  return n;
}

CKxEntParm* CTransportProp::CreateEntParm(int, AcDbObjectId) { return nullptr; }
int CTransportProp::CreateCom(int) { return 0; }
int CTransportProp::DeleteComs(const AcArray<int>&) { return 0; }
int CTransportProp::CheckLogicalValid(AcDbObjectId) { return 1; }
int CTransportProp::SetComTypeDisplay(int, int) { return 0; }
int CTransportProp::UpgradeAttachWall(AcDbDatabase*, const CMapA2BArray<AcDbHandle, AcDbHandle>&) { return 0; }

void CTransportProp::RegistComtype(int comType) {
  // Keeps each type once, however often it is registered.
  if (!IsComTypeRegistered(comType)) m_arrComType.append(comType);
}

bool CTransportProp::IsComTypeRegistered(int comType) const {
  for (int i = 0; i < m_arrComType.length(); ++i)
    if (m_arrComType[i] == comType) return true;
  return false;
}
