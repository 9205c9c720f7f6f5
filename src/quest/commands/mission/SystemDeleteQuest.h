#pragma once
// The quest command "systemdeletequest": deletes the active user's running
// quest of a name (the last of that name in the avatar's quest list), or all
// of them for an empty name. No command list of a deleted quest runs.

#include "core/Strings.h"
#include "quest/Command.h"

class SystemDeleteQuest : public Command
{
public:
    SystemDeleteQuest();

    bool Execute() override;
    QuestParameters Parameters() override;

private:
    WString m_sQuestName;
};
