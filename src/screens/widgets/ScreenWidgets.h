#pragma once
// Short forms of the screen helpers for the front-end screens' own layers:
// a button with its default look and click handler (or the screen's method,
// run only while the screen is loaded), a widget the layer must hold (none
// when missing, nothing reported), hidden row templates, and
// captions that let clicks through to the buttons beneath them.

#include "gui/Container.h"
#include "gui/widgets/Button.h"
#include "screens/GuiGlobals.h"

#include <string_view>

namespace screens {

inline gui::Button* BindButton(gui::Container& screen, std::u16string_view name,
                               gui::Handler onClick)
{
    gui::Button* button = nullptr;
    GetButtonWithCallback(&screen, true, name, gui::EventOf(gui::GuiEvent::ButtonClicked),
                          std::move(onClick), &button);
    return button;
}

// A button of a screen's layer, by name, and the screen's method a click on it runs.
template <typename Screen> struct ScreenButton
{
    const char16_t* name;
    void (Screen::*handler)();
};

// Binds the button to the screen's method; a click while the screen is not loaded does nothing.
template <typename Screen>
gui::Button* BindLoadedButton(Screen& screen, std::u16string_view name, void (Screen::*handler)())
{
    return BindButton(screen, name, [&screen, handler] {
        if (screen.IsLoaded())
        {
            (screen.*handler)();
        }
    });
}

template <typename T>
T* FindRequired(gui::Container& screen, std::u16string_view name, gui::WidgetKind kind)
{
    return dynamic_cast<T*>(FindWidgetOfKind(&screen, name, gui::KindOf(kind), false, false));
}

// A row template the layer must hold, hidden: the screen shows copies of it. Null when missing.
template <typename T>
T* FindHiddenTemplate(gui::Container& screen, std::u16string_view name, gui::WidgetKind kind)
{
    T* widget = FindRequired<T>(screen, name, kind);
    if (widget)
    {
        widget->SetVisible(false);
    }
    return widget;
}

// A caption laid over a button; a required one may be missing (then null).
inline gui::Component* PassClicksThrough(gui::Container& screen, std::u16string_view name,
                                         bool required = false)
{
    gui::Component* text = required
                               ? FindRequired<gui::Component>(screen, name, gui::WidgetKind::Text)
                               : FindWidget<gui::Component>(&screen, name, gui::WidgetKind::Text);
    if (text)
    {
        text->SetClickable(false);
    }
    return text;
}

} // namespace screens
