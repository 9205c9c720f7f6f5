#pragma once
// The quest list of the avatar status screen, as the quest system reaches it.

#include <cstdint>

class GuiAvatarStatusQuestListLink
{
public:
    virtual ~GuiAvatarStatusQuestListLink() = default;

    // Rebuilds the list from the running quests.
    virtual void Refresh() = 0;
    // Opens the list on the quests of the kind with the quest picked.
    virtual void ShowQuest(int32_t kind, int32_t questId) = 0;
};
