/*
 * Runs quest commands loaded from parameter text and checks what they leave behind in the bank,
 * the weather, the statistics and the fake services. Most cases load first, assert that loading
 * worked, execute, and then compare state or the log of calls. Where the whole log is compared, an
 * extra, missing or reordered call fails the case. Loading without a required parameter must
 * return null and leave a message on the console.
 */
#include "ObjectiveFixture.h"
#include "QuestGameFakes.h"
#include "QuestTestSupport.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "economy/Statistic.h"
#include "park/ParkServices.h"
#include "quest/commands/gui/CameraLock.h"
#include "quest/commands/gui/SetCategories.h"
#include "quest/commands/market/SetMaxParkLevel.h"
#include "quest/commands/market/SetParkLevel.h"
#include "quest/commands/mission/SetMissionAvailable.h"
#include "quest/commands/mission/SystemDeleteQuest.h"
#include "quest/commands/mission/SystemGiveQuest.h"
#include "quest/commands/system/PlayNextMusic.h"
#include "quest/commands/system/PlaySingleSound.h"
#include "quest/commands/system/SetMusicList.h"
#include "quest/commands/system/SystemEcoSimSetDeposit.h"
#include "quest/commands/system/SystemEcoSimTransaction.h"
#include "quest/commands/system/SystemWeatherSim.h"
#include "support/InstalledBank.h"
#include "support/InstalledQuests.h"
#include "support/InstalledService.h"

namespace {
class SystemCommandsTest : public ObjectiveFixture
{
protected:
    // The cases change the weather system in place, so it is destroyed here to keep pinned bounds
    // and values from reaching the next case.
    ~SystemCommandsTest() override { Singleton<CAIWeatherSystemImpl>::Destroy(); }

    // Writes to the same log as the other services, so calls to missions and screens and calls to
    // audio or users appear in one sequence and their order can be compared.
    FakeQuestGame game{services.log};
    InstalledBank bank;
    InstalledService<Statistic, &ParkServices::statistics> statistics;
};

// Builds the text form of a string list: the size first, then a vector element whose entries are
// named by position. For theme and march that is size.ul 2, then 0.st with theme and 1.st with
// march. Entries go in unescaped, so they must not hold characters special to XML.
std::string SystemCommandsList(const std::string& tag, const std::vector<std::string>& entries)
{
    std::string text = "<" + tag + "><size.ul>" + std::to_string(entries.size()) + "</size.ul>";
    // An empty list has a size of 0 and no vector element, and loaders must accept that form.
    if (!entries.empty())
    {
        text += "<vector>";
        for (size_t i = 0; i < entries.size(); ++i)
        {
            const std::string index = std::to_string(i);
            text += "<" + index + ".st>" + entries[i] + "</" + index + ".st>";
        }
        text += "</vector>";
    }
    return text + "</" + tag + ">";
}
} // namespace

TEST_F(SystemCommandsTest, DepositIsSetOrMovedByTheAmount)
{
    // The order shows the difference between the commands. Taking 500 from 200 gives -300, so a
    // deposit may go below zero. Setting 1000 afterwards must replace that balance; adding would
    // give 700.
    bank.SetDeposit(200);
    auto take = LoadCommand<SystemEcoSimTransaction>("<amount.l>-500</amount.l>");
    auto set = LoadCommand<SystemEcoSimSetDeposit>("<amount.l>1000</amount.l>");
    ASSERT_TRUE(take && set);
    EXPECT_TRUE(take->Execute());
    EXPECT_EQ(bank.GetDeposit(), -300);
    EXPECT_TRUE(set->Execute());
    EXPECT_EQ(bank.GetDeposit(), 1000);

    EXPECT_EQ(LoadCommand<SystemEcoSimSetDeposit>("<onload.b>0</onload.b>"), nullptr);
    EXPECT_TRUE(log.HasConsole("Could not load amount"));
}

TEST_F(SystemCommandsTest, WeatherIsPinnedToTheValueAndFollowsAtOnceOnlyWhenInitialized)
{
    CAIWeatherSystemImpl& weather = AIWEATHERSYSTEM();
    // Starts away from both loaded values, so that a change of the current weather can be told
    // from a change of its bounds.
    weather.weather = 0.9f;
    auto later = LoadCommand<SystemWeatherSim>("<value.f>0.5</value.f>");
    auto now =
        LoadCommand<SystemWeatherSim>("<value.f>0.25</value.f><initialize.b>1</initialize.b>");
    ASSERT_TRUE(later && now);

    // Without initialize, only the bounds close on 0.5 and the current weather stays at 0.9,
    // outside them. With initialize, the current value is moved as well.
    EXPECT_TRUE(later->Execute());
    EXPECT_FLOAT_EQ(weather.bounds[CAIWeatherSystemImpl::kMinWeather], 0.5f);
    EXPECT_FLOAT_EQ(weather.bounds[CAIWeatherSystemImpl::kMaxWeather], 0.5f);
    EXPECT_FLOAT_EQ(weather.weather, 0.9f);
    EXPECT_TRUE(now->Execute());
    EXPECT_FLOAT_EQ(weather.weather, 0.25f);

    EXPECT_EQ(LoadCommand<SystemWeatherSim>("<initialize.b>1</initialize.b>"), nullptr);
    EXPECT_TRUE(log.HasConsole("Could not load value"));
}

TEST_F(SystemCommandsTest, AWeatherFileWinsOverTheValueAndOnlyTheValueIsSaved)
{
    // Both parameters are given, and 7 is far from ordinary so that it would show in the bounds.
    // Execute must succeed with this file name too.
    auto file = LoadCommand<SystemWeatherSim>(
        "<file.st>weather\\nosuchrecord.ini</file.st><value.f>7</value.f>");
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->Execute());
    EXPECT_NE(AIWEATHERSYSTEM().bounds[CAIWeatherSystemImpl::kMaxWeather], 7.0f);

    XMLDocument saved;
    ASSERT_TRUE(file->Save(&saved));
    // Begins at -1 so that reading 0 proves the parameter was really saved. The 7 from the text
    // does not come back, because naming a file keeps the value out of the command.
    float value = -1.0f;
    String text;
    EXPECT_TRUE(saved.GetParameter(true, "value", value));
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(saved.GetParameter(true, "file", text));
}

TEST_F(SystemCommandsTest, MusicListIsHandedOnWideAndAnEmptyListStopsTheMusic)
{
    auto list = LoadCommand<SetMusicList>(SystemCommandsList("musiclist", {"theme", "march"}));
    auto empty = LoadCommand<SetMusicList>(SystemCommandsList("musiclist", {}));
    ASSERT_TRUE(list && empty);
    EXPECT_TRUE(list->Execute());
    EXPECT_EQ(services.audio.musicList, (WStringList{u"theme", u"march"}));
    // Runs after the filled list, so the empty result shows a replacement and not merely an
    // untouched start. The audio system is called even with nothing to play.
    EXPECT_TRUE(empty->Execute());
    EXPECT_TRUE(services.audio.musicList.empty());
    EXPECT_TRUE(services.log.Has("AudioSystem::SetMusicList 0"));

    // A size the entries do not fill is refused.
    EXPECT_EQ(LoadCommand<SetMusicList>("<musiclist><size.ul>4000000000</size.ul><vector>"
                                        "<0.st>theme</0.st></vector></musiclist>"),
              nullptr);
    // The stated size fits an unsigned 32-bit number, so it is the lack of entries that must cause
    // the refusal. A loader that reserved room by the stated size before reading entries would ask
    // for gigabytes here.
    EXPECT_TRUE(log.HasConsole("Could not load MusicList parameter"));
}

TEST_F(SystemCommandsTest, MusicStepSoundAndCameraReachTheirServices)
{
    // This command needs no parameter of its own, so a body with nothing but onload is enough. The
    // same body is used elsewhere to make commands with a required parameter fail.
    auto next = LoadCommand<PlayNextMusic>("<onload.b>0</onload.b>");
    auto sound =
        LoadCommand<PlaySingleSound>("<name.st>fanfare</name.st><folder.st>jingles</folder.st>");
    // Only the move lock is given. The command still sets both locks, and the zoom lock left out
    // counts as false, so executing it also releases the zoom.
    auto lock = LoadCommand<CameraLock>("<lockmove.b>1</lockmove.b>");
    ASSERT_TRUE(next && sound && lock);
    EXPECT_TRUE(next->Execute());
    EXPECT_TRUE(sound->Execute());
    EXPECT_TRUE(lock->Execute());
    EXPECT_EQ(services.log.lines,
              (std::vector<std::string>{
                  "AudioSystem::PlayNextMusic", "AudioSystem::PlaySingleSound fanfare jingles",
                  "CameraController::SetLockMove true", "CameraController::SetLockZoom false"}));

    EXPECT_EQ(LoadCommand<PlaySingleSound>("<name.st>fanfare</name.st>"), nullptr);
    EXPECT_TRUE(log.HasConsole("Could not load folder parameter"));
}

TEST_F(SystemCommandsTest, ParkLevelIsAnnouncedAndItsMaximumIsNot)
{
    // A negative level is passed on as it is, with no clamping to zero.
    auto level = LoadCommand<SetParkLevel>("<value.s>-1</value.s>");
    auto maximum = LoadCommand<SetMaxParkLevel>("<value.s>7</value.s>");
    ASSERT_TRUE(level && maximum);
    EXPECT_TRUE(level->Execute());
    EXPECT_EQ(statistics.GetParkLevel(), -1);
    EXPECT_TRUE(maximum->Execute());
    EXPECT_EQ(statistics.GetMaxParkLevel(), 7);
    // Both commands have run by now, so a single notice means that the maximum was set silently.
    EXPECT_EQ(services.log.Starting("Notice::"),
              std::vector<std::string>{"Notice::ShowNotice newparklevel"});

    EXPECT_EQ(LoadCommand<SetMaxParkLevel>("<onload.b>0</onload.b>"), nullptr);
    EXPECT_TRUE(log.HasConsole("Could not load level parameter"));
}

TEST_F(SystemCommandsTest, MissionsAndCategoriesGoToTheGame)
{
    auto open = LoadCommand<SetMissionAvailable>("<location.st>mission_03.loc</location.st>");
    auto categories =
        LoadCommand<SetCategories>(SystemCommandsList("categories", {"rides", "animals"}));
    ASSERT_TRUE(open && categories);
    EXPECT_TRUE(open->Execute());
    EXPECT_TRUE(categories->Execute());
    EXPECT_EQ(game.missions.hiddenCategories, (StringList{"rides", "animals"}));
    // The categories must be stored before the screen is refreshed, or it would redraw with the
    // old ones.
    EXPECT_EQ(services.log.lines,
              (std::vector<std::string>{"Missions::MakeMissionAvailable mission_03.loc",
                                        "Missions::SetBuildCategoriesHidden 2",
                                        "Screens::RefreshBuildCategories"}));

    EXPECT_EQ(LoadCommand<SetCategories>("<onload.b>0</onload.b>"), nullptr);
    EXPECT_TRUE(log.HasConsole("Could not load categories vector"));
    EXPECT_EQ(LoadCommand<SetMissionAvailable>("<onload.b>0</onload.b>"), nullptr);
    EXPECT_TRUE(log.HasConsole("Could not load mission filename"));
}

TEST_F(SystemCommandsTest, QuestsAreGivenAndDeletedThroughTheUserManager)
{
    // Only tour can be created. A quest that cannot be given still lets Execute return true, but
    // the panel is not updated for it, which is why UpdatePanel follows the first CreateQuest and
    // not the second.
    services.users.questFiles = {"tour"};
    auto give = LoadCommand<SystemGiveQuest>("<questname.st>tour</questname.st>");
    auto missing = LoadCommand<SystemGiveQuest>("<questname.st>gone</questname.st>");
    auto remove = LoadCommand<SystemDeleteQuest>("<questname.st></questname.st>");
    ASSERT_TRUE(give && missing && remove);
    EXPECT_TRUE(give->Execute());
    EXPECT_TRUE(missing->Execute());
    EXPECT_TRUE(remove->Execute());
    EXPECT_EQ(services.log.lines,
              (std::vector<std::string>{"UserManager::CreateQuest tour", "Screens::UpdatePanel",
                                        "UserManager::CreateQuest gone",
                                        "UserManager::RemoveQuestByName "}));

    EXPECT_EQ(LoadCommand<SystemDeleteQuest>("<onload.b>0</onload.b>"), nullptr);
    EXPECT_TRUE(log.HasConsole("Could not load quest name"));
}

TEST_F(SystemCommandsTest, AGivenQuestIsBoundToTheCurrentLocationOrToNone)
{
    // Declared before the quest system so that the folder outlives the system reading from it.
    TempFolder folder;
    folder.Write("quest/tour.qst", QuestFileText("<visible.b>1</visible.b>"));
    folder.Write("quest/plain.qst", QuestFileText("<visible.b>1</visible.b>"));
    InstalledQuests system;
    system.Initialize({folder.Wide()}, false);
    // Given first and listed first for the avatar, so a command that simply took the first quest
    // in the list, instead of looking for tour, would bind the wrong one.
    const int32_t other = system.GiveQuest(u"", u"plain", u"anna");
    const int32_t id = system.GiveQuest(u"", u"tour", u"anna");
    ASSERT_NE(other, 0);
    ASSERT_NE(id, 0);
    GameObjectPtr avatar = Add(1, u"anna", u"avatar");
    Put(*avatar, "questidlist",
        STDvector<uint32_t>{static_cast<uint32_t>(other), static_cast<uint32_t>(id)});
    services.users.avatar = avatar;
    services.locationStates.currentLocation = u"Stables";

    auto give = LoadCommand<SystemGiveQuest>(
        "<questname.st>tour</questname.st><assignlocation.b>1</assignlocation.b>");
    ASSERT_TRUE(give);
    EXPECT_TRUE(give->Execute());
    // The handle is kept across the second run, so both checks look at the same quest.
    QuestHandle quest;
    ASSERT_TRUE(system.GetQuest(id, quest));
    EXPECT_EQ(quest->m_sAssignedLocation, "Stables");

    // Outside a location state, running the same command again must replace the earlier binding,
    // not leave Stables in place.
    services.locationStates.isLocationState = false;
    EXPECT_TRUE(give->Execute());
    EXPECT_EQ(quest->m_sAssignedLocation, "");
}
