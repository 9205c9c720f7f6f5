#pragma once
// The player's news, newest first and at most 30: a click on one turns the
// camera to its object or opens the quest list at its quest; the selected
// message or all of them can be deleted. While shown it refreshes once a
// second.

#include "app/events/ShownTimer.h"
#include "gui/WidgetsFwd.h"
#include "panels/objectlist/GuiObjectList.h"
#include "screens/GuiAppContainer.h"

#include <vector>

class GuiNewsListEntry;
struct EventData;

class GuiNewsList final : public GuiAppContainer
{
public:
    static constexpr char kUpdateCallback[] = "GuiNewsList::OnUpdateEvent";
    static constexpr size_t kMaxRows = 30;

    GuiNewsList();
    ~GuiNewsList() override;

    bool Init() override;
    void OnShow() override;
    void OnHide() override;

    void Refresh();
    void SelectEntry(GuiNewsListEntry* row);
    void DeleteSelected();
    void DeleteAll();
    void Close();

    const std::vector<GuiNewsListEntry*>& GetRows() const { return m_rows; }
    GuiNewsListEntry* GetSelectedRow() const { return m_selected; }
    gui::Button* GetDeleteButton() const { return m_delete; }
    gui::Text* GetCaption() const { return m_caption; }

private:
    bool OnUpdateEvent(const EventData& event);
    // The ids of the messages the list shows, newest first.
    static std::vector<int32_t> ListedMessageIds();
    void DeleteRows();

    gui::Button* m_close = nullptr;
    gui::Button* m_delete = nullptr;
    gui::Button* m_deleteAll = nullptr;
    gui::Text* m_caption = nullptr;
    gui::ScrollableContainer* m_list = nullptr;
    RowTable m_table;
    GuiNewsListEntry* m_selected = nullptr;
    std::vector<GuiNewsListEntry*> m_rows;
    // The messages the rows were built from: the timer rebuilds them only when these change.
    std::vector<int32_t> m_listedIds;
    ShownTimer m_update{kUpdateCallback};
};

GuiNewsList& GUINEWSLIST();
