/*
 * Carries out the quest side's mission requests on the level lists, the level settings and the
 * game. Mission starts pass their options through ToStartSettings before the lists see them, and
 * GetLevelOptions makes the reverse trip from the running level's rules. Besides the game
 * reference it holds no state, so an answer reflects the lists and rules as they are at the time
 * of the call.
 */
#include "game/quests/GameMissions.h"

#include "game/CurrentPlace.h"
#include "game/Game.h"
#include "game/level/LevelLists.h"
#include "game/level/LevelSettings.h"
#include "game/links/GameServices.h"
#include "park/ParkServices.h"
#include "park/level/LevelSettingsLink.h"

WString GameMissions::GetLevelFilePath() const
{
    // The location source survives a save under another name, so a saved
    // mission is still recognised as the level it was started from.
    return CurrentPlace::Get().inLocationState
               ? PARKSERVICES().levelSettings->Rules().locationSource
               : WString();
}

bool GameMissions::IsCampaignMission(const String& name) const
{
    return LEVELLISTS().IsCampaignMission(name);
}

bool GameMissions::IsFreeGameMap(const String& name) const
{
    return LEVELLISTS().FreeMaps().Find(name) != nullptr;
}

int32_t GameMissions::StartCampaignMission(const String& name, const MissionStartOptions& options)
{
    return LEVELLISTS().StartCampaignMission(name, ToStartSettings(options));
}

int32_t GameMissions::StartFreeGameMap(const String& name, const MissionStartOptions& options)
{
    return LEVELLISTS().StartFreeGameMap(name, ToStartSettings(options));
}

bool GameMissions::StartMissionIfAvailable(const String& name)
{
    return LEVELLISTS().StartMissionIfAvailable(name);
}

void GameMissions::MakeMissionAvailable(const String& name)
{
    // An unlisted name must not grow the list, and an entry already
    // available leaves the avatar's lists untouched.
    LevelLists& lists = LEVELLISTS();
    const LevelEntry* entry = lists.Missions().Find(name);
    // Find gives null for an unlisted name, so the entry has to be tested before its flags are
    // read.
    if (entry && (entry->flags & LevelEntry::kAvailable) == 0)
    {
        lists.MakeMissionAvailable(name);
    }
}

void GameMissions::SetMissionFinished(const String& name)
{
    LevelLists& lists = LEVELLISTS();
    // A name that is not in the mission list is ignored. Unlike MakeMissionAvailable, a listed
    // mission is passed on whatever its flags say.
    if (lists.Missions().Find(name))
    {
        lists.SetMissionFinished(name);
    }
}

WString GameMissions::SaveGame()
{
    return m_game.SaveGame();
}

void GameMissions::SetLocationState(const String& stateName, bool campaignMenu)
{
    m_game.SetLocationState(WString(), WString(), stateName, campaignMenu);
}

MissionStartOptions GameMissions::GetLevelOptions() const
{
    const LevelOptions& level = PARKSERVICES().levelSettings->Rules().options;
    // Only the six level options are filled in. The deposit, the park level and their override
    // flags keep the values a new MissionStartOptions has, as the rules' options are not asked for
    // them.
    MissionStartOptions options;
    options.unlimitedCreditLine = level.unlimitedCreditLine;
    options.unlockedFacilities = level.unlockedFacilities;
    options.lockedParkLevel = level.lockedParkLevel;
    options.marketAnimalsEnabled = level.globalMarketAnimalsEnabled;
    options.marketStaffEnabled = level.globalMarketStaffEnabled;
    options.disposalEnabled = level.disposalEnabled;
    return options;
}

void GameMissions::SetBuildCategoriesHidden(const StringList& categories)
{
    PARKSERVICES().levelSettings->Rules().buildCategoriesHidden = categories;
    // The list replaces the previous one as a whole and is stored before the refresh, so a menu
    // rebuilt from the rules sees the new categories. The hook may be unset, and calling an empty
    // one would fail.
    if (GAMESERVICES().refreshBuildMenu)
    {
        GAMESERVICES().refreshBuildMenu();
    }
}

StartSettings GameMissions::ToStartSettings(const MissionStartOptions& options)
{
    StartSettings settings;
    settings.options.unlimitedCreditLine = options.unlimitedCreditLine;
    settings.options.unlockedFacilities = options.unlockedFacilities;
    settings.options.lockedParkLevel = options.lockedParkLevel;
    settings.options.globalMarketAnimalsEnabled = options.marketAnimalsEnabled;
    settings.options.globalMarketStaffEnabled = options.marketStaffEnabled;
    settings.options.disposalEnabled = options.disposalEnabled;
    // The amounts are copied even when their override is off; the two given flags tell whether
    // they count. With overrideDeposit false and deposit 5000, the settings hold 5000 with
    // depositGiven false.
    settings.depositGiven = options.overrideDeposit;
    settings.parkLevelGiven = options.overrideParkLevel;
    settings.deposit = options.deposit;
    settings.parkLevel = options.parkLevel;
    return settings;
}
