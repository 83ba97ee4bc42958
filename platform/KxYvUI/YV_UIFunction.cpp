// The zoom to an object, recorded.
#include "KxYvUI/YV_UIFunction.h"

#include "arx/db/Handle.h"
#include "arx/db/ObjectId.h"
#include "script/Transcript.h"

int YV_UIFunction::CADZoom_Extents(AcDbObjectId id) {
  if (id.isNull() || id.isErased()) return 0;
  script::Transcript::instance().record("zoom", L"to #" + id.handle().text());
  return 1;
}
