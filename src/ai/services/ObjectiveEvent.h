#pragma once
// An event handed to the quest system's objectives, identified by its type code.

#include "core/Strings.h"

#include <cstdint>

struct ObjectiveEvent
{
    // A day passed (no content); park objects report it on activation.
    static constexpr int32_t kDayChange = 425;
    // An object went away: its record, folder and OBJECTMARKER.
    static constexpr int32_t kObjectDestroyed = 418;
    // The player's location changed: the new and the previous location.
    static constexpr int32_t kActorChangeLocation = 403;
    // Items of a record and folder came into or left the user's inventory.
    static constexpr int32_t kItemsInInventory = 303;
    // An actor started an action (code: the animation) at an object: the
    // object's record, folder and OBJECTMARKER.
    static constexpr int32_t kObjectStartAction = 405;
    // An actor mounted an object: the object's record, folder and OBJECTMARKER.
    static constexpr int32_t kActorMount = 401;

    int32_t typeCode = 0;
    WString recordName;
    WString folderName;
    WString marker;
    String targetLocation;
    String sourceLocation;
    // ItemsInInventory: +1 for an addition, -1 for a removal.
    int32_t amount = 0;
    // ObjectStartAction: the animation code of the action.
    int32_t code = 0;
};
