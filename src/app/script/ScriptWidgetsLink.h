#pragma once
// What an input script asks of the GUI above the frame: the widgets a player
// would see, found by name. The composition root installs the GUI's own.

#include "app/script/ShownWidget.h"
#include "core/Strings.h"

#include <cstdint>
#include <string_view>
#include <vector>

class ScriptWidgetsLink
{
public:
    virtual ~ScriptWidgetsLink() = default;
    // The centre in window pixels of the shown, enabled widget of that name
    // that a click there would reach first; false when there is none.
    virtual bool FindClickable(std::u16string_view name, int32_t& x, int32_t& y) const = 0;
    // The text of the shown text widget of that name nearest the front.
    virtual bool ReadText(std::u16string_view name, WString& text) const = 0;
    // A shown text widget that shows a text key instead of its text: its own
    // name, or a label of the text database whose text is another; false when
    // none does. The widget is named with its layout, "layout/name".
    virtual bool FindShownKey(WString& widget, WString& key) const = 0;
    // A shown button that shows nothing a player can read: no caption of its own
    // or drawn over it, and only a plain button face for a picture. Named as above.
    virtual bool FindBlankButton(WString& widget) const = 0;
    // The widgets a player sees: the front modal window alone while one is open,
    // else every screen drawn, front first. Each screen comes before its widgets
    // and each parent before its children.
    virtual void ListShown(std::vector<ShownWidget>& widgets) const = 0;
    // The layouts the screens loaded, or hold ready to load when first shown.
    virtual void ListLayouts(std::vector<WString>& layouts) const = 0;
};
