#pragma once
// The undo system as the park and build mode reach it: build actions are
// recorded as undo steps (placed and removed objects, cell heights and
// surfaces), which the player reverts and reapplies.

#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"
#include "park/world/UndoRecord.h"

#include <cstdint>
#include <map>
#include <set>

class UndoSystemLink
{
public:
    virtual ~UndoSystemLink() = default;

    // Opens a new undo step; false while one is open.
    virtual bool BeginRecord() = 0;
    // A placed object; with withChildren its inventory items, or else its child,
    // limb and layer objects, recursively, each after its parent. Only the
    // object itself carries the charge: nothing was booked for its children.
    virtual bool AddObject(const GameObjectPtr& object, bool charged, bool withChildren) = 0;
    // Records a copy of the object about to be removed in the open undo step;
    // charged books its value again when the step is undone or redone. False
    // when nothing was recorded.
    virtual bool AddRemovedObject(const GameObject& object, bool charged) = 0;
    // The heights of the cells before their first change in the open step.
    virtual bool AddHeights(const std::set<int32_t>& cells) = 0;
    virtual bool AddSurfaces(const std::map<int32_t, UndoRecord::SurfaceEntry>& entries) = 0;
    // Pushes the open step onto the undo stack; false, with the step still open,
    // when it holds nothing.
    virtual bool Commit() = 0;
    // While suspended nothing is recorded: the creation rules may remove a copy
    // they refuse, which must not become a step of its own.
    virtual void SuspendRecording(bool suspended) = 0;
    virtual bool Undo() = 0;
    virtual bool Redo() = 0;
    // Empties both stacks (a new terrain); the open record stays.
    virtual void Clear() = 0;
};
