#pragma once
// The helpers through which screens wire up the widgets of their layers. A
// lookup finds the widget by name and kind anywhere in the screen; a widget
// the layer lacks is reported and replaced by a blank one of the wanted kind,
// so the helpers build on with it.

#include "gui/Component.h"
#include "gui/GuiKinds.h"
#include "gui/WidgetsFwd.h"

#include <string_view>

#include "gui/widgets/Radiobutton.h"

#include <string>

namespace gui {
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
// A caption the layout draws over a button, a text of the button's name, becomes the
// button's own: it then shows and hides with the button, and left on the screen it would
// take the presses meant for the button beneath it. Nothing without such a text.
void AdoptLayoutCaption(gui::Container* screen, std::u16string_view name, gui::ButtonBase* button);
bool GetButtonWithCallback(gui::Container* screen, bool report, std::u16string_view name,
                           int32_t eventId, gui::Handler callback, gui::Button** button = nullptr);
// The same under the clicked event, the callback receiving the button.
bool GetButtonWithCallback1Param(gui::Container* screen, std::u16string_view name,
                                 gui::WidgetHandler callback, gui::Button** button = nullptr);
// Wires press to start and click or pointer-leave to release on both buttons,
// which the control keeps.
bool BindSpinButtons(gui::SpinControl* control, gui::Container* screen,
                     std::u16string_view decreaseName, std::u16string_view increaseName);

// A radio button of the group in place of the two template buttons (unselected and selected
// look), which are hidden; a missing template is reported and a blank one stands in. The
// button is registered with the GUI manager under the normal template's name.
gui::Radiobutton* CreateRadiobuttonAt(gui::Container* screen, std::u16string_view normalName,
                                      std::u16string_view selectedName, gui::RadioGroup* group,
                                      bool toggle);
// The same, not toggling, with the callback on its selection-changed event.
bool CreateRadiobuttonWithCallback(gui::Container* screen, std::u16string_view normalName,
                                   std::u16string_view selectedName, gui::RadioGroup* group,
                                   gui::Handler callback, gui::Radiobutton** button = nullptr);
// The same, toggling, the callback receiving the button.
bool CreateRadiobuttonWithCallback1Param(gui::Container* screen, std::u16string_view normalName,
                                         std::u16string_view selectedName, gui::RadioGroup* group,
                                         gui::WidgetHandler callback,
                                         gui::Radiobutton** button = nullptr);
// A parentless button whose caption is the key's text in the current section, highlighted
// in its second state slot and brightened in its third.
gui::Button* CreateTextButton(std::string_view key);
// A hidden parentless list container under the anchor: its width plus 40 pixels wide, five of
// its heights high, one column, rows of the anchor's height.
gui::Container* CreateDropDownList(const gui::Component& anchor);
// A scroll bar from the four template pictures (the up button at the minimum end); orientation
// 1 is vertical. Null for a null screen or an empty name; missing templates are reported and
// blank ones stand in.
gui::ScrollBar* CreateScrollBar(gui::Container* screen, std::u16string_view upName,
                                std::u16string_view trackName, std::u16string_view thumbName,
                                std::u16string_view downName, int32_t orientation,
                                int32_t sliderVertical);
// A vertical scroll bar for the container, scrolled to the start; false for a null screen or
// container or an empty name.
bool AddScrollBarToContainer(std::u16string_view upName, std::u16string_view downName,
                             std::u16string_view trackName, std::u16string_view thumbName,
                             gui::ScrollableContainer* container, gui::Container* screen);
// A life bar over the fill's rectangle, the fill as its fill and the template picture as its
// frame.
gui::LifeBar* CreateLifeBarAt(gui::Container* screen, bool sizeRelative, bool showValueTooltip,
                              gui::Picture* fill, std::u16string_view templateName);
// Lays the container out as a table after its template cells (widgets of the kind named
// prefix + column + "_" + row), which it then deletes: cell 0_0 gives the column and row counts,
// its position the margins, its size the column width and row height, the next cells the gaps.
// False when a cell is missing, the grid has no column or no row, or the container has no pixel
// size.
bool SetUpGridTable(gui::Container* container, std::u16string_view prefix,
                    gui::WidgetKind kind = gui::WidgetKind::Picture);
// The name of a grid cell: prefix, column, "_", row.
WString GridCellName(std::u16string_view prefix, int32_t column, int32_t row);
