/*
 * Reads one optional list of state names per screen mode and tests the park's current state
 * against it.
 */
#include "tradescreens/items/EquippableStates.h"

#include "objects/DataRef.h"
#include "park/ParkServices.h"
#include "park/online/LocationStatesLink.h"

#include <algorithm>

void EquippableStates::Read(DataRef& record, String (*keyOf)(int32_t mode))
{
    for (int32_t mode = 0; mode < kItemScreenModeCount; ++mode)
    {
        const String name = "equippablestates_" + keyOf(mode);
        std::optional<StringList>& list = m_lists[static_cast<size_t>(mode)];
        // Cleared first, so that reading another style leaves no list from the previous one.
        list.reset();
        if (record.HasVariable<StringList>(name))
        {
            bool found = false;
            list = record.Get<StringList>(name, found, StringList());
        }
    }
}

bool EquippableStates::AllowNow(int32_t mode) const
{
    const std::optional<StringList>& list = m_lists[static_cast<size_t>(mode)];
    // A missing list allows everything, but a list that is present and empty allows nothing,
    // because the search below finds no match.
    if (!list)
    {
        return true;
    }
    const LocationStatesLink* states = PARKSERVICES().locationStates;
    const String state = states ? states->GetCurrentStateName() : String();
    return std::find(list->begin(), list->end(), state) != list->end();
}
