#pragma once
// What park objects need of the undo system: an undo step for a removal.

#include "objects/GameObject.h"

class UndoSystem
{
public:
    virtual ~UndoSystem() = default;

    // Records an undo step holding a copy of the object about to be removed.
    virtual void RecordRemoval(const GameObject& object, bool sold) = 0;
    // Empties both lists and frees the pending record (a new terrain).
    virtual void Clear() = 0;
};
