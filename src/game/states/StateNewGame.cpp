/*
 * Runs avatar creation from the first screen to the stored profile. Enter loads the state's
 * location, then shows the creation screen and sets the deposit to 0. Leave checks whether the
 * player goes on to a location state; if so, the chosen name and clothes are copied onto the
 * avatar before the user's objects are saved.
 */
#include "game/states/StateNewGame.h"

#include "game/level/GameWorldLink.h"
#include "game/links/GameServices.h"
#include "game/links/ScreensLink.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"

namespace {
// The avatar's clothes, in the order they are listed.
constexpr const char* kAttachmentSlots[] = {"hair", "shoes", "pants", "shirt"};

void NameAndDressAvatar(GameObject& avatar, const ScreensLink* screens)
{
    // Without the name variable or the screens the name stays as it was; the clothes below are
    // still gathered.
    if (WString* name = avatar.FindVariableQuiet<WString>(OBJECTNAME); name && screens)
    {
        *name = screens->GetAvatarCreateName();
    }
    auto* attachments = avatar.FindVariableQuiet<STDvector<WString>>(DEFAULTBASEATTACHMENTLIST);
    if (!attachments)
    {
        return;
    }
    for (const char* slot : kAttachmentSlots)
    {
        GameObjectPtr part;
        if (GAMEOBJECTMANAGER().GetObject(
                OBJECTSUBORDINATOR().FindSubordinateInSlot(avatar.id, String(slot)), part))
        {
            // A slot without an object is skipped, so fewer than four entries may be added. Folder
            // "wear" and record "cap" give "wear\cap".
            attachments->push_back(part->folderName + u"\\" + part->recordName);
        }
    }
}
} // namespace

StateNewGame::StateNewGame() : FrontEndState("newgame", u"avatar", u"", "", u"Source\\StateNewGame")
{
}

void StateNewGame::Enter(const String& /*previous*/)
{
    LoadOwnLocation(CheckLoadBar());
    GameServices& services = GAMESERVICES();
    if (ScreensLink* screens = services.screens)
    {
        screens->SetAvatarCreateEntry(0);
        screens->ShowScreen("GuiAvatarCreate");
    }
    if (GameWorldLink* world = services.world)
    {
        world->SetDeposit(0);
    }
}

void StateNewGame::Leave(const String& next, bool /*flag*/)
{
    CheckLoadBar();
    ScreensLink* screens = GAMESERVICES().screens;
    const UserManagerLink* users = PARKSERVICES().users;
    GameObjectPtr avatar = users ? users->GetAvatar() : nullptr;
    if (IsLocationStateName(next) && avatar)
    {
        // Name and clothes must be set before the save, or the profile would be stored without
        // them.
        NameAndDressAvatar(*avatar, screens);
        UserManagerLink& manager = *PARKSERVICES().users;
        manager.SaveUserObjects(manager.GetUserName(manager.GetCurrentUserId()));
    }
    if (screens)
    {
        screens->HideScreen("GuiAvatarCreate");
    }
    StopAudioUnlessMainMenu(next);
}
