// The developer dialogs that load a chosen profile into the world and store
// the world as a chosen user's profile.

#include "core/ErrorImpl.h"
#include "core/files/PathHelpers.h"
#include "core/files/UserFolders.h"
#include "game/input/InputGuiLink.h"
#include "game/links/GameServices.h"
#include "game/users/UserManager.h"
#include "parkdata/AppGameObject.h"

namespace {
ErrorImpl& UserDialogLog(uint32_t line)
{
    return ERRORLOG().At("Source\\UserManagerDialogs", line);
}

// The profile file chosen in the dialog; false when none was chosen.
bool ChooseUserFile(const WString& caption, bool load, WString& path)
{
    InputGuiLink* gui = GAMESERVICES().inputGui;
    // Folder and name stay apart until the end, so path is written only on success.
    const WString folder = GetFolderPath(kFolderSettings, true);
    WString name;
    if (!gui || !gui->IsReady() ||
        gui->ShowLoadSave(u"usr", caption, folder, load, name) == InputGuiLink::kDialogCancelled)
    {
        return false;
    }
    path = folder + name;
    return true;
}
} // namespace

void UserManager::LoadUserDialog()
{
    WString path;
    if (!ChooseUserFile(u"Load User", true, path))
    {
        return;
    }
    WString name;
    uint32_t id = 0;
    // The id in the file name must belong to a user registered under that same name. A file that
    // fails this is turned away while the current avatar is still in the world.
    const bool known =
        ParseUserFileName(path, name, id) && !name.empty() && GetUserName(id) == name;
    if (!known)
    {
        UserDialogLog(__LINE__).Debug("could not load #", path);
        return;
    }
    if (const GameObjectPtr avatar = GetAvatar())
    {
        AppGameObject::RemoveObject(avatar->id, false, 0, true);
    }
    if (!LoadUserObjects(id, path))
    {
        UserDialogLog(__LINE__).Debug("could not load #", path);
    }
}

void UserManager::SaveUserDialog()
{
    WString path;
    if (!ChooseUserFile(u"Save User", false, path))
    {
        return;
    }
    WString name;
    uint32_t id = 0;
    // A file name that does not parse is accepted too, and its base name then serves as the user
    // name. The parsed id is not passed on: SaveUserObjects finds or adds the user by name and
    // takes the target file from that user's id.
    if (!ParseUserFileName(path, name, id))
    {
        GetFileBaseName(name, path, false);
    }
    if (!SaveUserObjects(name))
    {
        UserDialogLog(__LINE__).Debug("Error while saving #", path);
    }
}
