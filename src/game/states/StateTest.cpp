/*
 * Turns a location or save game name into a file, loads it on entry and stores the active user on
 * leaving. SetLocation keeps both the location name and the file name; Enter later loads that
 * file. IsSaveGame picks the folder list for the check in SetLocation as well as for the load, so
 * both look in the same kind of folder. A start quest, if set, is created after the load and
 * written into the user's save game.
 */
#include "game/states/StateTest.h"

#include "app/Application.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/PathHelpers.h"
#include "core/xml/XMLDocument.h"
#include "game/level/LoadSaveImpl.h"
#include "game/links/GameAudioLink.h"
#include "game/links/GameServices.h"
#include "game/links/SceneLink.h"
#include "game/links/ScreensLink.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "park/ui/CameraControllerLink.h"
#include "parkdata/AppGameObject.h"
#include "platform/win32/FileSystem.h"

namespace {
constexpr const char* kHiddenScreens[] = {"GuiMainMenu", "GuiMapSelection", "GuiCampaignMenu",
                                          "GuiGallery",  "GuiGlossary",     "GuiSettings"};
constexpr const char* kShownScreens[] = {"GuiFrontend",  "GuiFrontendBuildoptions",
                                         "GuiFrontMenu", "GuiRadarMap",
                                         "GuiDeposit",   "GuiTradeShop"};

// The folders a file of that kind is searched in.
const WStringList& SearchFolders(bool saveGame)
{
    // Static, because the function returns a reference that must stay valid when there is no
    // application.
    static const WStringList none;
    const Application* application = GetApplication();
    if (!application)
    {
        return none;
    }
    return saveGame ? application->m_savePathList : application->m_levelPathList;
}

bool Readable(const WString& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}
} // namespace

// The extension is compared with its dot: "park.sav" is a save game, while "park.loc" and plain
// "park" are locations.
bool StateTest::IsSaveGame(const WString& fileName)
{
    WString extension;
    GetFileExtension(extension, fileName);
    return !(extension.empty() || extension == u".loc" || extension == u".jyq");
}

void StateTest::SetLocation(const WString& name)
{
    // Checked before anything is assigned, so a refused name leaves the previous location in
    // place.
    if (!StaysInGameFolders(name))
    {
        ERRORLOG()
            .At(kSource, __LINE__)
            .Error("location # refused for state #: it leaves the game's folders", name,
                   GetStateName());
        return;
    }
    // An empty name clears the location; Enter then falls back to its default one.
    if (name.empty())
    {
        SetLocationName(name);
        return;
    }
    WString extension;
    GetFileExtension(extension, name);
    WString location = name;
    WString file = name;
    if (!extension.empty())
    {
        GetFileBaseName(location, name, true);
    }
    else
    {
        // A name without extension means a location: "park" stays the location name and the file
        // becomes "park" plus kLocationExtension.
        file += kLocationExtension;
    }
    AssignLocation(location, file);

    // A name with a backslash may be a path of its own, so it is tried as it stands before the
    // search folders.
    bool exists = file.find(u'\\') != WString::npos && Readable(file);
    for (const WString& folder : SearchFolders(IsSaveGame(file)))
    {
        exists = exists || Readable(folder + u"\\" + file);
    }
    // A missing file is merely logged; the location assigned above stays set.
    if (!exists)
    {
        ERRORLOG()
            .At(kSource, __LINE__)
            .Debug("Targetlocation (#) for state (#) does not exist!", location, GetStateName());
    }
}

bool StateTest::LoadLocationFile() const
{
    const WString& file = GetLocationFileName();
    LoadSaveImpl& loadSave = LOADSAVE();
    if (file.find(u'\\') != WString::npos)
    {
        // Split at the last backslash: "maps\a.loc" loads "a.loc" from the folder "maps", without
        // a search.
        const size_t separator = file.rfind(u'\\');
        return loadSave.LoadLocation(file.substr(0, separator), file.substr(separator + 1));
    }
    // The first folder that loads the file wins, so the order of the path list is the order of
    // precedence.
    for (const WString& folder : SearchFolders(IsSaveGame(file)))
    {
        if (loadSave.LoadLocation(folder, file))
        {
            return true;
        }
    }
    return false;
}

void StateTest::StartQuestInSave()
{
    UserManagerLink& users = *PARKSERVICES().users;
    users.CreateQuest(GetStartQuest());
    WString folder;
    if (users.GetActiveUserSaveFolder(folder))
    {
        XMLDocument save;
        save.GetTree().SetCompress(LOADSAVE().GetCompress());
        if (save.Open(folder + u"\\" + GetLocationName() + u".sav", XMLDocument::kUpdate))
        {
            if (users.SaveQuests(save))
            {
                save.Close();
            }
            else
            {
                save.Discard();
            }
        }
    }
    // Cleared even when no save game could be updated, so that the next Enter does not create the
    // quest again.
    SetStartQuest(u"");
}

void StateTest::Enter(const String& previous)
{
    if (GetLocationName().empty())
    {
        // The qualified call bypasses any override of SetLocation in a derived state.
        StateTest::SetLocation(u"jyq3test");
    }
    LoadBarLink* loadBar = LoadBarOrQuit(kSource);
    if (!loadBar)
    {
        return;
    }
    GameServices& services = GAMESERVICES();
    // The state change hides every in-game screen, also on the first start,
    // where no state was left before; the load then shows what its quests ask.
    if (ScreensLink* screens = services.screens)
    {
        screens->CloseAllScreens();
    }
    if (services.audio)
    {
        services.audio->StopMusic();
    }
    Step(loadBar, u"LoadingLocation");
    LoadLocationFile();
    if (ScreensLink* screens = services.screens)
    {
        for (const char* screen : kHiddenScreens)
        {
            screens->HideScreen(screen);
        }
        for (const char* screen : kShownScreens)
        {
            screens->ShowScreen(screen);
        }
    }
    // Without an avatar there is no guide to look for, and the camera keeps its target unless the
    // guide is an ACTOR.
    const GameObjectPtr avatar = PARKSERVICES().users->GetAvatar();
    const GameObjectPtr guide = avatar ? AppGameObject::ResolveGuideObject(avatar) : nullptr;
    if (guide && guide->GetFlag(ACTOR))
    {
        CameraControllerLink& camera = *PARKSERVICES().cameraController;
        camera.SetCameraInteractor(guide->id, "");
        camera.SetLookAt(guide->id, "");
    }
    if (!GetStartQuest().empty())
    {
        StartQuestInSave();
    }
    if (services.scene)
    {
        services.scene->SetCamera(u"master");
    }
    AfterEnter(previous, LocationChanged(GetStateName(), previous));
}

void StateTest::Leave(const String& next, bool /*flag*/)
{
    LoadBarOrQuit(kSource);
    if (ScreensLink* screens = GAMESERVICES().screens)
    {
        screens->CloseAllScreens();
    }
    // A failed save is logged and does not stop the state change.
    if (!PARKSERVICES().users->SaveActiveUser())
    {
        ERRORLOG().At(kSource, __LINE__).Debug("Could not store user objects");
    }
    BeforeLeave(next);
}
