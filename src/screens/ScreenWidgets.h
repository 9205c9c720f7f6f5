#pragma once
// Look-ups of a screen's layer widgets by name and kind. A created look-up
// never fails: a widget the layer lacks is reported and a blank one of the
// kind takes its place, so a screen can go on with it.

#include "gui/Button.h"
#include "gui/Component.h"
#include "gui/Container.h"
#include "gui/GuiKinds.h"

#include <string_view>

namespace screens {

template <typename T>
T* FindWidget(gui::Container& screen, std::u16string_view name, gui::WidgetKind kind,
              bool create = true)
{
    return static_cast<T*>(screen.FindComponent(name, gui::KindOf(kind), create, create));
}

// The button with its default look and, when given, a click handler.
inline gui::Button* BindButton(gui::Container& screen, std::u16string_view name,
                               gui::Handler onClick)
{
    auto* button = FindWidget<gui::Button>(screen, name, gui::WidgetKind::Button);
    gui::Component::AttachDefaultControllers(button);
    if (onClick)
    {
        button->AddHandler(gui::EventOf(gui::GuiEvent::ButtonClicked), std::move(onClick));
    }
    return button;
}

// A caption laid over a button lets clicks through to it.
inline gui::Component* PassClicksThrough(gui::Container& screen, std::u16string_view name,
                                         bool create = true)
{
    gui::Component* text = FindWidget<gui::Component>(screen, name, gui::WidgetKind::Text, create);
    if (text)
    {
        text->SetClickable(false);
    }
    return text;
}

} // namespace screens
