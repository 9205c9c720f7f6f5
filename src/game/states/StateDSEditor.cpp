/*
 * Clears the screens, then turns the editing mode on and brings up two dialogs; without the
 * developer link, entering only closes the screens.
 */
#include "game/states/StateDSEditor.h"

#include "game/links/DeveloperStatesLink.h"
#include "game/links/GameServices.h"
#include "game/links/ScreensLink.h"

void StateDSEditor::Enter(const String& /*previous*/)
{
    GameServices& services = GAMESERVICES();
    if (services.screens)
    {
        services.screens->CloseAllScreens();
    }
    DeveloperStatesLink* developer = services.developer;
    if (!developer)
    {
        return;
    }
    developer->SetDSEditorMode(true);
    for (const int32_t dialog :
         {DeveloperStatesLink::kDialogOpener, DeveloperStatesLink::kDSDialog})
    {
        // The call below toggles, so a dialog still open from an earlier visit must be skipped or
        // it would be closed.
        if (!developer->IsDialogOpen(dialog))
        {
            developer->ToggleDialog(dialog);
        }
    }
}

void StateDSEditor::Leave(const String& /*next*/, bool /*flag*/)
{
    if (DeveloperStatesLink* developer = GAMESERVICES().developer)
    {
        developer->SetDSEditorMode(false);
    }
}
