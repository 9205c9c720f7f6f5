/*
 * Checks how the graphic system sets up a graphic from the variables of its object: heading,
 * texture list and index, and tint colours. A test puts variables on the object, calls Create, and
 * reads the result from the graphic, or from the object where the system writes back. Created
 * graphics are held until the destructor, so several can be alive at once in a test. The depth
 * range test calls a static function and needs no fixture.
 */
#include "graphics/GraphicSystemImpl.h"

#include "engine/main/object/NiMainLibrary.h"
#include "graphicobjects/CastFolder.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <cmath>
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
        m_kCast.Scan();
        m_spObject->id = 7;
        GAMEOBJECTMANAGER().AddObject(m_spObject);
    }
    ~GraphicSystemSetupTest() override
    {
        // Recycling calls into the system, so it has to come before the reset below.
        for (GraphicObjectPtr& graphic : m_kCreated)
        {
            m_pkSystem->RecycleGraphic(std::move(graphic));
        }
        m_pkSystem.reset();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GRAPHICDATA().Clear();
    }

    // The graphic goes back to its pool when the test ends.
    GraphicObject* Create()
    {
        GraphicObject* graphic = m_pkSystem->CreateGraphic(*m_spObject);
        if (graphic)
        {
            m_kCreated.emplace_back(graphic);
        }
        return graphic;
    }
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
        // Set through GetVariable after the add, so a second call in one test starts from its own
        // angle even though the variable is already there.
        m_spObject->GetVariable<NiPoint3>(ROTATION) = NiPoint3(0.0f, 0.0f, z);
        EXPECT_NE(Create(), nullptr);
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
    // One turn gives -7 + 6.283 = -0.717, still negative; the second gives 5.566.
    const float wrapped = CreateWithAngle(-7.0f);
    EXPECT_NEAR(wrapped, -7.0f + 4.0f * std::numbers::pi_v<float>, 1e-4f);
}

TEST_F(GraphicSystemSetupTest, HugeAndNonFiniteHeadingsEndInOneTurn)
{
    // Near 1e30 neighbouring floats lie about 7.6e22 apart, so adding single turns would never
    // change the value. Only the range of the result is checked.
    const float huge = CreateWithAngle(-1e30f);
    EXPECT_GE(huge, 0.0f);
    EXPECT_LT(huge, 2.0f * std::numbers::pi_v<float>);
    // Has to be checked before the NaN case, which puts this message in the same log.
    EXPECT_FALSE(m_kLog.HasConsole("invalid angle replaced by 0"));

    EXPECT_EQ(CreateWithAngle(std::nanf("")), 0.0f);
    EXPECT_TRUE(m_kLog.HasConsole("invalid angle replaced by 0"));
}

TEST_F(GraphicSystemSetupTest, ATextureIndexPastTheListTakesTheLastTexture)
{
    SetTextures({"red", "green", "blue"}, 5);
    GraphicObject* graphic = Create();
    ASSERT_NE(graphic, nullptr);
    const TextureSlotBlock& block = graphic->GetTextureBlock();
    // Index 5 in a list of three falls back to entry 2. The name has no separator, so the folder
    // is the object's own.
    EXPECT_EQ(block.requested[0].name, u"blue");
    EXPECT_EQ(block.requested[0].cast, u"houses");
    // The state keeps the index as asked, 5 and not 2, so the second call below sees no change.
    EXPECT_EQ(block.state[0], 5);

    // The same index again changes nothing, even when the list changed.
    m_spObject->GetVariable<STDvector<String>>(TEXTURELIST)[2] = "red";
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
    // The backslash comes first, so it splits off walls and the later slash stays in the name. An
    // empty list leaves the name empty but still gives the object's folder.
    const Case cases[] = {
        {{"walls\\stone/old"}, 0, u"stone/old", u"walls"},
        {{}, 2, u"", u"houses"},
        // -1 is what a new graphic starts with: nothing is requested.
        {{"red"}, -1, u"", u""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.index);
        m_spObject = new GameObject(u"hut", u"houses");
        m_spObject->id = 7;
        SetTextures(c.list, c.index);
        GraphicObject* graphic = Create();
        ASSERT_NE(graphic, nullptr);
        EXPECT_EQ(graphic->GetTextureBlock().requested[0].name, c.name);
        EXPECT_EQ(graphic->GetTextureBlock().requested[0].cast, c.folder);
        EXPECT_EQ(graphic->GetTextureBlock().state[0], c.index);
    }
}

TEST(GraphicObjectDepthRange, FromTheWorldBoundOrFromPlacementAndDimension)
{
    const NiPoint3 camera(0.0f, 0.0f, 0.0f);
    const NiPoint3 along(0.0f, 1.0f, 0.0f);
    float nearDepth = 0.0f;
    float farDepth = 0.0f;

    GameObjectPtr object = new GameObject(u"hut", u"houses");
    object->AddVariable<NiPoint3>("translation", NiPoint3(0.0f, 100.0f, 0.0f));
    // With a null second argument the depth comes from the object's translation: 100 along y from
    // the camera.
    GraphicSystemImpl::GetObjectDepthRange(camera, nullptr, object.Get(), along, nearDepth,
                                           farDepth);
    EXPECT_FLOAT_EQ(nearDepth, 100.0f) << "no DIMENSION: a point";
    EXPECT_FLOAT_EQ(farDepth, 100.0f);

    // Raised by half its height; the radius is the largest of x, y and z / 2.
    object->AddVariable<NiPoint3>("dimension", NiPoint3(4.0f, 6.0f, 20.0f));
    GraphicSystemImpl::GetObjectDepthRange(camera, nullptr, object.Get(), along, nearDepth,
                                           farDepth);
    // The radius is max(4, 6, 20 / 2) = 10, giving 100 - 10 and 100 + 10. The raise is along z, at
    // right angles to the view direction, so it does not change the depth.
    EXPECT_FLOAT_EQ(nearDepth, 90.0f);
    EXPECT_FLOAT_EQ(farDepth, 110.0f);
}

TEST_F(GraphicSystemSetupTest, TextureSetColoursApplyToObjectsWithTextureLayers)
{
    const NiColorA red(1.0f, 0.0f, 0.0f, 1.0f);
    m_spObject->AddVariable<NiColorA>("colorfortexset2", red);
    GraphicObject* plain = Create();
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->GetTintColor(2) == red) << "no LAYERIDLIST";

    // An empty list is enough: the tint depends on the variable being there. The first graphic is
    // still held, so this create cannot get it back from the pool.
    m_spObject->AddVariable<STDvector<uint32_t>>("layeridlist", {});
    GraphicObject* layered = Create();
    ASSERT_NE(layered, nullptr);
    EXPECT_TRUE(layered->GetTintColor(2) == red);
}
