#pragma once
// The quest command "unlockachievement": adds the "achievementid" of a data
// record to the active user's unlocked achievements, or removes it.

#include "quest/Command.h"

#include "core/Strings.h"

class UnlockAchievement : public Command
{
public:
    UnlockAchievement();

    // False only when the record does not exist.
    bool Execute() override;
    QuestParameters Parameters() override;

private:
    bool m_bUnlock = false;
    WString m_sObjectName;
    WString m_sObjectFolder;
};
