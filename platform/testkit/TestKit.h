// Fixture builders and script helpers for tests: a floor with axis grid, walls, openings,
// columns and beams; a project with its components.
#pragma once
#include <string>

#include "arx/db/ObjectId.h"

class AcDbDatabase;
class AcDbEntity;

namespace testkit {

// Resets the transcript and the input queue and feeds the script text.
void startScript(const std::string& text);

// Appends the entity to model space of db and closes it; the null id when the database refuses
// it (the entity is then deleted).
AcDbObjectId appendToModelSpace(AcDbDatabase& db, AcDbEntity* entity);

// Lets the spatial index of db take every entity appended or changed so far (changes wait for
// the next query), as a drawing opened for work has it: a benchmark calls it before its clock
// starts, so that its figures do not time the index taking a floor just laid.
void indexAll(AcDbDatabase& db);

// Gives the layer of db that name names the colour; nothing when db has no such layer.
void colourLayer(AcDbDatabase& db, const wchar_t* name, int colour);

}  // namespace testkit
