/*
 * Switches one series of the chart on and off from two buttons. A click reaches Switch, which
 * compares with the graph's mask, swaps the buttons and has the graph store the state and redraw.
 * The entry keeps no shown state of its own.
 */
#include "panels/statistics/GuiStatisticGraphListEntry.h"

#include "gui/GuiKinds.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Text.h"

GuiStatistics::GuiStatistic_Graph::ListEntry_t::ListEntry_t(GuiStatistic_Graph& owner,
                                                            int32_t index)
    : gui::Container(gui::KindOf(gui::WidgetKind::Container), nullptr), m_owner(owner),
      m_index(index)
{
}

void GuiStatistics::GuiStatistic_Graph::ListEntry_t::Attach(gui::Text* name, gui::Button* enable,
                                                            gui::Button* disable)
{
    m_name = name;
    m_enable = enable;
    m_disable = disable;
    // The button names tell the state, not the action: a click on "enable" hides the series. Both
    // buttons must be non-null here.
    m_enable->AddHandler(gui::EventOf(gui::GuiEvent::ButtonClicked), [this] { OnHideSeries(); });
    m_disable->AddHandler(gui::EventOf(gui::GuiEvent::ButtonClicked), [this] { OnShowSeries(); });
}

void GuiStatistics::GuiStatistic_Graph::ListEntry_t::Switch(bool shown)
{
    // An unchanged state returns early, which spares the chart a rebuild.
    if (m_owner.IsSeriesShown(m_index) == shown)
    {
        return;
    }
    m_enable->SetVisible(shown);
    m_disable->SetVisible(!shown);
    m_owner.SetSeriesShown(m_index, shown);
}

void GuiStatistics::GuiStatistic_Graph::ListEntry_t::OnHideSeries()
{
    Switch(false);
}

void GuiStatistics::GuiStatistic_Graph::ListEntry_t::OnShowSeries()
{
    Switch(true);
}
