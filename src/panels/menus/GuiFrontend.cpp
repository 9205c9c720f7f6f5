/*
 * Binds the bar's three buttons and carries out their clicks, mostly through the game session.
 * Saving takes one of two paths by currentSaveName: the dialog when it is empty, QuickSave
 * otherwise. A screenshot click disables its button and starts a timer, whose callback enables the
 * button again once the writer is idle.
 */
#include "panels/menus/GuiFrontend.h"

#include "app/events/EventSystem.h"
#include "core/files/PathHelpers.h"
#include "gui/Manager.h"
#include "gui/widgets/Button.h"
#include "panels/GameOrdersLink.h"
#include "panels/GameSessionLink.h"
#include "panels/PanelServices.h"
#include "park/FormatMessageText.h"
#include "park/ParkServices.h"
#include "park/ui/NoticeData.h"
#include "park/world/BuildSystemLink.h"
#include "screens/GuiGlobals.h"
#include "screens/ScreenServices.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"

namespace {

constexpr float kScreenshotCheckSeconds = 0.25f;
constexpr int kBusyCursor = 5;
constexpr int kNormalCursor = 2;

} // namespace

GuiFrontend& GUIFRONTEND()
{
    return ScreenSingleton<GuiFrontend>();
}

GuiFrontend::GuiFrontend() : GuiAppContainer(u"frontend") {}

bool GuiFrontend::Init()
{
    // Pairs each layout name with the member that keeps the widget and the method that handles its
    // click, so one loop can check, bind and caption them.
    const struct
    {
        const char16_t* name;
        gui::Button* GuiFrontend::*member;
        void (GuiFrontend::*handler)();
    } buttons[] = {
        {u"options", &GuiFrontend::m_options, &GuiFrontend::OnOptions},
        {u"save", &GuiFrontend::m_save, &GuiFrontend::OnSave},
        {u"screenshot", &GuiFrontend::m_screenshot, &GuiFrontend::OnScreenshot},
    };
    for (const auto& entry : buttons)
    {
        // The builder would stand a blank button in for a missing one.
        if (!screens::FindRequired<gui::Button>(*this, entry.name, gui::WidgetKind::Button))
        {
            return false;
        }
        this->*entry.member = screens::BindLoadedButton(*this, entry.name, entry.handler);
        AdoptLayoutCaption(this, entry.name, this->*entry.member);
    }
    return true;
}

void GuiFrontend::OnOptions()
{
    if (GameOrdersLink* orders = GameOrdersLink::Get())
    {
        orders->Deselect(false);
    }
    SCREENSERVICES().ShowScreen("GUIINGAMEOPTIONS");
}

void GuiFrontend::OnSave()
{
    GameSessionLink* session = PANELSERVICES().GameSession();
    if (!session)
    {
        return;
    }
    if (currentSaveName.empty())
    {
        // The dialog saves and shows its own notice; a cancel or a failure leaves no name.
        WString name;
        session->SaveGame(name);
        // Copied even when empty, which keeps the next click on the dialog path.
        currentSaveName = name;
        return;
    }
    QuickSave();
}

// Needs an existing session, which OnSave has checked before calling.
void GuiFrontend::QuickSave()
{
    GameSessionLink* session = PANELSERVICES().GameSession();
    gui::Manager::SelectCursor(kBusyCursor, true);
    if (BuildSystemLink* build = PARKSERVICES().build)
    {
        build->Reset();
    }
    const WString folder = session->GetSaveFolder();
    const bool saved = session->SaveLocation(folder, currentSaveName);
    // Only a save that exists may become the place the next start resumes from.
    if (saved)
    {
        session->StoreSavedLocation(folder + u"\\" + currentSaveName);
    }
    // Restored before the failure return below, so a failed save does not leave the busy cursor
    // behind.
    gui::Manager::SelectCursor(kNormalCursor, true);
    if (!saved)
    {
        return;
    }
    if (NoticeLink* notices = PARKSERVICES().notices)
    {
        NoticeData notice("savegamesucceed");
        GetFileBaseName(notice.parameter, currentSaveName, true);
        FormatMessageText(*notices, notice);
    }
}

void GuiFrontend::OnScreenshot()
{
    GameSessionLink* session = PANELSERVICES().GameSession();
    if (!session)
    {
        return;
    }
    // A check that is already running is kept and serves this screenshot too.
    if (!m_screenshotCheck.IsRunning())
    {
        // The interval is passed in timer ticks with the fraction dropped: a tick of 0.1 s gives
        // 0.25 / 0.1 = 2.5, so 2. A tick of zero or less passes 0 and avoids the division.
        const float tick = EVENTSYSTEM().GetTimerInterval();
        m_screenshotCheck.Start(
            std::make_unique<MethodEventCallback<GuiFrontend>>(
                this, &GuiFrontend::CheckIfScreenshotsCanBeMade),
            tick > 0.0f ? static_cast<uint16_t>(kScreenshotCheckSeconds / tick) : 0, 0);
    }
    m_screenshot->SetEnabled(false);
    session->TakeScreenshot();
}

bool GuiFrontend::CheckIfScreenshotsCanBeMade(const EventData& /*event*/)
{
    GameSessionLink* session = PANELSERVICES().gameSession;
    // A missing session counts as idle; otherwise the button would stay disabled and the timer
    // would go on polling.
    if (session && !session->IsScreenshotWriterIdle())
    {
        return false;
    }
    if (m_screenshot) // a layout may lack the button
    {
        m_screenshot->SetEnabled(true);
    }
    m_screenshotCheck.Stop();
    return false;
}
