// The base of the kernel's generic commands (pick components, adjust elevations, follow
// slabs). The kernel gives a command its entity with InitCommand, asks which other entities it
// may take and whether they are the same kind or component, and carries it out with DoOP.
// Virtual slots after CObject's, in the kernel's order: CanUndo, InitCommand, UnInitCommand,
// CheckIsInclude, IsValidGJ, IsSameGJ, IsSameCom, HighLight, UnHighLight, Clone, ExecuteOP,
// DoOP, DoFirstOP. Neutral answers are 0 and no change unless a comment says otherwise.
#pragma once
#include "KxLogicKernel/GenCommandContext.h"
#include "arx/db/ObjectId.h"
#include "mfc/CObject.h"

class CGenCommand : public CObject {
  DECLARE_DYNAMIC(CGenCommand)
 public:
  CGenCommand() = default;
  ~CGenCommand() override = default;

  virtual int CanUndo(AcDbObjectId id);
  // Sets the command entity.
  virtual void InitCommand(AcDbObjectId id);
  // Clears the command entity.
  virtual void UnInitCommand();
  virtual int CheckIsInclude(AcDbObjectId id);
  virtual int IsValidGJ(AcDbObjectId id);
  virtual int IsSameGJ(AcDbObjectId id);
  virtual int IsSameCom(AcDbObjectId id);
  virtual int HighLight();
  virtual int UnHighLight();
  // A copy of the command, or null when it cannot be copied (the base).
  virtual CGenCommand* Clone();
  virtual int ExecuteOP();
  // The kernel's step on the command entity: ExecuteOP's answer when the entity is set and
  // IsValidGJ takes it, else 0.
  virtual int DoOP();
  // The kernel's preparation before the first entity: 1, nothing to prepare.
  virtual int DoFirstOP();

  AcDbObjectId GetCommandEnt() const { return m_idCommand; }
  CGenCommandContext& GetContext() { return m_context; }
  const CGenCommandContext& GetContext() const { return m_context; }

 protected:
  AcDbObjectId m_idCommand;
  CGenCommandContext m_context;
};
