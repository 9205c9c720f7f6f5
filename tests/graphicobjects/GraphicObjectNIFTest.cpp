/*
 * Checks how an object loaded from a stored model derives its level ranges, shader and the shapes
 * of fences, jambs and flight paths, and how an image becomes a quad. A test writes a model and
 * its texture into the fixture's folder, scans that folder into the registry, loads the object
 * from there, changes settings and calls Update, then reads the resulting vertices, ranges or
 * bits. Changed settings reach the tree in Update, so the checks come after it. The fake graphics
 * core has to be installed before the shader table is built from it.
 */
#include "graphicobjects/GraphicObjectNIF.h"

#include "CastFolder.h"
#include "FakeGraphicsCore.h"
#include "FixtureTriangle.h"
#include "PixelReadingTextureRenderer.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/lod/NiLODNode.h"
#include "engine/main/scene/lod/NiRangeLODData.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "graphicobjects/data/GraphicData.h"
#include "graphicobjects/data/ShaderVariantTable.h"
#include "graphicobjects/paths/SplinePathManager.h"
#include "graphicobjects/sprites/ImageGraphicObject.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {
// A quad along x from -1 to 1 (v 0 at the bottom, 1 at the top), with
// texture coordinates when asked, textured with "plank.tga".
NiRefPtr<NiTriShape> MakePlank(bool withUV)
{
    // Vertex 3 is the corner several tests look at: it has x 1, y 0.5, z 1 and texture coordinates
    // (1, 1), so a shift along one axis can be told from a shift along another.
    auto positions = std::make_unique<NiPoint3[]>(4);
    positions[0] = NiPoint3(-1.0f, 0.0f, 0.0f);
    positions[1] = NiPoint3(1.0f, 0.0f, 0.0f);
    positions[2] = NiPoint3(-1.0f, 0.5f, 1.0f);
    positions[3] = NiPoint3(1.0f, 0.5f, 1.0f);
    std::unique_ptr<NiTexCoordPair[]> uv;
    if (withUV)
    {
        uv = std::make_unique<NiTexCoordPair[]>(4);
        uv[0] = {0.0f, 0.0f};
        uv[1] = {1.0f, 0.0f};
        uv[2] = {0.0f, 1.0f};
        uv[3] = {1.0f, 1.0f};
    }
    auto indices = std::make_unique<uint16_t[]>(6);
    const uint16_t triangles[6] = {0, 1, 2, 2, 1, 3};
    std::copy(std::begin(triangles), std::end(triangles), indices.get());
    // The number of texture sets has to agree with the array: 1 when uv is filled, 0 when it stays
    // null.
    NiRefPtr<NiTriShape> plank =
        new NiTriShape(4, std::move(positions), nullptr, nullptr, std::move(uv), withUV ? 1 : 0, 0,
                       2, std::move(indices));
    plank->SetName("plank");
    auto* texturing = new NiTexturingProperty;
    texturing->SetFirstArrayRef(NiSourceTexture::Create("plank.tga"));
    plank->AttachProperty(texturing);
    return plank;
}

// A level-of-detail node with one triangle per range, ranges given as
// {near, far} pairs.
NiRefPtr<NiLODNode> MakeLodNode(const std::vector<std::pair<float, float>>& ranges)
{
    NiRefPtr<NiLODNode> node = new NiLODNode;
    NiRefPtr<NiRangeLODData> data = new NiRangeLODData;
    data->SetNumRanges(static_cast<uint32_t>(ranges.size()));
    for (uint32_t i = 0; i < ranges.size(); ++i)
    {
        data->SetRange(i, ranges[i].first, ranges[i].second);
        node->AttachChild(MakeFixtureTriangle(("level" + std::to_string(i)).c_str()));
    }
    node->SetLODData(data);
    return node;
}

std::vector<std::pair<float, float>> RangesOf(const NiAVObject* node)
{
    // The node has to be a level node that carries range data; both casts rely on it.
    const auto* data =
        NiDynamicCast<NiRangeLODData>(static_cast<const NiLODNode*>(node)->GetLODData());
    std::vector<std::pair<float, float>> ranges;
    for (uint32_t i = 0; i < data->GetNumRanges(); ++i)
    {
        ranges.emplace_back(data->GetRange(i).m_fNear, data->GetRange(i).m_fFar);
    }
    return ranges;
}

class GraphicObjectNIFTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }
    void SetUp() override
    {
        InstallGraphicsCore(&m_kCore);
        // The table is built from the core, so this comes after the core is installed.
        BuildShaderVariantTable(m_kCore);
    }
    void TearDown() override
    {
        // The registry is emptied while the core is still installed. The core pointer is reset
        // last because it refers to a member that dies with the fixture.
        m_kFolder.Registry().Clear();
        InstallGraphicsCore(nullptr);
    }

    // objects/<name>.nif holding the children below a root, and the plank texture.
    void WriteModel(const char* name, std::initializer_list<NiAVObject*> children)
    {
        NiNodePtr root = new NiNode;
        root->SetName("Root");
        for (NiAVObject* child : children)
        {
            root->AttachChild(child);
        }
        m_kFolder.WriteModel(std::string("objects/") + name + ".nif", root);
        // Written beside the model so that plank.tga is found in the same folder. The height of
        // 512 is the divisor in the fence row test.
        m_kFolder.WriteTexture("objects/plank.tga", 4, 512);
    }
    NiRefPtr<GraphicObjectNIF> Load(const char16_t* name, uint32_t stateBits = 0)
    {
        // The scan has to follow the writing of the files, and the state bits have to be in place
        // before Load builds the object.
        m_kFolder.Scan();
        NiRefPtr<GraphicObjectNIF> object = new GraphicObjectNIF(u"objects", name);
        object->SetStateBits(stateBits, true);
        // EXPECT rather than ASSERT, because a fatal assertion cannot stand in a function that
        // returns a value.
        EXPECT_TRUE(object->Load(u""));
        return object;
    }
    static const NiGeometryData& DataOf(const GraphicObject& object)
    {
        return *object.GetGeometryList().at(0)->GetModelData();
    }

    // Members are destroyed in reverse order: the folder with its registry goes first, the core
    // last.
    FakeGraphicsCore m_kCore;
    PixelReadingTextureRenderer m_kTextureRenderer;
    CastFolder m_kFolder;
};
} // namespace

TEST_F(GraphicObjectNIFTest, LevelRangesFollowTheObjectsDistances)
{
    const float hide = 1e9f;
    struct Case
    {
        const char* what;
        float nearDistance;
        std::vector<std::pair<float, float>> model;
        std::vector<std::pair<float, float>> expected;
    };
    // The model's ranges give only the order of the levels; the distances come from the object,
    // whose far distance is 100000 here. Five levels cut the span between near and far in three:
    // (100000 - 1000) / 3 = 33000, hence the borders 34000 and 67000. Two levels use the near
    // distance alone. In the third case the level stored as {20, 30} is the farthest, so slot 0
    // gets {100000, hide}.
    const Case cases[] = {
        {"three levels",
         1000.0f,
         {{0, 10}, {10, 20}, {20, 30}},
         {{0, 1000}, {1000, 100000}, {100000, hide}}},
        {"five levels split near to far in thirds",
         1000.0f,
         {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}},
         {{0, 1000}, {1000, 34000}, {34000, 67000}, {67000, 100000}, {100000, hide}}},
        {"levels keep their places when the model lists them out of order",
         1000.0f,
         {{20, 30}, {0, 10}, {10, 20}},
         {{100000, hide}, {0, 1000}, {1000, 100000}}},
        {"two levels", 1000.0f, {{0, 10}, {10, 20}}, {{0, 1000}, {1000, hide}}},
        {"a near distance beyond the far one is lowered to it",
         5e5f,
         {{0, 10}, {10, 20}, {20, 30}},
         {{0, 100000}, {100000, 100000}, {100000, hide}}},
    };
    for (const Case& c : cases)
    {
        WriteModel("tower", {MakeLodNode(c.model)});
        m_kFolder.Scan();
        NiRefPtr<GraphicObjectNIF> object = new GraphicObjectNIF(u"objects", u"tower");
        // Set before Load, so the first fit already has to use it and no Update is needed. The
        // Load helper leaves no room for this call.
        object->SetNearDistance(c.nearDistance);
        ASSERT_TRUE(object->Load(u"")) << c.what;
        ASSERT_EQ(object->GetLodNodes().size(), 1u) << c.what;
        EXPECT_EQ(RangesOf(object->GetLodNodes()[0]), c.expected) << c.what;
        EXPECT_EQ(object->GetLodCount(), static_cast<int32_t>(c.model.size())) << c.what;
        EXPECT_FALSE(static_cast<NiLODNode*>(object->GetLodNodes()[0])->GetLODActive())
            << c.what << ": the object selects the levels itself";
    }
}

TEST_F(GraphicObjectNIFTest, ChangedDistancesRefitTheRangesOnUpdate)
{
    WriteModel("tower", {MakeLodNode({{0, 10}, {10, 20}})});
    NiRefPtr<GraphicObjectNIF> object = Load(u"tower");
    // The object was loaded with its default near distance, so a border at 50 can only come from
    // the refit in Update.
    object->SetNearDistance(50.0f);
    object->Update(0.0f, nullptr, false);
    EXPECT_EQ(RangesOf(object->GetLodNodes()[0]),
              (std::vector<std::pair<float, float>>{{0, 50}, {50, 1e9f}}));
    EXPECT_FALSE(object->GetUpdateBits() & GraphicObject::UPDATE_DISTANCES);
}

TEST_F(GraphicObjectNIFTest, AllLevelNodesShowTheFarthestLevelAnyOfThemChooses)
{
    // A camera at the origin looks along x: the near node stands 1500 away
    // (level 1), the far one 2500 (level 2).
    NiRefPtr<NiLODNode> nearNode = MakeLodNode({{0, 1}, {1, 2}, {2, 3}});
    NiRefPtr<NiLODNode> farNode = MakeLodNode({{0, 1}, {1, 2}, {2, 3}});
    nearNode->SetTranslate(NiPoint3(1500.0f, 0.0f, 0.0f));
    farNode->SetTranslate(NiPoint3(2500.0f, 0.0f, 0.0f));
    WriteModel("tower", {nearNode, farNode});
    NiRefPtr<GraphicObjectNIF> tower = Load(u"tower");
    // This puts the border to level 2 at 2000, between the two nodes. By its own distance the near
    // node would show level 1; the farther choice, 2, is applied to both.
    tower->SetFarDistance(2000.0f);
    NiCamera camera;
    tower->Update(0.0f, &camera, false);
    tower->Update(0.0f, &camera, false);
    EXPECT_EQ(tower->GetLodLevel(), 2);
    for (NiAVObject* node : tower->GetLodNodes())
    {
        EXPECT_EQ(static_cast<NiLODNode*>(node)->GetIndex(), 2);
    }

    NiLODNode::SetGlobalLOD(0);
    tower->Update(0.0f, &camera, true);
    // The override is static and would reach later tests, so it is taken back before the checks.
    NiLODNode::SetGlobalLOD(-1);
    EXPECT_EQ(tower->GetLodLevel(), 0) << "the global override wins";
    EXPECT_EQ(static_cast<NiLODNode*>(tower->GetLodNodes()[1])->GetIndex(), 0);
}

TEST_F(GraphicObjectNIFTest, ShaderIsStandardWithoutTextureCoordinatesNoTexture)
{
    // Both planks carry the same texturing property, so the presence of texture coordinates alone
    // decides between 12 and 11.
    WriteModel("plain", {MakePlank(false)});
    EXPECT_EQ(Load(u"plain")->GetShaderId(), 12);
    WriteModel("mapped", {MakePlank(true)});
    EXPECT_EQ(Load(u"mapped")->GetShaderId(), 11);
}

TEST_F(GraphicObjectNIFTest, FenceRowFollowsDecayFromTheUntouchedModel)
{
    WriteModel("fence", {MakePlank(true)});
    NiRefPtr<GraphicObjectNIF> fence =
        Load(u"fence", GraphicObject::STATE_FENCE | GraphicObject::STATE_COPY);
    // The offsets count texture rows. Decay 0.3 picks 256 rows, and 256 / 512 = 0.5 on top of the
    // model's v of 1 gives 1.5; decay 0.2 still picks offset 0 and leaves 1.0.
    EXPECT_EQ(fence->GetTextureHeight(), 512.0f);
    EXPECT_EQ(fence->GetRowOffsets(), (std::array<float, 3>{0.0f, 256.0f, 256.0f}));
    // The order of the cases matters: going from 0.3 back to 0.2 has to return v to 1.0, and 0.95
    // after 0.9 must not add another 0.5. Both would fail if the offset were added to the previous
    // result.
    const struct
    {
        float decay;
        float topV;
    } cases[] = {{0.3f, 1.5f}, {0.2f, 1.0f}, {0.9f, 1.5f}, {0.95f, 1.5f}};
    for (const auto& c : cases)
    {
        fence->SetDecay(c.decay);
        fence->Update(0.0f, nullptr, false);
        EXPECT_FLOAT_EQ(DataOf(*fence).GetTextures()[3].v, c.topV) << "decay " << c.decay;
    }
    // The object deforms its own copy. The registry's model is the source for further objects, so
    // its v has to stay 1.
    std::vector<NiGeometry*> source;
    ASSERT_TRUE(GraphicObjectNIF::CollectSourceGeometry(u"objects", u"fence", source));
    EXPECT_EQ(source[0]->GetModelData()->GetTextures()[3].v, 1.0f) << "the registry's model";
}

TEST_F(GraphicObjectNIFTest, FenceEndsFollowTheirHeightsAndShearOnlyAwayFromRightAngles)
{
    WriteModel("fence", {MakePlank(true)});
    NiRefPtr<GraphicObjectNIF> fence =
        Load(u"fence", GraphicObject::STATE_FENCE | GraphicObject::STATE_COPY);
    // End heights count relative to the object's z of 10: the front at 13 lifts its vertices by 3,
    // the back at 9 lowers them by 1. Vertex 3 thus goes from z 1 to 4 and vertex 0 from 0 to -1,
    // while the length of 4 stretches x from -1 and 1 to -4 and 4.
    fence->SetTranslation(NiPoint3(0.0f, 0.0f, 10.0f), false);
    fence->SetDimension(NiPoint3(4.0f, 0.0f, 0.0f));
    fence->SetFrontTranslation(NiPoint3(0.0f, 0.0f, 13.0f));
    fence->SetBackTranslation(NiPoint3(0.0f, 0.0f, 9.0f));
    fence->SetEndRotations(1.3f, 0.0f, 0.0f, 0.0f);
    fence->Update(0.0f, nullptr, false);
    const NiPoint3* vertices = DataOf(*fence).GetVertices();
    EXPECT_EQ(vertices[0], NiPoint3(-4.0f, 0.0f, -1.0f)) << "back end 1 below the object";
    EXPECT_EQ(vertices[3], NiPoint3(4.0f, 0.5f, 4.0f)) << "1.3 lies within 0.4 of a right angle";
    EXPECT_FLOAT_EQ(DataOf(*fence).GetTextures()[1].u, 4.0f) << "u stretches with the length";

    // 0.5 is more than 0.4 away from both 0 and a right angle of about 1.57, so the end is
    // sheared: x moves by tan(0.5) times the vertex's y of 0.5.
    fence->SetEndRotations(0.5f, 0.0f, 0.0f, 0.0f);
    fence->Update(0.0f, nullptr, false);
    EXPECT_FLOAT_EQ(DataOf(*fence).GetVertices()[3].x, 4.0f + std::tan(0.5f) * 0.5f);
    EXPECT_FALSE(fence->GetUpdateBits() &
                 (GraphicObject::UPDATE_DEFORM | GraphicObjectNIF::UPDATE_FRONT_END));
}

TEST_F(GraphicObjectNIFTest, JambTiltsWithDecayAndStandsStraightAtZero)
{
    WriteModel("jamb", {MakePlank(true)});
    NiRefPtr<GraphicObjectNIF> jamb = Load(u"jamb", GraphicObject::STATE_JAMB);
    jamb->SetTranslation(NiPoint3(123.0f, 77.0f, 0.0f), false);
    jamb->SetRotation(NiPoint3(0.3f, 0.2f, 0.1f));
    jamb->SetDecay(1.0f);
    jamb->Update(0.0f, nullptr, false);
    NiRotMatrix tilted = jamb->GetRoot()->GetRotate();
    NiRotMatrix own;
    own.SetFromAnglesXYZ(0.3f, 0.2f, 0.1f);
    EXPECT_NE(tilted, own);

    // At decay 0 the x and y angles are dropped and the z angle of 0.1 stays, so upright differs
    // from the object's own rotation.
    jamb->SetDecay(0.0f);
    jamb->Update(0.0f, nullptr, false);
    NiRotMatrix upright;
    upright.SetFromAnglesXYZ(0.0f, 0.0f, 0.1f);
    EXPECT_EQ(jamb->GetRoot()->GetRotate(), upright);

    // A rotation set afterwards counts in full again, x and y included, although the decay is
    // still 0.
    jamb->SetRotation(NiPoint3(0.3f, 0.2f, 0.2f));
    jamb->Update(0.0f, nullptr, false);
    own.SetFromAnglesXYZ(0.3f, 0.2f, 0.2f);
    EXPECT_EQ(jamb->GetRoot()->GetRotate(), own) << "a later move uses its own angles";
}

TEST_F(GraphicObjectNIFTest, FlightPathModelFollowsItsOwnersSplineByItsU)
{
    WriteModel("flight", {MakePlank(true)});
    NiRefPtr<GraphicObjectNIF> flight =
        Load(u"flight", GraphicObject::STATE_FLIGHT_PATH | GraphicObject::STATE_COPY);
    // The owner id is the key to the spline, so it has to match the id the path is added under.
    flight->SetOwnerId(7);
    SPLINEPATHMANAGER().AddPath(
        7, std::make_unique<SplinePath>(std::vector<NiPoint3>{{0, 0, 0}, {10, 0, 4}}));
    flight->SetTranslation(NiPoint3(0.0f, 0.0f, 0.0f), false);
    // The path was added after Load, so the deform bit is raised by hand to make Update bend the
    // plank along it.
    flight->RaiseUpdateBits(GraphicObject::UPDATE_DEFORM);
    flight->Update(0.0f, nullptr, false);
    const NiPoint3* vertices = DataOf(*flight).GetVertices();
    EXPECT_EQ(vertices[0], NiPoint3(0.0f, 0.0f, 0.0f));
    // Vertex 3 has u 1 and so lands on the path's end (10, 0, 4); its y of 0.5 and z of 1 are
    // added to that.
    EXPECT_EQ(vertices[3], NiPoint3(10.0f, 0.5f, 5.0f)) << "the path's end, raised by y and z";
    // The manager outlives the test, so the path under id 7 is replaced by null.
    SPLINEPATHMANAGER().AddPath(7, nullptr);
}

TEST_F(GraphicObjectNIFTest, EntryWithoutModelDoesNotBuild)
{
    m_kFolder.WriteTexture("objects/flat.tga");
    m_kFolder.Scan();
    // Build is called directly, since Load would bring in the fallback for failed objects.
    GraphicObjectNIF object(u"objects", u"flat");
    EXPECT_FALSE(object.Build(m_kFolder.Registry().LookupEntry(u"objects", u"flat"), u""));
    EXPECT_FALSE(object.Build(nullptr, u""));
}

TEST_F(GraphicObjectNIFTest, FenceTextureOfUnknownSizeKeepsItsRowsFinite)
{
    NiRefPtr<NiTriShape> plank = MakePlank(true);
    // No file of this name is written, so the size is unknown and a height of 1 takes its place.
    // The row offset stays finite: 1 + 256 / 1 = 257.
    static_cast<NiTexturingProperty*>(plank->GetProperty(NiProperty::TEXTURING))
        ->SetFirstArrayRef(NiSourceTexture::Create("missing.tga"));
    WriteModel("fence", {plank});
    NiRefPtr<GraphicObjectNIF> fence =
        Load(u"fence", GraphicObject::STATE_FENCE | GraphicObject::STATE_COPY);
    EXPECT_EQ(fence->GetTextureHeight(), 1.0f);
    fence->SetDecay(0.5f);
    fence->Update(0.0f, nullptr, false);
    EXPECT_FLOAT_EQ(DataOf(*fence).GetTextures()[3].v, 257.0f);
}

TEST_F(GraphicObjectNIFTest, ImageBecomesAnUprightQuadOfItsPixelSize)
{
    // The width is centred on x and the height rises from z 0, so 256 by 128 pixels span x -128 to
    // 128 and z 0 to 128.
    m_kFolder.WriteTexture("signs/poster.tga", 256, 128);
    m_kFolder.WriteModel("signs/board.nif", NiNodePtr(new NiNode));
    m_kFolder.Scan();
    NiRefPtr<ImageGraphicObject> poster = new ImageGraphicObject(u"signs", u"poster");
    ASSERT_TRUE(poster->Load(u""));
    ASSERT_EQ(poster->GetGeometryList().size(), 1u);
    const NiGeometryData& quad = *poster->GetGeometryList()[0]->GetModelData();
    ASSERT_EQ(quad.GetVertexCount(), 4u);
    EXPECT_EQ(quad.GetVertices()[0], NiPoint3(-128.0f, 0.0f, 0.0f));
    EXPECT_EQ(quad.GetVertices()[3], NiPoint3(128.0f, 0.0f, 128.0f));
    EXPECT_EQ(quad.GetTextures()[0].v, 1.0f) << "the image's top row at the top";
    EXPECT_EQ(static_cast<const NiTriShapeData&>(quad).GetTriangleCount(), 4u)
        << "seen from both sides";
    // Mask and expected value are the same, so all four bits have to be raised.
    EXPECT_EQ(poster->GetUpdateBits() & 0x30801u, 0x30801u);

    // The reverse of an entry without a model: this one has a model but no image, and an image
    // object refuses it.
    ImageGraphicObject board(u"signs", u"board");
    EXPECT_FALSE(board.Build(m_kFolder.Registry().LookupEntry(u"signs", u"board"), u""));
}
