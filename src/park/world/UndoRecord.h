#pragma once
// One build action as the undo system keeps it: the objects it placed or
// removed, and the cell heights and surfaces from before its first change.

#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <map>
#include <vector>

struct UndoRecord
{
    enum State : uint8_t
    {
        // An object the action placed: undo removes it.
        kPlaced = 0,
        // A full copy of an object the action removed: undo restores it.
        kRemoved = 1,
    };

    struct ObjectEntry
    {
        GameObjectPtr object;
        State state = kPlaced;
        // Whether the object's price or sale value is booked when the entry is applied.
        bool charged = false;
    };

    struct SurfaceEntry
    {
        int32_t surfaceIndex = 0;
        float surfaceValue = 0.0f;
        // Money of the change on the account "ground".
        int32_t amount = 0;
        bool charged = false;
    };

    std::vector<ObjectEntry> objects;
    std::map<int32_t, float> heights;
    std::map<int32_t, SurfaceEntry> surfaces;

    bool IsEmpty() const { return objects.empty() && heights.empty() && surfaces.empty(); }
};
