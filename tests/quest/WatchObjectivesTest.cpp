/*
 * Checks objectives that watch the park on timer events, both inside running quests and loaded on
 * their own. The constructor registers the creators, places the avatar and writes the quest files
 * before it starts the quest system; cases then give quests and advance time frame by frame.
 * Callback names show which objectives are still watching.
 */
#include "WatchFixture.h"
#include "quest/QuestCodes.h"
#include "quest/objectives/actor/ActorLinked.h"
#include "quest/objectives/actor/ActorNearObject.h"
#include "quest/objectives/actor/LookAtNearObject.h"

#include <algorithm>

namespace {
class WatchObjectivesTest : public WatchFixture
{
protected:
    WatchObjectivesTest()
    {
        QuestFactory::RegisterObjective(OBJECTIVE_ACTORNEAROBJECT,
                                        &QuestFactory::CreateObjectiveOf<ActorNearObject>);
        QuestFactory::RegisterObjective(OBJECTIVE_ACTORLINKED,
                                        &QuestFactory::CreateObjectiveOf<ActorLinked>);
        services.users.avatar = Add(1, u"anna", u"avatar");
        Put(*services.users.avatar, "translation", NiPoint3(0.0f, 0.0f, 0.0f));
        Register(services.users.avatar);
        // This quest checks on every fifth tick; twonear below sets no interval, and its case
        // needs a check on the fourth frame after the quests are given.
        WriteQuest("near",
                   "<obj0><type.st>actornearobject</type.st>"
                   "<objectname.st>bench</objectname.st><objectfolder.st>deco</objectfolder.st>"
                   "<distance.f>10</distance.f><updateticks.us>5</updateticks.us></obj0>");
        WriteQuest("twonear", "<obj0><type.st>actornearobject</type.st>"
                              "<objectname.st>bench</objectname.st>"
                              "<objectfolder.st>deco</objectfolder.st><distance.f>10</distance.f>"
                              "</obj0>");
        StartQuestSystem();
    }

    GameObjectPtr AddBench(uint32_t id, float x)
    {
        GameObjectPtr bench = Add(id, u"bench", u"deco");
        // The height of 50 is deliberate. From the avatar at the origin, a bench at x 9 is about
        // 51 away in space but only 9 along the ground, so it is within 10 only if height is
        // ignored.
        Put(*bench, "translation", NiPoint3(x, 0.0f, 50.0f));
        Register(bench);
        return bench;
    }
};

TEST_F(WatchObjectivesTest, NearObjectChecksEveryFifthTickWhileItsQuestRuns)
{
    GameObjectPtr bench = AddBench(5, 9.0f);
    const int32_t id = quests.GiveQuest(u"", u"near", u"anna");
    ASSERT_NE(id, 0);
    const Objective& near = FirstObjective(id);
    // Four ticks must pass without a check although the bench is near from the start; the fifth
    // brings it.
    Frames(4);
    EXPECT_FALSE(near.GetFulfilled());
    Frames(1);
    EXPECT_TRUE(near.GetFulfilled());

    const std::vector<std::string> names = WatchNames(false);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].rfind("ActorNearObject::Update", 0), 0u) << names[0];
    quests.DeleteQuest(id);
    // A frame passes after the deletion before the callbacks are looked at; entries marked as
    // removed are not listed.
    Frames(1);
    EXPECT_TRUE(WatchNames(false).empty());
}

TEST_F(WatchObjectivesTest, NearObjectNeedsAnActiveObjectWithinTheDistance)
{
    // Exactly 10 away must not count, so the distance has to be less than the limit. The second
    // bench is much nearer but inactive, and must not count either.
    GameObjectPtr far = AddBench(5, 10.0f);
    GameObjectPtr inactive = AddBench(6, 1.0f);
    Put(*inactive, "active", false);
    const int32_t first = quests.GiveQuest(u"", u"twonear", u"anna");
    const int32_t second = quests.GiveQuest(u"", u"twonear", u"bert");
    Frames(3);
    EXPECT_FALSE(FirstObjective(first).GetFulfilled());
    // Two objectives of one class watch under names of their own.
    const std::vector<std::string> names = WatchNames(false);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_NE(names[0], names[1]);

    // Now 9.9 away on the other side and far below: neither the sign nor the height matters.
    Put(*far, "translation", NiPoint3(-9.9f, 0.0f, -100.0f));
    Frames(1);
    EXPECT_TRUE(FirstObjective(first).GetFulfilled());
    EXPECT_TRUE(FirstObjective(second).GetFulfilled());
}

TEST_F(WatchObjectivesTest, LinkedOnlyOnceKeepsItsStateOtherwiseFollowsTheLinks)
{
    // The single link is to id 1, the avatar. That satisfies the default number of links but not
    // the three asked for below.
    GameObjectPtr dog = Add(5, u"dog", u"animal");
    Put(*dog, "linkedobjects", STDvector<uint32_t>{1});
    Register(dog);
    auto once = Load<ActorLinked>(
        "<objectname.st>dog</objectname.st><objectfolder.st>animal</objectfolder.st>");
    auto live = Load<ActorLinked>(
        "<objectname.st>dog</objectname.st><objectfolder.st>animal</objectfolder.st>"
        "<once.b>0</once.b>");
    auto three = Load<ActorLinked>(
        "<objectname.st>dog</objectname.st><objectfolder.st>animal</objectfolder.st>"
        "<objectnumber.ul>3</objectnumber.ul>");
    ASSERT_TRUE(once && live && three);
    EXPECT_TRUE(once->Compare());
    EXPECT_FALSE(three->Compare());
    // An objective accepts its own post as the event, which stores the fulfilled state that must
    // survive the links being cleared.
    once->Evaluate(*once);
    EXPECT_TRUE(live->IsFulfilled());

    // Clears the list inside the object itself. The objective with once switched off looks again
    // and fails, while the other keeps its stored state.
    dog->GetVariable<STDvector<uint32_t>>(LINKEDOBJECTS).clear();
    EXPECT_TRUE(once->IsFulfilled());
    EXPECT_FALSE(live->IsFulfilled());
    // Another objective's post is not its own.
    EXPECT_FALSE(three->Evaluate(*once));
}

TEST_F(WatchObjectivesTest, LookAtNearObjectNamesWhatItExamined)
{
    UseTexts("questobjective\tlook\tLook at <value>\t\t\n");
    // At 100 the bench is far outside the distance of 5. It is named all the same once an update
    // has examined it, so the text does not depend on being near.
    GameObjectPtr bench = AddBench(5, 100.0f);
    Put(*bench, "objectname", WString(u"Old bench"));
    auto look =
        Load<LookAtNearObject>("<text.st>look</text.st><objectname.st>bench</objectname.st>"
                               "<objectfolder.st>deco</objectfolder.st><distance.f>5</distance.f>");
    ASSERT_TRUE(look);
    EXPECT_EQ(Narrow(look->GetDisplayString()), "Look at ");
    look->Update(EventData());
    EXPECT_EQ(Narrow(look->GetDisplayString()), "Look at Old bench");
    // Loading alone starts the watch, without a running quest.
    EXPECT_TRUE(WatchNames(false).size() == 1 &&
                WatchNames(false)[0].rfind("LookAtNearObject::Update", 0) == 0);
}
} // namespace
