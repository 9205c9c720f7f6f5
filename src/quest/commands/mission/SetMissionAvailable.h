#pragma once
// The quest command "setmissionavailable": opens a campaign mission.

#include "core/Strings.h"
#include "quest/Command.h"

class SetMissionAvailable : public Command
{
public:
    SetMissionAvailable();

    bool Execute() override;
    QuestParameters Parameters() override;

private:
    String m_sMissionName;
};
