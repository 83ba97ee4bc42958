// Axis alignment, as a noted call.
#include "KxLogicKernel/CorrectByAxis.h"

#include <string>

#include "script/Transcript.h"

// Records the number of ids in the transcript and answers 1, without opening or changing an
// entity.
int CCorrectByAxis::AlignByAxis(AcDbDatabase* db, const AcArray<AcDbObjectId>& ids) {
  if (!db) return 0;
  script::Transcript::instance().record("call", L"AlignByAxis " + std::to_wstring(ids.length()));
  return 1;
}
