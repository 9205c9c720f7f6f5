#pragma once
// The helpers through which screens wire up the widgets of their layers. A
// lookup finds the widget by name and kind anywhere in the screen; a widget
// the layer lacks is reported and replaced by a blank one of the wanted kind,
// so the helpers build on with it.

#include "gui/Component.h"
#include "gui/GuiKinds.h"

#include <string_view>

namespace gui {
class Button;
class Container;
class SpinControl;
} // namespace gui

gui::Component* FindWidgetOfKind(gui::Container* screen, std::u16string_view name, int32_t kind,
                                 bool create, bool report);
// The widget of that name and kind in the screen, created blank when missing.
template <typename Widget>
Widget* FindWidget(gui::Container* screen, std::u16string_view name, gui::WidgetKind kind,
                   bool report = true)
{
    return dynamic_cast<Widget*>(FindWidgetOfKind(screen, name, gui::KindOf(kind), true, report));
}

// Finds the button, gives it the default controllers and, with a callback,
// registers it under the event; false only for a null screen.
bool GetButtonWithCallback(gui::Container* screen, bool report, std::u16string_view name,
                           int32_t eventId, gui::Handler callback, gui::Button** button = nullptr);
// The same under the clicked event, the callback receiving the button.
bool GetButtonWithCallback1Param(gui::Container* screen, std::u16string_view name,
                                 gui::WidgetHandler callback, gui::Button** button = nullptr);
// Wires press to start and click or pointer-leave to release on both buttons,
// which the control keeps.
bool BindSpinButtons(gui::SpinControl* control, gui::Container* screen,
                     std::u16string_view decreaseName, std::u16string_view increaseName);
