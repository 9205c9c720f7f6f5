/*
 * Drives the build tools in a fake world and checks what choosing, resizing, bulldozing and
 * clearing a tool does to the terrain brush, the cursor object and the path controllers. A typical
 * test writes records or brush definitions, selects a tool by record, tool kind and folder, and
 * reads the outcome from the tools and the fixture's recorders for cursor textures, trade messages
 * and money. The path controller set and the loaded definitions exist only after Initialize. The
 * last tests judge single objects with the placement checks and move a cursor object under the
 * pointer.
 */
#include "BuildModeFixture.h"

#include "buildmode/controllers/CPathControllerSet.h"
#include "objects/Keywords.h"
#include "support/FakeGraphicData.h"

#include <cmath>
#include <memory>

namespace {

class BuildToolsTest : public BuildModeFixture
{
protected:
    BuildToolsTest()
    {
        PARKSERVICES().graphicData = &graphicEntries;
        for (const int32_t cell : AllCells())
        {
            Surface(cell).flags = SurfaceData::kModifiable;
        }
        Record(u"staffroom", [](GameObject& o) {
            GroundObstacle(o);
            o.AddVariable<String>("kind", String("staffhome"));
        });
        Record(u"tree", [](GameObject& o) {
            GroundObstacle(o);
            o.AddVariable<bool>("tree", true);
        });
    }
    // Without this reset the shared services would keep the address of a destroyed member after
    // the test.
    ~BuildToolsTest() override { PARKSERVICES().graphicData = nullptr; }

    // A shaping definition with the brush limits.
    void Define(const std::u16string& name, float maxRadius, float minRadius, int32_t surface = 0,
                int32_t price = 0)
    {
        auto tool = std::make_unique<TerraformTool>();
        tool->Select(WString(name), nullptr);
        tool->maxRadiusX = tool->maxRadiusY = maxRadius;
        tool->baseSize = minRadius;
        tool->surfaceIndex = surface;
        tool->price = price;
        tools.StoreDefinition(WString(name), std::move(tool));
    }
    static const TerraformTool& Brush() { return TERRAIN().GetCurrentTool(); }
    // The bulldozer of the record over a round brush of radius 150 around (x, y).
    void DozeAt(const std::u16string& record, float x, float y)
    {
        // An ASSERT that fails here leaves only this helper, and the calling test goes on to its
        // own checks. Initialize comes first because it loads the bulldozer definitions that
        // SelectTool looks up.
        ASSERT_TRUE(tools.Initialize());
        // The size is set before the selection, since SelectTool gives the brush its extents from
        // the remembered size.
        tools.SetTerrainBrushSize(150.0f, 150.0f);
        tools.SelectTool(WString(record), u"bulldozertool", u"bulldozer");
        TerraformTool& brush = TERRAIN().GetCurrentTool();
        brush.centreX = x;
        brush.centreY = y;
        ASSERT_TRUE(tools.Bulldoze());
    }

    FakeGraphicData graphicEntries;
};

// The maximum is written back to the remembered size, while the minimum only widens the brush. The
// initial size of 200 becomes 150 under a maximum of 150, and a minimum of 300 then yields a brush
// of 300 with 150 still remembered.
TEST_F(BuildToolsTest, RememberedSizeIsLoweredToTheMaximumButNotRaisedToTheMinimum)
{
    Define(u"raise", 150.0f, 100.0f);
    EXPECT_EQ(tools.SelectTool(u"raise", u"terraformtool", u"terraform"), 0u);
    EXPECT_FLOAT_EQ(Brush().extentX, 150.0f);
    EXPECT_FLOAT_EQ(Brush().extentY, 150.0f);
    EXPECT_FLOAT_EQ(tools.GetTerrainBrushSize(0), 150.0f);
    EXPECT_TRUE(terraform.IsTerrainToolActive());

    Define(u"raise", 150.0f, 300.0f);
    tools.SelectTool(u"raise", u"terraformtool", u"terraform");
    EXPECT_FLOAT_EQ(Brush().extentX, 300.0f);
    EXPECT_FLOAT_EQ(tools.GetTerrainBrushSize(0), 150.0f);
    EXPECT_FLOAT_EQ(tools.GetTerrainBrushSize(1), 150.0f);
    ASSERT_FALSE(focus.textures.empty());
    EXPECT_EQ(focus.textures.back(), u"raise");
}

// The step equals the definition's minimum radius of 40: 100 grows to 140, then shrinks to 100 and
// 60, and the next step to 20 is held at 40. Ground and terrain tools remember separate sizes, so
// the terrain size stays at 200 throughout.
TEST_F(BuildToolsTest, ResizingStepsByTheMinimumRadiusWithinTheBrushLimits)
{
    Define(u"grass", 1000.0f, 40.0f, 6);
    tools.SelectTool(u"grass", u"groundtool", u"ground");
    ASSERT_FLOAT_EQ(tools.GetGroundBrushSize(0), 100.0f);
    tools.ResizeBrush(true);
    EXPECT_FLOAT_EQ(tools.GetGroundBrushSize(0), 140.0f);
    EXPECT_FLOAT_EQ(Brush().extentY, 140.0f);
    for (int i = 0; i < 5; ++i)
    {
        tools.ResizeBrush(false);
    }
    EXPECT_FLOAT_EQ(tools.GetGroundBrushSize(0), 40.0f) << "never below the minimum radius";
    EXPECT_FLOAT_EQ(Brush().extentX, 40.0f);
    EXPECT_FLOAT_EQ(tools.GetTerrainBrushSize(0), 200.0f) << "the other size stays";

    // A path tool changes no size but rebuilds the bulldozer's shape.
    tools.ClearTool();
    EXPECT_FALSE(tools.HasBulldozerShape());
    ASSERT_TRUE(tools.Initialize());
    Record(u"fence", [](GameObject& o) { o.AddVariable<bool>("fence", true); });
    tools.SelectTool(u"fence", u"fencetool", u"fixture");
    tools.ResizeBrush(true);
    EXPECT_TRUE(tools.HasBulldozerShape());
    EXPECT_FLOAT_EQ(tools.GetGroundBrushSize(0), 40.0f);
    EXPECT_FLOAT_EQ(tools.GetTerrainBrushSize(0), 200.0f);
}

TEST_F(BuildToolsTest, InitializeLoadsTheDefinitionsOfTheToolFolders)
{
    ASSERT_TRUE(tools.Initialize());
    const TerraformTool* raise = tools.FindDefinition(u"raise");
    ASSERT_NE(raise, nullptr);
    EXPECT_EQ(raise->price, 7);
    EXPECT_FLOAT_EQ(raise->maxRadiusX, 150.0f);
    const TerraformTool* dozer = tools.FindDefinition(u"treedozer");
    ASSERT_NE(dozer, nullptr);
    EXPECT_EQ(dozer->kind, TerraformTool::kBulldozer);
    // The names are the variables this bulldozer looks for: an object that has the variable tree
    // is one of its targets.
    EXPECT_EQ(dozer->names, StringList{String("tree")});
    ASSERT_NE(tools.FindDefinition(u"grass"), nullptr) << "one per ground surface";
    EXPECT_EQ(tools.FindDefinition(u"grass")->surfaceIndex, 6);
    // Nothing has been selected yet, so this brush is the one Initialize chose itself.
    EXPECT_EQ(Brush().kind, TerraformTool::kGroundSurface);
    EXPECT_EQ(Brush().surfaceIndex, 4);
    EXPECT_NE(tools.GetControllerSet(), nullptr);

    Define(u"mud", 500.0f, 50.0f, 12, 9);
    // The price is looked up by surface index, not by name, and an index that no definition
    // carries costs nothing.
    EXPECT_EQ(tools.GetSurfacePrice(12), 9);
    EXPECT_EQ(tools.GetSurfacePrice(13), 0);
}

// The first crate lies at the centre and the staff home about 57 units off it, both within the
// radius of 150, so only its kind saves the home. The second crate is some 850 units away and
// stays because it is out of reach.
TEST_F(BuildToolsTest, BulldozerSparesStaffHomesAndSellsTheRest)
{
    const GameObjectPtr crate = PlaceAt(u"crate", 800.0f, 800.0f);
    const GameObjectPtr home = PlaceAt(u"staffroom", 840.0f, 760.0f);
    const GameObjectPtr far = PlaceAt(u"crate", 200.0f, 200.0f);
    SetSurface(Cell(4, 4), 8);
    // The record is opened before the bulldozer runs, so that the sale and the surface change land
    // in one step that a single Undo takes back.
    undo.BeginRecord();

    DozeAt(u"dozer", 800.0f, 800.0f);

    EXPECT_FALSE(Find(crate->id));
    EXPECT_TRUE(Find(home->id)) << "staffhome survives the bulldozer";
    EXPECT_TRUE(Find(far->id));
    EXPECT_EQ(ledger.deposit, 100000 + 200);
    EXPECT_EQ(Surface(Cell(4, 4)).baseSurface, 5) << "way ground becomes plain ground";
    ASSERT_TRUE(undo.Commit());
    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(Surface(Cell(4, 4)).baseSurface, 8);
    EXPECT_EQ(ledger.deposit, 100000);
}

// Crate and tree both lie within the brush, so the difference comes from the names of the
// treedozer definition. With such targets the way ground is left alone too: surface 9 stays, where
// the plain dozer turned 8 into 5.
TEST_F(BuildToolsTest, BulldozerWithTargetsTakesOnlyThemAndLeavesWays)
{
    const GameObjectPtr crate = PlaceAt(u"crate", 800.0f, 800.0f);
    const GameObjectPtr tree = PlaceAt(u"tree", 760.0f, 840.0f);
    SetSurface(Cell(4, 4), 9);

    DozeAt(u"treedozer", 800.0f, 800.0f);

    EXPECT_TRUE(Find(crate->id));
    EXPECT_FALSE(Find(tree->id));
    EXPECT_EQ(Surface(Cell(4, 4)).baseSurface, 9);
}

TEST_F(BuildToolsTest, PathToolsShowTheirJambOrGateAtTheCursor)
{
    Record(u"wire", [](GameObject& o) { o.AddVariable<bool>("fence", true); });
    Record(u"track", [](GameObject& o) { o.AddVariable<bool>("jamblessrail", true); });
    Record(u"wicket", [](GameObject& o) {
        o.AddVariable<bool>("gate", true);
        o.AddVariable<bool>("obstacle", true);
    });
    // A gate drawn with the model its cast names.
    Record(u"stile", [](GameObject& o) {
        o.AddVariable<bool>("gate", true);
        o.AddVariable<String>("cast", String("objects\\fence\\stilemodel"));
    });
    struct Case
    {
        std::u16string record;
        std::u16string kind;
        std::u16string cursorRecord;
        // True if SelectTool returns an object of the requested folder; false if the returned
        // object belongs to the fence folder instead, as it does for gates.
        bool templateKept;
    };
    const Case cases[] = {
        {u"wire", u"fencetool", u"wire_j", true},
        {u"track", u"railtool", u"track_f", true},
        {u"wicket", u"fencetool", u"wicket", false},
        {u"stile", u"fencetool", u"stile", false},
    };
    // The two keys differ in form: a gate without a cast is looked up as folder and record, a cast
    // by its full path.
    graphicEntries.entries.insert(u"fence\\wicket");
    graphicEntries.entries.insert(u"objects\\fence\\stilemodel");
    for (const Case& c : cases)
    {
        const uint32_t id = tools.SelectTool(WString(c.record), WString(c.kind), u"fixture");
        const GameObjectPtr cursor = Find(tools.GetCursorObjectId());
        ASSERT_TRUE(cursor) << std::string(c.record.begin(), c.record.end());
        EXPECT_EQ(cursor->recordName, WString(c.cursorRecord));
        EXPECT_EQ(cursor->folderName, u"fence");
        const GameObjectPtr result = Find(id);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->folderName, c.templateKept ? u"fixture" : u"fence");
        EXPECT_EQ(focus.textures.back(), u"mfree");
        tools.ClearTool();
        EXPECT_FALSE(Find(cursor->id));
        EXPECT_EQ(tools.GetCursorObjectId(), 0u);
    }

    // A gate without graphic data is refused with a log entry and leaves no
    // object behind; a cast's model does not stand in for the folder's.
    graphicEntries.entries = {u"fence\\stilemodel", u"objects\\fence\\wicket"};
    // The count is taken before the refused selections, so an object created and then forgotten on
    // the way to the refusal would show up.
    const size_t objects = GAMEOBJECTMANAGER().GetObjects().size();
    for (const char16_t* gate : {u"wicket", u"stile"})
    {
        EXPECT_EQ(tools.SelectTool(gate, u"fencetool", u"fixture"), 0u);
        EXPECT_EQ(GAMEOBJECTMANAGER().GetObjects().size(), objects);
    }
    EXPECT_TRUE(m_log.HasError("wicket in fence not found!"));
    EXPECT_TRUE(m_log.HasError("stile in fence not found!"));
}

// A quarter turn is about 1.571, so rounding switches at 0.785: 0.8 goes up to a full quarter and
// 0.7 down to 0.
TEST_F(BuildToolsTest, CursorHeadingSnapsToQuarterTurnsWithGridSnap)
{
    Record(u"wire", [](GameObject& o) { o.AddVariable<bool>("fence", true); });
    build.SetGridSnapDefault(true);
    const float quarter = 3.14159265f / 2.0f;
    for (const auto& [heading, snapped] : {std::pair{0.8f, quarter}, {0.7f, 0.0f}})
    {
        // A camera in the direction whose heading comes out as the wanted one.
        const float angle = -(heading + 0.3f * quarter);
        // The angle cancels an offset of 0.3 quarter turns and a change of sign: for the heading
        // 0.8 it is -(0.8 + 0.471) = -1.271.
        picks.camera = picks.ground + NiPoint3(std::cos(angle), std::sin(angle), 0.0f) * 500.0f;
        tools.SelectTool(u"wire", u"fencetool", u"fixture");
        const GameObjectPtr jamb = Find(tools.GetCursorObjectId());
        ASSERT_TRUE(jamb);
        EXPECT_NEAR(jamb->GetVariable<NiPoint3>(ROTATION).z, snapped, 1e-4f) << heading;
        tools.ClearTool();
    }
}

// The answer needs three things in turn: a set, which Initialize creates, a controller chosen in
// it, and a kind that matches this controller. SelectTool alone does not choose the controller;
// set.Select does.
TEST_F(BuildToolsTest, PathControllerQuestionsFollowTheSet)
{
    EXPECT_FALSE(tools.IsPathBuildActive(u"waytool")) << "no set before Initialize";
    ASSERT_TRUE(tools.Initialize());
    Record(u"gravel", [](GameObject& o) { o.AddVariable<String>("buildtool", String("waytool")); });
    const GameObjectPtr way = Find(tools.SelectTool(u"gravel", u"waytool", u"fixture"));
    ASSERT_TRUE(way);
    EXPECT_EQ(focus.textures.back(), u"waytool");
    EXPECT_FALSE(tools.IsPathBuildActive(u"waytool")) << "no controller chosen yet";
    CPathControllerSet& set = *tools.GetControllerSet();
    set.Select(way);
    EXPECT_TRUE(tools.IsPathBuildActive(u"waytool"));
    EXPECT_FALSE(tools.IsPathBuildActive(u"railtool")) << "another kind while ways are built";
    EXPECT_FALSE(tools.QueryPathController()) << "ways are not dragged";

    tools.ClearTool();
    EXPECT_EQ(set.GetActiveIndex(), CPathControllerSet::kIdle);
    EXPECT_EQ(Brush().kind, CBuildToolsImpl::kNoBrush);
    EXPECT_FALSE(terraform.IsTerrainToolActive());
}

TEST_F(BuildToolsTest, TakingAnInventoryItemIntoHandCancelsThePathControllers)
{
    ASSERT_TRUE(tools.Initialize());
    Record(u"gravel", [](GameObject& o) { o.AddVariable<String>("buildtool", String("waytool")); });
    CPathControllerSet& set = *tools.GetControllerSet();
    set.Select(Find(tools.SelectTool(u"gravel", u"waytool", u"fixture")));
    ASSERT_EQ(set.GetActiveIndex(), CPathControllerSet::kWayTool);
    const GameObjectPtr crate = PlaceAt(u"crate", 400.0f, 400.0f);
    ASSERT_TRUE(build.TakeIntoHand(crate->id));
    EXPECT_EQ(set.GetActiveIndex(), CPathControllerSet::kIdle);
    EXPECT_FALSE(set.GetBuildObject());
}

// StartPlacing derives the tool from the record: the variable fence makes it a fencetool, and the
// tools then add a jamb at the cursor beside the object in hand.
TEST_F(BuildToolsTest, ChoosingABuildToolRecordHandsItToTheTools)
{
    picks.ground = NiPoint3(400.0f, 400.0f, 0.0f);
    Record(u"picket", [](GameObject& o) { o.AddVariable<bool>("fence", true); });
    build.SetBuildFolder(u"fixture");
    ASSERT_TRUE(build.StartPlacing(u"picket", 0));
    EXPECT_EQ(build.GetToolName(), u"fencetool");
    const GameObjectPtr inHand = Find(build.GetCurrentObjectId());
    ASSERT_TRUE(inHand);
    EXPECT_EQ(inHand->recordName, u"picket");
    const uint32_t jamb = tools.GetCursorObjectId();
    EXPECT_TRUE(Find(jamb));

    build.SetBuildFolder(u"fixture");
    EXPECT_FALSE(Find(jamb)) << "a new build folder ends the tool";
    EXPECT_TRUE(tools.GetToolKind().empty());
}

// CanPlace returns a bool and leaves the reason in tradeShopInfo.code, where 0 means allowed, so
// the rows check both. They sit on either side of a limit: a building 5 above the ground passes
// and one at 6 fails, and a gate of size 100 is refused on a fence of 80.
TEST_F(BuildToolsTest, PlacementChecksOfCursorObjects)
{
    Record(u"gatehouse", [](GameObject& o) {
        o.AddVariable<bool>("gate", true);
        o.AddVariable<bool>("building", true);
        o.AddVariable<NiPoint3>("size", NiPoint3(100.0f, 20.0f, 20.0f));
    });
    Record(u"lamp", [](GameObject& o) {
        o.AddVariable<bool>("raildecoration", true);
        o.AddVariable<NiPoint3>("size", NiPoint3(100.0f, 20.0f, 20.0f));
    });
    Record(u"narrowfence", [](GameObject& o) {
        o.AddVariable<bool>("fence", true);
        o.AddVariable<NiPoint3>("size", NiPoint3(80.0f, 10.0f, 20.0f));
    });
    Record(u"track", [](GameObject& o) {
        o.AddVariable<bool>("jamblessrail", true);
        o.AddVariable<NiPoint3>("size", NiPoint3(120.0f, 10.0f, 20.0f));
    });
    const GameObjectPtr fence = Create(u"narrowfence", u"fixture", 0.0f, NiPoint3(600, 600, 0));
    const GameObjectPtr track = Create(u"track", u"fixture", 0.0f, NiPoint3(600, 600, 0));
    struct Case
    {
        const char* name;
        std::u16string record;
        float height;
        GameObjectPtr target;
        int32_t code;
    };
    const Case cases[] = {
        {"gate building 6 above ground", u"gatehouse", 6.0f, nullptr, 1},
        {"gate building 5 above ground", u"gatehouse", 5.0f, nullptr, 0},
        {"gate wider than its fence", u"gatehouse", 0.0f, fence, 5},
        {"decoration off a rail", u"lamp", 0.0f, fence, 10},
        {"decoration without a target", u"lamp", 0.0f, nullptr, 10},
        {"decoration on a rail", u"lamp", 0.0f, track, 0},
    };
    for (const Case& c : cases)
    {
        const GameObjectPtr o =
            Create(c.record, u"fixture", 0.0f, NiPoint3(1000.0f, 1000.0f, 0.0f));
        ASSERT_TRUE(System().PlaceObjectAt(o, 1000.0f, 1000.0f, c.height)) << c.name;
        EXPECT_EQ(tools.CanPlace(o, c.target), c.code == 0) << c.name;
        EXPECT_EQ(tradeShopInfo.code, c.code) << c.name;
    }

    const GameObjectPtr crate = PlaceAt(u"crate", 400.0f, 400.0f);
    const GameObjectPtr other = PlaceAt(u"crate", 420.0f, 400.0f);
    // The crates stand 20 apart and overlap, so the check reports the one in the way by its id.
    EXPECT_FALSE(tools.CanPlace(other, nullptr));
    EXPECT_EQ(tradeShopInfo.code, 6);
    EXPECT_EQ(tradeShopInfo.objectId, crate->id);
    EXPECT_TRUE(tools.CanPlace(other, crate)) << "the target itself does not block";

    // The same call passed a moment ago, so the refusal with code 4 comes from the blocked account
    // alone.
    ledger.blocked.insert(String("construction"));
    EXPECT_FALSE(tools.CanPlace(other, crate));
    EXPECT_EQ(tradeShopInfo.code, 4);
}

} // namespace

// The sign is created directly and handed over by id, so no tool selection is involved.
// MoveCursorObject has to place it, judge the spot, set the cursor texture and leave the object as
// invisible as it was.
TEST_F(BuildToolsTest, TheCursorObjectFollowsThePointerAndShowsWhetherItFits)
{
    Record(u"sign", [](GameObject& o) {
        GroundObstacle(o);
        o.AddVariable<float>("deepness", 4.0f);
        o.AddVariable<bool>("invisible", true);
    });
    const GameObjectPtr sign = Create(u"sign", u"fixture");
    tools.SetCursorObjectId(sign->id);

    struct Case
    {
        const char* name;
        bool blocked;
        int32_t code;
        const char16_t* texture;
    };
    for (const Case c : {Case{"free ground", false, 0, u"mfree"},
                         Case{"no money", true, BuildSystemImpl::kBuildLessMoney, u"mlocked"}})
    {
        ledger.blocked.clear();
        if (c.blocked)
        {
            ledger.blocked.insert(String("construction"));
        }
        tools.MoveCursorObject(0, NiPoint3(700.0f, 500.0f, 0.0f), GameObjectPtr());
        const NiPoint3 at = sign->GetVariable<NiPoint3>(TRANSLATION);
        EXPECT_FLOAT_EQ(at.x, 700.0f) << c.name;
        EXPECT_FLOAT_EQ(at.y, 500.0f) << c.name;
        EXPECT_EQ(tradeShopInfo.code, c.code) << c.name;
        ASSERT_FALSE(focus.textures.empty());
        EXPECT_EQ(focus.textures.back(), c.texture) << c.name;
        EXPECT_TRUE(sign->GetVariable<bool>(INVISIBLE)) << "hidden again after the move";
    }
}
