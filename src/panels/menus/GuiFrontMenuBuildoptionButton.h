#pragma once
// One category button of the front menu's build-option bar: a normal and a
// selected look of the layer, and the build-menu category it opens.

#include "core/Strings.h"
#include "gui/WidgetsFwd.h"

#include <functional>

class GuiFrontMenuBuildoptionButton
{
public:
    // Finds both looks in the bar; either may be missing.
    GuiFrontMenuBuildoptionButton(gui::Container& bar, std::u16string_view name, WString category,
                                  std::function<void()> onClick);

    // Shows the selected look exactly when selected; a button without both looks stays as it is.
    void ShowSelected(bool selected);
    void OnClick();

    gui::Button* GetButton() const { return m_button; }
    gui::Button* GetSelectedButton() const { return m_selectedButton; }
    const WString& GetName() const { return m_name; }
    const WString& GetCategory() const { return m_category; }

private:
    gui::Button* m_button = nullptr;
    gui::Button* m_selectedButton = nullptr;
    WString m_name;
    WString m_category;
    std::function<void()> m_onClick;
};
