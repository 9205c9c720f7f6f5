#pragma once
// Where the game stands now: the name of the application's current state and,
// when that state is a location state, the location it shows.

#include "core/Strings.h"

struct CurrentPlace
{
    String state;
    WString location;
    bool inLocationState = false;

    static CurrentPlace Get();
    // Whether the current state holds a game world.
    static bool IsWorldState(const String& state);
};
