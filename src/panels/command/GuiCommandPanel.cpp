#include "panels/command/GuiCommandPanel.h"

#include "app/events/EventCallback.h"
#include "core/StringConvert.h"
#include "gui/Manager.h"
#include "gui/widgets/Button.h"
#include "panels/command/PanelTimer.h"
#include "screens/widgets/ScreenWidgets.h"

GuiCommandPanel::GuiCommandPanel(std::u16string_view layer, const char* updateName)
    : GuiAppContainer(layer), m_updateName(updateName)
{
}

GuiCommandPanel::~GuiCommandPanel()
{
    if (m_updateRegistered && Singleton<EventSystem>::Exists())
    {
        EVENTSYSTEM().RemoveCallback(evtTimer, m_updateName);
    }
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

gui::Button* GuiCommandPanel::FindGroup(size_t number)
{
    const WString name = u"button" + ToWString(static_cast<int64_t>(number));
    gui::Button* group = screens::FindRequired<gui::Button>(*this, name, gui::WidgetKind::Button);
    if (group)
    {
        group->SetVisible(false);
    }
    return group;
}
