// Helper functions of span entities and beam annotations shared by the component modules.
#pragma once
#include "arx/db/ObjectId.h"
#include "mfc/CString.h"

class NDataModelDataSet;

class LiangZZFun {
 public:
  // The annotation text of a component: its name, a space, then width "*" height of its section
  // (Vector_ParmType "Width" and "Length" as stored), e.g. "KL1 300*600"; the name alone when
  // the section is not given, "" for a component the project does not know. The two further
  // arguments (the callers pass 1 and -1) choose forms of the text this stand-in does not make.
  static CString GetJZBZInfo(int comId, int form, int floor);

  // Brings the span entity in line with its annotation: every span without a section text takes
  // its component's (width "*" height as the annotation shows it). 0 when zz does not open for
  // write as a span entity.
  static int UpdateDbFromJZBZ(AcDbObjectId zz);
  // Writes the rows of the set to the spans of zz, row i to span i: each span's texts become its
  // row's fields (the cantilever-side field aside), and the cantilever kind becomes the first
  // row's start bit and the last row's end bit. 0, nothing written, when zz does not open for
  // write as a span entity or the row count is not its span count.
  static int FillDataSet2Obj(AcDbObjectId zz, const NDataModelDataSet* set);
};
