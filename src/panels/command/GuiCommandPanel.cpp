/*
 * Carries a command panel from setup to teardown. Init finds the widgets and lets the derived
 * panel add its items; after that both the timer and Refresh go through RunUpdate, whose
 * conditions guard UpdateItems. The flag m_updateRegistered ties the timer callback to the panel's
 * life.
 */
#include "panels/command/GuiCommandPanel.h"

#include "app/events/EventCallback.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "gui/Manager.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"
#include "panels/command/PanelTimer.h"
#include "screens/widgets/ScreenWidgets.h"

// Neither name is copied, so the text behind both must outlive the panel, as string constants do.
GuiCommandPanel::GuiCommandPanel(std::u16string_view layer, const char* updateName,
                                 std::u16string_view backgroundName, size_t groupCount)
    : GuiAppContainer(layer), m_updateName(updateName), m_backgroundName(backgroundName),
      m_groups(groupCount, nullptr)
{
}

GuiCommandPanel::~GuiCommandPanel()
{
    // The callback holds a plain pointer to this panel and must not outlive it; the event system
    // may already be gone when the panel is destroyed.
    if (m_updateRegistered && Singleton<EventSystem>::Exists())
    {
        EVENTSYSTEM().RemoveCallback(evtTimer, m_updateName);
    }
}

bool GuiCommandPanel::Init()
{
    if (m_ready)
    {
        return true;
    }
    auto* background =
        screens::FindRequired<gui::Picture>(*this, m_backgroundName, gui::WidgetKind::Picture);
    // The groups are found before AddItems, which takes its places from them. If a widget is
    // missing, m_ready stays false and a later Init searches again.
    if (!background || !FindOwnWidgets(*background) || !FindGroups())
    {
        return false;
    }
    LANGUAGE().SelectFolder(u"command");
    AddItems();
    m_ready = true;
    return true;
}

bool GuiCommandPanel::OnUpdateTimer(const EventData& /*event*/)
{
    RunUpdate();
    return false;
}

void GuiCommandPanel::RunUpdate()
{
    const gui::Manager* manager = gui::Manager::Find();
    if (IsInitialised() && IsVisible() && manager && manager->IsGuiActive())
    {
        UpdateItems();
    }
}

void GuiCommandPanel::RegisterUpdate()
{
    if (!m_updateRegistered)
    {
        // The result of AddCallback is kept, so a registration that failed is tried again at the
        // next call.
        m_updateRegistered =
            EVENTSYSTEM().AddCallback(m_updateName,
                                      std::make_unique<MethodEventCallback<GuiCommandPanel>>(
                                          this, &GuiCommandPanel::OnUpdateTimer),
                                      evtTimer, 0, 0, TicksPerSecond(), 0);
    }
}

void GuiCommandPanel::RemoveUpdate()
{
    EVENTSYSTEM().RemoveCallback(evtTimer, m_updateName);
    m_updateRegistered = false;
}

bool GuiCommandPanel::FindGroups()
{
    for (size_t i = 0; i < m_groups.size(); ++i)
    {
        const WString name = u"button" + ToWString(static_cast<int64_t>(i + 1));
        m_groups[i] = screens::FindRequired<gui::Button>(*this, name, gui::WidgetKind::Button);
        if (!m_groups[i])
        {
            return false;
        }
        // Only the group button's rectangle is needed, which an item's Attach copies; index 0 is
        // "button1".
        m_groups[i]->SetVisible(false);
    }
    return true;
}
