#pragma once
// The quest command "setparklevel": sets the park level of the statistics,
// which announces it with the notice "newparklevel".

#include "quest/Command.h"

#include <cstdint>

class SetParkLevel : public Command
{
public:
    SetParkLevel();

    bool Execute() override;
    QuestParameters Parameters() override;

protected:
    explicit SetParkLevel(int32_t code) : Command(code) {}

    int16_t m_sValue = 0;
};
