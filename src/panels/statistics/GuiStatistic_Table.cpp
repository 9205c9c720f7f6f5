/*
 * Fills a table with either one row per account or one row per kind of count, over the columns
 * that m_columns picks from the month records. A navigation or period button first moves m_columns
 * and then calls Refill, which rebuilds the list of the current mode. Both fills clear the rows,
 * collect the columns, add the rows, restore the scroll position and then set headings and
 * summary. Rows are clones of hidden template widgets and are numbered by m_rowsAdded, which
 * therefore goes back to zero whenever the lists are emptied. The mode flag m_finance also decides
 * which list a new row goes into.
 */
#include "panels/statistics/GuiStatistic_Table.h"

#include "core/LanguageImpl.h"
#include "core/SaturatingCast.h"
#include "core/StringConvert.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Radiobutton.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Text.h"
#include "panels/statistics/StatisticRadioGroup.h"
#include "panels/statistics/StatisticWidgets.h"
#include "screens/GuiGlobals.h"
#include "screens/widgets/ScreenWidgets.h"

namespace {

constexpr uint32_t kCentredTop = 34;
// Text keys for the row labels. FillStatistics uses one index for this array and for
// counts.values, so the order here must match the order of the kinds there: index 0 labels the
// visitors' numbers.
constexpr const char16_t* kCountNames[StatisticTableColumns::kCountKinds] = {
    u"visitors", u"staffs", u"rides", u"entertainments", u"services", u"plants", u"decorations"};

template <typename Widget>
Widget* FindTableWidget(gui::Container& screen, std::u16string_view name, gui::WidgetKind kind)
{
    return screens::FindRequired<Widget>(screen, name, kind);
}

template <typename Number> WStringList DecimalTexts(const std::vector<Number>& values)
{
    WStringList texts;
    texts.reserve(values.size());
    for (const Number value : values)
    {
        texts.push_back(ToWString(value));
    }
    return texts;
}

WString StatisticText(std::u16string_view key)
{
    // The chosen folder is state of the language object, and the guest book page chooses another
    // one through the same LANGUAGE(). Choosing it on each lookup keeps the result independent of
    // what ran before.
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(u"statistic");
    return language.GetText(WString(key).c_str());
}

} // namespace

GuiStatistics::GuiStatistic_Table::GuiStatistic_Table() : GuiAppContainer(u"statistic_tabmode") {}

bool GuiStatistics::GuiStatistic_Table::Init()
{
    using gui::WidgetKind;
    m_caption = FindTableWidget<gui::Text>(*this, u"captiontext", WidgetKind::Text);
    gui::Button* exit = FindTableWidget<gui::Button>(*this, u"exitstatistic", WidgetKind::Button);
    if (!m_caption || !exit)
    {
        return false;
    }
    screens::BindButton(*this, u"exitstatistic", [this] { OnExitStatistics(*this); });
    // The first background of each set must exist because FindRowLists dereferences it. The others
    // may be null, which is why the loops over them test each pointer.
    if (!GetColumnComponents(u"tabback", m_backs, *this) ||
        !GetColumnComponents(u"tabfullback", m_fullBacks, *this) || !m_backs.front() ||
        !m_fullBacks.front() ||
        !FindTableWidget<gui::Text>(*this, u"tablabelcol1", WidgetKind::Text) ||
        !GetRowComponents(u"tablabelcol", m_headings, *this, true))
    {
        return false;
    }
    for (gui::Text* heading : m_headings)
    {
        if (heading)
        {
            heading->SetAlignment(kCentredTop);
            heading->RefreshLayout();
        }
    }
    m_rawLabel = FindTableWidget<gui::Text>(*this, u"rawlabel", WidgetKind::Text);
    m_rowBack = FindTableWidget<gui::Picture>(*this, u"containerback", WidgetKind::Picture);
    if (!m_rawLabel || !m_rowBack || !GetRowComponents(u"tabvalue", m_valueTemplates, *this, true))
    {
        return false;
    }
    // The label, the row background and the value cells are only patterns that AddRow clones or
    // copies its placement from, so they are not shown themselves.
    m_rawLabel->SetVisible(false);
    m_rowBack->SetVisible(false);
    for (gui::Text* value : m_valueTemplates)
    {
        if (value)
        {
            value->SetVisible(false);
        }
    }
    m_sumLabel = FindTableWidget<gui::Text>(*this, u"sumlabel", WidgetKind::Text);
    m_depositLabel = FindTableWidget<gui::Text>(*this, u"creditslabel", WidgetKind::Text);
    m_ratingLabel = FindTableWidget<gui::Text>(*this, u"ratinglabel", WidgetKind::Text);
    // ShowSummary and FillFinances use the three labels without a null test, so a missing one has
    // to end Init here. Single cells in a row may be null and are tested where they are used.
    if (!m_sumLabel || !GetRowComponents(u"sumvalue1", m_sumCells, *this, true) ||
        !m_depositLabel || !GetRowComponents(u"creditsvalue", m_depositCells, *this, true) ||
        !m_ratingLabel || !GetRowComponents(u"ratingvalue", m_ratingCells, *this, true) ||
        !FindTableWidget<gui::Picture>(*this, u"statisticback_bottom", WidgetKind::Picture) ||
        !FindTableWidget<gui::Picture>(*this, u"statisticback_caption", WidgetKind::Picture) ||
        !FindRowLists())
    {
        return false;
    }
    m_summary = FindTableWidget<gui::Picture>(*this, u"tabsummary", WidgetKind::Picture);
    if (!m_summary || !FindTableWidget<gui::Text>(*this, u"periodlabel", WidgetKind::Text))
    {
        return false;
    }
    const std::pair<const char16_t*, gui::Handler> moves[] = {
        {u"start", [this] { OnStart(); }},
        {u"back", [this] { OnBack(); }},
        {u"next", [this] { OnNext(); }},
        {u"end", [this] { OnEnd(); }},
    };
    for (const auto& [name, handler] : moves)
    {
        if (!FindTableWidget<gui::Button>(*this, name, WidgetKind::Button))
        {
            return false;
        }
        AdoptLayoutCaption(this, name, screens::BindButton(*this, name, handler));
    }
    if (!CreateStatisticPeriodGroup(
            *this, [this] { OnMonthly(); }, [this] { OnAnnual(); }, [this] { OnComplete(); },
            m_periodButtons))
    {
        return false;
    }
    // Sets the order of the finance rows. If it is empty, FillFinances takes the order of the
    // collected accounts instead.
    m_accountTypes = GuiStatistics::AccountTypes();
    return true;
}

// Each mode has its own list with its own scroll bar, and both are prepared here whichever mode is
// current. Init must have filled m_backs and m_fullBacks before this runs, since their first
// pictures are used for the set-up.
bool GuiStatistics::GuiStatistic_Table::FindRowLists()
{
    using gui::WidgetKind;
    m_list =
        FindTableWidget<gui::ScrollableContainer>(*this, u"tab", WidgetKind::ScrollableContainer);
    m_fullList = FindTableWidget<gui::ScrollableContainer>(*this, u"tabfull",
                                                           WidgetKind::ScrollableContainer);
    if (!m_list || !m_fullList ||
        !AddScrollBarToContainer(u"tabscroll_top", u"tabscroll_bottom", u"tabscroll_back",
                                 u"tabscroll_thumb", m_list, this) ||
        !AddScrollBarToContainer(u"tabfullscroll_top", u"tabfullscroll_bottom",
                                 u"tabfullscroll_back", u"tabfullscroll_thumb", m_fullList, this))
    {
        return false;
    }
    SetUpStatisticRowList(*m_list, *m_backs.front());
    SetUpStatisticRowList(*m_fullList, *m_fullBacks.front());
    // The layout lists the row backgrounds after the lists, which would draw them over the rows.
    BringToFront(m_list);
    BringToFront(m_fullList);
    return true;
}

void GuiStatistics::GuiStatistic_Table::OnShow()
{
    GuiAppContainer::OnShow();
    m_columns.ShowLatest(GuiStatistics::MonthRecords());
}

// Stores the mode and switches which widgets are visible, but adds no rows: the list that comes
// into view holds what it was last filled with until Refill or one of the fill methods runs.
// Before initialisation only the flag is kept, as the widget pointers may still be null.
void GuiStatistics::GuiStatistic_Table::SetFinanceMode(bool finance)
{
    m_finance = finance;
    if (!IsInitialised())
    {
        return;
    }
    // The casts give both pointers one common type, without which the braced list could not be
    // looped over.
    for (gui::Component* widget :
         {static_cast<gui::Component*>(m_summary), static_cast<gui::Component*>(m_list)})
    {
        widget->SetVisible(finance);
    }
    for (gui::Radiobutton* button : m_periodButtons)
    {
        button->SetVisible(finance);
    }
    for (gui::Picture* back : m_backs)
    {
        if (back)
        {
            back->SetVisible(finance);
        }
    }
    m_fullList->SetVisible(!finance);
    for (gui::Picture* back : m_fullBacks)
    {
        if (back)
        {
            back->SetVisible(!finance);
        }
    }
}

// Empties both lists, not just the current one, because they share the single row counter that
// names the cells.
void GuiStatistics::GuiStatistic_Table::ClearRows()
{
    if (m_list && m_fullList)
    {
        m_list->RemoveAllItems();
        m_fullList->RemoveAllItems();
    }
    m_rowsAdded = 0;
}

// The position has to be read before the list is emptied and scrolled to the top, or it would be
// lost. The caller hands it to RefitRowList after adding the new rows. Resetting the table makes
// the next row start at the first cell again.
float GuiStatistics::GuiStatistic_Table::ClearedListPosition(gui::ScrollableContainer& list)
{
    const float position = list.GetScrollPosition();
    ClearRows();
    list.ScrollToTop();
    list.ResetTable();
    return position;
}

// Adds one row to the list that m_finance selects, so a caller filling a particular list has to
// set that flag first. The values are in column order, starting with the first template.
void GuiStatistics::GuiStatistic_Table::AddRow(const WString& label, const WStringList& values,
                                               bool background)
{
    gui::ScrollableContainer* list = m_finance ? m_list : m_fullList;
    if (!list)
    {
        return;
    }
    auto* row = new gui::Container(gui::KindOf(gui::WidgetKind::Container), nullptr);
    list->AddComponentInTable(row, false, false);
    ++m_rowsAdded;
    // The cells are named by their row r, counted from 1 below the templates' row 0: the
    // label "rawlabel_r", the value of column c "tabvalue_c_r".
    gui::Text* name = m_rawLabel->Clone();
    row->AddComponent(name, true, false);
    PlaceInStatisticRow(*name, *m_rawLabel, *list);
    name->SetName(m_rawLabel->GetName() + u"_" + ToWString(m_rowsAdded));
    name->SetText(label, true);
    // Surplus values are dropped and missing ones create no cell: 3 values with 6 templates give
    // three cells. A null template skips its column without shifting the values after it.
    for (size_t i = 0; i < values.size() && i < m_valueTemplates.size(); ++i)
    {
        if (!m_valueTemplates[i])
        {
            continue;
        }
        gui::Text* cell = m_valueTemplates[i]->Clone();
        row->AddComponent(cell, true, false);
        PlaceInStatisticRow(*cell, *m_valueTemplates[i], *list);
        // The first value of the second row has i = 0 and m_rowsAdded = 2, which gives
        // tabvalue_0_2.
        cell->SetName(
            GridCellName(u"tabvalue_", static_cast<int32_t>(i), static_cast<int32_t>(m_rowsAdded)));
        cell->SetText(values[i], true);
    }
    if (background)
    {
        AddRowStripe(*row, *m_rowBack);
    }
}

// Headings beyond the given texts are hidden rather than emptied, so 4 texts for 6 headings hide
// the last two. Texts beyond the last heading are ignored.
void GuiStatistics::GuiStatistic_Table::ShowHeadings(const WStringList& headings)
{
    for (size_t i = 0; i < m_headings.size(); ++i)
    {
        if (gui::Text* heading = m_headings[i])
        {
            if (i < headings.size())
            {
                heading->SetText(headings[i], true);
            }
            heading->SetVisible(i < headings.size());
        }
    }
}

// Works like ShowHeadings for one summary row. It sets the visibility of each cell itself, so it
// has to run after ShowSummary(true), which would otherwise bring back cells that have no value.
void GuiStatistics::GuiStatistic_Table::FillCells(const std::vector<gui::Text*>& cells,
                                                  const WStringList& values)
{
    for (size_t i = 0; i < cells.size(); ++i)
    {
        if (gui::Text* cell = cells[i])
        {
            if (i < values.size())
            {
                cell->SetText(values[i], true);
            }
            cell->SetVisible(i < values.size());
        }
    }
}

void GuiStatistics::GuiStatistic_Table::ShowSummary(bool visible)
{
    for (gui::Text* label : {m_sumLabel, m_depositLabel, m_ratingLabel})
    {
        label->SetVisible(visible);
    }
    for (const auto* cells : {&m_sumCells, &m_depositCells, &m_ratingCells})
    {
        for (gui::Text* cell : *cells)
        {
            if (cell)
            {
                cell->SetVisible(visible);
            }
        }
    }
}

void GuiStatistics::GuiStatistic_Table::FillStatistics()
{
    if (!IsInitialised())
    {
        return;
    }
    m_caption->SetText(StatisticText(u"infrastructure"), true);
    const float position = ClearedListPosition(*m_fullList);
    const StatisticTableColumns::Counts counts =
        m_columns.CollectCounts(GuiStatistics::MonthRecords());
    // AddRow chooses its list by m_finance. The flag is set to false while the rows are added and
    // then put back, so the counts reach m_fullList, the list cleared above, whichever mode is
    // current.
    const bool finance = m_finance;
    m_finance = false;
    for (size_t kind = 0; kind < StatisticTableColumns::kCountKinds; ++kind)
    {
        AddRow(StatisticText(kCountNames[kind]), DecimalTexts(counts.values[kind]), kind % 2 == 0);
    }
    m_finance = finance;
    RefitRowList(*m_fullList, position);
    ShowHeadings(counts.headings);
    ShowSummary(false);
}

void GuiStatistics::GuiStatistic_Table::FillFinances()
{
    if (!IsInitialised())
    {
        return;
    }
    m_caption->SetText(StatisticText(u"profitandloss"), true);
    const float position = ClearedListPosition(*m_list);
    const std::vector<MonthData> records = GuiStatistics::MonthRecords();
    StatisticTableColumns::Finances columns = m_columns.Collect(records);
    // When no account was collected although there are records, the accounts of the first record
    // are entered with empty amounts. Each then gets a row with a label and no value cells,
    // instead of the table staying blank.
    if (columns.accounts.empty() && !records.empty())
    {
        for (const auto& [account, amount] : records.front().incomeByAccount)
        {
            columns.accounts[account];
        }
    }
    // As in FillStatistics, the flag is borrowed to steer AddRow, this time to m_list, and
    // restored after the last row.
    const bool finance = m_finance;
    m_finance = true;
    if (!m_accountTypes.empty())
    {
        // A type without data leaves a gap in the alternation, so a row keeps its position's look.
        for (size_t position = 0; position < m_accountTypes.size(); ++position)
        {
            // Here position is the index of the account type and hides the scroll position of the
            // same name, which RefitRowList receives after the loop. If type 1 has no data, types
            // 0 and 2 become neighbours and both have the stripe.
            const auto account = columns.accounts.find(m_accountTypes[position]);
            if (account != columns.accounts.end())
            {
                AddRow(StatisticText(NarrowToWide(account->first)), DecimalTexts(account->second),
                       position % 2 == 0);
            }
        }
    }
    else
    {
        // The counter is 0 after the clearing above and is read before AddRow raises it, so the
        // first, third and fifth rows get the stripe.
        for (const auto& [account, amounts] : columns.accounts)
        {
            AddRow(StatisticText(NarrowToWide(account)), DecimalTexts(amounts),
                   m_rowsAdded % 2 == 0);
        }
    }
    m_finance = finance;
    RefitRowList(*m_list, position);
    ShowHeadings(columns.headings);
    ShowSummary(true);

    WStringList ratings;
    // Ratings are doubles and pass through int64_t so that the cells show whole numbers: 72.9
    // becomes 72.
    for (const double rating : columns.ratings)
    {
        ratings.push_back(ToWString(SaturatingTruncate<int64_t>(rating)));
    }
    m_ratingLabel->SetText(StatisticText(u"rating"), true);
    FillCells(m_ratingCells, ratings);
    m_sumLabel->SetText(StatisticText(u"sum"), true);
    FillCells(m_sumCells, DecimalTexts(columns.sums));
    m_depositLabel->SetText(StatisticText(u"deposit"), true);
    // Without deposits the first cell shows 0 and the rest are hidden; an empty list would hide
    // the whole row of values.
    FillCells(m_depositCells,
              columns.deposits.empty() ? WStringList{u"0"} : DecimalTexts(columns.deposits));
}

// Rebuilds only the list of the current mode. The button handlers call it after changing
// m_columns, because the fills read their columns from there.
void GuiStatistics::GuiStatistic_Table::Refill()
{
    m_finance ? FillFinances() : FillStatistics();
}

// The four navigation handlers fetch the records anew on each press and pass the mode along with
// them.
void GuiStatistics::GuiStatistic_Table::OnStart()
{
    m_columns.OnStart(GuiStatistics::MonthRecords(), m_finance);
    Refill();
}

void GuiStatistics::GuiStatistic_Table::OnBack()
{
    m_columns.OnBack(GuiStatistics::MonthRecords(), m_finance);
    Refill();
}

void GuiStatistics::GuiStatistic_Table::OnNext()
{
    m_columns.OnNext(GuiStatistics::MonthRecords(), m_finance);
    Refill();
}

void GuiStatistics::GuiStatistic_Table::OnEnd()
{
    m_columns.OnEnd(GuiStatistics::MonthRecords(), m_finance);
    Refill();
}

// The period handlers pass no mode; SetFinanceMode shows their buttons in finance mode only.
void GuiStatistics::GuiStatistic_Table::OnMonthly()
{
    m_columns.OnMonthly(GuiStatistics::MonthRecords());
    Refill();
}

void GuiStatistics::GuiStatistic_Table::OnAnnual()
{
    m_columns.OnAnnual(GuiStatistics::MonthRecords());
    Refill();
}

void GuiStatistics::GuiStatistic_Table::OnComplete()
{
    m_columns.OnComplete();
    Refill();
}
