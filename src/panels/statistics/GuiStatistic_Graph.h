#pragma once
// The chart view of the statistics screen: line charts of the accounts' net
// amounts (finances page) or of the park's seven counts (statistics page),
// month by month, drawn into a 256 x 256 image beside a list that names the
// series in their colours and switches each on and off. Three period
// buttons set how many months one step of the chart spans.

#include "gui/WidgetsFwd.h"
#include "panels/statistics/GuiStatistics.h"
#include "panels/statistics/StatisticChart.h"

#include <cstdint>
#include <vector>

class GuiTexture;

class GuiStatistics::GuiStatistic_Graph : public GuiAppContainer
{
public:
    class ListEntry_t;

    static constexpr int32_t kFinanceData = 1;
    static constexpr int32_t kStatisticsData = 2;
    static constexpr int32_t kSteps = 6;

    GuiStatistic_Graph();
    ~GuiStatistic_Graph() override;

    bool Init() override;
    // Reads the series colours from "graphcolors" of the screen's settings record.
    bool ReadOwnStyle(DataRef& record) override;
    bool CreateChartImage();

    void SetFinance(bool finance) { m_finance = finance; }
    void SetDataKind(int32_t kind) { m_dataKind = kind; }
    void BuildSeriesList();
    void ClearSeriesList();
    void AddSeriesEntry(const WString& name, int32_t index, bool enabled, bool background);
    void BuildSeries();
    void DrawChart();

    void OnMonthly();
    void OnAnnual();
    void OnComplete();

    // Whether the entry's series is drawn, in the mask of the current data kind; switching
    // redraws at once.
    bool IsSeriesShown(int32_t index) const;
    void SetSeriesShown(int32_t index, bool shown);

    int32_t GetMonthsPerStep() const { return m_monthsPerStep; }
    const std::vector<StatisticChart::Series>& GetSeries() const { return m_series; }
    const WStringList& GetLabels() const { return m_labels; }
    const std::vector<ListEntry_t*>& GetEntries() const { return m_entries; }
    const std::vector<GraphColour>& GetColours() const { return m_colours; }
    const StatisticChart& GetChart() const { return m_chart; }
    gui::Text* GetCaption() const { return m_caption; }
    gui::Text* GetMinText() const { return m_minText; }
    gui::Text* GetMaxText() const { return m_maxText; }
    const std::vector<gui::Text*>& GetLabelTexts() const { return m_labelTexts; }
    gui::Radiobutton* GetPeriodButton(size_t index) const
    {
        return index < m_periodButtons.size() ? m_periodButtons[index] : nullptr;
    }

private:
    uint32_t& Mask();
    const uint32_t& Mask() const { return const_cast<GuiStatistic_Graph*>(this)->Mask(); }
    GraphColour ColourOf(size_t index) const;
    void Redraw();
    void ShowTexture();
    void ReleaseTexture();

    bool m_finance = false;
    int32_t m_dataKind = 0;
    int32_t m_monthsPerStep = 1;
    uint32_t m_financeMask = 0;
    uint32_t m_statisticsMask = 1;
    std::vector<GraphColour> m_colours;
    std::vector<StatisticChart::Series> m_series;
    WStringList m_labels;
    // Owned by the series list.
    std::vector<ListEntry_t*> m_entries;
    StatisticChart m_chart;
    GuiTexture* m_texture = nullptr;
    gui::Picture* m_picture = nullptr;
    gui::Text* m_minText = nullptr;
    gui::Text* m_maxText = nullptr;
    gui::Text* m_caption = nullptr;
    std::vector<gui::Text*> m_labelTexts;
    std::vector<gui::Picture*> m_backs;
    gui::Text* m_rawLabel = nullptr;
    gui::Button* m_enable = nullptr;
    gui::Button* m_disable = nullptr;
    gui::Picture* m_rowBack = nullptr;
    gui::ScrollableContainer* m_list = nullptr;
    std::vector<gui::Radiobutton*> m_periodButtons;
};
