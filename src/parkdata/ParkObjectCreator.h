#pragma once
// Creation of park objects from their data records: the object manager makes
// the object with the schema's variables and the record's parameters, then the
// creation rules run in a fixed order (random variants, defaults by kind,
// provided items and upgrades, placement and direction, the single-avatar
// rule, object sets, initial colours, the online announcement, activation, the
// default child, default attachments and the default inventory).

#include "engine/main/math/NiPoint3.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>

class ParkObjectCreator
{
public:
    // Makes a park object from its data record and applies the creation rules;
    // null when the object was refused. id and childId 0 ask for the next ids.
    GameObjectPtr CreateObject(const WString& record, const WString& folder,
                               const NiPoint3& position, float rotation, bool activate,
                               int64_t lifeCount, uint32_t id, uint32_t childId);
    void CreateDefaultAttachments(GameObjectPtr object, bool activate);
    void CreateDefaultInventory(GameObjectPtr object);
    // Creates a registered item, puts it into the owner's inventory and equips
    // it; the item's id, 0 when none was created.
    uint32_t CreateInventoryItem(GameObjectPtr owner, const String& itemPath, bool remember,
                                 bool activate);

private:
    // How many creations are under way, one inside the other: default children,
    // attachments and items are created from inside a creation.
    int depth = 0;
};
