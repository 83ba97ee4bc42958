// Input of lines from the axis grid of the drawing (the CKxAxisLine entities of model space) for
// the drawing commands: the answer is temporary AcDbLine entities in model space of the working
// database (layer "0"), which belong to the caller from then on.
//
// The grid is read as a plane graph: its nodes are the crossings of the axis lines (touching
// counts as crossing, crossings within 0.001 are one node), its edges the pieces of each axis
// between neighbouring crossings. Parallel axes never meet, also when they overlap. The pieces
// of an axis beyond its outermost crossings (the overhangs) belong to no bay.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"

class CAxisExport {
 public:
  // Kept while the fold-point jig runs; the headless grid has no display state to change, so
  // it changes nothing.
  class CKxAmHide {
   public:
    CKxAmHide() = default;
    ~CKxAmHide() = default;
    CKxAmHide(const CKxAmHide&) = delete;
    CKxAmHide& operator=(const CKxAmHide&) = delete;
  };

  CAxisExport() = default;

  // Each step replaces lines only when it answers RTNORM (5100) and makes its lines only then.
  // Codes: RTNONE (5000) on Enter with nothing chosen, RTCAN (-5002) on Esc, RTERROR (-5001)
  // when the drawing has no axis lines (after the message "\nThe drawing has no axis grid.").

  // The sides of the bay around the point entered: one line per edge of the smallest closed
  // face of the grid that holds the point, counter-clockwise. A point in no bay (outside the
  // grid, or on an overhang) is refused with a message and asked again.
  int GetLine_Around(AcArray<AcDbObjectId>& lines, const wchar_t* prompt);
  // Lines along the axes picked or windowed (crossing also takes those meeting the box), one per
  // piece between neighbouring crossings, axis by axis in the order chosen; an axis with fewer
  // than two crossings gives one line over its whole length. single != 0 ends at the first
  // choice that finds an axis; 0 collects until Enter.
  int GetLine_Axis(AcArray<AcDbObjectId>& lines, const wchar_t* prompt, int single);
  // The pieces picked: each pick takes the nearest axis and gives its piece between the
  // crossings on either side of the pick (an overhang piece runs to the axis end). A piece
  // picked twice is given once. single as above. Windows are refused.
  int GetLine_Select(AcArray<AcDbObjectId>& lines, const wchar_t* prompt, int single);
};
