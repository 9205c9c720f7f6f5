#pragma once
// The quest list of the avatar status screen, as the quest system, the game's
// users and the list's own rows reach it.

#include <cstdint>

class GuiAvatarStatusQuestlistEntry;

class GuiAvatarStatusQuestListLink
{
public:
    virtual ~GuiAvatarStatusQuestListLink() = default;

    // Refreshes the rows' texts from the running quests.
    virtual void Refresh() = 0;
    // Builds the rows afresh from the avatar's quests.
    virtual void RebuildList() = 0;
    // Makes the clicked row the selected one; nothing for none.
    virtual void SelectEntry(GuiAvatarStatusQuestlistEntry* row) = 0;
    // Opens the list on the quests of the kind with the quest picked.
    virtual void ShowQuest(int32_t kind, int32_t questId) = 0;
};
