#pragma once
// The services of higher layers that the quest system calls, installed by the
// composition root (and by tests as fakes). The pointers do not own; an empty
// slot means the call is skipped.

#include "core/Singleton.h"

class GuiAvatarStatusQuestListLink;
class QuestPanelsLink;
class QuestScreensLink;
class QuestMissionLink;
class ShopLink;

struct QuestServices
{
    GuiAvatarStatusQuestListLink* questList = nullptr;
    QuestPanelsLink* panels = nullptr;
    QuestScreensLink* screens = nullptr;
    QuestMissionLink* missions = nullptr;
    ShopLink* shop = nullptr;
};

inline QuestServices& QUESTSERVICES()
{
    return Singleton<QuestServices>::Instance();
}
