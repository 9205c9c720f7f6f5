#include "game/quests/AppQuestFixture.h"

#include "ai/AITime.h"
#include "app/events/EventSystem.h"
#include "core/xml/XMLDocument.h"
#include "economy/items/Inventory.h"
#include "game/level/GameLevel.h"
#include "objects/Keywords.h"
#include "park/quest/ObjectiveEvent.h"
#include "quest/Command.h"
#include "quest/QuestCodes.h"
#include "quest/QuestFactory.h"
#include "support/InstalledBank.h"
#include "support/InstalledService.h"
#include "support/ShippedRecords.h"

#include <optional>
#include <sstream>

namespace {

// The example quest of the game's data, played over the fixture park: the
// deposit rises, a saddle comes into the avatar's inventory and the player
// rides out to the meadow while the opening countdown runs.
class ShippedQuestTest : public AppQuestFixture
{
protected:
    ShippedQuestTest()
    {
        UseInitFolder("mission_1=1\nmission_2=0\n", "meadow.loc\n");
        EXPECT_TRUE(LEVELLISTS().LoadLevelLists());
        bank.emplace();
    }

    // The quest's course, check by check, and the park's state at its end.
    std::string Play()
    {
        Singleton<EventSystem>::Destroy();
        // A new bank for every run.
        bank.reset();
        bank.emplace();
        screens.calls.clear();
        messages.ClearMessages();
        List(avatar, INVENTORYLIST).clear();
        avatar->GetVariable<WString>(INDICATIONOBJECTVISUALISATION).clear();
        const GameObjectPtr saddle = Create(u"saddle", u"items");
        AITIME().SetCount(0);
        StartQuestSystem(ShippedWidePath("init"));
        std::ostringstream trace;
        trace << "given " << users.CreateQuest(u"parkopening") << "\n";
        const Quest* quest = UserQuest(u"parkopening");
        EventSystem& events = EVENTSYSTEM();
        uint32_t lastTicks = 0;
        // The time advances as the event system's own timer does, so that
        // each update posts exactly one timer event.
        float time = 0.0f;
        for (int step = 0; events.GetTicks() < 1200 && step < 5000; ++step)
        {
            events.Update(time);
            time += events.GetTimerInterval();
            const uint32_t ticks = events.GetTicks();
            AITIME().SetCount(ticks);
            if (ticks / 100 != lastTicks / 100)
            {
                Act(ticks, saddle);
                trace << ticks << (questSystem.GetRunningQuests().empty() ? " ended" : " runs");
                for (size_t k = 0; quest && !questSystem.GetRunningQuests().empty() &&
                                   k < quest->m_objectives.size();
                     ++k)
                {
                    trace << " " << quest->m_objectives[k]->GetFulfilled();
                }
                trace << "\n";
            }
            lastTicks = ticks;
        }
        trace << "deposit " << bank->GetDeposit() << "\ninventory";
        for (const uint32_t id : inventory.GetItemList(avatar->id))
        {
            trace << " " << PlainText(GAMEOBJECTMANAGER().FindObject(id)->recordName);
        }
        trace << "\nindication "
              << PlainText(avatar->GetVariable<WString>(INDICATIONOBJECTVISUALISATION))
              << "\nquests " << List(avatar, QUESTIDLIST).size() << "\nscreens";
        for (const std::string& call : screens.calls)
        {
            trace << " [" << call << "]";
        }
        trace << "\n";
        questSystem.Release();
        return trace.str();
    }

    // What the player does: saves up, buys a saddle, rides to the meadow.
    void Act(uint32_t ticks, const GameObjectPtr& saddle)
    {
        if (ticks / 100 == 1)
        {
            bank->SetDeposit(15000);
        }
        if (ticks / 100 == 2)
        {
            EXPECT_TRUE(inventory.AddItem(avatar->id, saddle->id, false));
        }
        if (ticks / 100 == 3)
        {
            ObjectiveEvent event;
            event.typeCode = ObjectiveEvent::kActorChangeLocation;
            event.sourceLocation = "outdoor";
            event.targetLocation = "meadow";
            PARKSERVICES().quests->NotifyObjective(event);
        }
    }

    std::optional<InstalledBank> bank;
    InstalledService<Inventory, &ParkServices::inventory> inventory;
};

TEST_F(ShippedQuestTest, TheExampleQuestPlaysToItsRewardsTheSameTwice)
{
    const std::string first = Play();
    const std::string second = Play();
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find("given 1\n"), std::string::npos) << first;
    // The saddle and the ride mark their objectives as they come; the
    // deposit and the countdown are asked at each check (a deposit objective
    // marks itself on a day change), and the quest ends at the first check
    // after the countdown has run out.
    EXPECT_NE(first.find("300 runs 0 0 1 1\n"), std::string::npos) << first;
    EXPECT_NE(first.find("1000 runs 0 0 1 1\n1100 ended\n"), std::string::npos) << first;
    EXPECT_NE(first.find("indication questcompleted\nquests 0\n"), std::string::npos) << first;
    EXPECT_NE(first.find("[instruction parkopening_intro]"), std::string::npos) << first;
    EXPECT_NE(first.find("inventory saddle bridle\n"), std::string::npos) << first;
}
// The quest of each shipped level that starts with one is bound to its level:
// it travels in that level's save game, never in the profile, so loading
// another park, which first ends every quest of the user, does not bring it
// back to pay its reward there.
TEST_F(ShippedQuestTest, ALevelsQuestStaysWithItsParkWhenAnotherParkIsLoaded)
{
    StartQuestSystem(ShippedWidePath("init"));
    const char16_t* const levels[] = {u"mission_1", u"mission_2", u"mission_3", u"small"};
    for (const char16_t* level : levels)
    {
        ASSERT_TRUE(users.CreateQuest(level)) << PlainText(WString(level));
        const Quest* quest = UserQuest(level);
        ASSERT_NE(quest, nullptr);
        EXPECT_EQ(NarrowToWide(quest->m_sAssignedLocation), WString(level));
    }
    const auto writtenQuests = [](XMLDocument& document) {
        int32_t size = -1;
        EXPECT_TRUE(document.OpenTag("quests"));
        EXPECT_TRUE(document.GetParameter(false, "size", size));
        document.CloseTag();
        return size;
    };
    XMLDocument profile;
    ASSERT_TRUE(profile.Open(u"unused", XMLDocument::kCreate));
    ASSERT_TRUE(users.SaveProfileQuests(profile, u"anna"));
    EXPECT_EQ(writtenQuests(profile), 0);
    profile.Discard();
    XMLDocument save;
    ASSERT_TRUE(save.Open(u"unused", XMLDocument::kCreate));
    ASSERT_TRUE(users.SaveQuests(save));
    EXPECT_EQ(writtenQuests(save), 4);

    // Loading the free-play park: the world's reset ends every running quest,
    // and the save gives back only the quest of its own level.
    GameLevel().ResetUserLevel();
    EXPECT_TRUE(questSystem.GetRunningQuests().empty());
    EXPECT_TRUE(List(avatar, QUESTIDLIST).empty());
    ASSERT_TRUE(users.LoadQuests(save, u"Levels\\small.loc"));
    save.Discard();
    ASSERT_EQ(questSystem.GetRunningQuests().size(), 1u);
    EXPECT_NE(UserQuest(u"small"), nullptr);
    EXPECT_EQ(UserQuest(u"mission_2"), nullptr);
}

} // namespace
