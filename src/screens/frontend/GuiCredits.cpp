/*
 * Plays the credits and then quits the program. OnShow loads the texts and hands headings and
 * bodies to two fresh countdowns that share their times and colour; a click or a key goes through
 * End, which hides the screen and quits. When the texts cannot be loaded, OnShow asks to quit
 * before it builds anything.
 */
#include "screens/frontend/GuiCredits.h"

#include "core/LanguageImpl.h"
#include "graphics/gui/GuiGraphics.h"
#include "graphics/gui/GuiRenderer.h"
#include "gui/Countdown.h"
#include "gui/IGuiApplication.h"
#include "gui/widgets/Picture.h"
#include "objects/DataRef.h"
#include "screens/GuiGlobals.h"
#include "screens/ScreenServices.h"
#include "screens/ScreenSingleton.h"
#include "screens/frontend/CreditsText.h"

#include <vector>

namespace {

const NiColorA kCreditsColor(0.85f, 0.85f, 0.0f, 1.0f);

// Yields 0 in place of a font when there is no renderer.
int32_t CreditsFont(int32_t size)
{
    GuiRenderer* renderer = GUIGRAPHICS().renderer;
    return renderer ? renderer->FindOrCreateFont(u"Arial", size, 0) : 0;
}

// One rectangle per block over the window's width, its top at the share of the height.
std::vector<GuiRect> CreditsRects(size_t count, float topShare)
{
    const gui::IGuiApplication* application = gui::IGuiApplication::Installed();
    const int32_t width = application ? application->GetScreenWidth() : 0;
    const int32_t height = application ? application->GetScreenHeight() : 0;
    // The cast cuts the fraction: on a screen 768 high the share 0.3 puts the headings at 230 and
    // 0.45 puts the bodies at 345.
    const auto top = static_cast<int32_t>(static_cast<float>(height) * topShare);
    return std::vector<GuiRect>(count, GuiRect{0, top, width, height});
}

// When no quit function is installed, the gap is reported and nothing here ends the program.
void QuitWithoutAsking()
{
    ScreenServices& services = SCREENSERVICES();
    if (services.quitDialog)
    {
        services.quitDialog(false, false, false);
    }
    else
    {
        services.ReportMissing("QuitDialog");
    }
}

} // namespace

GuiCredits& GUICREDITS()
{
    return ScreenSingleton<GuiCredits>();
}

GuiCredits::GuiCredits() : GuiAppContainer(u"credits", 0.0f, 0.0f) {}

// Each time is read only if the record has it; otherwise the default of 0.5 stays. The result is
// true either way, so a record without these keys is not an error.
bool GuiCredits::ReadOwnStyle(DataRef& record)
{
    for (const auto& [key, field] : {std::pair{"guicreditsopeningtime", &openingTime},
                                     {"guicreditsdisplayingtime", &displayingTime},
                                     {"guicreditsclosingtime", &closingTime},
                                     {"guicreditswaitingtime", &waitingTime}})
    {
        if (record.HasVariable<float>(key))
        {
            bool found = false;
            *field = record.Get<float>(key, found, *field);
        }
    }
    return true;
}

bool GuiCredits::Init()
{
    m_background = FindWidget<gui::Picture>(this, u"creditsbackscreen", gui::WidgetKind::Picture);
    if (m_background)
    {
        m_background->SetVisible(showBackground);
    }
    return true;
}

void GuiCredits::OnShow()
{
    if (!IsLoaded())
    {
        return;
    }
    CreditsText credits;
    LanguageImpl& language = LANGUAGE();
    if (!credits.Load(language.GetTextFolders(), language.GetLanguage()))
    {
        QuitWithoutAsking();
        return;
    }
    // Each showing plays on new countdowns; the old ones leave the screen.
    delete m_headings;
    delete m_bodies;
    m_headings = new gui::Countdown();
    m_bodies = new gui::Countdown();
    AddComponent(m_headings, true, true);
    AddComponent(m_bodies, true, true);
    // Both countdowns get the same four times, which keeps a heading in step with the body at the
    // same position. Each gets exactly one rectangle per text.
    m_headings->StartWithRects(credits.headings, openingTime, displayingTime, closingTime,
                               waitingTime, CreditsRects(credits.headings.size(), 0.3f),
                               kCreditsColor, CreditsFont(32), false);
    m_bodies->StartWithRects(credits.bodies, openingTime, displayingTime, closingTime, waitingTime,
                             CreditsRects(credits.bodies.size(), 0.45f), kCreditsColor,
                             CreditsFont(22), false);
    // The menu is hidden only once the credits have loaded.
    if (GuiAppContainer* mainMenu = GuiAppContainer::FindScreen(u"mainmenu"))
    {
        mainMenu->Hide();
    }
    GuiAppContainer::OnShow();
}

// A screen that is not loaded or is disabled ignores the request.
void GuiCredits::End()
{
    if (IsLoaded() && IsEnabled())
    {
        Hide();
        QuitWithoutAsking();
    }
}

// The base class handles the release first and IsShown is asked afterwards, so a screen that is
// hidden by then does not quit. The result is false in both cases.
bool GuiCredits::OnMouseLeftRelease(int32_t x, int32_t y, bool covered)
{
    GuiAppContainer::OnMouseLeftRelease(x, y, covered);
    if (IsShown())
    {
        End();
    }
    return false;
}

bool GuiCredits::OnKeyPress(int32_t key, bool covered)
{
    GuiAppContainer::OnKeyPress(key, covered);
    if (IsShown())
    {
        End();
    }
    return false;
}
