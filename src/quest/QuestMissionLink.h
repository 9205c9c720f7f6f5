#pragma once
// What quest commands need of the game: the running level, the campaign and
// free-play lists, mission starts, saving, the application state and the
// level's hidden build categories.

#include "core/Strings.h"
#include "quest/MissionStartOptions.h"

#include <cstdint>

class QuestMissionLink
{
public:
    // Results of the starts.
    static constexpr int32_t kStarted = 0;
    static constexpr int32_t kNotStarted = 2;

    virtual ~QuestMissionLink() = default;

    // The path of the running level's file; empty outside a level.
    virtual WString GetLevelFilePath() const = 0;
    virtual bool IsCampaignMission(const String& name) const = 0;
    virtual bool IsFreeGameMap(const String& name) const = 0;
    virtual int32_t StartCampaignMission(const String& name,
                                         const MissionStartOptions& options) = 0;
    virtual int32_t StartFreeGameMap(const String& name, const MissionStartOptions& options) = 0;
    // Starts the campaign mission with the default options when it is listed
    // and available; false when it did not start.
    virtual bool StartMissionIfAvailable(const String& name) = 0;
    // Set the campaign entry's available, respectively completed, flag and
    // write the lists into the avatar; a name not listed changes nothing.
    virtual void MakeMissionAvailable(const String& name) = 0;
    virtual void SetMissionFinished(const String& name) = 0;
    // Saves the running game; the name it was saved under.
    virtual WString SaveGame() = 0;
    // Switches to the application state without a location; with
    // campaignMenu the main menu opens on the campaign menu.
    virtual void SetLocationState(const String& stateName, bool campaignMenu) = 0;
    // The running level's six option flags; no overrides, deposit and park
    // level -1.
    virtual MissionStartOptions GetLevelOptions() const = 0;
    // Replaces the level's hidden build categories.
    virtual void SetBuildCategoriesHidden(const StringList& categories) = 0;
};
