/*
 * Reads both colours through one helper that tells a missing key, which succeeds and leaves the
 * colour alone, from a key of another type, which fails.
 */
#include "graphics/focus/FocusColours.h"

#include "objects/GameObject.h"
#include "objects/variables/HashKeyCache.h"

namespace {
// False when the key is there in another type; found tells whether it was read.
bool ReadFocusColour(const GameObject& record, std::string_view name, NiColor& colour, bool& found)
{
    const HashKey key = HashKeyCache::LookupOrAdd(name);
    const NiPoint3* value = record.FindVariableQuiet<NiPoint3>(key);
    found = value != nullptr;
    if (!value)
    {
        return !record.HasVariableKey(key);
    }
    colour = NiColor(value->x, value->y, value->z);
    return true;
}
} // namespace

bool ReadFocusColours(const GameObject& record, FocusColours& colours)
{
    bool found = false;
    if (!ReadFocusColour(record, "selectioncolor", colours.selection, found))
    {
        return false;
    }
    // This has to come before the highlight key is read, so that key can still override it; with
    // neither key both colours keep the caller's values.
    if (found)
    {
        colours.highlight = colours.selection;
    }
    return ReadFocusColour(record, "highlightcolor", colours.highlight, found);
}
