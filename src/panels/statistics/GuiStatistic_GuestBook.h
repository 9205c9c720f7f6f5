#pragma once
// The guest book page of the statistics screen: the entries visitors wrote
// into the park's guest book, newest first, each with its author, message,
// satisfaction and level, and a bar of the park's progress in its level.
// Entries are kept across refreshes: a refresh fills them anew and only adds
// or removes as many as the book's length changed.

#include "gui/WidgetsFwd.h"
#include "panels/statistics/GuiStatistics.h"

#include <cstdint>
#include <vector>

class GuiStatistics::GuiStatistic_GuestBook : public GuiAppContainer
{
public:
    GuiStatistic_GuestBook();

    bool Init() override;
    void Refresh();

    const std::vector<guiGuestBookEntry_t*>& GetEntries() const { return m_entries; }
    gui::LifeBar* GetParkBar() const { return m_parkBar; }
    gui::ScrollableContainer* GetList() const { return m_list; }

private:
    // A new entry with its layer loaded.
    static guiGuestBookEntry_t* CreateGuestBookEntry();
    // Entries added to or removed from the end of the list until it holds count.
    void ResizeEntries(size_t count);

    gui::LifeBar* m_parkBar = nullptr;
    gui::ScrollableContainer* m_list = nullptr;
    int32_t m_entryWidth = 0;
    int32_t m_entryHeight = 0;
    // The first cell's place in the list.
    float m_startX = 0.0f;
    float m_startY = 0.0f;
    // Owned by the list, in display order.
    std::vector<guiGuestBookEntry_t*> m_entries;
};
