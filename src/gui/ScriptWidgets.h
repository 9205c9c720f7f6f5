#pragma once
// The GUI's answer to an input script: the widgets of the live manager a
// player could see and click, walked in the order the manager offers them a
// click (the front modal window alone while one is open, else the screens
// front to back).

#include "app/script/ScriptWidgetsLink.h"

#include <functional>
#include <vector>

namespace gui {

class Component;
class Container;

class ScriptWidgets final : public ScriptWidgetsLink
{
public:
    bool FindClickable(std::u16string_view name, int32_t& x, int32_t& y) const override;
    bool ReadText(std::u16string_view name, WString& text) const override;
    bool FindShownKey(WString& widget, WString& key) const override;
    bool FindBlankButton(WString& widget) const override;
    void ListShown(std::vector<ShownWidget>& widgets) const override;
    void ListLayouts(std::vector<WString>& layouts) const override;

    // The shown widgets of that name below the root, front first: visible
    // themselves and in every container above them, none of which is hiding,
    // and not scrolled out of the view of a clipping list around them.
    // A list row without a name of its own counts as named by the text it shows.
    static void CollectShown(const Container& root, std::u16string_view name,
                             std::vector<const Component*>& found);
    // The first shown widget below the root that shows a key, as its text or its
    // tooltip; key receives what it shows.
    static const Component* FindKeyShown(const Container& root, WString& key);
    // The first shown button below the root with neither a caption nor an icon.
    static const Component* FindBlank(const Container& root);
    // The widget and those below it that are drawn inside the clip, as a player sees
    // them; parent is the index of the widget's parent in the list, -1 for a screen.
    static void ListDrawn(const Component& widget, int32_t parent, const ShownRect& clip,
                          const WString& layout, std::vector<ShownWidget>& widgets);

private:
    // The widget the check found in the open screens (the front modal window alone while
    // one is open), named "layout/name".
    static bool FindInOpenScreens(const std::function<const Component*(const Container&)>& find,
                                  WString& widget);
    // The shown widgets of that name that the live manager would offer input to.
    static std::vector<const Component*> ShownInFront(std::u16string_view name);
    // Whether a left press at (x, y) would reach the target, walked as the live manager
    // offers it: without touching any widget's state.
    static bool PressReaches(const Component& target, int32_t x, int32_t y);
    // Whether the widget would take a press at (x, y); reached is set when the target is
    // on the way the press takes.
    static bool TakesPress(Component& widget, int32_t x, int32_t y, const Component& target,
                           bool& reached);
    // What the widget shows and how a press reaches it, without its place in the list.
    static ShownWidget Describe(const Component& widget, int32_t parent, const ShownRect& clip,
                                const WString& layout);
};

} // namespace gui
