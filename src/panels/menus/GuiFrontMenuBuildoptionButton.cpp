/*
 * Pairs two button widgets of a bar, a normal look and one whose name ends in _selected, into a
 * single button that runs one callback. The constructor finds both and routes their clicks to
 * OnClick, and ShowSelected swaps which of them is visible.
 */
#include "panels/menus/GuiFrontMenuBuildoptionButton.h"

#include "core/ErrorImpl.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Button.h"
#include "screens/widgets/ScreenWidgets.h"

namespace {

gui::Button* FindLook(gui::Container& bar, std::u16string_view name,
                      const std::function<void()>& onClick)
{
    auto* look = screens::FindRequired<gui::Button>(bar, name, gui::WidgetKind::Button);
    if (!look)
    {
        // The button keeps its other look, or stays inert without both.
        ERRORLOG()
            .At(u"Source\\GuiFrontMenuBuildoptionButton", __LINE__)
            .Console(u"GuiFrontMenuBuildoptions: button # not found", WString(name));
    }
    else
    {
        gui::Component::AttachDefaultControllers(look);
        look->AddHandler(gui::EventOf(gui::GuiEvent::ButtonClicked), onClick);
    }
    return look;
}

} // namespace

GuiFrontMenuBuildoptionButton::GuiFrontMenuBuildoptionButton(gui::Container& bar,
                                                             std::u16string_view name,
                                                             WString category,
                                                             std::function<void()> onClick)
    : m_name(name), m_category(std::move(category)), m_onClick(std::move(onClick))
{
    // Both handlers keep this pointer, so the object must stay at its address for as long as the
    // widgets can be clicked.
    const std::function<void()> click = [this] { OnClick(); };
    m_button = FindLook(bar, m_name, click);
    m_selectedButton = FindLook(bar, m_name + u"_selected", click);
    if (m_selectedButton)
    {
        m_selectedButton->SetVisible(false);
    }
}

void GuiFrontMenuBuildoptionButton::ShowSelected(bool selected)
{
    // The swap needs both looks; hiding a lone m_button would leave nothing to click.
    if (m_button && m_selectedButton)
    {
        m_button->SetVisible(!selected);
        m_selectedButton->SetVisible(selected);
    }
}

void GuiFrontMenuBuildoptionButton::OnClick()
{
    // Calling an empty std::function would throw, hence the test of m_onClick.
    if ((m_button || m_selectedButton) && m_onClick)
    {
        m_onClick();
    }
}
