// Point markers shown to the user while a step asks about a point: each marker is shown when it
// is added, a marker can be hidden by its index, and all still shown are hidden when the manager
// is destroyed. The transcript records "marker" entries: "shown x,y" and "hidden x,y".
#pragma once
#include <vector>

#include "arx/ge/Point3d.h"

class CVertexManager {
 public:
  CVertexManager() = default;
  ~CVertexManager();
  CVertexManager(const CVertexManager&) = delete;
  CVertexManager& operator=(const CVertexManager&) = delete;

  // A marker of the size (drawing units) at the point; answers its index.
  int AddVertex(const AcGePoint3d& pt, double size);
  // Hides the marker of the index; nothing for an index out of range or one already hidden.
  void HideVertex(int index);
  int Count() const { return static_cast<int>(markers_.size()); }

 private:
  struct Marker {
    AcGePoint3d pt;
    double size;
    bool shown;
  };
  std::vector<Marker> markers_;
};
