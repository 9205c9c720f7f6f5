#pragma once
// The in-game statistics screen: a frame with three page tabs (finances,
// park statistics, guest book) and, for the first two, a choice between a
// table and a chart. It owns the three page screens, shows the one the
// buttons select and refreshes it every five seconds while shown.

#include "app/events/ShownTimer.h"
#include "gui/WidgetsFwd.h"
#include "panels/statistics/StatisticsLink.h"
#include "park/economy/MonthData.h"
#include "screens/GuiAppContainer.h"

#include <cstdint>
#include <memory>
#include <vector>

struct EventData;

class GuiStatistics : public GuiAppContainer, public StatisticsLink
{
public:
    class GuiStatistic_Table;
    class GuiStatistic_GuestBook;
    class GuiStatistic_Graph;
    class guiGuestBookEntry_t;

    static constexpr char kUpdateName[] = "GuiStatistics::UpdateCallback";

    enum Page : int32_t
    {
        kNoPage = 0,
        kFinances = 1,
        kParkStatistics = 2,
        kGuestBook = 3
    };

    GuiStatistics();
    ~GuiStatistics() override;

    bool Init() override;
    void OnShow() override;
    void OnHide() override;

    void OnTabChanged();
    void SelectFinancesTab() override;
    void RefreshPage();
    bool UpdateCallback(const EventData& event);

    // The month records of the statistics service, the oldest first; none without the service.
    static std::vector<MonthData> MonthRecords();
    // The economy's account names in display order; empty without the "ecosim" record.
    static StringList AccountTypes();

    int32_t GetPage() const { return m_page; }
    bool IsChartView() const { return m_chartView; }
    bool IsUpdateRegistered() const { return m_update.IsRunning(); }
    GuiStatistic_Table* GetTablePage() const { return m_table.get(); }
    GuiStatistic_GuestBook* GetGuestBookPage() const { return m_guestBook.get(); }
    GuiStatistic_Graph* GetChartPage() const { return m_chart.get(); }
    // Finances, statistics, guest book, table, chart.
    gui::Radiobutton* GetButton(size_t index) const
    {
        return index < m_buttons.size() ? m_buttons[index] : nullptr;
    }

private:
    bool IsSelected(size_t button) const;
    template <typename Page> std::unique_ptr<Page> LoadPage();

    int32_t m_page = kNoPage;
    bool m_chartView = false;
    // Finances, statistics, guest book, then table and chart; each group is freed by its
    // last member.
    std::vector<gui::Radiobutton*> m_buttons;
    std::unique_ptr<GuiStatistic_Table> m_table;
    std::unique_ptr<GuiStatistic_GuestBook> m_guestBook;
    std::unique_ptr<GuiStatistic_Graph> m_chart;
    ShownTimer m_update{kUpdateName};
};

GuiStatistics& GUISTATISTICS();

// The close button of every statistics page: hides the page, then the screen.
void OnExitStatistics(GuiAppContainer& page);
