// The kernel's cache guard: a scope object under which the kernel may keep what it looks up
// about the drawing. This platform keeps no such cache, so the guard only marks the scope.
#pragma once

class CKckjCacheCtrl {
 public:
  CKckjCacheCtrl() {}
  ~CKckjCacheCtrl() {}
  CKckjCacheCtrl(const CKckjCacheCtrl&) = delete;
  CKckjCacheCtrl& operator=(const CKckjCacheCtrl&) = delete;
};
