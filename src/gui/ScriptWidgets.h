#pragma once
// The GUI's answer to an input script: the widgets of the live manager a
// player could see and click, walked in the order the manager offers them a
// click (the front modal window alone while one is open, else the screens
// front to back).

#include "app/ScriptWidgetsLink.h"

#include <vector>

namespace gui {

class Component;
class Container;

class ScriptWidgets final : public ScriptWidgetsLink
{
public:
    bool FindClickable(std::u16string_view name, int32_t& x, int32_t& y) const override;
    bool ReadText(std::u16string_view name, WString& text) const override;

    // The shown widgets of that name below the root, front first: visible
    // themselves and in every container above them, none of which is hiding.
    static void CollectShown(const Container& root, std::u16string_view name,
                             std::vector<const Component*>& found);

private:
    // The shown widgets of that name that the live manager would offer input to.
    static std::vector<const Component*> ShownInFront(std::u16string_view name);
};

} // namespace gui
