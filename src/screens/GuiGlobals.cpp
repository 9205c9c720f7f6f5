#include "screens/GuiGlobals.h"

#include "gui/Button.h"
#include "gui/Container.h"
#include "screens/SpinControl.h"

gui::Component* FindWidgetOfKind(gui::Container* screen, std::u16string_view name, int32_t kind,
                                 bool create, bool report)
{
    return screen ? screen->FindComponent(name, kind, create, report) : nullptr;
}

bool GetButtonWithCallback(gui::Container* screen, bool report, std::u16string_view name,
                           int32_t eventId, gui::Handler callback, gui::Button** button)
{
    if (!screen)
    {
        return false;
    }
    auto* found = FindWidget<gui::Button>(screen, name, gui::WidgetKind::Button, report);
    gui::Component::AttachDefaultControllers(found);
    if (found && callback)
    {
        found->AddHandler(eventId, std::move(callback));
    }
    if (button)
    {
        *button = found;
    }
    return true;
}

bool GetButtonWithCallback1Param(gui::Container* screen, std::u16string_view name,
                                 gui::WidgetHandler callback, gui::Button** button)
{
    gui::Button* found = nullptr;
    if (!GetButtonWithCallback(screen, true, name, 0, nullptr, &found))
    {
        return false;
    }
    if (found && callback)
    {
        found->AddHandler1Param(gui::EventOf(gui::GuiEvent::ButtonClicked), std::move(callback));
    }
    if (button)
    {
        *button = found;
    }
    return true;
}

bool BindSpinButtons(gui::SpinControl* control, gui::Container* screen,
                     std::u16string_view decreaseName, std::u16string_view increaseName)
{
    if (!control || !screen)
    {
        return false;
    }
    gui::Button* decrease = nullptr;
    gui::Button* increase = nullptr;
    const int32_t press = gui::EventOf(gui::GuiEvent::Press);
    GetButtonWithCallback(screen, true, decreaseName, press, [control] { control->StartDecrease(); },
                          &decrease);
    GetButtonWithCallback(screen, true, increaseName, press, [control] { control->StartIncrease(); },
                          &increase);
    for (const gui::GuiEvent event : {gui::GuiEvent::ButtonClicked, gui::GuiEvent::MouseLeave})
    {
        if (decrease)
        {
            decrease->AddHandler(gui::EventOf(event), [control] { control->ReleaseDecrease(); });
        }
        if (increase)
        {
            increase->AddHandler(gui::EventOf(event), [control] { control->ReleaseIncrease(); });
        }
    }
    control->SetButtons(increase, decrease);
    return true;
}
