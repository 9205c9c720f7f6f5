#pragma once
// The campaign's missions and the free-play maps of the active user: which
// levels exist, which the user may play and which are finished. The user's
// avatar keeps the flags between sessions (MISSIONLIST/MISSIONDATA and
// MAPLIST/MAPDATA). Starting a level copies its location file into the
// user's folder as a save game, writes the start settings into the copy and
// switches to the play state with it.

#include "core/Singleton.h"
#include "core/Strings.h"
#include "game/level/LevelList.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <functional>
#include <string_view>

struct StartSettings;

class LevelLists
{
public:
    static constexpr int kStarted = 0;
    static constexpr int kNotStarted = 2;
    static constexpr char kMissionListFile[] = "LevelAccess.ini";
    static constexpr char kFreeListFile[] = "Free.ini";

    // The location state a started level opens in.
    static constexpr char kPlayState[] = "jyq3test";

    // Switches to kPlayState with the save game at savePath as its location
    // and the start quest of that name; installed by the game.
    using StartLocation = std::function<void(const WString& savePath, const String& questName)>;
    StartLocation startLocation;

    // Reads both list files for the active user and merges the flags the
    // user's avatar keeps.
    bool LoadLevelLists();
    // Writes the flags into the avatar and stores the user when something
    // changed or when forced.
    bool SyncUserLevelLists(GameObjectPtr avatar, bool force);

    bool GetMissionNames(StringList& names) const { return m_missions.GetNames(names); }
    bool GetFreeMapNames(StringList& names) const { return m_freeMaps.GetNames(names); }
    bool IsCampaignMission(const String& name);
    int StartCampaignMission(const String& name, const StartSettings& settings);
    int StartFreeGameMap(const String& name, const StartSettings& settings);
    bool StartMissionIfAvailable(const String& name);
    bool ResetMission(const String& name);
    bool ResetLevel(LevelEntry& entry, const String& name);
    void MakeMissionAvailable(const String& name);
    void SetMissionFinished(const String& name);
    // "<user folder>\<lower-case base name>.sav"; empty without an active user.
    WString GetLevelSavePath(std::string_view name) const;
    // Deletes the user's save games and pictures, then the folder when it is empty.
    void DeleteUserSaves(uint32_t userId);
    // The first level folder holding "<base name><extension>"; false when none does.
    bool FindLevelFile(std::u16string_view baseName, std::u16string_view extension,
                       WString& folder) const;
    // The number after "mission_"; -1 in number when it cannot be read.
    static bool ParseMissionNumber(std::string_view name, int32_t& number);

    LevelList& Missions() { return m_missions; }
    LevelList& FreeMaps() { return m_freeMaps; }
    uint32_t GetUserId() const { return m_userId; }

    // The path of a list file: the init folder that holds it, below the
    // program's folder unless the init folder is absolute.
    static WString LocateListFile(std::string_view fileName);

private:
    int StartLevel(const String& name, LevelEntry* entry, const StartSettings& settings);
    void Forget();

    LevelList m_missions;
    LevelList m_freeMaps;
    uint32_t m_userId = 0;
};

inline LevelLists& LEVELLISTS()
{
    return Singleton<LevelLists>::Instance();
}
