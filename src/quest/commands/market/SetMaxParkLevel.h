#pragma once
// The quest command "setmaxparklevel": sets the highest park level the
// statistics may reach, without a notice.

#include "quest/commands/market/SetParkLevel.h"

class SetMaxParkLevel : public SetParkLevel
{
public:
    SetMaxParkLevel();

    bool Execute() override;
};
