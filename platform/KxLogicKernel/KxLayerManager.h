// A scope object over layer visibility: the layers it hides stay off until it is destroyed,
// when each is turned on again (a layer that was already off is left alone, both ways).
#pragma once
#include <string>
#include <vector>

class AcDbDatabase;

class CKxLayerManager {
 public:
  // Works on db, or on the working database when db is null.
  explicit CKxLayerManager(AcDbDatabase* db = nullptr);
  ~CKxLayerManager();
  CKxLayerManager(const CKxLayerManager&) = delete;
  CKxLayerManager& operator=(const CKxLayerManager&) = delete;

  // Turns that one layer off, the others keep their state. 1 when the layer exists (hidden now
  // or already), 0 when the drawing has no such layer.
  int HideLayerOnly(const wchar_t* layer);

 private:
  AcDbDatabase* db_;
  std::vector<std::wstring> hidden_;
};
