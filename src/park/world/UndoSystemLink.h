#pragma once
// What park objects need of the undo system: an undo step for a removal.

#include "objects/GameObject.h"

class UndoSystemLink
{
public:
    virtual ~UndoSystemLink() = default;

    // Records a copy of the object about to be removed in the open undo step;
    // charged books its value again when the step is undone or redone. False
    // when nothing was recorded.
    virtual bool AddRemovedObject(const GameObject& object, bool charged) = 0;
    // Empties both stacks (a new terrain); the open record stays.
    virtual void Clear() = 0;
};
