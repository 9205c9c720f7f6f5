/*
 * Exercises the registry that ties game object ids to graphics. AddObject and RemoveObject only
 * queue their work, and ProcessPendingObjects carries it out, so much of the checking concerns the
 * state between the two. Other tests follow what depends on registered graphics: the terrain
 * object, node transforms, statistics and the memory estimate.
 */
#include "graphics/system/GraphicSystemImpl.h"

#include "engine/main/extradata/NiIntegerExtraData.h"
#include "engine/main/object/NiMainLibrary.h"
#include "graphicobjects/CastFolder.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// Game objects of the object manager with models in a scanned cast folder;
// the graphic system is not started, as the registry does not need it.
class GraphicSystemRegistryTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }

    GraphicSystemRegistryTest()
    {
        // Every model gets a child named "hook" for the transform test. The dummy under "special"
        // is what draw-all falls back to.
        for (const char* model : {"houses/hut.nif", "houses/tower.nif", "special/dummy.nif"})
        {
            NiNodePtr root = new NiNode;
            NiNodePtr hook = new NiNode;
            hook->SetName("hook");
            root->AttachChild(hook);
            m_kCast.WriteModel(model, root);
        }
        m_kCast.Scan();
    }
    ~GraphicSystemRegistryTest() override
    {
        // The graphics go before the objects and the model data they were made from.
        m_pkSystem.reset();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        m_kCast.Registry().Clear();
    }

    GameObject& Make(uint32_t id, const WString& record, bool graphic = true,
                     const WString& folder = u"houses")
    {
        GameObjectPtr object = new GameObject(record, folder);
        object->id = id;
        object->AddVariable<bool>("graphic", graphic);
        GAMEOBJECTMANAGER().AddObject(object);
        // The local pointer ends here, so the reference is good only while the object manager
        // holds the object.
        return *object;
    }
    void Register(GameObject& object)
    {
        // The object is wrapped in a new smart pointer, which works because the reference count
        // lives in the object itself.
        m_pkSystem->AddObject(GameObjectPtr(&object));
        m_pkSystem->ProcessPendingObjects();
    }

    CastFolder m_kCast;
    CapturedLog m_kLog;
    std::unique_ptr<GraphicSystemImpl> m_pkSystem = std::make_unique<GraphicSystemImpl>();
};
} // namespace

TEST_F(GraphicSystemRegistryTest, AdditionsAreQueuedOnceAndCancelledByARemoval)
{
    GameObject& hut = Make(7, u"hut");
    m_pkSystem->AddObject(GameObjectPtr(&hut));
    m_pkSystem->AddObject(GameObjectPtr(&hut));
    EXPECT_EQ(m_pkSystem->GetPendingAdditions(), std::vector<uint32_t>{7});
    // An object counts as present while its addition is still queued.
    EXPECT_TRUE(m_pkSystem->HasObject(hut));

    m_pkSystem->RemoveObject(7);
    EXPECT_TRUE(m_pkSystem->GetPendingAdditions().empty());
    // The removal cancels the queued addition and leaves nothing to remove, since no graphic was
    // made yet.
    EXPECT_TRUE(m_pkSystem->GetPendingRemovals().empty());
    m_pkSystem->ProcessPendingObjects();
    EXPECT_EQ(m_pkSystem->GetGraphic(7), nullptr);
    EXPECT_FALSE(m_pkSystem->HasObject(hut));
}

TEST_F(GraphicSystemRegistryTest, RegistrationGivesTheModelItsIdAndRemovalRecyclesIt)
{
    GameObject& hut = Make(7, u"hut");
    GameObject& hidden = Make(8, u"tower", false);
    Register(hut);
    Register(hidden);

    GraphicObject* graphic = m_pkSystem->GetGraphic(7);
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->GetOwnerId(), 7u);
    // The root node carries the owner's id as extra data, which links a node of the model back to
    // its game object.
    auto* id = NiDynamicCast<NiIntegerExtraData>(graphic->GetRoot()->GetExtraData("ID"));
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->GetValue(), 7);
    EXPECT_EQ(m_pkSystem->GetGraphic(8), nullptr) << "GRAPHIC false is not drawn";

    m_pkSystem->RemoveObject(7);
    EXPECT_FALSE(m_pkSystem->HasObject(hut)) << "pending removal";
    m_pkSystem->AddObject(GameObjectPtr(&hut));
    EXPECT_FALSE(m_pkSystem->HasObject(hut)) << "still pending removal until the next frame";
    // A removal and an addition of id 7 are both waiting. The removal has to run first, or the new
    // graphic would be taken away again.
    m_pkSystem->ProcessPendingObjects();
    GraphicObject* again = m_pkSystem->GetGraphic(7);
    ASSERT_NE(again, nullptr);
    // Pointer equality shows that the graphic was returned to the pool and handed out again, not
    // made anew. Code that keeps a graphic pointer across a removal may therefore find it serving
    // another registration.
    EXPECT_EQ(again, graphic) << "the recycled slot is the next one taken";
    EXPECT_TRUE(m_pkSystem->HasObject(hut));
}

TEST_F(GraphicSystemRegistryTest, DrawAllShowsADummyForMissingResourcesExceptForCameras)
{
    // Without draw-all a missing resource gives null, so callers must check the result.
    EXPECT_EQ(m_pkSystem->CreateResourceGraphic(false, false, u"houses", u"missing"), nullptr);

    m_pkSystem->SetDrawAll(true);
    // Without pools the graphic lives on the heap, held here.
    GraphicObjectPtr dummy = m_pkSystem->CreateResourceGraphic(false, false, u"houses", u"missing");
    ASSERT_NE(dummy, nullptr);
    EXPECT_EQ(dummy->GetCast(), u"special");
    EXPECT_EQ(dummy->GetName(), u"dummy");
    // With the first argument true, as for cameras, no dummy is made even in draw-all mode.
    EXPECT_EQ(m_pkSystem->CreateResourceGraphic(true, false, u"houses", u"missing"), nullptr);

    // Draw-all registers objects whose GRAPHIC is false as well.
    GameObject& hidden = Make(8, u"tower", false);
    Register(hidden);
    EXPECT_NE(m_pkSystem->GetGraphic(8), nullptr);
}

TEST_F(GraphicSystemRegistryTest, ASecondTerrainObjectReplacesTheFirst)
{
    GameObject& first = Make(1, u"hut");
    first.AddVariable<bool>("terrainobject", true);
    GameObject& second = Make(2, u"tower");
    // Both objects claim the terrain role; the one registered last holds it.
    second.AddVariable<bool>("terrainobject", true);
    Register(first);
    EXPECT_EQ(m_pkSystem->GetTerrainObject(), 1u);
    EXPECT_FALSE(
        m_kLog.HasConsole("terrainobjected already added (houses/hut) - will be overwrited!"));

    Register(second);
    EXPECT_EQ(m_pkSystem->GetTerrainObject(), 2u);
    // The warning names the object being replaced by its folder and record, here houses/hut.
    EXPECT_TRUE(
        m_kLog.HasConsole("terrainobjected already added (houses/hut) - will be overwrited!"));

    m_pkSystem->RemoveObject(2);
    m_pkSystem->ProcessPendingObjects();
    // Removing the current terrain object leaves none, although object 1 is still registered. The
    // role does not fall back to it.
    EXPECT_EQ(m_pkSystem->GetTerrainObject(), 0u);
}

TEST_F(GraphicSystemRegistryTest, NodeTransformsComeFromTheGraphicOrTheModelData)
{
    GameObject& hut = Make(7, u"hut");
    NiXform transform;
    // Starts as true so that the false expected from the model data must have been written by the
    // call.
    bool world = true;
    EXPECT_FALSE(m_pkSystem->GetNodeTransform("hook", GameObjectPtr(&hut), false, transform, world))
        << "no graphic and no loaded model";
    GraphicData& data = m_kCast.Registry();
    // The model is loaded by hand because the hut has no graphic yet; the release below balances
    // it.
    ASSERT_TRUE(data.LoadResource(u"houses", u"hut", false));
    EXPECT_TRUE(m_pkSystem->GetNodeTransform("hook", GameObjectPtr(&hut), false, transform, world));
    EXPECT_FALSE(world) << "unregistered: from the model data";
    data.ReleaseResource(u"houses", u"hut", false);

    Register(hut);
    EXPECT_TRUE(m_pkSystem->GetNodeTransform("hook", GameObjectPtr(&hut), false, transform, world));
    // Once registered, the transform comes from the graphic in the scene and is in world space.
    // Callers have to look at this flag before using the result.
    EXPECT_TRUE(world);
    // An unknown node name fails even though the object has a graphic.
    EXPECT_FALSE(
        m_pkSystem->GetNodeTransform("no such node", GameObjectPtr(&hut), false, transform, world));
}

TEST_F(GraphicSystemRegistryTest, StatisticsCountTheRegisteredModelsAndTheFrameTimer)
{
    Register(Make(7, u"hut"));
    Register(Make(8, u"tower"));
    // These are points in time, not durations. The gaps are 0.25, 0.5 and 0.25 seconds, giving a
    // fastest rate of 1 / 0.25 = 4 and a slowest of 1 / 0.5 = 2.
    for (const float time : {1.0f, 1.25f, 1.75f, 2.0f})
    {
        m_pkSystem->CountFrame(time);
    }
    GraphicStatistics::Record record;
    GraphicStatistics::CollectStatistics(*m_pkSystem, record);
    EXPECT_EQ(record.registered, 2u);
    EXPECT_EQ(record.withModel, 2u);
    EXPECT_EQ(record.frames, 4u);
    EXPECT_FLOAT_EQ(record.fastestRate, 4.0f);
    EXPECT_FLOAT_EQ(record.slowestRate, 2.0f);
    // Four counted frames over the one second from 1.0 to 2.0 give 4. Counting the three gaps
    // would give 3.
    EXPECT_FLOAT_EQ(record.averageRate, 4.0f);
    EXPECT_EQ(m_pkSystem->FindModelRoot(7), m_pkSystem->GetGraphic(7)->GetRoot());
    // An id that was never registered gives null.
    EXPECT_EQ(m_pkSystem->FindModelRoot(9), nullptr);
}

TEST_F(GraphicSystemRegistryTest, TheMemoryEstimateGrowsWithTheRegisteredGraphics)
{
    const uint32_t empty = m_pkSystem->GetMemoryUsage();
    EXPECT_GE(empty, sizeof(GraphicSystemImpl));
    Register(Make(7, u"hut"));
    Register(Make(8, u"tower"));
    // This is only a lower bound, one GraphicObject for each registration, because the estimate
    // may include more than the bare objects.
    EXPECT_GE(m_pkSystem->GetMemoryUsage(), empty + 2 * sizeof(GraphicObject));
}
