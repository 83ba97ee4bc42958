// The beam-group part of the interface for sibling modules: the group a beam belongs to, with
// its members. A process-wide object, made on first use and released at unload.
//
// Group membership is read from the entity's persistent reactors, in their order. A beam group
// is a group whose name holds "WUBO_LIANG_" anywhere. A reactor that cannot be opened, or that
// is no group, is passed over: a reactor of another kind ahead of the beam group does not hide
// the beam group.
#pragma once
#include "arx/AcArray.h"
#include "arx/db/ObjectId.h"

class AcDbObject;

class CLiangGroup {
 public:
  CLiangGroup() = default;
  CLiangGroup(const CLiangGroup&) {}
  CLiangGroup& operator=(const CLiangGroup&) { return *this; }
  virtual ~CLiangGroup() = default;

  static CLiangGroup* Instance();
  static void Release();
  static bool Exists();

  // Appends the entity's beam groups, or, when it is in none, all its groups (GroupFun's list).
  // 1 when groups is then not empty; 0 when the entity cannot be opened or has no reactors.
  int GetGroup(AcDbObjectId id, AcDbObjectIdArray& groups);
  // The entity's first beam group, else its first group; 1 when a group was given.
  int GetGroup(AcDbObjectId id, AcDbObjectId& group);
  // The group of the form above with its members appended; 0, nothing appended, without one.
  int GetGroup(AcDbObjectId id, AcDbObjectId& group, AcDbObjectIdArray& members);
  // The beam group of an object the caller holds open; 1 when found. Without one the answer is
  // 0 and group holds the last group met (untouched when there was none).
  int GetGroup(const AcDbObject* object, AcDbObjectId& group);

  static CLiangGroup* m_pInstance;
};
