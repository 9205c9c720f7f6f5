#pragma once
// The quest command "systemgivequest": gives a quest to the active user and,
// when asked, binds the user's running quest of that name to the location
// the application shows now (no location outside a location state).

#include "core/Strings.h"
#include "quest/Command.h"

class SystemGiveQuest : public Command
{
public:
    SystemGiveQuest();

    bool Execute() override;
    QuestParameters Parameters() override;

private:
    void AssignCurrentLocation() const;

    WString m_sQuestName;
    bool m_bAssignLocation = false;
};
