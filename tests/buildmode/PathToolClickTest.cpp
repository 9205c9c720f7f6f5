/*
 * Tests what a click with the fence tool does when a gate or a jamb is at the pointer, first on
 * the tools directly and then through the build system. A test arms the tool, which creates the
 * cursor object, moves it, opens an undo record and places it. Placing turns the cursor object
 * into a park object, books its price, adds its default parts and either arms the next gate or
 * ends the tool. The ledger, the undo stack and the fakes show the outcome, and most of it must be
 * reversed by a single undo.
 */
#include "BuildModeFixture.h"

#include "buildmode/BuildSystemImpl.h"
#include "buildmode/CUndoSystemImpl.h"
#include "buildmode/tools/CBuildToolsImpl.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "support/FakeGraphicData.h"

#include <string>

namespace {

// Gate tools armed at (700, 500), where the ground is picked: the gate follows the pointer
// there.
class PathToolClickTest : public BuildModeFixture
{
protected:
    PathToolClickTest()
    {
        PARKSERVICES().graphicData = &graphicEntries;
        BUILDMODESERVICES().pieMenu = &pieMenu;
        // Entries combine the folder "fence" with the record name. Tests that arm another gate
        // record add its entry before doing so.
        graphicEntries.entries.insert(u"fence\\stall");
        graphicEntries.entries.insert(u"fence\\railgate");
        Record(u"stall", [](GameObject& o) {
            o.AddVariable<bool>("gate", true);
            o.AddVariable<int32_t>("price", 300);
            o.AddVariable<NiPoint3>("dimension", NiPoint3(50.0f, 10.0f, 40.0f));
            // The gate names only "post"; the jamb created for it comes from the record "post_j".
            // Fences work alike, with "wire" leading to "wire_f".
            o.AddVariable<String>("defaultjamb", String("post"));
        });
        Record(u"post_j", [](GameObject& o) { o.AddVariable<bool>("jamb", true); });
        picks.ground = NiPoint3(700.0f, 500.0f, 0.0f);
        EXPECT_TRUE(tools.Initialize());
    }
    // The fake is a member and dies with the test, while the service pointer is global and would
    // be left dangling.
    ~PathToolClickTest() override { PARKSERVICES().graphicData = nullptr; }

    // The gate of the record at the cursor with the tool armed; its build object id.
    uint32_t Arm(const std::u16string& record, float height = 0.0f)
    {
        const uint32_t id = tools.SelectTool(WString(record), u"fencetool", u"fixture");
        tools.MoveCursorObject(id, NiPoint3(700.0f, 500.0f, 0.0f), GameObjectPtr());
        // The height is written after the move, which puts the gate at z 0. A missing gate is
        // passed over here, so each test checks Cursor() itself.
        if (const GameObjectPtr gate = Cursor(); gate && height != 0.0f)
        {
            gate->GetVariable<NiPoint3>(TRANSLATION).z = height;
        }
        // The left press opens the undo step that the release fills.
        undo.BeginRecord();
        return id;
    }
    GameObjectPtr Cursor() { return Find(tools.GetCursorObjectId()); }
    static size_t LinkedJambs(const GameObjectPtr& gate)
    {
        size_t count = 0;
        for (const uint32_t id : gate->GetVariable<STDvector<uint32_t>>(LINKEDOBJECTS))
        {
            const GameObjectPtr linked = Find(id);
            // Ids whose object no longer exists are skipped, so only living jambs count.
            count += linked && linked->recordName == u"post_j" ? 1 : 0;
        }
        return count;
    }

    FakeGraphicData graphicEntries;
    FakeBuildPieMenu pieMenu;
};

TEST_F(PathToolClickTest, AGateBecomesAParkObjectAndTheNextGateFollowsThePointer)
{
    Record(u"kiosk", [](GameObject& o) {
        o.AddVariable<bool>("gate", true);
        o.AddVariable<bool>("vendor", true);
        o.AddVariable<int32_t>("price", 300);
        // A fee of 0 counts as unset, so placing the kiosk replaces it with the default of 7.
        o.AddVariable<int32_t>("fee", 0);
        o.AddVariable<int32_t>("defaultfee", 7);
        o.AddVariable<STDvector<String>>(
            "provideitemlist", {String("item\\ice"), String("item\\bogus"), String("item\\tea")});
        // Shorter lists than the provided items: only their own entries are written.
        o.AddVariable<STDvector<int32_t>>("provideitemfeelist", {0});
        o.AddVariable<STDvector<bool>>("provideitemopenlist", {true, true, true});
        o.AddVariable<STDvector<String>>("upgradelist", {String("a"), String("b"), String("c")});
        o.AddVariable<STDvector<bool>>("upgradeopenlist", {false, true});
    });
    graphicEntries.entries.insert(u"fence\\kiosk");
    // Ice and tea are registered with the fees 3 and 4; the bogus item is not, and must be
    // reported and passed over.
    m_fakes.items.registered["item\\ice"] = {u"ice", 3};
    m_fakes.items.registered["item\\tea"] = {u"tea", 4};

    // Not const, because PlaceWithPathTool takes the id by reference and writes the next build
    // object's id into it.
    uint32_t buildObject = Arm(u"kiosk");
    const GameObjectPtr kiosk = Cursor();
    ASSERT_TRUE(kiosk);
    ASSERT_TRUE(tools.PlaceWithPathTool(buildObject, GameObjectPtr()));

    EXPECT_TRUE(kiosk->GetFlag(ACTIVE));
    EXPECT_EQ(ledger.bookings, std::vector<std::string>{"construction -300"});
    EXPECT_EQ(kiosk->GetVariable<int32_t>(FEE), 7);
    // The fee list has one slot, which takes the 3 of ice; the 4 of tea has no slot and the list
    // does not grow.
    EXPECT_EQ(kiosk->GetVariable<STDvector<int32_t>>(PROVIDEITEMFEELIST), (STDvector<int32_t>{3}));
    // Two of the three provided items are valid, so two of the three slots end up true and the
    // last one false.
    EXPECT_EQ(kiosk->GetVariable<STDvector<bool>>(PROVIDEITEMOPENLIST),
              (STDvector<bool>{true, true, false}));
    EXPECT_TRUE(m_log.HasError("Invalid entry (item\\bogus) in provideitemlist of kiosk"));
    // Only the first upgrade is open at the start. The list keeps its two entries although there
    // are three upgrades.
    EXPECT_EQ(kiosk->GetVariable<STDvector<bool>>(UPGRADEOPENLIST), (STDvector<bool>{true, false}));

    // The tool is armed again with a new gate, which is the new build object.
    const GameObjectPtr next = Cursor();
    ASSERT_TRUE(next);
    EXPECT_NE(next->id, kiosk->id);
    EXPECT_EQ(next->recordName, u"kiosk");
    EXPECT_EQ(Find(buildObject), next);

    // Undoing the click takes the placed gate away and refunds it.
    ASSERT_TRUE(undo.Undo());
    EXPECT_FALSE(Find(kiosk->id));
    // The gate cost 300, so the deposit returns from 99700 to 100000.
    EXPECT_EQ(ledger.deposit, 100000);
}

TEST_F(PathToolClickTest, AClientGateClickOnlyAsksTheLocationServiceForTheGate)
{
    Record(u"kiosk", [](GameObject& o) {
        o.AddVariable<bool>("gate", true);
        o.AddVariable<int32_t>("price", 300);
    });
    graphicEntries.entries.insert(u"fence\\kiosk");
    uint32_t buildObject = Arm(u"kiosk");
    const GameObjectPtr kiosk = Cursor();
    ASSERT_TRUE(kiosk);
    // The role changes after arming, so the gate already exists at the pointer when the client
    // clicks.
    SetRole(kClient);
    ASSERT_TRUE(tools.PlaceWithPathTool(buildObject, GameObjectPtr()));

    // One click sends two messages: the request to create the gate, and one that carries the id of
    // the local cursor gate.
    ASSERT_EQ(m_fakes.client.sent.size(), 2u);
    EXPECT_EQ(m_fakes.client.sent[0].kind,
              LocationObjectMessage::Kind::LocationServiceCreateObject);
    EXPECT_EQ(m_fakes.client.sent[0].recordName, u"kiosk");
    EXPECT_EQ(m_fakes.client.sent[1].objectId, kiosk->id);
    EXPECT_FALSE(kiosk->GetFlag(ACTIVE)) << "nothing is placed here";
    EXPECT_EQ(Cursor(), kiosk) << "the gate stays at the pointer";
    EXPECT_TRUE(ledger.bookings.empty());
    // Arm opened an undo record, but a request to the service changes nothing locally, so no step
    // may be stored.
    EXPECT_TRUE(undo.GetUndoStack().empty());

    // Without the location service nothing could be asked: the click reports no placement.
    PARKSERVICES().client = nullptr;
    // The same gate can be clicked again because the first click left it at the pointer.
    EXPECT_FALSE(tools.PlaceWithPathTool(buildObject, GameObjectPtr()));
    EXPECT_EQ(Cursor(), kiosk);
}

TEST_F(PathToolClickTest, DefaultJambsStandBesideAGateUpTo100AboveTheGround)
{
    // The limit is inclusive: at exactly 100 the gate gets its two jambs, at 100.5 it gets none.
    for (const auto& [height, jambs] : {std::pair{100.0f, size_t{2}}, {100.5f, size_t{0}}})
    {
        uint32_t buildObject = Arm(u"stall", height);
        const GameObjectPtr gate = Cursor();
        ASSERT_TRUE(gate);
        ASSERT_TRUE(tools.PlaceWithPathTool(buildObject, GameObjectPtr()));
        EXPECT_EQ(LinkedJambs(gate), jambs) << height;
        // Undoing the click takes the jambs away with the gate.
        const STDvector<uint32_t> linked = gate->GetVariable<STDvector<uint32_t>>(LINKEDOBJECTS);
        // The linked ids were copied beforehand, so they can be looked up even if undoing changes
        // the gate's list.
        ASSERT_TRUE(undo.Undo());
        for (const uint32_t id : linked)
        {
            EXPECT_FALSE(Find(id)) << height << ": " << id;
        }
        // Placing has armed a further gate, which must be gone before the next round arms its own.
        tools.ClearTool();
    }
}

TEST_F(PathToolClickTest, TheBuildSystemHandsThePointerAndTheReleaseOfAGateToTheTools)
{
    Record(u"booth", [](GameObject& o) {
        // The record names its own tool, so StartPlacing hands the gate to the fence tool without
        // being told which one to use.
        o.AddVariable<String>("buildtool", String("fencetool"));
        o.AddVariable<bool>("gate", true);
        o.AddVariable<int32_t>("price", 300);
        o.AddVariable<NiPoint3>("dimension", NiPoint3(50.0f, 10.0f, 40.0f));
        o.AddVariable<String>("defaultchild", String("fixture\\flag"));
    });
    Record(u"flag", [](GameObject& o) { o.AddVariable<int32_t>("price", 40); });
    graphicEntries.entries.insert(u"fence\\booth");
    build.SetBuildFolder(u"fixture");
    ASSERT_TRUE(build.StartPlacing(u"booth", 0));
    ASSERT_EQ(build.GetToolName(), u"fencetool");
    const GameObjectPtr gate = Cursor();
    ASSERT_TRUE(gate);

    // The move goes to (650, 450), away from the picked ground at (700, 500), so the checks can
    // tell which of the two positions was used.
    EXPECT_TRUE(build.MoveInHand(NiPoint3(650.0f, 450.0f, 0.0f)));
    EXPECT_FLOAT_EQ(gate->GetVariable<NiPoint3>(TRANSLATION).x, 650.0f);
    EXPECT_FLOAT_EQ(gate->GetVariable<NiPoint3>(TRANSLATION).y, 450.0f);

    ASSERT_TRUE(build.Place(GameObjectPtr()));
    build.FinishAction();
    EXPECT_TRUE(gate->GetFlag(ACTIVE));
    EXPECT_TRUE(m_fakes.log.Has("AudioSystem::PlayOneShotSound 5 false false 0.65"));
    const GameObjectPtr next = Cursor();
    ASSERT_TRUE(next);
    EXPECT_NE(next, gate);
    // The build system's current id must follow the tool to the new gate, or the next move would
    // still address the placed one.
    EXPECT_EQ(build.GetCurrentObjectId(), next->id) << "the next gate is in hand";

    // The default child stands on the gate and belongs to the gate's undo step.
    const STDvector<uint32_t> children = gate->GetVariable<STDvector<uint32_t>>(CHILDIDLIST);
    ASSERT_EQ(children.size(), 1u);
    const GameObjectPtr flag = Find(children[0]);
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->GetVariable<uint32_t>(PARENTID), gate->id);
    EXPECT_FLOAT_EQ(flag->GetVariable<NiPoint3>(TRANSLATION).x, 650.0f);
    EXPECT_FLOAT_EQ(flag->GetVariable<NiPoint3>(TRANSLATION).y, 450.0f);
    // One undo has to remove both gate and flag, which shows that the child has no step of its
    // own.
    ASSERT_TRUE(undo.Undo());
    EXPECT_FALSE(Find(gate->id));
    EXPECT_FALSE(Find(flag->id));
    EXPECT_EQ(ledger.deposit, 100000);
    ASSERT_TRUE(undo.Redo());
    // The lookup by the old ids works only because redo brings both objects back under the same
    // ids.
    EXPECT_TRUE(Find(gate->id));
    EXPECT_TRUE(Find(flag->id));
    // The flag's price of 40 is not booked; charging it too would leave 99660.
    EXPECT_EQ(ledger.deposit, 100000 - 300) << "only the gate is paid for";

    // A refused release places nothing and sounds the failure.
    ledger.blocked.insert(String("construction"));
    EXPECT_FALSE(build.Place(GameObjectPtr()));
    EXPECT_TRUE(m_fakes.log.Has("AudioSystem::PlayOneShotSound 2 false false 0.65"));
    EXPECT_EQ(Cursor(), next);
}

TEST_F(PathToolClickTest, ClicksThatPlaceNothing)
{
    uint32_t buildObject = Arm(u"stall");
    const GameObjectPtr gate = Cursor();
    ASSERT_TRUE(gate);

    // Each cause of refusal is tried alone, so the pick is restored before the next one. The
    // blocked account comes last because it stays blocked.
    picks.hitsGround = false;
    EXPECT_FALSE(tools.PlaceWithPathTool(buildObject, GameObjectPtr()));
    picks.hitsGround = true;

    // A separate variable, since the call takes the id by reference and the armed gate's id is
    // needed again.
    uint32_t noObject = 0;
    EXPECT_FALSE(tools.PlaceWithPathTool(noObject, GameObjectPtr()));

    ledger.blocked.insert(String("construction"));
    EXPECT_FALSE(tools.PlaceWithPathTool(buildObject, GameObjectPtr()));
    EXPECT_EQ(tradeShopInfo.code, BuildSystemImpl::kBuildLessMoney);

    // After the three refusals the gate is still an inactive cursor object and nothing has been
    // booked.
    EXPECT_FALSE(gate->GetFlag(ACTIVE));
    EXPECT_EQ(tools.GetCursorObjectId(), gate->id);
    EXPECT_TRUE(ledger.bookings.empty());
}

TEST_F(PathToolClickTest, ARailGateWithADefaultFenceEndsTheToolAndAddsRail)
{
    Record(u"railgate", [](GameObject& o) {
        o.AddVariable<bool>("gate", true);
        o.AddVariable<bool>("rail", true);
        o.AddVariable<NiPoint3>("dimension", NiPoint3(50.0f, 10.0f, 40.0f));
        o.AddVariable<String>("defaultfence", String("wire"));
    });
    Record(u"wire_f", [](GameObject& o) {
        o.AddVariable<bool>("fence", true);
        o.AddVariable<NiPoint3>("dimension", NiPoint3(50.0f, 5.0f, 30.0f));
    });
    uint32_t buildObject = Arm(u"railgate");
    const GameObjectPtr gate = Cursor();
    ASSERT_TRUE(gate);
    ASSERT_TRUE(tools.PlaceWithPathTool(buildObject, GameObjectPtr()));
    // With rail to add, no further gate is armed: the id comes back as 0 and the menu is asked
    // once, for the placed gate.
    EXPECT_EQ(buildObject, 0u);
    EXPECT_EQ(pieMenu.addRailFrom, std::vector<uint32_t>{gate->id});
    // The lookup gives 0 when no linked object has the flag, so any other value means that the
    // default fence was made.
    EXPECT_NE(FindLinkedObjectWithFlag(gate, FENCE, 0), 0u);
}

// The add-rail order as the game runs it: build mode chooses the record built from the anchor
// (here the menu offers a crate), puts it in hand and places it at the anchor's front.
class AddRailThroughBuildMode final : public BuildPieMenuLink, public BuildStampMenuLink
{
public:
    // Keeps references only, so the log and the build system must outlive this object.
    AddRailThroughBuildMode(const ParkCallLog& log, BuildSystemImpl& build)
        : m_log(log), m_build(build)
    {
    }
    bool gatePlacedFirst = false;
    bool placed = false;

    void AddRailFrom(uint32_t objectId) override
    {
        // The placement sound is logged when the gate is done. Finding it already in the log shows
        // that the order came after the gate's placement and not in the middle of it.
        gatePlacedFirst = !m_log.Starting("AudioSystem::PlayOneShotSound 5").empty();
        placed = m_build.AddRailFromObject(GAMEOBJECTMANAGER().FindObject(objectId));
    }
    bool SelectBuildItem(const WString&, const WString&) override
    {
        // Called back by the build system while it handles AddRailFromObject. It starts a second
        // placement on the same build system, which goes wrong if the gate's own placement is
        // still under way.
        m_build.SetBuildFolder(u"fixture");
        return m_build.StartPlacing(u"crate", 0);
    }
    void RefreshItems() override {}

private:
    const ParkCallLog& m_log;
    BuildSystemImpl& m_build;
};

TEST_F(PathToolClickTest, TheRailOfAGatesDefaultFenceIsAddedOnceTheGatesPlacementIsOver)
{
    Record(u"booth", [](GameObject& o) {
        o.AddVariable<String>("buildtool", String("fencetool"));
        o.AddVariable<bool>("gate", true);
        o.AddVariable<bool>("rail", true);
        o.AddVariable<NiPoint3>("dimension", NiPoint3(50.0f, 10.0f, 40.0f));
        o.AddVariable<String>("defaultfence", String("wire"));
    });
    Record(u"wire_f", [](GameObject& o) {
        o.AddVariable<bool>("fence", true);
        o.AddVariable<NiPoint3>("dimension", NiPoint3(50.0f, 5.0f, 30.0f));
    });
    graphicEntries.entries.insert(u"fence\\booth");
    AddRailThroughBuildMode addRail(m_fakes.log, build);
    // Both links point to the same object, because the order arrives through the pie menu and the
    // choice of the item through the build menu.
    BUILDMODESERVICES().pieMenu = &addRail;
    BUILDMODESERVICES().buildMenu = &addRail;
    build.SetBuildFolder(u"fixture");
    ASSERT_TRUE(build.StartPlacing(u"booth", 0));
    const GameObjectPtr gate = Cursor();
    ASSERT_TRUE(gate);
    // This is the front at which the piece built from the gate is placed.
    gate->AddVariable<NiPoint3>("fronttranslation", NiPoint3(300.0f, 300.0f, 0.0f));
    ASSERT_TRUE(build.MoveInHand(NiPoint3(650.0f, 450.0f, 0.0f)));

    EXPECT_TRUE(build.Place(GameObjectPtr()));
    EXPECT_TRUE(gate->GetFlag(ACTIVE));
    EXPECT_TRUE(addRail.gatePlacedFirst) << "the add-rail ran inside the gate's placement";
    EXPECT_TRUE(addRail.placed);
    BUILDMODESERVICES().buildMenu = nullptr;
}

TEST_F(PathToolClickTest, AJambDroppedOnAJambMergesWithItAndTheStrokeStartsFromTheOneKept)
{
    Record(u"picket", [](GameObject& o) { o.AddVariable<bool>("fence", true); });
    // Selecting the fence "picket" puts its jamb "picket_j" at the pointer, so the dropped and the
    // existing object share one record.
    Record(u"picket_j", [](GameObject& o) {
        o.AddVariable<bool>("obstacle", true);
        o.AddVariable<bool>("groundfixed", true);
        o.AddVariable<String>("collisiontype", String("standard"));
        o.AddVariable<STDvector<String>>("collisioncontextadd", {String("standard")});
        o.AddVariable<NiPoint3>("size", NiPoint3(20.0f, 20.0f, 60.0f));
        o.AddVariable<bool>("jamb", true);
    });
    Record(u"wicket", [](GameObject& o) { o.AddVariable<bool>("door", true); });
    // The existing jamb is kept when it is at least as tall as the dropped one (half height 30).
    for (const auto& [halfHeight, kept] : {std::pair{30.0f, true}, {20.0f, false}})
    {
        // Both jambs are at least 20 tall in half height, and the dropped one has 30 from its size
        // of 60. The first round is a tie, which keeps the existing jamb; in the second, 20 is
        // less than 30 and the dropped one wins.
        const GameObjectPtr existing = PlaceAt(u"picket_j", 700.0f, 500.0f);
        ASSERT_TRUE(existing);
        SetPoint(existing, "dimension", NiPoint3(10.0f, 10.0f, halfHeight));
        const GameObjectPtr door = PlaceAt(u"wicket", 730.0f, 500.0f);
        LinkObjects(existing, door);
        uint32_t buildObject = tools.SelectTool(u"picket", u"fencetool", u"fixture");
        const GameObjectPtr dropped = Cursor();
        ASSERT_TRUE(dropped);
        tools.MoveCursorObject(buildObject, NiPoint3(700.0f, 500.0f, 0.0f), existing);
        // Arm is not used here, so the undo record has to be opened by hand before placing.
        undo.BeginRecord();

        ASSERT_TRUE(tools.PlaceWithPathTool(buildObject, existing)) << kept;
        // Unlike a gate, a placed jamb starts a stroke, so nothing follows the pointer afterwards.
        EXPECT_EQ(tools.GetCursorObjectId(), 0u) << kept;
        EXPECT_FALSE(Find(door->id)) << kept << ": the jamb a stroke starts from has no doors";
        const GameObjectPtr start = kept ? existing : dropped;
        EXPECT_EQ(SNAPSYSTEM().firstTarget, start->id) << kept;
        EXPECT_TRUE(Find(start->id)) << kept;
        // Comparing the two lookups as booleans demands that exactly one jamb exists; both or
        // neither would fail.
        EXPECT_NE(static_cast<bool>(Find(existing->id)), static_cast<bool>(Find(dropped->id)))
            << kept << ": one of the two jambs is left";
        // The click has only begun a stroke, so the test closes the undo step itself before
        // undoing it.
        ASSERT_TRUE(undo.Commit()) << kept;

        // Undoing brings the old jamb and its door back, without the new jamb.
        ASSERT_TRUE(undo.Undo()) << kept;
        EXPECT_TRUE(Find(existing->id)) << kept;
        EXPECT_TRUE(Find(door->id)) << kept;
        // This holds in the second round too, where the dropped jamb was the one kept.
        EXPECT_FALSE(Find(dropped->id)) << kept;
        EXPECT_EQ(ledger.deposit, 100000) << kept;
        tools.ClearTool();
        // The next round uses the same spot, so jambs and doors restored by the undo must not
        // remain there.
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }
}

} // namespace
