/*
 * Ties one category to its widget in the bar and to a list of state names from the bar's data
 * record. The constructor finds the widget by the category's name, wires the click and reads the
 * list once; UpdateActiveState later only searches that list.
 */
#include "panels/menus/GuiFrontMenuInventoryButton.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Button.h"
#include "objects/DataRef.h"
#include "panels/menus/InventoryCategories.h"
#include "screens/widgets/ScreenWidgets.h"

#include <algorithm>

namespace {

constexpr char16_t kInventoryButtonSource[] = u"Source\\GuiFrontMenuInventory";

} // namespace

GuiFrontMenuInventoryButton::GuiFrontMenuInventoryButton(gui::Container& bar, int32_t category,
                                                         std::function<void(int32_t)> onClick)
    : m_name(GetInventoryCategoryName(category)), m_category(category)
{
    m_button = screens::FindRequired<gui::Button>(bar, m_name, gui::WidgetKind::Button);
    if (!m_button)
    {
        return;
    }
    gui::Component::AttachDefaultControllers(m_button);
    // The handler owns the callback and a copy of the category and does not capture this, so it
    // does not depend on where this object lives.
    m_button->AddHandler(gui::EventOf(gui::GuiEvent::ButtonClicked),
                         [onClick = std::move(onClick), category] { onClick(category); });
    ReadActiveStates();
}

void GuiFrontMenuInventoryButton::ReadActiveStates()
{
    DataRef record;
    if (!record.Set(u"frontmenu_inventory", u"menucontrollers"))
    {
        return;
    }
    const String key = "activestates_" + WideToNarrow(m_name);
    if (!record.HasVariable<STDvector<String>>(key))
    {
        ERRORLOG()
            .At(kInventoryButtonSource, __LINE__)
            .Console(u"GuiFrontMenuInventoryButton: No active states for button # found", m_name);
        // The list stays empty here, so UpdateActiveState will disable the button whatever the
        // state is.
        return;
    }
    bool found = false;
    const STDvector<String> states = record.Get<STDvector<String>>(key, found, {});
    m_activeStates.assign(states.begin(), states.end());
}

void GuiFrontMenuInventoryButton::UpdateActiveState(const String& stateName)
{
    if (m_button)
    {
        m_button->SetEnabled(std::find(m_activeStates.begin(), m_activeStates.end(), stateName) !=
                             m_activeStates.end());
    }
}
