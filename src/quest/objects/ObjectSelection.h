#pragma once
// The object lookups the objectives share: the objects of a flag index in
// ascending id order (so that every run walks them alike), the objects a
// marker or a record name selects, and the tests every selection makes.

#include "core/Strings.h"
#include "objects/GameObjectPtr.h"
#include "objects/variables/HashKey.h"
#include "objects/variables/VariableTypes.h"

#include <cstdint>
#include <vector>

class ObjectSelection
{
public:
    // The objects whose bool variable of the flag is true, by ascending id.
    static std::vector<GameObjectPtr> FlaggedObjects(HashKey flag);
    // With a marker, the objects of the folder (all objects for an empty
    // folder) carrying it; else, with a name, the objects of the folder with
    // that record name (none for an empty folder); else none.
    static STDvector<uint32_t> SelectIds(const WString& marker, const WString& name,
                                         const WString& folder);
    // The objects of the folder (all objects for an empty folder) carrying the marker that
    // still exist, in the manager's order.
    static std::vector<GameObjectPtr> MarkedObjects(const WString& folder, const WString& marker);
    // The first object SelectIds gives; null when none.
    static GameObjectPtr FindFirst(const WString& marker, const WString& name,
                                   const WString& folder);
    // The objects of the folder whose narrow KIND equals the kind, by ascending id.
    static STDvector<uint32_t> SelectIdsOfKind(const WString& folder, const String& kind);
    // ACTIVE is present and true.
    static bool IsActive(const GameObject& object);
    // The object's narrow KIND equals the kind.
    static bool HasKind(const GameObject& object, const String& kind);
    // The object's wide OBJECTNAME, or empty.
    static WString DisplayName(const GameObject& object);
    // The first object of the folder carrying the marker, else (without a
    // marker) the first with the record name; null without a folder or when
    // none is found.
    static GameObjectPtr FindInteractor(const WString& folder, const WString& marker,
                                        const WString& name);
};
