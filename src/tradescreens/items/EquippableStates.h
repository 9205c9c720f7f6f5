#pragma once
// The location states in which the player may equip items, per screen mode,
// from a screen's style: "equippablestates_<key>" lists the states of one
// mode. A mode without such a list allows every state.

#include "core/Strings.h"
#include "tradescreens/items/ItemScreenModes.h"

#include <array>
#include <cstdint>
#include <optional>

class DataRef;

class EquippableStates
{
public:
    // Reads the list of every mode; keyOf names the mode in its variable.
    void Read(DataRef& record, String (*keyOf)(int32_t mode));
    // Whether the park's current location state allows equipping in that mode.
    bool AllowNow(int32_t mode) const;

private:
    std::array<std::optional<StringList>, kItemScreenModeCount> m_lists;
};
