/*
 * Exercises the avatar controller: announcing portals ahead, ending timed actions, harvesting,
 * handing out training tools and walking into a portal. Tools, notices, users and known locations
 * come from fakes that the tests fill beforehand and read afterwards. CheckActionEnd returns true
 * while the action is to go on and false when it is not, so what actually happened is read from
 * AISTATETARGET, the inventory and the object lookup.
 */
#include "ActorBehaviourFixture.h"

#include "actors/actor/ObjectValues.h"
#include "actors/avatar/AvatarActions.h"
#include "actors/avatar/AvatarController.h"
#include "app/events/EventData.h"
#include "park/ui/NoticeData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
class AvatarControllerTest : public ActorBehaviourFixture
{
protected:
    // The records have to exist before a test places anything made from them. The controller is
    // registered under the same name that Avatar() writes into controllerName.
    AvatarControllerTest()
    {
        avatars = new AvatarController;
        AISYSTEM().AddController("avatar", avatars, 0);
        // A portal is an obstacle in the walkers' way.
        Record(u"portal", [](GameObject& o) {
            o.AddVariable<bool>("obstacle", true);
            o.AddVariable<bool>("groundfixed", true);
            o.AddVariable<bool>("portal", true);
            o.AddVariable<String>("collisiontype", String("standard"));
            o.AddVariable<STDvector<String>>("collisioncontextadd", {String("visitor")});
            o.AddVariable<NiPoint3>("size", NiPoint3(60.0f, 60.0f, 50.0f));
            o.AddVariable<String>("targetlocation", String("airport"));
            o.AddVariable<String>("targetstate", String("stabling"));
        });
        Record(u"tool", [](GameObject& o) { o.AddVariable<bool>("active", true); });
        Record(u"tree", [](GameObject& o) { o.AddVariable<bool>("plant", true); });
    }

    // The avatar at (x, y) facing along +x, standing in the state.
    GameObjectPtr Avatar(float x = 400.0f, float y = 810.0f, int32_t state = 2)
    {
        // Starts from an ordinary animal and then swaps the flags, so the variables the fixture
        // gives an animal are there too.
        GameObjectPtr avatar = Animal(x, y, {}, state);
        Put<bool>(avatar, "animal", false);
        Put<bool>(avatar, "avatar", true);
        Put<float>(avatar, "blendtime", 0.0f);
        avatar->controllerName = "avatar";
        return avatar;
    }

    // A tool for the action in the avatar's right hand.
    GameObjectPtr HandTool(const GameObjectPtr& avatar, AnimCode action)
    {
        GameObjectPtr tool = Create(u"tool", u"item");
        // Names the one action the tool serves; a timed action breaks off if the held tool names
        // another.
        Put<uint32_t>(tool, "actoranim", static_cast<uint32_t>(action));
        m_fakes.inventory.equipped[avatar->id].push_back(tool->id);
        return tool;
    }

    void PortalCheck(const GameObjectPtr& avatar)
    {
        // Sends one timer event by hand; the tests rely on a single event being enough for a
        // check.
        avatars->ObjectMessage(avatar, EventData{evtTimer});
    }

    // Lists the notices shown so far, in order, and not the one on show now; IsShowing answers
    // that.
    std::vector<std::string> ShownKeys() const
    {
        std::vector<std::string> keys;
        for (const NoticeData& notice : m_fakes.notices.shown)
        {
            keys.emplace_back(notice.key.data(), notice.key.size());
        }
        return keys;
    }

    // Owned by the AI system.
    AvatarController* avatars = nullptr;
};
} // namespace

TEST_F(AvatarControllerTest, ThePortalCheckRunsEveryQuarterSecondOfTimerTicks)
{
    struct Case
    {
        float tick;
        uint16_t ticks;
    };
    // The count is a quarter second divided by the tick, cut to a whole number and held between 1
    // and 65535: 0.25 / 0.02 = 12.5 gives 12, 0.3 would give 0 and is raised to 1, and 1e-7 would
    // give 2500000. A tick of 0 gives 1 as well.
    for (const Case& c : {Case{1.0f / 60.0f, 15}, Case{0.02f, 12}, Case{0.25f, 1}, Case{0.3f, 1},
                          Case{0.0f, 1}, Case{1e-7f, 65535}})
    {
        EXPECT_EQ(AvatarController::PortalCheckTicks(c.tick), c.ticks) << c.tick;
    }
    EXPECT_FLOAT_EQ(avatars->GetPortalNoticeDistance(), 400.0f) << "no configuration record";
}

TEST_F(AvatarControllerTest, APortalAheadIsAnnouncedAndWalkingAwayClosesTheNotice)
{
    GameObjectPtr avatar = Avatar();
    // The portal stands 250 ahead along +x, within the default notice distance of 400.
    GameObjectPtr portal = Place(u"portal", 650.0f, 810.0f);
    m_fakes.client.locations = {"airport"};
    PortalCheck(avatar);
    ASSERT_EQ(ShownKeys(), (std::vector<std::string>{"portal"}));

    PortalCheck(avatar);
    EXPECT_EQ(ShownKeys().size(), 1u) << "a notice on show is left alone";

    Var<NiPoint3>(avatar, ROTATION).z = 3.14159265f;
    PortalCheck(avatar);
    EXPECT_FALSE(m_fakes.notices.IsShowing("portal")) << "turned away: closed";
}

TEST_F(AvatarControllerTest, ALockedPortalIsNamedByItsStateAndStaysWhenTheAvatarTurnsAway)
{
    GameObjectPtr avatar = Avatar();
    GameObjectPtr portal = Place(u"portal", 650.0f, 810.0f);
    Put<String>(portal, "targetlocation", String());
    // The client knows the airport but not the stabling, the portal's target state, so the notice
    // calls it locked. Unlike the notice of an open portal, this one is not closed by turning
    // away.
    m_fakes.client.locations = {"airport"};
    PortalCheck(avatar);
    ASSERT_EQ(ShownKeys(), (std::vector<std::string>{"portallocked"})) << "stabling is not known";

    Var<NiPoint3>(avatar, ROTATION).z = 3.14159265f;
    PortalCheck(avatar);
    EXPECT_TRUE(m_fakes.notices.IsShowing("portallocked"));

    // Plays the part of a notice from elsewhere; the check must not replace it even though the
    // avatar faces the portal again.
    m_fakes.notices.showing = "quest";
    Var<NiPoint3>(avatar, ROTATION).z = 0.0f;
    PortalCheck(avatar);
    EXPECT_EQ(ShownKeys().size(), 1u) << "another notice on show: nothing new";
}

TEST_F(AvatarControllerTest, AnAvatarHoldingAToolDoesNotIdle)
{
    GameObjectPtr avatar = Avatar();
    HandTool(avatar, ANIM_CHOP);
    EXPECT_FALSE(avatars->ChooseIdle(avatar));
    EXPECT_EQ(Var<AnimCode>(avatar, TARGETANIM), ANIM_STAND);
}

TEST_F(AvatarControllerTest, TimedActionsLastTheirSecondsAndOnlyWithTheirTool)
{
    struct Case
    {
        AnimCode action;
        AnimCode tool;
        float before;
        float seconds;
        bool removes;
    };
    // The limit is inclusive: at 2.99 chopping goes on and at exactly 3.0 it ends. Chopping and
    // pulling remove the tree, a shot leaves it standing.
    for (const Case& c : {Case{ANIM_CHOP, ANIM_CHOP, 2.99f, 3.0f, true},
                          Case{ANIM_PULL, ANIM_PULL, 2.99f, 3.0f, true},
                          Case{ANIM_SHOT, ANIM_SHOT, 1.99f, 2.0f, false}})
    {
        GameObjectPtr avatar = Avatar(400.0f, 810.0f, 16);
        GameObjectPtr tree = Place(u"tree", 450.0f, 810.0f);
        Put<AnimCode>(avatar, "animation", c.action);
        HandTool(avatar, c.tool);
        Put<float>(avatar, "movetime", c.before);
        EXPECT_TRUE(avatars->CheckActionEnd(avatar, tree, c.action)) << c.action;
        Put<float>(avatar, "movetime", c.seconds);
        EXPECT_FALSE(avatars->CheckActionEnd(avatar, tree, c.action)) << c.action;
        EXPECT_EQ(Var<int32_t>(avatar, AISTATETARGET), 2) << c.action;
        // The id can still be read after a removal, because the test's pointer keeps the object
        // alive.
        EXPECT_EQ(Find(tree->id) == nullptr, c.removes) << c.action;
    }

    // Here the end comes long before 3 seconds and the tree must survive: a mismatched tool breaks
    // the action off without its effect.
    GameObjectPtr avatar = Avatar(400.0f, 810.0f, 16);
    GameObjectPtr tree = Place(u"tree", 450.0f, 810.0f);
    Put<AnimCode>(avatar, "animation", ANIM_CHOP);
    HandTool(avatar, ANIM_PULL);
    Put<float>(avatar, "movetime", 0.5f);
    EXPECT_FALSE(avatars->CheckActionEnd(avatar, tree, ANIM_CHOP)) << "the wrong tool stops";
    EXPECT_NE(Find(tree->id), nullptr);
}

TEST_F(AvatarControllerTest, TakingFruitAfterFiveSecondsPutsItIntoTheInventory)
{
    GameObjectPtr avatar = Avatar(400.0f, 810.0f, 16);
    Put<AnimCode>(avatar, "animation", ANIM_TAKE);
    GameObjectPtr bare = Place(u"tree", 450.0f, 810.0f);
    // 6.0 is past the five seconds, so missing fruit and not missing time explains that nothing
    // happens. The result is false, yet the target state stays 16 instead of becoming 2.
    Put<float>(avatar, "movetime", 6.0f);
    EXPECT_FALSE(avatars->CheckActionEnd(avatar, bare, ANIM_TAKE));
    EXPECT_EQ(Var<int32_t>(avatar, AISTATETARGET), 16) << "no fruit: nothing changes";

    GameObjectPtr tree = Place(u"tree", 450.0f, 810.0f);
    Put<STDvector<String>>(tree, "emittertarget", {String("tool")});
    const uint32_t treeId = tree->id;
    Put<float>(avatar, "movetime", 4.9f);
    EXPECT_TRUE(avatars->CheckActionEnd(avatar, tree, ANIM_TAKE));
    EXPECT_TRUE(m_fakes.inventory.items[avatar->id].empty());
    Put<float>(avatar, "movetime", 5.0f);
    // The step that harvests still returns true. The action ends on the next call, when there is
    // no plant left to pass in.
    EXPECT_TRUE(avatars->CheckActionEnd(avatar, tree, ANIM_TAKE));
    ASSERT_EQ(m_fakes.inventory.items[avatar->id].size(), 1u);
    EXPECT_EQ(Find(m_fakes.inventory.items[avatar->id].front())->recordName, WString(u"tool"));
    // Drops the test's own reference before the lookup, which is why the id was saved beforehand.
    tree.Release();
    EXPECT_EQ(Find(treeId), nullptr);
    EXPECT_EQ(ShownKeys(), (std::vector<std::string>{"collected"}));

    EXPECT_FALSE(avatars->CheckActionEnd(avatar, GameObjectPtr(), ANIM_TAKE));
    EXPECT_EQ(Var<int32_t>(avatar, AISTATETARGET), 2) << "the harvested plant is gone: done";
}

TEST_F(AvatarControllerTest, TrainingToolsComeExactlyAtTheirMinimumLevel)
{
    GameObjectPtr avatar = Avatar();
    Put<uint16_t>(avatar, "experienceleveltrain", 1);
    std::vector<std::vector<std::string>> given;
    for (int step = 0; step < 3; ++step)
    {
        // The level rises by one before tools are matched against it: 2 brings the stick, 3 brings
        // the whip and 4 brings nothing. The inventory is listed whole after each step, so earlier
        // tools appear again.
        avatars->ShowActionFeedback(avatar, NEED_TRAIN);
        std::vector<std::string> names;
        for (const uint32_t id : m_fakes.inventory.items[avatar->id])
        {
            const String narrow = WideToNarrow(Find(id)->recordName);
            names.emplace_back(narrow.data(), narrow.size());
        }
        given.push_back(names);
    }
    EXPECT_EQ(Var<uint16_t>(avatar, EXPERIENCELEVELTRAIN), 4);
    EXPECT_EQ(given, (std::vector<std::vector<std::string>>{
                         {"stick"}, {"stick", "whip"}, {"stick", "whip"}}))
        << "rope is no training tool; whip only at 3";
    EXPECT_EQ(ShownKeys(), (std::vector<std::string>{"newtraintool", "newtraintool"}));
    EXPECT_TRUE(m_fakes.log.Has("UserManager::CreateQuest onsatisfiedtrain"));
}

TEST_F(AvatarControllerTest, TheUsersAvatarBlockedByAPortalUsesIt)
{
    GameObjectPtr avatar = Avatar();
    GameObjectPtr portal = Place(u"portal", 650.0f, 810.0f);
    int32_t code = ANIM_WALK;
    avatars->DirectToObject(avatar, portal, 0.0f, code);
    EXPECT_FALSE(m_fakes.log.Has("Portal::UsePortal " + std::to_string(portal->id)))
        << "not the user's avatar";

    // Being the user's avatar makes the difference: the call before this left the portal unused.
    m_fakes.users.avatar = avatar;
    avatars->DirectToObject(avatar, portal, 0.0f, code);
    EXPECT_TRUE(m_fakes.log.Has("Portal::UsePortal " + std::to_string(portal->id)));
}
