#pragma once
// The quest command "setmissionavailable": opens a campaign mission.

#include "core/Strings.h"
#include "quest/Command.h"

class SetMissionAvailable : public Command
{
public:
    SetMissionAvailable();

    bool Execute() override;
    bool LoadParameters(XMLDocument* xml) override;
    bool SaveParameters(XMLDocument* xml) override;

private:
    String m_sMissionName;
};
