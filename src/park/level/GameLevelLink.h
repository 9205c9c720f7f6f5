#pragma once
// The game application's per-level state that is cleared before a level is
// created or loaded: the user manager's level state and the level settings.

class GameLevelLink
{
public:
    virtual ~GameLevelLink() = default;

    virtual void ResetUserLevel() = 0;
    virtual void ResetLevelSettings() = 0;
};
