#pragma once
// One category button of the front menu's inventory bar: the layer's button
// named after the category, enabled only in the application states that the
// bar's data record lists for it.

#include "core/Strings.h"
#include "gui/WidgetsFwd.h"

#include <cstdint>
#include <functional>
#include <vector>

class GuiFrontMenuInventoryButton
{
public:
    // Finds the button in the bar and reads its active states; a missing
    // button leaves it without widget, handler and states.
    GuiFrontMenuInventoryButton(gui::Container& bar, int32_t category,
                                std::function<void(int32_t)> onClick);

    // Enables the widget exactly when the state is one of the active states (case-sensitive).
    void UpdateActiveState(const String& stateName);

    gui::Button* GetButton() const { return m_button; }
    const WString& GetName() const { return m_name; }
    int32_t GetCategory() const { return m_category; }
    const std::vector<String>& GetActiveStates() const { return m_activeStates; }

private:
    void ReadActiveStates();

    gui::Button* m_button = nullptr;
    WString m_name;
    std::vector<String> m_activeStates;
    int32_t m_category = 0;
};
