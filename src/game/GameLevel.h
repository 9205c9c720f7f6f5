#pragma once
// The game's per-level state that the terrain clears before a level is
// created or loaded: the level settings go back to their defaults.

#include "ai/services/GameLevelLink.h"

class GameLevel final : public GameLevelLink
{
public:
    // The user manager keeps no state of the level that a reset must clear:
    // its level name is set by the next load of a location's quests.
    void ResetUserLevel() override {}
    void ResetLevelSettings() override;
};
