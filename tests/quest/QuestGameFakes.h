/*
 * Stands in for the game's missions and front-end screens by logging the commands sent to them and
 * giving answers the test has set up. The answers come from public sets and fields, so a test
 * fills those first, runs the quest command and then compares the log. Plain queries such as
 * IsCampaignMission answer without a log line. FakeQuestGame ties both fakes to one log and puts
 * their addresses in QUESTSERVICES().
 */
#pragma once
// Recording fakes of the game's missions and the front-end screens as quest
// commands reach them; each call is a line of the park fakes' call log, so a
// test sees the order of calls across all services.

#include "core/StringConvert.h"
#include "quest/QuestMissionLink.h"
#include "quest/QuestScreensLink.h"
#include "quest/QuestServices.h"
#include "support/FakeParkServices.h"

#include <set>
#include <string>

// Keeps no record of which screens are open. FakeParkService is a private base, so m_log serves
// the methods here without being offered to tests through the fake.
class FakeQuestScreens : public QuestScreensLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    // The names that screens are registered under.
    std::set<std::string> screens;

    void ShowInstruction(const WString& key) override
    {
        m_log.Add("Screens::ShowInstruction", key);
    }
    void ShowInstructionPanel() override { m_log.Add("Screens::ShowInstructionPanel"); }
    void UpdatePanel() override { m_log.Add("Screens::UpdatePanel"); }
    void SetInstructionPanelPos(float x, float y) override
    {
        m_log.Add("Screens::SetInstructionPanelPos", x, y);
    }
    bool OpenScreen(const WString& name, uint32_t state) override
    {
        m_log.Add("Screens::OpenScreen", name, state);
        // With screens = {"shop"}, "shop" gives true and any other name false; an empty set makes
        // every call fail. The log line is written first, so failed attempts show as well.
        return screens.contains(Narrow(name));
    }
    bool CloseScreen(const WString& name) override
    {
        m_log.Add("Screens::CloseScreen", name);
        return screens.contains(Narrow(name));
    }
    void RefreshBuildCategories() override { m_log.Add("Screens::RefreshBuildCategories"); }

private:
    static std::string Narrow(const WString& text)
    {
        const String narrow = WideToNarrow(text);
        return {narrow.begin(), narrow.end()};
    }
};

class FakeMissions : public QuestMissionLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    WString levelPath;
    std::set<String> campaign;
    std::set<String> freeMaps;
    // The campaign missions that start.
    std::set<String> available;
    MissionStartOptions options;
    StringList hiddenCategories;

    WString GetLevelFilePath() const override { return levelPath; }
    bool IsCampaignMission(const String& name) const override { return campaign.contains(name); }
    bool IsFreeGameMap(const String& name) const override { return freeMaps.contains(name); }
    int32_t StartCampaignMission(const String& name, const MissionStartOptions& o) override
    {
        Log("Missions::StartCampaignMission", name, o);
        // Membership in campaign decides; the set available has no say here.
        return campaign.contains(name) ? kStarted : kNotStarted;
    }
    int32_t StartFreeGameMap(const String& name, const MissionStartOptions& o) override
    {
        Log("Missions::StartFreeGameMap", name, o);
        return freeMaps.contains(name) ? kStarted : kNotStarted;
    }
    bool StartMissionIfAvailable(const String& name) override
    {
        m_log.Add("Missions::StartMissionIfAvailable", name);
        return available.contains(name);
    }
    void MakeMissionAvailable(const String& name) override
    {
        // Does not add the name to available, so a later StartMissionIfAvailable still gives false
        // unless the test put the name there.
        m_log.Add("Missions::MakeMissionAvailable", name);
    }
    void SetMissionFinished(const String& name) override
    {
        m_log.Add("Missions::SetMissionFinished", name);
    }
    WString SaveGame() override
    {
        m_log.Add("Missions::SaveGame");
        return u"saved";
    }
    void SetLocationState(const String& state, bool campaignMenu) override
    {
        m_log.Add("Missions::SetLocationState", state, campaignMenu);
    }
    MissionStartOptions GetLevelOptions() const override { return options; }
    void SetBuildCategoriesHidden(const StringList& categories) override
    {
        // The log line carries just the number of categories; their names are kept in
        // hiddenCategories, which holds the latest list.
        m_log.Add("Missions::SetBuildCategoriesHidden", categories.size());
        hiddenCategories = categories;
    }

private:
    // The options as their six flags, the override flags, deposit and park level.
    void Log(const char* call, const String& name, const MissionStartOptions& o)
    {
        // Expected log texts depend on this order of values, for campaign missions and free maps
        // alike.
        m_log.Add(call, name, o.unlimitedCreditLine, o.unlockedFacilities, o.lockedParkLevel,
                  o.marketAnimalsEnabled, o.marketStaffEnabled, o.disposalEnabled,
                  o.overrideDeposit, o.overrideParkLevel, o.deposit, o.parkLevel);
    }
};

// Installs both fakes in QUESTSERVICES() while it lives.
class FakeQuestGame
{
public:
    explicit FakeQuestGame(ParkCallLog& log) : screens(log), missions(log)
    {
        QUESTSERVICES().screens = &screens;
        QUESTSERVICES().missions = &missions;
    }
    ~FakeQuestGame()
    {
        // The pointers go back to null, not to what they held before, so two of these must not
        // overlap: the end of one would uninstall the other.
        QUESTSERVICES().screens = nullptr;
        QUESTSERVICES().missions = nullptr;
    }
    // A copy would clear the shared pointers when it dies while the original still relies on them.
    FakeQuestGame(const FakeQuestGame&) = delete;
    FakeQuestGame& operator=(const FakeQuestGame&) = delete;

    FakeQuestScreens screens;
    FakeMissions missions;
};
