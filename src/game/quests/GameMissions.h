#pragma once
// The game's side of the mission commands of quests: the running level, the
// campaign and free-play lists of the active user, mission starts, saving,
// the switch to a state without a location and the level's hidden build
// categories, over the level lists, the level settings and the game.

#include "quest/QuestMissionLink.h"

class Game;
struct StartSettings;

class GameMissions : public QuestMissionLink
{
public:
    explicit GameMissions(Game& game) : m_game(game) {}

    // The level file the running game was started from, as the level
    // settings keep it across saves; empty outside a location state.
    WString GetLevelFilePath() const override;
    bool IsCampaignMission(const String& name) const override;
    bool IsFreeGameMap(const String& name) const override;
    int32_t StartCampaignMission(const String& name, const MissionStartOptions& options) override;
    int32_t StartFreeGameMap(const String& name, const MissionStartOptions& options) override;
    bool StartMissionIfAvailable(const String& name) override;
    void MakeMissionAvailable(const String& name) override;
    void SetMissionFinished(const String& name) override;
    WString SaveGame() override;
    void SetLocationState(const String& stateName, bool campaignMenu) override;
    MissionStartOptions GetLevelOptions() const override;
    void SetBuildCategoriesHidden(const StringList& categories) override;

    // The level lists' start settings for the options: a deposit or park
    // level only when its override is set.
    static StartSettings ToStartSettings(const MissionStartOptions& options);

private:
    Game& m_game;
};
