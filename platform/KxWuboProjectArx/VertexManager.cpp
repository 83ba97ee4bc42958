// Point markers for the life of a scope.
#include "KxWuboProjectArx/VertexManager.h"

#include "script/Text.h"
#include "script/Transcript.h"

namespace {
void record(const char* what, const AcGePoint3d& p) {
  script::Transcript::instance().record("marker", script::fromUtf8(std::string(what) + " " + script::formatNumber(p.x) + "," + script::formatNumber(p.y)));
}
}  // namespace

CVertexManager::~CVertexManager() {
  for (int i = 0; i < Count(); ++i) HideVertex(i);
}

int CVertexManager::AddVertex(const AcGePoint3d& pt, double size) {
  markers_.push_back({pt, size, true});
  record("shown", pt);
  return Count() - 1;
}

void CVertexManager::HideVertex(int index) {
  if (index < 0 || index >= Count() || !markers_[static_cast<size_t>(index)].shown) return;
  markers_[static_cast<size_t>(index)].shown = false;
  record("hidden", markers_[static_cast<size_t>(index)].pt);
}
