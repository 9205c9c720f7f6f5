/*
 * Gives each test a fresh working folder, object manager content and application role, so that
 * tests can change global state without affecting the next one. The constructor installs the
 * fixture records and the settings tree, empties the object manager and points the global
 * application at the fixture's own role; the destructor puts these globals back. Helpers create
 * objects from records, build a small user world and read or write files below the working folder.
 * Derived fixtures add their own services on top and must remove them in their own destructors,
 * which run before this one.
 */
#pragma once
// Set-up of the tests of users, profiles and level lists: a working folder
// with its own settings tree, the fixture records (an avatar in "user",
// animals, items and a staff actor), the game's variable schema, recording
// fakes of the park services, the game as the application and fresh user
// manager, level lists and level settings.

#include "app/WorkingFolder.h"
#include "core/ApplicationFlags.h"
#include "game/Game.h"
#include "game/level/LevelLists.h"
#include "game/level/LevelSettings.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "parkdata/AppGameObject.h"
#include "support/CapturedLog.h"
#include "support/FakeParkServices.h"
#include "support/FixtureRecords.h"
#include "support/InstalledService.h"
#include "support/InstalledUsers.h"
#include "support/UserFolderTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class UserFixture : public ::testing::Test
{
protected:
    // Values for SetRole. A test that does not call it runs with default flags, which the tests
    // treat as stand-alone play.
    static constexpr uint32_t kClient = 2;
    static constexpr uint32_t kLocationService = 4;

    UserFixture()
    {
        UseFixtureRecords();
        ResetServices();
        BuildUserFolderTree();
        AppGameObject::Initialize();
        // The object manager is global, so leftovers of an earlier test would otherwise be found
        // by id or counted.
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GAMEOBJECTMANAGER().AddCategoryFlag(AVATAR);
        // Saved before it is replaced, so the destructor can restore whatever application was set
        // earlier.
        m_previousApplication = ApplicationFlags::s_application;
        ApplicationFlags::s_application = &m_role;
    }
    ~UserFixture() override
    {
        // Objects go first, while the role, the fakes and the user manager they may refer to still
        // exist.
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GAMEOBJECTMANAGER().ClearCategoryFlags();
        ApplicationFlags::s_application = m_previousApplication;
        ResetServices();
    }

    // Destroys the level lists singleton, so lists read from one test's init folder do not carry
    // over to the next.
    static void ResetServices() { Singleton<LevelLists>::Destroy(); }

    void SetRole(uint32_t role) { m_role.m_specialFlags = role; }

    static GameObjectPtr Create(const char16_t* record, const char16_t* folder)
    {
        return AppGameObject::CreateObject(WString(record), WString(folder),
                                           NiPoint3(10.0f, 20.0f, 0.0f),
                                           AppGameObject::kDefaultRotation, false, 0, 0, 0);
    }

    // Returns a reference into the object's variable, so a test can assign a whole list through
    // it. The key must name a variable that holds a list of ids.
    static STDvector<uint32_t>& List(const GameObjectPtr& object, HashKey key)
    {
        return object->GetVariable<STDvector<uint32_t>>(key);
    }

    // The avatar with the horse and pony as its actors and the saddle in its
    // inventory, on the horse.
    void MakeUserWorld()
    {
        // ASSERT_TRUE needs a function that returns void, and a failure leaves this helper alone,
        // with the test marked as failed.
        avatar = Create(u"default", u"user");
        horse = Create(u"horse", u"animals");
        pony = Create(u"pony", u"animals");
        saddle = Create(u"saddle", u"items");
        ASSERT_TRUE(avatar && horse && pony && saddle);
        List(avatar, USERACTORLIST) = {horse->id, pony->id};
        List(avatar, INVENTORYLIST) = {saddle->id};
        List(avatar, LINKEDOBJECTS) = {horse->id};
        // The saddle is tied in two places: the avatar's inventory lists it, and its own parent id
        // names the horse that carries it.
        saddle->GetVariable<uint32_t>(PARENTID) = horse->id;
    }

    // An absolute init folder holding the two level lists.
    void UseInitFolder(const std::string& missions = "mission_1\n",
                       const std::string& freeMaps = "meadow\n")
    {
        // Based on the current folder, which gives an absolute path inside the test's working
        // folder.
        const std::filesystem::path init = std::filesystem::current_path() / "init";
        WriteBytes(init / "LevelAccess.ini", missions);
        WriteBytes(init / "Free.ini", freeMaps);
        const WString root(platform::FromHostPath(init.string()));
        // The roots are set directly, so Rebuild has to follow before lookups see them; the game's
        // separate path list gets the same root.
        game.m_initPaths.m_roots = {root};
        game.m_initPaths.Rebuild();
        game.m_initPathList = {root};
    }

    std::filesystem::path SettingsFile(const std::string& name) const
    {
        return std::filesystem::current_path() / "Settings" / name;
    }

    static std::string ReadBytes(const std::filesystem::path& path)
    {
        // Binary mode keeps line ends as they are on disk. A file that cannot be opened gives an
        // empty string.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
    {
        // Makes missing parent folders first, so writing "an/park.sav" also creates "an". An
        // existing file is replaced.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    bool LogHas(const std::vector<std::string>& entries, const std::string& text) const
    {
        return std::any_of(entries.begin(), entries.end(), [&](const std::string& entry) {
            return entry.find(text) != std::string::npos;
        });
    }

    // Declared first, so the working folder is built before the other members and removed after
    // them.
    WorkingFolder folder;
    CapturedLog log;
    FakeParkServices fakes;
    InstalledUsers users;
    InstalledService<LevelSettings, &ParkServices::levelSettings> levelSettings;
    Game game;
    GameObjectPtr avatar;
    GameObjectPtr horse;
    GameObjectPtr pony;
    GameObjectPtr saddle;

private:
    // Must live as long as s_application points to it, which ends in the destructor.
    ApplicationFlags m_role;
    ApplicationFlags* m_previousApplication = nullptr;
};
