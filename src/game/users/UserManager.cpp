/*
 * Keeps the players as a map from id to name and ties each to a profile file and a save folder
 * built from that name. Initialize reads the settings, scans the profile files and makes the most
 * recently written one active; LoadActiveUser then loads that profile or falls back to the default
 * user. AddUser registers a name and id, while CreateUser makes the avatar and has the profile
 * written. Because names become paths, AddUser, CreateUser and the file name parser all apply
 * IsAllowedUserName. The user map, the active id and one XML document are shared by these methods.
 */
#include "game/users/UserManager.h"

#include "app/Application.h"
#include "app/options/SpecialFlags.h"
#include "core/ApplicationFlags.h"
#include "core/ErrorImpl.h"
#include "core/KeyNames.h"
#include "core/MTRand.h"
#include "core/StringConvert.h"
#include "core/files/DirectoryWalk.h"
#include "core/files/PathHelpers.h"
#include "core/files/UserFolders.h"
#include "core/xml/XMLDocument.h"
#include "game/level/LevelLists.h"
#include "objects/DataRef.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "parkdata/AppGameObject.h"
#include "platform/win32/FileSystem.h"

#include <sys/stat.h>

#include <ctime>
#include <limits>

namespace {
constexpr char kUserManagerLogSource[] = "Source\\UserManager";
constexpr char16_t kUserFileExtension[] = u".usr";

ErrorImpl& UserLog(uint32_t line)
{
    return ERRORLOG().At(kUserManagerLogSource, line);
}

// The age key of a file's last write in local time; -1 when it cannot be found.
int64_t FileAgeKey(const WString& path)
{
    struct stat info = {};
    if (::stat(platform::ToHostPath(path).c_str(), &info) != 0)
    {
        return -1;
    }
    std::tm local = {};
    const std::time_t written = info.st_mtime;
    localtime_r(&written, &local);
    // An ordering key rather than a true time: years count as 365 days. The year is widened before
    // multiplying because 70 * 31536000 = 2207520000 already exceeds a 32-bit int.
    return static_cast<int64_t>(local.tm_year) * 31536000 +
           static_cast<int64_t>(local.tm_yday) * 86400 + local.tm_hour * 3600 + local.tm_min * 60 +
           local.tm_sec;
}

// A decimal user id of at most 32 bits; nothing else.
bool ParseUserId(std::u16string_view text, uint32_t& id)
{
    // Ten digits are the length of 4294967295, the largest 32-bit id. The cap also keeps the
    // 64-bit sum below from overflowing, so one range check at the end is enough: "4294967296"
    // passes here and is refused there.
    if (text.empty() || text.size() > 10)
    {
        return false;
    }
    uint64_t value = 0;
    for (const char16_t c : text)
    {
        if (c < u'0' || c > u'9')
        {
            return false;
        }
        value = value * 10 + static_cast<uint64_t>(c - u'0');
    }
    if (value > std::numeric_limits<uint32_t>::max())
    {
        return false;
    }
    id = static_cast<uint32_t>(value);
    return true;
}
} // namespace

UserManager::UserManager() : m_document(std::make_unique<XMLDocument>()) {}

// Defined here because the header merely declares XMLDocument, and unique_ptr needs the full type
// to delete it.
UserManager::~UserManager() = default;

// Users and achievements are emptied first, so a repeated call starts from the files again. A text
// setting missing from the record keeps its previous value, while the animal limit goes back to 0.
bool UserManager::Initialize()
{
    m_users.clear();
    m_achievements.clear();
    const Application* application = GetApplication();
    // Compression is on unless an application exists and carries kFlagNoCompression.
    m_document->GetTree().SetCompress(!application ||
                                      !application->HasSpecialFlag(kFlagNoCompression));
    DataRef settings(u"usermanager", u".");
    if (!settings.GetObject())
    {
        return false;
    }
    // Zero means no limit: AddAnimal checks the count just for values above 0.
    m_maxAnimals = 0;
    bool found = false;
    if (settings.HasVariable<String>("defaultavatarfolder"))
    {
        m_defaultAvatarFolder =
            ToWideString(settings.Get<String>("defaultavatarfolder", found, String()));
    }
    if (settings.HasVariable<String>("defaultavatar"))
    {
        m_defaultAvatarRecord =
            ToWideString(settings.Get<String>("defaultavatar", found, String()));
    }
    if (settings.HasVariable<uint16_t>("maxnumanimal"))
    {
        m_maxAnimals = settings.Get<uint16_t>("maxnumanimal", found, 0);
    }
    // In these two roles no profile files are read, so the user map stays empty and the active id
    // is left as it was.
    if (TestAppFlag(kClientRole) || TestAppFlag(kLocationServiceRole))
    {
        return true;
    }
    ScanUserFiles();
    return true;
}

bool UserManager::IsAllowedUserName(std::u16string_view name)
{
    // The settings folder keeps the shader cache under these names.
    if (name == u"shader" || name == u"shadercache" || !IsPlainFileName(name))
    {
        return false;
    }
    for (const char16_t c : name)
    {
        // Control characters, path separators and the colon are refused because the name becomes
        // part of a file path.
        if (c < 0x20 || c == 0x7f || c == u'\\' || c == u'/' || c == u':')
        {
            return false;
        }
    }
    return true;
}

// For "an-na-12.usr" the last dash gives the name "an-na" and the id 12. The outputs are written
// after both checks have passed, so a refused file leaves them untouched.
bool UserManager::ParseUserFileName(std::u16string_view path, WString& name, uint32_t& id)
{
    WString baseName;
    GetFileBaseName(baseName, path, false);
    // The name may hold "-" itself; the id follows the last one.
    const size_t dash = baseName.rfind(u'-');
    uint32_t parsedId = 0;
    // The test for a missing dash must come first; npos + 1 would wrap to 0 and the whole name
    // would be parsed as an id.
    if (dash == WString::npos ||
        !ParseUserId(std::u16string_view(baseName).substr(dash + 1), parsedId))
    {
        UserLog(__LINE__).Console(
            "Invalid Filename(#) for a User File, must be \"username-userid\"", baseName);
        return false;
    }
    WString parsedName = baseName.substr(0, dash);
    if (!IsAllowedUserName(parsedName))
    {
        UserLog(__LINE__).Console("selected username '#' is not allowed!", parsedName);
        return false;
    }
    name = std::move(parsedName);
    id = parsedId;
    return true;
}

WStringList UserManager::CollectUserFiles() const
{
    WStringList files;
    const WString folder = GetFolderPath(kFolderSettings, false);
    if (!folder.empty())
    {
        CollectFiles(folder, kUserFileExtension, true, files, false);
    }
    return files;
}

// Adds to the map without clearing it; of two files with the same id, the one listed later gives
// the name.
bool UserManager::ScanUserFiles()
{
    for (const WString& file : CollectUserFiles())
    {
        WString name;
        uint32_t id = 0;
        if (ParseUserFileName(file, name, id))
        {
            m_users[id] = name;
        }
    }
    m_activeUserId = FindNewestUser();
    return true;
}

// Also enters the users it finds into m_users. Without any usable file the result is
// kDefaultUserId.
uint32_t UserManager::FindNewestUser()
{
    uint32_t newest = kDefaultUserId;
    int64_t newestKey = 0;
    for (const WString& file : CollectUserFiles())
    {
        WString name;
        uint32_t id = 0;
        if (!ParseUserFileName(file, name, id))
        {
            continue;
        }
        m_users[id] = name;
        const int64_t key = FileAgeKey(file);
        // Strictly greater, so files of equal age keep the first one found, and the -1 of an
        // unreadable file cannot win.
        if (key > newestKey)
        {
            newestKey = key;
            newest = id;
        }
    }
    return newest;
}

// Returns 0 for a refused name, which makes 0 unusable as a user id. On success the new user
// becomes the active one.
uint32_t UserManager::AddUser(const WString& name)
{
    if (!IsAllowedUserName(name))
    {
        UserLog(__LINE__).Error("selected username '#' is not allowed!", name);
        return 0;
    }
    uint32_t id = kDefaultUserId;
    if (name != kDefaultUserName)
    {
        // A starting guess that the loop corrects. With the ids 2 and 4 in use the size gives 4,
        // which is taken, so the new user gets 5; with an empty map the first id is 2.
        id = static_cast<uint32_t>(m_users.size()) + 2;
        while (m_users.contains(id))
        {
            ++id;
        }
    }
    m_users[id] = name;
    m_activeUserId = id;
    // The same name always starts the same random sequence.
    std::vector<uint32_t> seed(name.begin(), name.end());
    MTRAND().SeedByArray(seed.data(), seed.size());
    return id;
}

bool UserManager::CreateUser(const WString& name)
{
    if (!IsAllowedUserName(name))
    {
        UserLog(__LINE__).Error("selected username '#' is not allowed!", name);
        return false;
    }
    AppGameObject::CreateObject(u"default", u"user", NiPoint3(0.0f, 0.0f, 0.0f),
                                AppGameObject::kDefaultRotation, true, 0, 0, 0);
    // The new object is looked up by its AVATAR flag rather than taken from CreateObject, so this
    // fails in the roles where GetAvatar returns nothing.
    GameObjectPtr avatar = GetAvatar();
    if (!avatar)
    {
        UserLog(__LINE__).Error("user '#' not created: no avatar from the record default of user",
                                name);
        return false;
    }
    avatar->GetVariable<WString>(OBJECTNAME) = name;
    // Emptied before the profile is written, so that the new user does not inherit the previous
    // player's achievements.
    m_achievements.clear();
    if (!SaveUserObjects(name))
    {
        UserLog(__LINE__).Error("user '#' not created: the profile could not be written", name);
        return false;
    }
    return true;
}

bool UserManager::CreateDefaultUser()
{
    if (TestAppFlag(kClientRole))
    {
        return false;
    }
    // Registers id 1 and makes it active before either source of an avatar is tried.
    AddUser(kDefaultUserName);
    if (const Application* application = GetApplication();
        application && !application->m_initPathList.empty())
    {
        const WString path = application->m_initPathList.front() + u"\\default.usr";
        if (LoadUserObjects(kDefaultUserId, path))
        {
            return true;
        }
    }
    // Used when the first init folder has no default.usr that loads. This avatar comes from a
    // plain record, so its user id and name are set by hand below.
    GameObjectPtr avatar = AppGameObject::CreateObject(
        m_defaultAvatarRecord, m_defaultAvatarFolder, NiPoint3(1000.0f, 1000.0f, 0.0f),
        AppGameObject::kDefaultRotation, true, 0, 0, 0);
    if (!avatar)
    {
        return false;
    }
    avatar->GetVariable<uint32_t>(USERID) = kDefaultUserId;
    avatar->GetVariable<WString>(OBJECTNAME) = kDefaultUserName;
    AppGameObject::SelectPortal(avatar, true, true, WString());
    return true;
}

// The fallback covers a missing path, which means id 0 or an id without a name. A profile that has
// a path but fails to load returns false and brings no default user.
bool UserManager::LoadActiveUser()
{
    if (TestAppFlag(kClientRole) || !m_document)
    {
        return false;
    }
    // Without user files the active user is 1 with no name: that is the default user.
    const WString path = m_activeUserId != 0 ? GetUserFilePath(m_activeUserId) : WString();
    if (!path.empty())
    {
        return LoadUserObjects(0, path);
    }
    const bool created = CreateDefaultUser();
    UserLog(__LINE__).Console("No user to load found, loading default user");
    return created;
}

bool UserManager::SaveActiveUser()
{
    return SaveUserObjects(GetUserName(m_activeUserId));
}

bool UserManager::DeleteUser(uint32_t id)
{
    const auto user = m_users.find(id);
    if (user == m_users.end())
    {
        return false;
    }
    // Done while the user is still in m_users, so that a lookup of the save folder by id still
    // finds the name.
    LEVELLISTS().DeleteUserSaves(id);
    // Built before the erase below, which invalidates the iterator that holds the name.
    const WString stem = user->second + u"-" + ToWideString(std::to_string(id));
    const WStringList files = CollectUserFiles();
    m_users.erase(user);
    for (const WString& file : files)
    {
        WString baseName;
        GetFileBaseName(baseName, file, false);
        // Only this user's file: "an-2" must not take "an-21".
        if (baseName == stem)
        {
            return DeleteFileW(file.c_str()) != 0;
        }
    }
    // The user is already out of the map here; false just says that no profile file was deleted.
    return false;
}

// An empty result stands for an unknown id, and the path methods below rely on that.
WString UserManager::GetUserName(uint32_t id) const
{
    const auto user = m_users.find(id);
    return user == m_users.end() ? WString() : user->second;
}

bool UserManager::FindUserId(const WString& name, uint32_t& id) const
{
    for (const auto& [userId, userName] : m_users)
    {
        if (userName == name)
        {
            id = userId;
            return true;
        }
    }
    return false;
}

bool UserManager::GetUsers(UserMap& users) const
{
    users = m_users;
    return true;
}

bool UserManager::GetUserSaveFolder(uint32_t id, WString& path) const
{
    const WString name = GetUserName(id);
    if (name.empty())
    {
        return false;
    }
    // The name is appended without a separator, so the folder path asked for with true must end in
    // one. User "anna" with id 2 saves in the folder "anna" beside the profile "anna-2.usr".
    path = GetFolderPath(kFolderSettings, true) + name;
    return true;
}

bool UserManager::GetActiveUserSaveFolder(WString& path) const
{
    return GetUserSaveFolder(m_activeUserId, path);
}

WString UserManager::GetUserFilePath(uint32_t id) const
{
    const WString name = GetUserName(id);
    if (name.empty())
    {
        return WString();
    }
    return GetFolderPath(kFolderSettings, true) + name + u"-" + ToWideString(std::to_string(id)) +
           kUserFileExtension;
}

// Uses the shared m_document, so it must not be called while that document is open for something
// else.
bool UserManager::ReadUserLocation(WString& location, uint32_t id, String& state)
{
    const WString path = GetUserFilePath(id);
    if (path.empty() || !m_document->Open(path, XMLDocument::kRead))
    {
        return false;
    }
    bool result = true;
    if (m_document->OpenTag("objects", true) && m_document->OpenTag("0", true))
    {
        result = m_document->GetParameter(false, "applocation", location) &&
                 m_document->GetParameter(false, "appstate", state);
    }
    m_document->Close();
    return result;
}

GameObjectPtr UserManager::GetAvatar() const
{
    // The location service holds no avatar of its own; a client's avatar is
    // the one its location manager names, which this program does not know yet.
    if (TestAppFlag(kClientRole) || TestAppFlag(kLocationServiceRole))
    {
        return GameObjectPtr();
    }
    GameObjectPtr avatar;
    GAMEOBJECTMANAGER().FindFlaggedObject(AVATAR, avatar);
    return avatar;
}
