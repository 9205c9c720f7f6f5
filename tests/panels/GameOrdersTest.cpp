/*
 * Checks the orders a GameOrders object gives to the park, build mode, the collision system and
 * the shop. Their effects are read from the services installed beside it, from small recording
 * links or from the captured console text. The recorders are local objects put into global service
 * slots by plain pointer, so a test that fills such a slot clears it again before the recorder
 * goes out of scope.
 */
#include "panels/GameOrders.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "buildmode/BuildModeServices.h"
#include "buildmode/BuildSystemImpl.h"
#include "core/Singleton.h"
#include "core/files/FolderRelations.h"
#include "game/level/LevelSettings.h"
#include "objects/GameObject.h"
#include "objects/ManagedObjects.h"
#include "objects/links/ObjectLinks.h"
#include "panels/PanelServices.h"
#include "park/ParkServices.h"
#include "quest/QuestServices.h"
#include "quest/ShopLink.h"
#include "support/CapturedLog.h"
#include "support/InstalledService.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class GameOrdersTest : public ManagedObjectsTest
{
protected:
    CapturedLog log;
    GameOrders orders;
    InstalledService<LevelSettings, &ParkServices::levelSettings> levelSettings;
    InstalledService<BuildSystemImpl, &ParkServices::build> build;
};

TEST_F(GameOrdersTest, TheForcedCursorIsTheWholePointUntilReleased)
{
    orders.SetForcedCursor(NiPoint3(4.0f, 5.0f, 6.0f), true);
    const std::optional<NiPoint3>& forced = build.GetOverridePosition();
    ASSERT_TRUE(forced.has_value());
    EXPECT_EQ(forced->x, 4.0f);
    EXPECT_EQ(forced->y, 5.0f) << "the ground point keeps both ground coordinates";
    EXPECT_EQ(forced->z, 6.0f);

    // The flag decides, not the point: the same coordinates passed with false clear the override.
    orders.SetForcedCursor(NiPoint3(4.0f, 5.0f, 6.0f), false);
    EXPECT_FALSE(build.GetOverridePosition().has_value());
}

TEST_F(GameOrdersTest, DisposalFollowsTheLevelsOption)
{
    EXPECT_TRUE(orders.IsDisposalAllowed());
    // The same GameOrders object must give the new answer, so the option is read at the call and
    // not kept from before.
    levelSettings.options.disposalEnabled = false;
    EXPECT_FALSE(orders.IsDisposalAllowed());
}

TEST_F(GameOrdersTest, AnObjectOutsideTheParkHasABlockedFootprint)
{
    const GameObjectPtr stray(new GameObject(u"thing", u"test"));
    stray->id = 4711;
    EXPECT_TRUE(orders.IsFootprintBlocked(*stray));
    EXPECT_FALSE(orders.FindObjectAhead(GameObjectPtr(), "", 10.0f, 1.0f, 3, true));
}

TEST_F(GameOrdersTest, DeselectingWithoutTheGamesSelectionIsReportedOnce)
{
    // Both argument values share one report. The whole console is compared, so a second line from
    // the second call would fail.
    orders.Deselect(false);
    orders.Deselect(true);
    EXPECT_EQ(log.console, std::vector<std::string>{"game order Deselect not available"});
}

TEST_F(GameOrdersTest, ARailChainEndsAtThePieceWithoutAPieceInFront)
{
    // Each piece lies in front of the one before: a, b, c from back to front.
    std::vector<GameObjectPtr> pieces;
    for (int i = 0; i < 3; ++i)
    {
        pieces.push_back(MakeLinkable(true));
        SetFlags(pieces.back(), {"jamblessrail"});
    }
    LinkObjects(pieces[1], pieces[0]);
    LinkObjects(pieces[2], pieces[1]);
    const GameObjectPtr building = MakeLinkable(true);
    SetFlags(building, {"catwalk", "building"});
    // The building hangs on b, the middle piece. Its rail end is found by stepping from the
    // building to b and on to c, and the walk from a must pass b without ending at the building.
    LinkObjects(building, pieces[1]);
    const GameObjectPtr bare = MakeLinkable(true);
    SetFlags(bare, {"catwalk", "building"});

    EXPECT_EQ(orders.FindRailChainEnd(pieces[0]), pieces[2]);
    EXPECT_EQ(orders.FindRailChainEnd(pieces[2]), pieces[2]) << "the end is its own end";
    EXPECT_EQ(orders.FindCatwalkRailEnd(building), pieces[2]) << "through the catwalk's rail";
    EXPECT_FALSE(orders.FindCatwalkRailEnd(bare)) << "a catwalk without rail";
    EXPECT_FALSE(orders.FindRailChainEnd(GameObjectPtr()));

    // Closed into a ring, the chain has no free end.
    LinkObjects(pieces[0], pieces[2]);
    // A walk that merely follows the pieces in front would circle here without end; the expected
    // answer is null, not some piece of the ring.
    EXPECT_FALSE(orders.FindRailChainEnd(pieces[1]));
}

TEST_F(GameOrdersTest, AnObjectIsInReachWithinTheActorsInfluenceSquare)
{
    const GameObjectPtr actor = Make(u"keeper");
    actor->AddVariable<cPosition>("position", cPosition{100, 200, -1});
    // With radius 50 around (100, 200) the square covers x 50 to 150 and y 150 to 250, borders
    // included. The corner (150, 150) is about 70.7 away, so a circular distance test would refuse
    // it, while 151 and 149 are 51 off on one axis.
    actor->AddVariable<float>("influenceradius", 50.0f);
    struct Case
    {
        const char* name;
        cPosition position;
        bool reached;
    };
    const Case cases[] = {
        {"same place", {100, 200, -1}, true},
        {"on the square's edge", {150, 150, -1}, true},
        {"just beyond in x", {151, 200, -1}, false},
        {"just beyond in y", {100, 149, -1}, false},
    };
    for (const Case& c : cases)
    {
        const GameObjectPtr object = Make(u"feeder");
        object->AddVariable<cPosition>("position", c.position);
        EXPECT_EQ(orders.IsObjectInReach(*actor, *object), c.reached) << c.name;
    }
    const GameObjectPtr nowhere = Make(u"feeder");
    EXPECT_FALSE(orders.IsObjectInReach(*actor, *nowhere)) << "no position on the path mesh";
}

TEST_F(GameOrdersTest, AskingWhetherAnActionIsPossibleKeepsTheCallersQueryBounds)
{
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    const cPosition callerCentre{7, 8, -1};
    // Radii from data that are no count of cells must not break the question.
    for (const float radius : {50.0f, std::numeric_limits<float>::quiet_NaN(), 1.0e30f, -3.0f})
    {
        // The bounds are set anew for each radius, so a value spoilt in one round cannot cause a
        // failure in the next.
        collision.SetQueryCentre(callerCentre);
        collision.SetQueryRange(12);
        const GameObjectPtr actor = Make(u"keeper");
        actor->AddVariable<cPosition>("position", cPosition{100, 200, -1});
        actor->AddVariable<float>("influenceradius", radius);
        const GameObjectPtr target = Make(u"feeder");
        target->AddVariable<cPosition>("position", cPosition{110, 200, -1});
        // The answer is ignored; the call matters for what it leaves behind in the shared
        // collision system. Converting NaN or 1.0e30 to an integer is undefined in C++, so these
        // radii cannot simply be cast to a range.
        orders.CanPerformAction(actor, target, 1);
        EXPECT_EQ(collision.GetQueryRange(), 12) << radius;
        EXPECT_EQ(collision.GetQueryCentre(), callerCentre) << radius;
    }
    // The collision system is a singleton, so it is destroyed to keep this centre and range out of
    // later tests.
    Singleton<CollisionSystemImpl>::Destroy();
}

// The build menu's choice as build mode asks for it.
class RecordingStampMenu final : public BuildStampMenuLink
{
public:
    // Notes the request before answering, so a refused choice is recorded as well.
    bool SelectBuildItem(const WString& folder, const WString& record) override
    {
        chosen.emplace_back(folder, record);
        return offers;
    }
    void RefreshItems() override {}
    bool offers = true;
    std::vector<std::pair<WString, WString>> chosen;
};

TEST_F(GameOrdersTest, StampingChoosesTheRecordThatBuildsTheObject)
{
    RecordingStampMenu menu;
    BUILDMODESERVICES().buildMenu = &menu;
    struct Case
    {
        const char* name;
        std::vector<std::string_view> flags;
        const char16_t* record;
        const char* tool;
        std::pair<WString, WString> chosen;
    };
    // Rails and fences lose a trailing _f with or without digits: coaster_f2 becomes coaster,
    // wood_fancy_f becomes wood_fancy. The _f inside wood_fancy stays, as letters follow it. Way
    // cells and plants keep the full name, such as gravel_f1 and oak_f1. The rail also carries the
    // fence flag and still gets the ridedevices folder, so the rail flag takes precedence.
    const Case cases[] = {
        {"a rail piece",
         {"jamblessrail", "fence"},
         u"coaster_f2",
         nullptr,
         {GetGuiRelation(u"ridedevices"), u"coaster"}},
        {"a fence piece",
         {"fence"},
         u"wood_fancy_f",
         nullptr,
         {GetGuiRelation(u"guidance"), u"wood_fancy"}},
        {"a numbered fence piece",
         {"fence"},
         u"wood_fancy_f3",
         nullptr,
         {GetGuiRelation(u"guidance"), u"wood_fancy"}},
        {"a fence without the suffix",
         {"fence"},
         u"wood_fancy",
         nullptr,
         {GetGuiRelation(u"guidance"), u"wood_fancy"}},
        {"a way cell",
         {"ground"},
         u"gravel_f1",
         "waytool",
         {GetGuiRelation(u"guidance"), u"gravel_f1"}},
        {"ground of another tool", {"ground"}, u"grass", "groundtool", {u"test", u"grass"}},
        {"a plant", {"plant"}, u"oak_f1", nullptr, {u"test", u"oak_f1"}},
    };
    for (const Case& c : cases)
    {
        menu.chosen.clear();
        const GameObjectPtr object = Make(c.record);
        for (const std::string_view flag : c.flags)
        {
            SetFlags(object, {flag});
        }
        if (c.tool)
        {
            object->AddVariable<String>("buildtool", c.tool);
        }
        orders.SelectBuildItemFromObject(object);
        EXPECT_EQ(menu.chosen, (std::vector<std::pair<WString, WString>>{c.chosen})) << c.name;
    }

    // A rail the menu cannot offer starts nothing; neither does one it offers when nothing
    // could be placed at the anchor: that build is cancelled.
    const GameObjectPtr rail = Make(u"coaster_f1");
    SetFlags(rail, {"jamblessrail"});
    menu.chosen.clear();
    EXPECT_FALSE(orders.StartRailAt(rail));
    EXPECT_TRUE(menu.chosen.empty()) << "a piece without a front is no place to start a rail";
    rail->AddVariable<NiPoint3>("fronttranslation", NiPoint3(3.0f, 4.0f, 0.0f));
    menu.offers = false;
    EXPECT_FALSE(orders.StartRailAt(rail));
    menu.offers = true;
    // The recording menu accepts the choice but starts no build, so nothing can be placed at the
    // anchor. The folder is filled beforehand so that finding it empty afterwards proves the
    // cancel.
    build.SetBuildFolder(u"ridedevices");
    EXPECT_FALSE(orders.StartRailAt(rail));
    EXPECT_TRUE(build.GetBuildFolder().empty());
    // Detaches the local menu and sets up the last case, an order without a menu. The single
    // console line below also shows that the earlier refusals were silent.
    BUILDMODESERVICES().buildMenu = nullptr;
    EXPECT_FALSE(orders.StartRailAt(rail));
    EXPECT_EQ(log.console, std::vector<std::string>{"BuildMenu not available"});
}

class RecordingShop final : public ShopLink
{
public:
    void Open(uint32_t shopId, int32_t shopKey) override { opened.emplace_back(shopId, shopKey); }
    void Close(bool) override {}
    void RefreshOpenShop() override {}
    std::vector<std::pair<uint32_t, int32_t>> opened;
};

TEST_F(GameOrdersTest, TheShopOpensThroughItsSlotForTheTraderAndTheAvatar)
{
    // With the slot still empty the order is reported and dropped: the shop installed afterwards
    // sees the second call alone.
    orders.OpenShop(7, 9);
    EXPECT_EQ(log.console, std::vector<std::string>{"GUISHOP not available"});
    RecordingShop shop;
    QUESTSERVICES().shop = &shop;
    orders.OpenShop(7, 9);
    QUESTSERVICES().shop = nullptr;
    EXPECT_EQ(shop.opened, (std::vector<std::pair<uint32_t, int32_t>>{{7, 9}}));
}

} // namespace
