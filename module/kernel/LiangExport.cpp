// The exported beam interface: its object and the registration of its callbacks.
#include "kernel/LiangExport.h"

#include "KxLogicKernel/SubCallBack.h"
#include "arx/ed/Editor.h"

namespace {
CLiangExport* g_export = nullptr;
const wchar_t* const kExportFailure = L"\n FILE:LiangExport 16/1/2008 9:19";
}  // namespace

CLiangExport* CLiangExport::Instance() {
  if (!g_export) g_export = new CLiangExport();
  return g_export;
}

void CLiangExport::Release() {
  delete g_export;
  g_export = nullptr;
}

bool CLiangExport::Exists() { return g_export != nullptr; }

int CLiangExport::Register() {
  try {
    SubCallBack::SubPole::RegistLiangJdbz(&CLiangExport::LiangJdBz);
    return SubCallBack::SubPole::RegistForGjDjbz(SubCallBack::SubPole::strLiang, &CLiangExport::LiangDjbz);
  } catch (...) {
    acutPrintf(kExportFailure);
    return 0;
  }
}

int CLiangExport::UnRegister() {
  try {
    SubCallBack::SubPole::UnRegistLiangJdbz();
    SubCallBack::SubPole::UnRegistForGjDjbz(SubCallBack::SubPole::strLiang);
    return 1;
  } catch (...) {
    acutPrintf(kExportFailure);
    return 0;
  }
}

// The answers of the two callbacks come with the beam queries of the exported interface; until
// then they find no beam.
int CLiangExport::LiangJdBz(const AcGePoint3d&, const AcGePoint3d&, AcArray<double>&, AcArray<AcGePoint3d>&) { return 0; }

int CLiangExport::LiangDjbz(const AcGePoint3d&, double&) { return 0; }
