#pragma once
// The base of the commands that switch one setting of the running level to
// the value of their required "enabled" tag.

#include "park/level/LevelSettingsLink.h"
#include "quest/commands/AppObjectCommand.h"

class LevelFlagCommand : public AppObjectCommand
{
public:
    QuestParameters Parameters() override;

protected:
    explicit LevelFlagCommand(int32_t code) : AppObjectCommand(code) {}

    // Sets the flag to "enabled"; logged once when the level settings are
    // not available.
    void Apply(LevelSettingsLink::Flag flag) const;

    bool m_bEnabled = false;
};
