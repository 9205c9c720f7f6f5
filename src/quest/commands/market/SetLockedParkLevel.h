#pragma once
// The quest command "setlockedparklevel": switches whether the park level
// stays as it is at a month's end.

#include "quest/commands/market/LevelFlagCommand.h"

class SetLockedParkLevel : public LevelFlagCommand
{
public:
    SetLockedParkLevel();

    bool Execute() override;
};
