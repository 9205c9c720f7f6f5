/*
 * Checks how a game object's variables are turned into the state of its graphic, both at creation
 * and in later updates. A test sets variables on the object, calls CreateGraphic through a helper
 * and reads the graphic back; some then change a variable and call UpdateGraphic on the same
 * graphic. Headings, textures, tints, fence geometry, layers, snow and spine bending are covered
 * this way. A static depth range helper is tested without any graphic.
 */
#include "graphics/system/GraphicSystemImpl.h"

#include "ai/terrain/TerrainImpl.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/object/NiMainLibrary.h"
#include "graphicobjects/CastFolder.h"
#include "graphicobjects/GraphicObjectKFM.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <numbers>

namespace {
class GraphicSystemSetupTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }

    GraphicSystemSetupTest()
    {
        NiNodePtr root = new NiNode;
        root->AttachChild(new NiNode);
        m_kCast.WriteModel("houses/hut.nif", root);
        m_kCast.WriteTexture("houses/red.tga");
        m_kCast.WriteTexture("houses/green.tga");
        m_kCast.WriteTexture("houses/blue.tga");
        // Models and textures must be on disk before this scan; tests that write more files scan
        // again.
        m_kCast.Scan();
        // The object already exists here, because its member initializer runs before the
        // constructor body.
        m_spObject->id = 7;
        GAMEOBJECTMANAGER().AddObject(m_spObject);
    }
    ~GraphicSystemSetupTest() override
    {
        for (GraphicObjectPtr& graphic : m_kCreated)
        {
            // The graphics go back while the system that owns their pools still exists. After the
            // reset below there would be no pool to take them.
            m_pkSystem->RecycleGraphic(std::move(graphic));
        }
        m_pkSystem.reset();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        m_kCast.Registry().Clear();
    }

    // The graphic goes back to its pool when the test ends.
    GraphicObject* Create()
    {
        GraphicObject* graphic = m_pkSystem->CreateGraphic(*m_spObject);
        if (graphic)
        {
            // The list holds a reference, so the raw pointer returned stays valid until the test
            // is torn down, even when a test creates several graphics.
            m_kCreated.emplace_back(graphic);
        }
        return graphic;
    }
    // Call this before Create, since the texture set is chosen while the graphic is being made.
    void SetTextures(std::initializer_list<const char*> names, int32_t index)
    {
        STDvector<String> list;
        for (const char* name : names)
        {
            list.emplace_back(name);
        }
        m_spObject->AddVariable<STDvector<String>>("texturelist", list);
        m_spObject->AddVariable<int32_t>("textureindex", index);
    }
    float CreateWithAngle(float z)
    {
        m_spObject->AddVariable<NiPoint3>("rotation", NiPoint3());
        // The value is assigned separately so that a second call in one test replaces the earlier
        // heading.
        m_spObject->GetVariable<NiPoint3>(ROTATION) = NiPoint3(0.0f, 0.0f, z);
        EXPECT_NE(Create(), nullptr);
        // Reads the object's own variable, not the graphic, because the corrected angle is written
        // back to it.
        return m_spObject->GetVariable<NiPoint3>(ROTATION).z;
    }

    CastFolder m_kCast;
    CapturedLog m_kLog;
    std::vector<GraphicObjectPtr> m_kCreated;
    GameObjectPtr m_spObject = new GameObject(u"hut", u"houses");
    std::unique_ptr<GraphicSystemImpl> m_pkSystem = std::make_unique<GraphicSystemImpl>();
};
} // namespace

TEST_F(GraphicSystemSetupTest, NegativeHeadingsAreRaisedByWholeTurnsAndWrittenBack)
{
    const float wrapped = CreateWithAngle(-7.0f);
    // One turn gives about -0.72, still negative, so a second is added and the result is about
    // 5.57.
    EXPECT_NEAR(wrapped, -7.0f + 4.0f * std::numbers::pi_v<float>, 1e-4f);
}

TEST_F(GraphicSystemSetupTest, HugeAndNonFiniteHeadingsEndInOneTurn)
{
    // At this size a float cannot register the addition of one turn, so a loop that keeps adding
    // turns would never end.
    const float huge = CreateWithAngle(-1e30f);
    EXPECT_GE(huge, 0.0f);
    EXPECT_LT(huge, 2.0f * std::numbers::pi_v<float>);
    // A huge heading is still a finite number: it is reduced without the message meant for invalid
    // ones.
    EXPECT_FALSE(m_kLog.HasConsole("invalid angle replaced by 0"));

    // NaN fails every comparison and no number of turns can repair it, so it is replaced by 0 and
    // logged.
    EXPECT_EQ(CreateWithAngle(std::nanf("")), 0.0f);
    EXPECT_TRUE(m_kLog.HasConsole("invalid angle replaced by 0"));
}

TEST_F(GraphicSystemSetupTest, ATextureIndexPastTheListTakesTheLastTexture)
{
    // Index 5 lies past the three names, so the last one, blue, is used.
    SetTextures({"red", "green", "blue"}, 5);
    GraphicObject* graphic = Create();
    ASSERT_NE(graphic, nullptr);
    const TextureSlotBlock& block = graphic->GetTextureBlock();
    EXPECT_EQ(block.requested[0].name, u"blue");
    EXPECT_EQ(block.requested[0].cast, u"houses");
    // The state keeps the index that was asked for, 5, not the 2 it was limited to. The next call
    // compares against it.
    EXPECT_EQ(block.state[0], 5);

    // The same index again changes nothing, even when the list changed.
    m_spObject->GetVariable<STDvector<String>>(TEXTURELIST)[2] = "red";
    // Index 5 is already recorded, so the call returns without reading the list. Whoever edits the
    // list must also change the index for the edit to show.
    m_pkSystem->ApplyTextureSet(0, graphic, m_spObject, false);
    EXPECT_EQ(graphic->GetTextureBlock().requested[0].name, u"blue");
}

TEST_F(GraphicSystemSetupTest, TextureNamesSplitAtTheirFirstSeparatorAndEmptyListsNameNothing)
{
    struct Case
    {
        std::initializer_list<const char*> list;
        int32_t index;
        const char16_t* name;
        const char16_t* folder;
    };
    // Only the first separator divides folder from name, so "walls\stone/old" keeps its slash in
    // the name. An empty list still requests something: an empty name in the object's own folder.
    const Case cases[] = {
        {{"walls\\stone/old"}, 0, u"stone/old", u"walls"},
        {{}, 2, u"", u"houses"},
        // -1 is what a new graphic starts with: nothing is requested.
        {{"red"}, -1, u"", u""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.index);
        // A new object for each case keeps the texture variables of the last one from being
        // reused.
        m_spObject = new GameObject(u"hut", u"houses");
        m_spObject->id = 7;
        SetTextures(c.list, c.index);
        GraphicObject* graphic = Create();
        ASSERT_NE(graphic, nullptr);
        EXPECT_EQ(graphic->GetTextureBlock().requested[0].name, c.name);
        EXPECT_EQ(graphic->GetTextureBlock().requested[0].cast, c.folder);
        // The index is recorded as given in every case, even where no texture could be named.
        EXPECT_EQ(graphic->GetTextureBlock().state[0], c.index);
    }
}

TEST(GraphicObjectDepthRange, FromTheWorldBoundOrFromPlacementAndDimension)
{
    const NiPoint3 camera(0.0f, 0.0f, 0.0f);
    // With the camera at the origin and this view direction, the depth of a point is simply its y
    // coordinate.
    const NiPoint3 along(0.0f, 1.0f, 0.0f);
    float nearDepth = 0.0f;
    float farDepth = 0.0f;

    GameObjectPtr object = new GameObject(u"hut", u"houses");
    object->AddVariable<NiPoint3>("translation", NiPoint3(0.0f, 100.0f, 0.0f));
    // The null second argument makes the range come from the object's placement and dimension.
    GraphicSystemImpl::GetObjectDepthRange(camera, nullptr, object.Get(), along, nearDepth,
                                           farDepth);
    EXPECT_FLOAT_EQ(nearDepth, 100.0f) << "no DIMENSION: a point";
    EXPECT_FLOAT_EQ(farDepth, 100.0f);

    // Raised by half its height; the radius is the largest of x, y and z / 2.
    object->AddVariable<NiPoint3>("dimension", NiPoint3(4.0f, 6.0f, 20.0f));
    GraphicSystemImpl::GetObjectDepthRange(camera, nullptr, object.Get(), along, nearDepth,
                                           farDepth);
    // The radius is the largest of 4, 6 and 20 / 2, which is 10, so the range is 100 minus and
    // plus 10. Raising the centre moves it along z, across the view direction, and leaves the
    // depth alone.
    EXPECT_FLOAT_EQ(nearDepth, 90.0f);
    EXPECT_FLOAT_EQ(farDepth, 110.0f);
}

TEST_F(GraphicSystemSetupTest, TextureSetColoursApplyToObjectsWithTextureLayers)
{
    const NiColorA red(1.0f, 0.0f, 0.0f, 1.0f);
    m_spObject->AddVariable<NiColorA>("colorfortexset2", red);
    GraphicObject* plain = Create();
    ASSERT_NE(plain, nullptr);
    // The colour variable exists, but without a layer list it is ignored.
    EXPECT_FALSE(plain->GetTintColor(2) == red) << "no LAYERIDLIST";

    // An empty list is enough: the presence of the variable decides, not its content.
    m_spObject->AddVariable<STDvector<uint32_t>>("layeridlist", {});
    // A second graphic is made because the first was set up before the list existed.
    GraphicObject* layered = Create();
    ASSERT_NE(layered, nullptr);
    EXPECT_TRUE(layered->GetTintColor(2) == red);
}

namespace {
// A rail of one quad along x from -1 to 1, rising in y with its height.
NiNodePtr MakeRail()
{
    // Points 0 and 1 form the bottom edge, 2 and 3 the top edge. Even numbers lie at x = -1 and
    // odd ones at x = 1.
    auto positions = std::make_unique<NiPoint3[]>(4);
    positions[0] = NiPoint3(-1.0f, 0.0f, 0.0f);
    positions[1] = NiPoint3(1.0f, 0.0f, 0.0f);
    positions[2] = NiPoint3(-1.0f, 0.5f, 1.0f);
    positions[3] = NiPoint3(1.0f, 0.5f, 1.0f);
    auto indices = std::make_unique<uint16_t[]>(6);
    // The two triangles share the edge between points 1 and 2, and both wind the same way.
    const uint16_t triangles[6] = {0, 1, 2, 2, 1, 3};
    std::copy(std::begin(triangles), std::end(triangles), indices.get());
    // The shape takes over both arrays, which is why they are moved in. The 4 counts the points
    // and the 2 the triangles.
    NiRefPtr<NiTriShape> rail = new NiTriShape(4, std::move(positions), nullptr, nullptr, nullptr,
                                               0, 0, 2, std::move(indices));
    // The fence test finds the shape again by this name.
    rail->SetName("rail");
    NiNodePtr root = new NiNode;
    root->AttachChild(rail);
    return root;
}
} // namespace

TEST_F(GraphicSystemSetupTest, FenceEndsTurnWithTheirFrontAndBackRotations)
{
    m_kCast.WriteModel("fences/rail.nif", MakeRail());
    // The rail was written after the scan in the constructor, so it must be scanned before an
    // object can use it.
    m_kCast.Scan();
    m_spObject = new GameObject(u"rail", u"fences");
    m_spObject->id = 8;
    m_spObject->AddVariable<bool>("fence", true);
    m_spObject->AddVariable<bool>("copy", true);
    // The 4 stretches the rail, modelled from -1 to 1, so that its square ends lie at -4 and 4.
    m_spObject->AddVariable<NiPoint3>("dimension", NiPoint3(4.0f, 0.0f, 0.0f));
    for (const char* turn : {"frontrotation", "backrotation", "frontyrotation", "backyrotation"})
    {
        m_spObject->AddVariable<float>(turn, 0.0f);
    }
    // Only the front end is turned at first, so any movement at the back would show as an error.
    m_spObject->GetVariable<float>(FRONTROTATION) = 0.5f;
    GraphicObject* graphic = Create();
    ASSERT_NE(graphic, nullptr);
    auto* rail = NiDynamicCast<NiTriShape>(graphic->GetRoot()->FindChildByName("rail"));
    ASSERT_NE(rail, nullptr);
    // This pointer is read again after the update below, which relies on the vertices being
    // rewritten in place.
    const NiPoint3* vertices = rail->GetModelData()->GetVertices();
    // An end is sheared by the tangent of its angle times the point's y. The top points have y =
    // 0.5, so the shift is about 0.273.
    const float shear = std::tan(0.5f) * 0.5f;
    EXPECT_FLOAT_EQ(vertices[3].x, 4.0f + shear) << "the front end turns";
    EXPECT_FLOAT_EQ(vertices[2].x, -4.0f) << "the back end stays square";

    m_spObject->GetVariable<float>(FRONTROTATION) = 0.0f;
    m_spObject->GetVariable<float>(BACKROTATION) = 0.5f;
    m_pkSystem->UpdateGraphic(*m_spObject, 0.0f, graphic, nullptr, nullptr, true, false, false);
    // The front end returns to exactly 4, so each update starts from the unturned shape and does
    // not add to the last result.
    EXPECT_FLOAT_EQ(vertices[3].x, 4.0f);
    // The back end moves in the same direction along x, from -4 to about -3.727.
    EXPECT_FLOAT_EQ(vertices[2].x, -4.0f + shear);
}

TEST_F(GraphicSystemSetupTest, LayersShineAndShadowDistanceReachTheGraphic)
{
    m_spObject->AddVariable<int16_t>("numlayer", 3);
    m_spObject->AddVariable<float>("textureweight", 0.25f);
    m_spObject->AddVariable<float>("glossiness", 0.4f);
    // The shadow distance is a plain member of the object, unlike the variables above it.
    m_spObject->shadowCullDistance = 700.0f;
    GraphicObject* graphic = Create();
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->GetLayerCount(), 3u);
    EXPECT_FLOAT_EQ(graphic->GetTextureWeight(), 0.25f);
    EXPECT_FLOAT_EQ(graphic->GetSpecularStrength(), 0.4f);
    EXPECT_FLOAT_EQ(graphic->GetShadowDistance(), 700.0f);

    m_spObject->GetVariable<int16_t>(NUMLAYER) = 1;
    m_spObject->GetVariable<float>(GLOSSINESS) = 2.0f;
    // Reapplies the changed variables to the existing graphic; changing them alone does not touch
    // it.
    m_pkSystem->UpdateGraphic(*m_spObject, 0.0f, graphic, nullptr, nullptr, true, false, false);
    EXPECT_EQ(graphic->GetLayerCount(), 1u);
    // A glossiness above 1 passes through without being limited.
    EXPECT_FLOAT_EQ(graphic->GetSpecularStrength(), 2.0f);
}

TEST_F(GraphicSystemSetupTest, SnowLiesOnObjectsStandingInSnowyCells)
{
    // The terrain is shared by the whole process, so the grid made here has to be reset at the end
    // of the test.
    Grid<SurfaceData>& cells = TERRAIN().GetGroundGrid().Surfaces();
    ASSERT_TRUE(cells.Create(3, 3, SurfaceData()));
    cells.GetCell(3).surfaceValue = 0.75f;
    // This graphic is made before the object has a cell and serves as the snowless reference for
    // the hashes.
    const uint32_t bareHash = [this] {
        GraphicObject* bare = Create();
        return bare ? bare->GetRenderKeyHash() : 0u;
    }();
    const struct
    {
        int32_t cell;
        bool actor;
        float snow;
    } cases[] = {{3, false, 0.75f},
                 {2, false, 0.0f},
                 {-1, false, 0.0f},
                 {100000, false, 0.0f},
                 {3, true, 0.0f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "cell " << c.cell << (c.actor ? " actor" : ""));
        m_spObject = new GameObject(u"hut", u"houses");
        m_spObject->id = 7;
        m_spObject->AddVariable<GameInt>("cell", c.cell);
        m_spObject->AddVariable<bool>("actor", c.actor);
        GraphicObject* graphic = Create();
        ASSERT_NE(graphic, nullptr);
        EXPECT_FLOAT_EQ(graphic->GetSnowCoverage(), c.snow);
        // The hash has to differ from the bare one exactly when there is snow. Otherwise snowy and
        // bare objects could not be told apart by their render key.
        EXPECT_EQ(graphic->GetRenderKeyHash() != bareHash, c.snow > 0.0f)
            << "the snow enters the material key";
    }
    TERRAIN().Reset();
}

TEST_F(GraphicSystemSetupTest, AnimalsBendTheirSpineInACurveUpToTheirBendingLevel)
{
    // Root > Spine1 > Spine2 > Head.
    NiNodePtr root = new NiNode;
    root->SetName("Root");
    NiNode* parent = root;
    for (const char* bone : {"Spine1", "Spine2", "Head"})
    {
        NiNodePtr node = new NiNode;
        node->SetName(bone);
        parent->AttachChild(node);
        // The next bone hangs under this one, so a turn of one bone carries all bones after it.
        parent = node;
    }
    m_kCast.WriteModel("animals/deer.nif", root);
    // The KFM file names the model and its root node. It is what makes the created graphic a
    // GraphicObjectKFM, as the cast below expects.
    m_kCast.WriteFile("animals/deer.kfm", ";Radavado KFM File Version 1.0\nMODEL#deer.nif#Root\n");
    m_kCast.Scan();
    m_spObject = new GameObject(u"deer", u"animals");
    m_spObject->id = 9;
    m_spObject->AddVariable<int32_t>("maxbendinglod", 0);
    m_spObject->AddVariable<bool>("bendspineactive", true);
    m_spObject->AddVariable<NiPoint3>("bendspinerotation", NiPoint3(0.2f, 0.0f, 0.0f));
    m_spObject->AddVariable<STDvector<String>>("bendspine", {"Spine1", "Spine2"});
    // The head has its own rotation and bone list, but this flag is off, so neither may take
    // effect.
    m_spObject->AddVariable<bool>("bendheadactive", false);
    m_spObject->AddVariable<NiPoint3>("bendheadrotation", NiPoint3(0.0f, 0.0f, 0.3f));
    m_spObject->AddVariable<STDvector<String>>("bendhead", {"Head"});
    auto* deer = dynamic_cast<GraphicObjectKFM*>(Create());
    ASSERT_NE(deer, nullptr);

    // Reads the world rotation, which adds up the turns of all the bones above the head.
    const auto headTurn = [deer] {
        NiPoint3 angles;
        deer->GetRoot()->FindChildByName("Head")->GetWorldRotate().GetAnglesZYX(angles.z, angles.y,
                                                                                angles.x);
        return angles;
    };
    ASSERT_EQ(deer->GetBendRecords().size(), 2u) << "the head bend is not active";
    // The spine's 0.2 is divided evenly between its two bones, 0.1 for each record.
    EXPECT_FLOAT_EQ(deer->GetBendRecords()[1].rotation.x, 0.1f);
    // Each vertebra turns its share further: the head at the end turns by the whole bend.
    EXPECT_NEAR(headTurn().x, 0.2f, 1e-5f);

    // Beyond its bending level the animal stands straight again.
    m_spObject->GetVariable<int32_t>(MAXBENDINGLOD) = -1;
    m_pkSystem->UpdateGraphic(*m_spObject, 1.0f, deer, nullptr, nullptr, true, false, false);
    // Dropping the records is not enough: the bones must also return to their unbent pose, which
    // the head's angle below confirms.
    EXPECT_TRUE(deer->GetBendRecords().empty());
    EXPECT_NEAR(headTurn().x, 0.0f, 1e-5f);
}
