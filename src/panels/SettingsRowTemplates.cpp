/*
 * Builds settings rows from template widgets found in the screen. Find must succeed first, since
 * LayOut and AddRow dereference the row background it stores; LayOut then resets the list's table,
 * AddRow appends a row and Place puts widgets into it. The free functions serve the panels around
 * those rows: a switch's two buttons, the focused object's id, the park level and raising the pie
 * menu.
 */
#include "panels/SettingsRowTemplates.h"

#include "gui/widgets/Button.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollBar.h"
#include "gui/widgets/ScrollableContainer.h"
#include "park/ParkServices.h"
#include "park/economy/StatisticLink.h"
#include "park/ui/FocusSystem.h"
#include "screens/GuiAppContainer.h"
#include "screens/GuiGlobals.h"
#include "screens/ScreenServices.h"
#include "screens/widgets/ScreenWidgets.h"

bool SettingsRowTemplates::Find(gui::Container& screen, std::u16string_view barFill,
                                std::u16string_view barFrame)
{
    using gui::WidgetKind;
    m_rowBack =
        screens::FindHiddenTemplate<gui::Picture>(screen, u"containerback", WidgetKind::Picture);
    m_enable = screens::FindHiddenTemplate<gui::Button>(screen, u"enable", WidgetKind::Button);
    m_disable = screens::FindHiddenTemplate<gui::Button>(screen, u"disable", WidgetKind::Button);
    auto* fill = screens::FindRequired<gui::Picture>(screen, barFill, WidgetKind::Picture);
    // The frame's widget is only checked for here; CreateLifeBarAt takes it by name.
    if (!m_rowBack || !m_enable || !m_disable || !fill ||
        !screens::FindRequired<gui::Picture>(screen, barFrame, WidgetKind::Picture))
    {
        return false;
    }
    m_bar = CreateLifeBarAt(&screen, true, false, fill, barFrame);
    if (!m_bar)
    {
        return false;
    }
    m_bar->SetVisible(false);
    return true;
}

void SettingsRowTemplates::LayOut(gui::ScrollableContainer& list) const
{
    list.ResetTable();
    list.SetNrColls(1);
    list.SetColumnSpacing(0.0f);
    list.SetRowSpacing(0.0f);
    float width = 1.0f;
    const gui::ScrollBar* bar = list.GetVerticalScrollBar();
    if (bar && list.GetPixelWidth() > 0)
    {
        // The column ends where the scroll bar begins: a bar at x 380 in a list at x 100 and 300
        // pixels wide gives 280 / 300, about 0.93.
        width = float(bar->GetPixelX() - list.GetPixelX()) / float(list.GetPixelWidth());
    }
    // A bar at or left of the list's left edge, or past its right edge, falls back to the full
    // width.
    list.SetColumnWidth(0, width > 0.0f && width <= 1.0f ? width : 1.0f);
    float rowWidth = 0.0f;
    float rowHeight = 0.0f;
    list.PixelSizeToRelative(rowWidth, rowHeight, 0, m_rowBack->GetPixelHeight());
    list.SetRowHeight(rowHeight);
    list.SetScrollPosition(0.0f);
    list.RefreshLayout();
}

void SettingsRowTemplates::AddRow(gui::ScrollableContainer& list, gui::Container& row,
                                  bool odd) const
{
    list.AddComponentInTable(&row, false, false);
    if (odd)
    {
        // Each odd row gets its own copy, which leaves the template free for the next one.
        gui::Picture* back = gui::Picture::CreateFromRecord(*m_rowBack);
        back->SetVisible(true);
        row.AddComponent(back, true, false);
        back->SetRelativeRect(0.0f, 0.0f, 1.0f, 1.0f, true);
    }
}

void SettingsRowTemplates::Place(gui::Container& row, gui::Component& widget,
                                 const gui::Component& source, const gui::Container& list) const
{
    widget.SetVisible(true);
    row.AddComponent(&widget, false, true);
    // Keeps the template's offset from the list: a source at x 130 in a list at x 100 lands 30
    // pixels right of the row's left edge.
    widget.SetPixelRect(row.GetPixelX() + source.GetPixelX() - list.GetPixelX(),
                        row.GetPixelY() + source.GetPixelY() - list.GetPixelY(),
                        source.GetPixelWidth(), source.GetPixelHeight(), true);
}

// Exactly one button shows, and the enable button stands for the on state.
void ShowSwitch(gui::Button& enable, gui::Button& disable, bool on)
{
    enable.SetVisible(on);
    disable.SetVisible(!on);
}

uint32_t SettingsPanelFocusedId()
{
    const FocusSystem* focus = PARKSERVICES().focus;
    const std::vector<uint32_t> ids = focus ? focus->GetFocusedIds() : std::vector<uint32_t>();
    // With several objects focused the first id counts; 0 means no focus system or no focus.
    return ids.empty() ? 0 : ids.front();
}

float SettingsPanelParkLevel()
{
    const StatisticLink* statistics = PARKSERVICES().statistics;
    return statistics ? float(statistics->GetParkLevel()) : 0.0f;
}

void BringPieMenuToFront()
{
    if (GuiAppContainer* pieMenu = SCREENSERVICES().Screen("GUIPIEMENU"))
    {
        pieMenu->ActivateToFront();
    }
}
