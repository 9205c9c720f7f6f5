#pragma once
// An event handed to the quest system's objectives, identified by its type
// code. The quest system turns it into an event objective of the class that
// listens under that code; each poster fills the fields its class reads.

#include "core/Strings.h"

#include <cstdint>

struct ObjectiveEvent
{
    // A day passed; park objects report it on activation with dayChanged clear.
    static constexpr int32_t kDayChange = 425;
    // A month passed (dayChanged clear).
    static constexpr int32_t kMonthChange = 426;
    // A need of an object reached 1 (actionCode: the need): the object's
    // record, folder and OBJECTMARKER.
    static constexpr int32_t kObjectSatisfyNeed = 415;
    // An object went away: its record, folder and OBJECTMARKER.
    static constexpr int32_t kObjectDestroyed = 418;
    // The player's location changed: the new and the previous location.
    static constexpr int32_t kActorChangeLocation = 403;
    // An item was hung on or taken off a target: its record and folder.
    static constexpr int32_t kItemEquipped = 301;
    static constexpr int32_t kItemUnEquipped = 302;
    // Items of a record and folder came into or left the user's inventory.
    static constexpr int32_t kItemsInInventory = 303;
    // The shop sold an item: its record and folder.
    static constexpr int32_t kItemPurchased = 304;
    // An object started an action (actionCode: the animation): the object's
    // record, folder and OBJECTMARKER.
    static constexpr int32_t kObjectStartAction = 416;
    // An actor mounted an object: the object's record, folder and OBJECTMARKER.
    static constexpr int32_t kActorMount = 401;

    int32_t typeCode = 0;
    WString recordName;
    WString folderName;
    WString marker;
    // ItemsInInventory: +1 for an addition, -1 for a removal.
    int32_t amount = 0;
    // The object the event is about (an action's target), 0 when none.
    uint32_t objectId = 0;
    // An action code (the avatar's action, a need).
    int32_t actionCode = 0;
    // A change of location: where from and where to.
    String sourceLocation;
    String targetLocation;
    bool dayChanged = false;
};
