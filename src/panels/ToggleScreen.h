#pragma once
// The toggles of the head-up bars: a screen that is shown or being shown is
// hidden, otherwise shown; nothing for a missing screen.

#include "screens/GuiAppContainer.h"
#include "screens/ScreenServices.h"
#include "screens/widgets/ScreenWidgets.h"

#include <optional>
#include <string>
#include <string_view>

inline void ToggleScreen(GuiAppContainer* screen)
{
    if (!screen)
    {
        return;
    }
    if (screen->IsShown())
    {
        screen->Hide();
    }
    else
    {
        screen->Show();
    }
}

// The statistics screen counts as open only when fully shown. Whether it is
// open now; none when the slot is empty.
inline std::optional<bool> ToggleStatisticsScreen()
{
    GuiAppContainer* statistics = SCREENSERVICES().Screen("GUISTATISTICS");
    if (!statistics)
    {
        return std::nullopt;
    }
    if (statistics->IsShownAtOnce())
    {
        statistics->Hide();
        return false;
    }
    statistics->Show();
    return true;
}

// A head-up bar's statistics button: the layer's button "<name>" and its open look
// "<name>_selected", both bound to the toggle, under a caption "<name>" that shows only and
// lets the clicks through to them; the open look starts hidden. False when either is missing.
inline bool BindStatisticsButton(gui::Container& screen, std::u16string_view name,
                                 const gui::Handler& onToggle, gui::Button*& closedLook,
                                 gui::Button*& openLook)
{
    closedLook = screens::FindRequired<gui::Button>(screen, name, gui::WidgetKind::Button);
    openLook = screens::FindRequired<gui::Button>(screen, std::u16string(name) + u"_selected",
                                                  gui::WidgetKind::Button);
    if (!closedLook || !openLook)
    {
        return false;
    }
    for (gui::Button* button : {closedLook, openLook})
    {
        screens::BindButton(screen, button->GetName(), onToggle);
    }
    screens::PassClicksThrough(screen, name);
    openLook->SetVisible(false);
    return true;
}
