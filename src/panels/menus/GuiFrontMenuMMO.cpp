/*
 * Checks that the three buttons exist, then gives chat its handler and disables the other two.
 * Init sets the bar's visibility from clientMode, while ToggleChat tests the mode and the state
 * again at each click.
 */
#include "panels/menus/GuiFrontMenuMMO.h"

#include "gui/widgets/Button.h"
#include "panels/ToggleScreen.h"
#include "park/ParkServices.h"
#include "park/online/LocationStatesLink.h"
#include "screens/ScreenServices.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"

GuiFrontMenuMMO& GUIFRONTMENUMMO()
{
    return ScreenSingleton<GuiFrontMenuMMO>();
}

GuiFrontMenuMMO::GuiFrontMenuMMO() : GuiAppContainer(u"frontmenu_mmo", -0.5f, 0.0f) {}

bool GuiFrontMenuMMO::Init()
{
    // This check runs for all three names before any is bound, so a missing button ends Init with
    // no handler attached, and the BindButton result below can be used directly.
    for (const char16_t* name : {u"emotes", u"friendlist", u"chat"})
    {
        // The builder would stand a blank button in for a missing one.
        if (!screens::FindRequired<gui::Button>(*this, name, gui::WidgetKind::Button))
        {
            return false;
        }
    }
    for (const char16_t* name : {u"emotes", u"friendlist"})
    {
        screens::BindButton(*this, name, [] {})->SetEnabled(false);
    }
    m_chat = screens::BindButton(*this, u"chat", [this] { ToggleChat(); });
    SetVisible(SCREENSERVICES().clientMode);
    return true;
}

void GuiFrontMenuMMO::ToggleChat()
{
    const LocationStatesLink* states = PARKSERVICES().locationStates;
    if (!IsLoaded() || !SCREENSERVICES().clientMode || !states ||
        states->GetCurrentStateName() != "client")
    {
        return;
    }
    ToggleScreen(SCREENSERVICES().Screen("GUICHAT"));
}
