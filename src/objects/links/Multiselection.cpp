/*
 * Keeps one set of object ids and mirrors membership in a text variable on each object, so the set
 * and the tags have to change together. Adding and removing look the object up first and leave the
 * set as it is when the lookup fails, while clearing empties the set whatever the lookups give.
 * The forget step is handed the object itself and needs no lookup.
 */
#include "objects/links/Multiselection.h"

#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

namespace {
std::set<uint32_t>& Selection()
{
    // Built on the first call, so its use does not depend on the order in which other static
    // objects are set up.
    static std::set<uint32_t> selection;
    return selection;
}

// Writes the tag through the found-flag accessor: an object without the
// variable gets its report and no tag.
void SetTag(GameObject& object, const WString& tag)
{
    bool found = false;
    WString& value = object.FindVariable<WString>(INDICATIONLAYERGEOMVISUALISATION, found);
    if (found)
    {
        value = tag;
    }
}
} // namespace

bool MultiselectionAdd(uint32_t id)
{
    if (Selection().contains(id))
    {
        return false;
    }
    GameObjectPtr object;
    if (!GAMEOBJECTMANAGER().GetObject(id, object))
    {
        return false;
    }
    SetTag(*object, kMultiselectionTag);
    Selection().insert(id);
    return true;
}

void MultiselectionRemove(uint32_t id)
{
    if (!Selection().contains(id))
    {
        return;
    }
    GameObjectPtr object;
    if (!GAMEOBJECTMANAGER().GetObject(id, object))
    {
        // The id stays in the set here; MultiselectionClear drops it without needing the object.
        return;
    }
    SetTag(*object, WString());
    Selection().erase(id);
}

void MultiselectionClear()
{
    const GameObjectManager& manager = GAMEOBJECTMANAGER();
    for (const uint32_t id : Selection())
    {
        GameObjectPtr object;
        if (manager.GetObject(id, object))
        {
            SetTag(*object, WString());
        }
    }
    Selection().clear();
}

bool IsMultiselected(uint32_t id)
{
    return Selection().contains(id);
}

const std::set<uint32_t>& GetMultiselection()
{
    return Selection();
}

void MultiselectionForgetObject(GameObject& object)
{
    // erase gives the number of ids taken out, 0 or 1 for a set, so the tag of an unselected
    // object is not touched.
    if (Selection().erase(object.id) > 0)
    {
        SetTag(object, WString());
    }
}
