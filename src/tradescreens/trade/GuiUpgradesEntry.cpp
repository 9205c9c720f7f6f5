/*
 * Keeps the on/off state of one row and shows it through two button faces. The panel calls
 * ShowValues and Attach once the row's widgets are in place; from then on a click flips the state,
 * redraws the faces and tells the panel.
 */
#include "tradescreens/trade/GuiUpgradesEntry.h"

#include "core/StringConvert.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Text.h"

#include <algorithm>

namespace {

// Five attractiveness points fill a bar.
constexpr float kUpgradeAttractivenessStep = 0.2f;

} // namespace

GuiUpgrades::GuiUpgradesEntry::GuiUpgradesEntry(int32_t index, int32_t cost, float attractiveness,
                                                bool on)
    : m_index(index), m_cost(cost), m_attractiveness(attractiveness), m_on(on)
{
}

void GuiUpgrades::GuiUpgradesEntry::ShowValues(gui::Text* name, gui::Text* cost, gui::LifeBar* bar,
                                               const WString& text)
{
    m_costText = cost;
    m_bar = bar;
    name->SetText(text, true);
    m_costText->SetText(u"+" + ToWString(m_cost), true);
    // Three points give 3 * 0.2 = 0.6 of the bar; seven would give 1.4 and are cut to 1.
    m_bar->SetValue(std::clamp(m_attractiveness * kUpgradeAttractivenessStep, 0.0f, 1.0f), false);
    m_bar->UpdateBars();
}

void GuiUpgrades::GuiUpgradesEntry::Attach(gui::Button* enable, gui::Button* disable,
                                           bool available, gui::Handler onToggled)
{
    m_enable = enable;
    m_disable = disable;
    // Both faces get the same handler, whichever is showing. Toggle must run before onToggled,
    // which reads the new state through IsOn.
    for (gui::Button* face : {m_enable, m_disable})
    {
        face->AddHandler(gui::EventOf(gui::GuiEvent::ButtonClicked), [this, onToggled] {
            Toggle();
            onToggled();
        });
        face->SetEnabled(available);
    }
    BringToFront(m_enable);
    ShowSwitch(*m_enable, *m_disable, m_on);
}

void GuiUpgrades::GuiUpgradesEntry::Toggle()
{
    m_on = !m_on;
    // Needs the faces that Attach stored.
    ShowSwitch(*m_enable, *m_disable, m_on);
}
