#pragma once
// The quest command "objectenterlocation": brings the selected objects into
// the current application state and its location, places them at the portal
// they arrive through or at the marked entrance, and activates them.

#include "quest/commands/AppObjectCommand.h"

class ObjectEnterLocation : public AppObjectCommand
{
public:
    ObjectEnterLocation();

    bool Execute() override;
    QuestParameters Parameters() override;

private:
    WString m_sEntranceMarker;
};
