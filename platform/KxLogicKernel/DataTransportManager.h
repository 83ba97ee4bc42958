// The data-transport manager: owns the selections and property transports that modules
// register, and answers the kernel's collections for the quantity calculation.
//
// Choices: registering the same object twice keeps one entry; null is refused (0).
// SelectByComType scans model space of the working database (erased entities left out) for
// component entities whose component has the type, in drawing order, so it also finds the
// entities of modules without a selection. ReleaseModule deletes the selections and transports
// whose class a module defines; the module shell calls it at unload.
#pragma once
#include <memory>
#include <vector>

#include "KxLogicKernel/Select.h"
#include "KxLogicKernel/TransportProp.h"
#include "mfc/WinDef.h"

class CDataTransportManager {
 public:
  static CDataTransportManager* Instance();
  ~CDataTransportManager();

  // module: the application module that registers (0 for the beam module). Takes ownership.
  int RegisterCommand(CSelect* select, int module);
  int RegisterTreeProps(CTransportProp* prop, int module);

  int SelectByComType(int comType, AcArray<AcDbObjectId>& out) const;
  // What every selection collects, in registration order (parallel arrays, appended; each
  // selection's ids in step with their component ids, -1 where it gave none).
  int CollectAll(AcArray<AcDbObjectId>& ids, AcArray<int>& comIds) const;
  // The first transport that serves the type, or null.
  CTransportProp* GetTreeProp(int comType) const;

  int SelectCount() const { return static_cast<int>(selects_.size()); }
  int TreePropCount() const { return static_cast<int>(props_.size()); }
  // The i-th registration (null outside the range) and its module number.
  CSelect* GetSelectAt(int i, int* module = nullptr) const;
  CTransportProp* GetTreePropAt(int i, int* module = nullptr) const;

  int ReleaseModule(HINSTANCE instance);
  void RemoveAll();

 private:
  CDataTransportManager() = default;
  template <class T>
  struct Entry {
    std::unique_ptr<T> obj;
    int module;
  };
  std::vector<Entry<CSelect>> selects_;
  std::vector<Entry<CTransportProp>> props_;
};
