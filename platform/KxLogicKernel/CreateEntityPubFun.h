// The kernel's component-geometry services: the section outline of a component placed on a
// path, as the beam module reads it for the left width of a beam whose section is off-centre.
#pragma once
#include "arx/AcArray.h"
#include "arx/ge/Point3d.h"
#include "arx/ge/Vector3d.h"

class CParms;

// One closed section outline: its vertices and the bulge of each edge (edge i runs from vertex
// i to vertex i + 1, the last one back to vertex 0).
struct CSectioninfo {
  AcArray<AcGePoint3d> vertices;
  AcArray<double> bulges;
};

class CreateEntityPubFun {
 public:
  // Appends the component's section outline placed at origin on a path running along pathDir
  // with up as the section's up direction: a section point (x, y) lands at
  // origin + x * right + y * up', right = unit(pathDir x up), up' = unit(right x pathDir).
  // Section coordinates: x to the right of the path seen looking along it, y up, the origin on
  // the beam's line at the section's top.
  // The section is taken from the component's Vector_ParmType attribute "SectionOutline", the
  // text "x,y;x,y;..." of at least three vertices with straight edges; else, for a component with
  // Width and Length, the rectangle of x in [-Width/2, Width/2] and y in [-Length, 0].
  // 1 with one record appended; 0, out untouched, when the component has neither, the outline
  // text is not such a list of finite numbers, or pathDir and up are zero or parallel.
  static int GetSectionPolyLine(int comId, AcGePoint3d origin, AcGeVector3d pathDir, AcGeVector3d up,
                                AcArray<CSectioninfo>& out);
  // The graph parameters of the component's section form (the haunch sizes "tzcyk1" ...
  // "lzcyk5" among them): every attribute of its Vector_ParmType group, added to out under its
  // name. 1, or 0 with out untouched when the project has no such component.
  static int GetGraphInfo(int comId, CParms& out);
};
