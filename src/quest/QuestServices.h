#pragma once
// The services of higher layers that the quest system calls, installed by the
// composition root (and by tests as fakes). The pointers do not own; an empty
// slot means the call is skipped.

#include "core/Singleton.h"

class GuiAvatarStatusQuestListLink;
class GuiInstructionPanelLink;
class QuestPanelsLink;

struct QuestServices
{
    GuiAvatarStatusQuestListLink* questList = nullptr;
    QuestPanelsLink* panels = nullptr;
    GuiInstructionPanelLink* instructionPanel = nullptr;
};

inline QuestServices& QUESTSERVICES()
{
    return Singleton<QuestServices>::Instance();
}
