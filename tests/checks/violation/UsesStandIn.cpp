// A source that asks the stand-in's own spatial query: the host interface check must refuse it.
#include "arx/db/Database.h"
#include "script/Transcript.h"
int count(AcDbDatabase* db, const AcDbExtents& box) { return db->queryBox(box).length(); }
