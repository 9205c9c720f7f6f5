#pragma once
// The quest list of the avatar: one row per objective of the quests of the
// current kind (primary quests in campaign levels, secondary and optional
// ones elsewhere) that belong to the current location. It is the quest tab
// of the avatar status window and one of the front menu's panels.

#include "gui/WidgetsFwd.h"
#include "panels/menus/GuiFrontMenuPanel.h"
#include "panels/objectlist/GuiObjectList.h"
#include "quest/GuiAvatarStatusQuestListLink.h"

#include <cstdint>
#include <vector>

class GuiAvatarStatusQuestlistEntry;

class GuiAvatarStatusQuestlist : public GuiFrontMenuPanel, public GuiAvatarStatusQuestListLink
{
public:
    static constexpr int32_t kPrimary = 13;
    static constexpr int32_t kSecondary = 14;
    static constexpr int32_t kOptional = 15;

    GuiAvatarStatusQuestlist();

    bool Init() override;
    void OnShow() override;
    // Switches the front menu's quest list toggle off, however the list was closed.
    void OnHide() override;
    void ShowImmediately() override;

    void RebuildList() override;
    void RefreshEntries();
    void SelectEntry(GuiAvatarStatusQuestlistEntry* row) override;
    void ClearSelection();

    // GuiAvatarStatusQuestListLink: the quests changed their state.
    void Refresh() override { RefreshEntries(); }
    // Opens the list on the kind of quests and clicks the first row of the quest.
    void ShowQuest(int32_t kind, int32_t questId) override;

    int32_t GetTypeFilter() const { return m_typeFilter; }
    const std::vector<GuiAvatarStatusQuestlistEntry*>& GetRows() const { return m_rows; }
    GuiAvatarStatusQuestlistEntry* GetSelected() const { return m_selected; }

private:
    // The kind of quests the running level lists: primary in a campaign level,
    // secondary elsewhere; outside a level the filter stays.
    int32_t LevelTypeFilter() const;
    bool Lists(int32_t questType) const;

    gui::ScrollableContainer* m_list = nullptr;
    float m_scrollPosition = 0.0f;
    int32_t m_typeFilter = kPrimary;
    // Owned by the list container, which deletes them on every rebuild.
    std::vector<GuiAvatarStatusQuestlistEntry*> m_rows;
    GuiAvatarStatusQuestlistEntry* m_selected = nullptr;
    // The pixel size of a row; its widgets keep their places within it.
    RowTable m_rowSize;
};
