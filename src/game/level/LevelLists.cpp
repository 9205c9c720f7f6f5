/*
 * Keeps the two level lists in step with the active user's avatar and turns a listed level into a
 * save game that can be played. LoadLevelLists has to run first: it reads the files, lays the
 * avatar's stored flags over them and writes the result back. Later changes to a flag go into the
 * list in memory and reach the avatar through SyncUserLevelLists. Both ways of starting a level
 * end in StartLevel, which prepares the user's copy of the level file before it hands over to the
 * startLocation callback.
 */
#include "game/level/LevelLists.h"

#include "app/Application.h"
#include "app/options/SpecialFlags.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/DirectoryWalk.h"
#include "core/files/FileAccess.h"
#include "core/files/PathHelpers.h"
#include "game/level/LevelSettings.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "platform/win32/FileMove.h"
#include "platform/win32/FileSystem.h"

#include <algorithm>
#include <vector>

namespace {
using NameList = STDvector<String>;
using FlagList = STDvector<uint32_t>;

ErrorImpl& LevelListsLog(uint32_t line)
{
    return ERRORLOG().At("Source\\LevelLists", line);
}

// Without its list files a user has no levels to play, so a failure is logged.
bool ReadListFile(const WString& path, LevelList& list)
{
    if (list.Read(path))
    {
        return true;
    }
    LevelListsLog(__LINE__).Console("level lists not loaded: could not read #", path);
    return false;
}

// True for a leading slash or a colon in second place, as in "C:\init"; "init" and an empty folder
// count as relative.
bool IsAbsoluteFolder(std::u16string_view folder)
{
    return (!folder.empty() && (folder[0] == u'\\' || folder[0] == u'/')) ||
           (folder.size() > 1 && folder[1] == u':');
}

// The entries of a list in their file order, so that appends are stable.
std::vector<std::pair<const String*, const LevelEntry*>> InFileOrder(const LevelList& list)
{
    // The pointers refer into the list's own map, so the result is valid only while no entry is
    // removed from the list.
    std::vector<std::pair<const String*, const LevelEntry*>> entries;
    for (const auto& [name, entry] : list.Entries())
    {
        entries.emplace_back(&name, &entry);
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        // Equal orders are settled by name, because the map's own iteration order is not
        // specified.
        return a.second->order != b.second->order ? a.second->order < b.second->order
                                                  : *a.first < *b.first;
    });
    return entries;
}

// Takes the stored flags of the names the avatar has seen.
void MergeStoredFlags(GameObject& avatar, HashKey namesKey, HashKey flagsKey, LevelList& list)
{
    const NameList* names = avatar.FindVariableQuiet<NameList>(namesKey);
    const FlagList* flags = avatar.FindVariableQuiet<FlagList>(flagsKey);
    if (!names || !flags)
    {
        return;
    }
    // The two lists of a damaged profile may differ in length.
    const size_t count = std::min(names->size(), flags->size());
    for (size_t k = 0; k < count; ++k)
    {
        // A stored name that the list files no longer hold is passed over, so it does not come
        // back as a level.
        if (LevelEntry* entry = list.Find((*names)[k]))
        {
            // The stored flags replace those from the file as a whole: a level the file leaves
            // unavailable (0) but the avatar holds as 3 ends up available and finished.
            entry->flags = (*flags)[k];
        }
    }
}

// Writes the list's flags into the avatar's pair of lists; true when something changed.
bool StoreFlags(GameObject& avatar, HashKey namesKey, HashKey flagsKey, const LevelList& list)
{
    NameList& names = avatar.GetVariable<NameList>(namesKey);
    FlagList& flags = avatar.GetVariable<FlagList>(flagsKey);
    // The flags must be as long as the names before anything is looked up or appended, since an
    // index found in one list is used in the other. With 5 names and 3 flags, two zero flags are
    // added.
    flags.resize(names.size(), 0);
    bool changed = false;
    for (const auto& [name, entry] : InFileOrder(list))
    {
        const auto found = std::find(names.begin(), names.end(), *name);
        if (found == names.end())
        {
            names.push_back(*name);
            flags.push_back(entry->flags);
            changed = true;
            continue;
        }
        uint32_t& stored = flags[static_cast<size_t>(found - names.begin())];
        // The comparison has to come before the assignment below, which would make both sides
        // equal.
        changed = changed || stored != entry->flags;
        stored = entry->flags;
    }
    return changed;
}

// Makes sure the object has a variable of this type, adding an empty one if needed; false only
// when adding it fails. The key and the name must stand for the same variable.
template <typename T> bool EnsureVariable(GameObject& object, HashKey key, std::string_view name)
{
    return object.HasVariable<T>(key) || object.AddVariable<T>(name, T());
}

String BaseNameOf(std::string_view name)
{
    WString baseName;
    GetFileBaseName(baseName, ToWideString(name), true);
    return WStringToString(baseName);
}
} // namespace

WString LevelLists::LocateListFile(std::string_view fileName)
{
    // The init folder is searched with the lower-case name, while the returned path keeps the
    // given spelling: "Free.ini" is looked up as "free.ini".
    WString lowerName = ToWideString(fileName);
    std::transform(lowerName.begin(), lowerName.end(), lowerName.begin(), [](char16_t c) {
        return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
    });
    const Application* application = GetApplication();
    const WString folder = application ? application->m_initPaths.FindFolder(lowerName) : WString();
    const WString name = u"\\" + ToWideString(fileName);
    // An absolute init folder is used as it stands.
    return IsAbsoluteFolder(folder) ? folder + name : GetModuleFolder() + u"\\" + folder + name;
}

void LevelLists::Forget()
{
    m_userId = 0;
    m_missions.Clear();
    m_freeMaps.Clear();
}

bool LevelLists::LoadLevelLists()
{
    // The previous user's levels go first, so a failure further down cannot leave them in place
    // for the new user.
    Forget();
    const GameObjectPtr avatar = PARKSERVICES().users->GetAvatar();
    if (!avatar)
    {
        LevelListsLog(__LINE__).Console("level lists not loaded: the active user has no avatar");
        return false;
    }
    // Noted before the files are read, so that DeleteUserSaves can tell whether the lists belong
    // to the user it deletes.
    m_userId = PARKSERVICES().users->GetCurrentUserId();
    if (!ReadListFile(LocateListFile(kMissionListFile), m_missions) ||
        !ReadListFile(LocateListFile(kFreeListFile), m_freeMaps))
    {
        return false;
    }
    // Merging must come before the sync below. The other way round, the flags from the files would
    // overwrite the progress the avatar has stored.
    MergeStoredFlags(*avatar, MISSIONLIST, MISSIONDATA, m_missions);
    MergeStoredFlags(*avatar, MAPLIST, MAPDATA, m_freeMaps);
    // This adds levels that are new in the files to the avatar. Whether the user could be saved
    // does not affect the result of loading.
    SyncUserLevelLists(avatar, false);
    return true;
}

bool LevelLists::SyncUserLevelLists(GameObjectPtr avatar, bool force)
{
    // All four variables must be there before flags are stored; a null avatar ends here as well.
    if (!avatar || !EnsureVariable<NameList>(*avatar, MISSIONLIST, "missionlist") ||
        !EnsureVariable<FlagList>(*avatar, MISSIONDATA, "missiondata") ||
        !EnsureVariable<NameList>(*avatar, MAPLIST, "maplist") ||
        !EnsureVariable<FlagList>(*avatar, MAPDATA, "mapdata"))
    {
        return false;
    }
    // The two results are taken separately, because joining the calls with || would skip the maps
    // whenever a mission had changed.
    const bool missionsChanged = StoreFlags(*avatar, MISSIONLIST, MISSIONDATA, m_missions);
    const bool mapsChanged = StoreFlags(*avatar, MAPLIST, MAPDATA, m_freeMaps);
    if (force || missionsChanged || mapsChanged)
    {
        return PARKSERVICES().users->SaveActiveUser();
    }
    return true;
}

bool LevelLists::IsCampaignMission(const String& name)
{
    return m_missions.Find(name) != nullptr;
}

int LevelLists::StartCampaignMission(const String& name, const StartSettings& settings)
{
    return StartLevel(name, m_missions.Find(name), settings);
}

int LevelLists::StartFreeGameMap(const String& name, const StartSettings& settings)
{
    return StartLevel(name, m_freeMaps.Find(name), settings);
}

// Checks, copies and patches in a fixed order, and each step that fails logs its reason and
// returns kNotStarted. The callback comes last, when the save game is complete.
int LevelLists::StartLevel(const String& name, LevelEntry* entry, const StartSettings& settings)
{
    // The player only sees that nothing starts: the console says why.
    const auto refuse = [&name](uint32_t line, std::string_view reason) {
        // The line is passed in by the caller, since __LINE__ used here would be the same for
        // every refusal.
        LevelListsLog(line).Console("level # not started: #", name, String(reason));
        return kNotStarted;
    };
    // Only being listed counts here; the available flag is tested in StartMissionIfAvailable.
    if (!entry)
    {
        return refuse(__LINE__, "not in the level list");
    }
    // The extension comes from the given name and is needed to find the level file; the save game
    // gets ".sav" instead.
    WString extension;
    GetFileExtension(extension, ToWideString(name));
    const String baseName = BaseNameOf(name);
    const WString savePath = GetLevelSavePath(name);
    WString userFolder;
    if (savePath.empty() || !PARKSERVICES().users->GetActiveUserSaveFolder(userFolder) ||
        !EnsureFolderExists(userFolder))
    {
        return refuse(__LINE__, "the active user has no save folder");
    }
    WString levelFolder;
    if (!FindLevelFile(ToWideString(baseName), extension, levelFolder))
    {
        return refuse(__LINE__, "no level folder holds its file");
    }
    const WString levelPath = levelFolder + u"\\" + ToWideString(baseName) + extension;
    const Application* application = GetApplication();
    // Compression is the default, also when there is no application to ask.
    const bool compress = !application || !application->HasSpecialFlag(kFlagNoCompression);
    // FALSE lets the copy replace an existing file, so starting a level again overwrites the
    // user's earlier save of it.
    if (!CopyFileW(levelPath.c_str(), savePath.c_str(), FALSE))
    {
        return refuse(__LINE__, "the level file could not be copied as the user's game");
    }
    // The settings go into the copy; the level file itself is only named as the source.
    if (!LevelSettings::WriteStartSettings(savePath, levelPath, settings, compress))
    {
        return refuse(__LINE__, "the start settings could not be written into the user's game");
    }
    const GameObjectPtr avatar = PARKSERVICES().users->GetAvatar();
    if (!avatar)
    {
        return refuse(__LINE__, "the active user has no avatar");
    }
    SyncUserLevelLists(avatar, false);
    // Calling an empty std::function would throw. With no callback installed the save game is
    // still prepared and kStarted is returned.
    if (startLocation)
    {
        startLocation(savePath, baseName);
    }
    return kStarted;
}

bool LevelLists::StartMissionIfAvailable(const String& name)
{
    // An unknown name gets a new entry without flags here, so the test below turns it away.
    const LevelEntry& entry = m_missions[name];
    // The order test follows GetNames, which leaves out entries whose order lies past the size of
    // the list.
    if (entry.order >= m_missions.Size() || (entry.flags & LevelEntry::kAvailable) == 0)
    {
        return false;
    }
    return StartCampaignMission(name, StartSettings()) == kStarted;
}

bool LevelLists::ResetMission(const String& name)
{
    LevelEntry* entry = m_missions.Find(name);
    return entry && ResetLevel(*entry, name);
}

bool LevelLists::ResetLevel(LevelEntry& entry, const String& name)
{
    const WString savePath = GetLevelSavePath(name);
    // Both conditions are checked before anything is changed, so a refused reset leaves flags and
    // files as they were.
    if ((entry.flags & LevelEntry::kResettable) == 0 || savePath.empty())
    {
        return false;
    }
    // Flags 7 become 3: available and finished are kept, and a second reset is refused until the
    // bit is set again.
    entry.flags &= ~LevelEntry::kResettable;
    DeleteFileW(savePath.c_str());
    // The quests go by the same base name that StartLevel hands to startLocation as the quest
    // name.
    PARKSERVICES().users->RemoveLocationQuests(BaseNameOf(name));
    // The save path always ends in ".sav", so the last dot is the one before the extension:
    // "mission_01.sav" gives "mission_01.png".
    const WString thumbnail = savePath.substr(0, savePath.rfind(u'.')) + u".png";
    bool result = true;
    // A missing picture is no failure; the result turns false only when one is there and cannot be
    // deleted.
    if (IsReadableFile(thumbnail))
    {
        result = DeleteFileW(thumbnail.c_str()) != 0;
    }
    const GameObjectPtr avatar = PARKSERVICES().users->GetAvatar();
    if (!avatar)
    {
        return false;
    }
    // Carries the cleared flag to the avatar; otherwise the next load would bring the old flags
    // back.
    SyncUserLevelLists(avatar, false);
    return result;
}

void LevelLists::MakeMissionAvailable(const String& name)
{
    m_missions[name].flags |= LevelEntry::kAvailable;
    SyncUserLevelLists(PARKSERVICES().users->GetAvatar(), false);
}

void LevelLists::SetMissionFinished(const String& name)
{
    // Adds the bit to those already set: an available mission goes from 1 to 3.
    m_missions[name].flags |= LevelEntry::kFinished;
    SyncUserLevelLists(PARKSERVICES().users->GetAvatar(), false);
}

WString LevelLists::GetLevelSavePath(std::string_view name) const
{
    WString folder;
    if (!PARKSERVICES().users->GetActiveUserSaveFolder(folder))
    {
        return WString();
    }
    // The extension of the name is dropped, so two levels that differ only in it would share one
    // save game.
    return folder + u"\\" + ToWideString(BaseNameOf(name)) + u".sav";
}

void LevelLists::DeleteUserSaves(uint32_t userId)
{
    WString folder;
    const DWORD attributes = PARKSERVICES().users->GetUserSaveFolder(userId, folder)
                                 ? GetFileAttributesW(folder.c_str())
                                 : INVALID_FILE_ATTRIBUTES;
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    {
        WStringList files;
        CollectFiles(folder, u".sav", true, files, false);
        CollectFiles(folder, u".png", true, files, false);
        bool deleted = true;
        for (const WString& file : files)
        {
            // DeleteFileW stands before the && so that it runs for every file, even after an
            // earlier one has failed.
            deleted = DeleteFileW(file.c_str()) != 0 && deleted;
        }
        if (deleted)
        {
            // RemoveDirectoryW removes empty folders only, so a folder that still holds other
            // files stays.
            RemoveDirectoryW(folder.c_str());
        }
    }
    // The lists are dropped even when the user had no save folder, as they describe a user who is
    // being deleted.
    if (userId == m_userId)
    {
        Forget();
    }
}

bool LevelLists::FindLevelFile(std::u16string_view baseName, std::u16string_view extension,
                               WString& folder) const
{
    const Application* application = GetApplication();
    if (!application)
    {
        return false;
    }
    // The order of the path list decides: when two folders hold the file, the earlier one wins.
    // The folder argument is left untouched when none does.
    for (const WString& candidate : application->m_levelPathList)
    {
        WString path = candidate + u"\\";
        path.append(baseName).append(extension);
        if (IsReadableFile(path))
        {
            folder = candidate;
            return true;
        }
    }
    return false;
}

// The prefix may stand anywhere in the name but must be lower-case. "mission_07b" gives 7,
// "mission_x" gives true with -1, and a name without the prefix gives false and leaves the number
// alone.
bool LevelLists::ParseMissionNumber(std::string_view name, int32_t& number)
{
    constexpr std::string_view kPrefix = "mission_";
    const size_t found = name.find(kPrefix);
    if (found == std::string_view::npos)
    {
        return false;
    }
    const std::string_view digits = name.substr(found + kPrefix.size());
    uint32_t value = 0;
    size_t length = 0;
    // Nine digits at most keep the value within int32_t: the largest is 999999999.
    while (length < digits.size() && length < 9 && digits[length] >= '0' && digits[length] <= '9')
    {
        value = value * 10 + static_cast<uint32_t>(digits[length] - '0');
        ++length;
    }
    number = length == 0 ? -1 : static_cast<int32_t>(value);
    return true;
}
