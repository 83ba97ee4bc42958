// Beam creation from drawn geometry: every beam the module builds from points goes through
// CreateLiangEnt or one of its front ends; picked curves are first turned into plain lines and
// arcs on the temporary layer (ConvertTempLayerEnt) and then into beams (LinesToLiang).
//
// Results are 1 for success and 0 for failure; on failure an out id is not valid. A beam's centre
// line runs from begin to end with the bulge (tan of a quarter of the included angle, positive
// counter-clockwise seen from +Z). Begin and end must lie at least kMinLiangLength apart (exactly
// that length is accepted), measured straight whatever the bulge.
#pragma once
#include <functional>

#include "KxLogicKernel/YvPubCls.h"
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"
#include "arx/ge/Point3d.h"

class AcDbArc;
class AcDbLine;
class AcDbPolyline;
class CKxAcLiang;

// The shortest distance between begin and end point of a new beam, in drawing units.
constexpr double kMinLiangLength = 1.0;
// The layer of temporary curves made from picked entities.
inline const wchar_t* const kTempLayerName = L"tempLayerName";

// The entity class of a component type, constructed from the centre line: CKxAcLiang for 101,
// 102, 104, 107, 108 and 113, the ring beam for 105, the lintel for 106, the coupling beam for
// 111, the concealed beam for 112; null for every other type (103, 109, 110 are not beams).
CKxAcLiang* NewLiangOfComType(int comType, const AcGePoint3d& begin, const AcGePoint3d& end, double bulge);

// A beam of the component in the working drawing, on the component's layer with its colour.
// Refused before anything is built: a component without a layer parameter, ends less than
// kMinLiangLength apart (or not finite), a type without a beam class. A component the entity
// refuses, or an append that fails, deletes the entity.
int CreateLiangEnt(int comId, const AcGePoint3d& begin, const AcGePoint3d& end, double bulge, AcDbObjectId& id);
// As CreateLiangEnt for a beam that stands for another, with prepare run on the new beam before
// it goes into the drawing (its component and layer set): prepare gives it its section in place
// of the component's, and what else it takes over (flags, a layer, a record of elevations), all
// there for the update from the project database that follows, which sizes, names and places the
// beam as for any new one (a beam that rests on a wall finds it in the update's attach step).
// prepare keeps the component and the centre line.
int CreateLiangEnt(int comId, const AcGePoint3d& begin, const AcGePoint3d& end, double bulge,
                   const std::function<void(CKxAcLiang&)>& prepare, AcDbObjectId& id);
int CreateLineLiang(int comId, const AcGePoint3d& begin, const AcGePoint3d& end, AcDbObjectId& id);
// Always the arc that runs counter-clockwise from begin to end about the centre (seen from +Z):
// the centre only fixes the sense; the two points and the resulting bulge fix the arc. A centre
// on begin or end (in plan) gives no sense and is refused.
int CreateArcLiang(int comId, const AcGePoint3d& begin, const AcGePoint3d& end, const AcGePoint3d& centre,
                   AcDbObjectId& id);

// As CreateLiangEnt, then the opening's handle goes into the new beam's extension data (a null
// opening stores the null handle) and a new lintel is linked to the opening. When a non-null
// opening was given and that cannot be stored, or a new lintel does not end up linked to it, the
// new beam is erased and the answer is 0: a lintel that lost its opening would otherwise pass
// for one that has it.
int CreateLiangEntOnOpening(AcDbObjectId opening, int comId, const AcGePoint3d& begin, const AcGePoint3d& end,
                            double bulge, AcDbObjectId& id);
int CreateLineLiangOnOpening(AcDbObjectId opening, int comId, const AcGePoint3d& begin, const AcGePoint3d& end,
                             AcDbObjectId& id);
int CreateArcLiangOnOpening(AcDbObjectId opening, int comId, const AcGePoint3d& begin, const AcGePoint3d& end,
                            const AcGePoint3d& centre, AcDbObjectId& id);

// From an open curve. An arc seen from below (normal (0,0,-1)) gives a beam from its end point to
// its start point, so that the beam runs counter-clockwise seen from above.
int LineToLiang(int comId, const AcDbLine* line, AcDbObjectId& id);
int ArcToLiang(int comId, const AcDbArc* arc, AcDbObjectId& id);
// One beam from the first segment of the open polyline (further segments are ignored); a
// negative bulge gives the beam from vertex 1 to vertex 0. 0 for fewer than 2 vertices.
int PolylineToLiangOnOpening(AcDbObjectId opening, int comId, const AcDbPolyline* pl, AcDbObjectId& id);

// Beams of the current component from lines and arcs, in order; other entities and ids that
// cannot be opened are passed over, and a curve whose beam was refused adds nothing to out. 0
// only when no component is current; 1 otherwise, also when nothing became a beam.
int LinesToLiang(const AcArray<AcDbObjectId>& ids, AcArray<AcDbObjectId>& out);

// Plain lines and arcs on kTempLayerName from a picked polyline (one piece per segment), line
// or arc (a copy), circle (two half circles, 0 to pi and pi to 2 pi) or ellipse (the configured
// number of pieces), appended to out; the source stays. 1 for a polyline, line, arc or circle
// whatever came of its pieces; for an ellipse 1 when pieces were made; 0 for anything else.
int ConvertTempLayerEnt(AcDbObjectId id, AcArray<AcDbObjectId>& out);

// Pieces of an ellipse when the configuration holds no usable number.
constexpr int kDefaultEllipsePieces = 10;
// The most pieces an ellipse is divided into, whatever the configuration says.
constexpr int kMaxEllipsePieces = 1000;
// The configured number of ellipse pieces: kDefaultEllipsePieces when not set or below 1 (an
// ellipse in no pieces, or in a negative number, cannot become beams), kMaxEllipsePieces at most.
int GetEllipsePieceCount();

// The layer name and colour of the component's type from the project's layer table, or of the
// current component; the table's answer. An unknown type gives 0 with an empty layer name and
// the colour as the record had it. The linetype is not touched.
int GetComLayerInfo(int comId, YvPubCls::GjLayerParam_T& out);
int GetCurComLayerInfo(YvPubCls::GjLayerParam_T& out);
