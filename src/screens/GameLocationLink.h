#pragma once
// The running game's switch of location states as the front-end screens drive
// it: the main menu's quick save, the avatar screens and the map selection.
// The composition root installs the game's own; tests install a fake.

#include "core/Strings.h"

#include <string_view>

class GameLocationLink
{
public:
    virtual ~GameLocationLink() = default;

    // Switches to the state showing the location (empty: the state's own); a
    // change of location forces the change even into the current state.
    virtual void SetLocationState(std::string_view state, const WString& location) = 0;
};
