#pragma once
// The game's per-level state that the terrain clears before a level is
// created or loaded: the user manager's state of the level, and the level
// settings, which go back to their defaults.

#include "park/level/GameLevelLink.h"

class GameLevel final : public GameLevelLink
{
public:
    void ResetUserLevel() override;
    void ResetLevelSettings() override;
};
