// Groups: named sets of entities kept in the group dictionary ("ACAD_GROUP" of the named-object
// dictionary). The group is a persistent reactor of each member. Members keep their order.
//
// An erased member stays in the group's list (so unerase brings it back into the group), but
// has, numEntities and allEntityIds leave it out. Erasing the group takes it off its members'
// reactors; unerasing puts it back. The name is the group's key in its dictionary.
#pragma once
#include <string>
#include <vector>

#include "arx/db/Object.h"

class AcDbEntity;

class AcDbGroup : public AcDbObject {
  ACRX_DECLARE_MEMBERS(AcDbGroup)
 public:
  explicit AcDbGroup(const ACHAR* description = nullptr, bool selectable = true);

  // The key in the owning dictionary; empty while the group is in none.
  const ACHAR* name() const { return name_.c_str(); }
  Acad::ErrorStatus getName(const ACHAR*& name) const;
  // Renames the entry of the owning dictionary (eNotInDatabase when in none; eDuplicateKey).
  Acad::ErrorStatus setName(const ACHAR* name);
  const ACHAR* description() const { return description_.c_str(); }
  Acad::ErrorStatus setDescription(const ACHAR* description);
  bool isSelectable() const { return selectable_; }
  Acad::ErrorStatus setSelectable(bool selectable);

  // The group must be open for write and resident (eNotOpenForWrite, eNotInDatabase); the
  // entity an object of the same database (eWrongDatabase), not erased (eWasErased), and an
  // entity (eNotThatKindOfClass); a member already is eAlreadyInGroup.
  Acad::ErrorStatus append(AcDbObjectId id);
  Acad::ErrorStatus append(const AcDbObjectIdArray& ids);
  // eNotInGroup when the id is not in the list (erased members count as in it).
  Acad::ErrorStatus remove(AcDbObjectId id);
  Acad::ErrorStatus remove(const AcDbObjectIdArray& ids);
  Acad::ErrorStatus clear();
  bool has(AcDbObjectId id) const;
  bool has(const AcDbEntity* entity) const;
  Adesk::UInt32 numEntities() const;
  // The members that are not erased, in order; answers their count.
  Adesk::UInt32 allEntityIds(AcDbObjectIdArray& ids) const;
  // The whole list, erased members included.
  const std::vector<AcDbObjectId>& memberIds() const { return members_; }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  // Description and selectability; members are references and are not copied by clone().
  void copyFieldsFrom(const AcDbObject& other) override;

 protected:
  Acad::ErrorStatus subErase(bool erasing) override;

 private:
  friend struct AcDbDatabaseAccess;
  std::wstring name_;
  std::wstring description_;
  bool selectable_ = true;
  std::vector<AcDbObjectId> members_;
};
