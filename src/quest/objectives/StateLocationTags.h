#pragma once
// The tags of the objectives that wait for an application state and
// location: "state" (required), "location" and "updateticks" (optional).

#include "core/Strings.h"
#include "quest/QuestParameter.h"

#include <cstdint>

struct StateLocationTags
{
    String state;
    WString location;
    uint16_t updateTicks = 1;

    // "state" always, "location" when set and "updateticks" when not 1.
    QuestParameters Parameters();
};
