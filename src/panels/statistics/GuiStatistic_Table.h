#pragma once
// The table view of the statistics screen: on the finances page one row per
// account with its net amount per month, year or the whole history, then the
// sum, deposit and rating rows; on the park statistics page the park's seven
// counts month by month. Its own buttons move the window of periods.

#include "gui/WidgetsFwd.h"
#include "panels/statistics/GuiStatistics.h"
#include "panels/statistics/StatisticTableColumns.h"

#include <vector>

class GuiStatistics::GuiStatistic_Table : public GuiAppContainer
{
public:
    GuiStatistic_Table();

    bool Init() override;
    void OnShow() override;

    void SetFinanceMode(bool finance);
    void FillFinances();
    void FillStatistics();
    void ClearRows();
    void AddRow(const WString& label, const WStringList& values, bool background);

    void OnStart();
    void OnBack();
    void OnNext();
    void OnEnd();
    void OnMonthly();
    void OnAnnual();
    void OnComplete();

    bool IsFinanceMode() const { return m_finance; }
    const StatisticTableColumns& GetColumns() const { return m_columns; }
    gui::ScrollableContainer* GetList() const { return m_finance ? m_list : m_fullList; }
    const std::vector<gui::Text*>& GetHeadings() const { return m_headings; }
    const std::vector<gui::Text*>& GetSumCells() const { return m_sumCells; }
    const std::vector<gui::Text*>& GetDepositCells() const { return m_depositCells; }
    const std::vector<gui::Text*>& GetRatingCells() const { return m_ratingCells; }
    gui::Text* GetCaption() const { return m_caption; }
    // Monthly, annual, complete.
    gui::Radiobutton* GetPeriodButton(size_t index) const
    {
        return index < m_periodButtons.size() ? m_periodButtons[index] : nullptr;
    }

private:
    struct SummaryRow
    {
        gui::Text* label = nullptr;
        std::vector<gui::Text*>* cells = nullptr;
    };

    bool FindRowLists();
    void ShowHeadings(const WStringList& headings);
    void ShowSummary(bool visible);
    // The cells show the values in order; cells beyond them are hidden.
    static void FillCells(const std::vector<gui::Text*>& cells, const WStringList& values);
    // Fills end with the window that a button moved.
    void Refill();
    float ClearedListPosition(gui::ScrollableContainer& list);

    bool m_finance = false;
    StatisticTableColumns m_columns;
    StringList m_accountTypes;
    gui::Text* m_caption = nullptr;
    std::vector<gui::Picture*> m_backs;
    std::vector<gui::Picture*> m_fullBacks;
    std::vector<gui::Text*> m_headings;
    gui::Text* m_rawLabel = nullptr;
    std::vector<gui::Text*> m_valueTemplates;
    gui::Picture* m_rowBack = nullptr;
    gui::Text* m_sumLabel = nullptr;
    std::vector<gui::Text*> m_sumCells;
    gui::Text* m_depositLabel = nullptr;
    std::vector<gui::Text*> m_depositCells;
    gui::Text* m_ratingLabel = nullptr;
    std::vector<gui::Text*> m_ratingCells;
    gui::ScrollableContainer* m_list = nullptr;
    gui::ScrollableContainer* m_fullList = nullptr;
    gui::Picture* m_summary = nullptr;
    std::vector<gui::Radiobutton*> m_periodButtons;
    // Rows alternate their background on the statistics page and without account types.
    size_t m_rowsAdded = 0;
};
