/*
 * Exercises IndicationSystem through its public calls: loading types from fixture records,
 * creating and removing objects out of a pool of negative ids, placing them by their parent, and
 * drawing ground layers and sprites. An object's path runs from a create or update call, through a
 * table entry for its parent, to a pending queue worked off by ProcessPendingRemovals, which
 * returns its ids to the pool. ClearIndicationObjects has to run before the first create, because
 * the pool is empty until then. The game object manager is shared between tests, so both fixtures
 * empty it on teardown.
 */
#include "graphicobjects/indication/IndicationSystem.h"

#include "FakeGraphicsCore.h"
#include "SpriteFixture.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/scene/NiCamera.h"
#include "graphicobjects/data/GraphicData.h"
#include "graphicobjects/data/GraphicDataEntry.h"
#include "graphicobjects/sprites/BillboardSystem.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "platform/win32/FileSystem.h"
#include "support/CapturedLog.h"
#include "support/FixtureRecords.h"
#include "support/InstalledService.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {
// The pool runs from -2000 up to -150, both included: -150 - (-2000) + 1 = 1851. Tests compare the
// free count with this full size, so a lost or doubled id shows up as a difference.
constexpr uint32_t kAllIds = 1851;
// The three numbers are multiplied with the parent's dimension rather than used as distances, and
// the final false selects the object form instead of the sprite form.
const IndicationObjectSettings kMarker{u"marker", u"indicationobject", {1.0f, 0.0f, 0.5f}, false};

class IndicationSystemTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }
    void SetUp() override { UseFixtureRecords(); }
    // The manager outlives the test, so an object left registered could be found by a later one
    // that is handed the same pool ids.
    void TearDown() override { GAMEOBJECTMANAGER().RemoveAllObjects(); }

    static GameObjectPtr MakeObject(const WString& record)
    {
        return GAMEOBJECTMANAGER().RegisterObject(u"indicationobject", record, 0);
    }
    // Writes through the held pointer when the object already has a dimension and adds the
    // variable only when it has none, so it works on fresh and prepared objects alike.
    static void SetDimension(GameObject& object, const NiPoint3& dimension)
    {
        if (NiPoint3* held = object.FindVariableQuiet<NiPoint3>(DIMENSION))
        {
            *held = dimension;
            return;
        }
        object.AddVariable("dimension", dimension);
    }
    static bool Exists(uint32_t id) { return bool(GAMEOBJECTMANAGER().FindObject(id)); }
    GameObjectPtr Create(uint32_t parent, IndicationSystem::Table table)
    {
        return system.CreateIndicationObject(parent, u"marker", u"indicationobject", table);
    }

    // The test framework builds a new fixture for each test, so the pool starts unfilled and no
    // table entries carry over.
    IndicationSystem system;
};

TEST_F(IndicationSystemTest, RecordsFillTheDefaultSlotsAndTheNamedList)
{
    ASSERT_TRUE(system.Load(u"indication", u"indicationobject"));
    EXPECT_EQ(system.GetIndicationCast(), u"indicationobject");
    EXPECT_NE(system.GetNameTagQuad(), nullptr);

    // An index of -1 asks for the default type of the numbered slot, while a valid index into the
    // named list, as for the marker below, returns that named type.
    const IndicationType* objective = system.GetType(2, -1);
    ASSERT_NE(objective, nullptr);
    EXPECT_EQ(objective->name, u"defaultmissionobjective") << "the later record in folder order";
    ASSERT_TRUE(objective->lightRay);
    EXPECT_EQ(objective->lightRay->texture, u"missionray");
    EXPECT_FLOAT_EQ(objective->lightRay->width, 50.0f);
    EXPECT_FLOAT_EQ(objective->lightRay->height, 400.0f);
    EXPECT_FLOAT_EQ(objective->lightRay->alpha, 0.5f);
    EXPECT_FLOAT_EQ(objective->lightRay->offsetZ, 2.0f);

    const IndicationType* names = system.GetType(3, -1);
    ASSERT_TRUE(names && names->nameVisualisation);
    const NameVisualisationSettings& name = *names->nameVisualisation;
    EXPECT_TRUE(name.enabled);
    EXPECT_EQ(name.fontName, u"arial") << "the data service keeps values in lower case";
    EXPECT_EQ(name.fontSize, 20);
    EXPECT_EQ(name.textColor, NiPoint3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(name.backgroundColor, NiPoint3(0.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(name.scale, 0.5f);
    EXPECT_FLOAT_EQ(name.offset, 3.0f);
    EXPECT_FALSE(names->lightRay);
    EXPECT_FALSE(names->indicationObject);

    // A slot without a type gives null rather than an empty type, so the pointer has to be checked
    // before use.
    for (uint32_t empty : {0u, 1u, 4u, 9u})
    {
        EXPECT_EQ(system.GetType(empty, -1), nullptr) << "slot " << empty;
    }
    EXPECT_EQ(system.FindType(u"defaultfocus"), -1) << "default types are not found by name";
    EXPECT_EQ(system.FindType(u"Marker"), -1) << "names compare case-sensitively";

    const int32_t marker = system.FindType(u"marker");
    ASSERT_GE(marker, 0);
    const IndicationType* markerType = system.GetType(6, marker);
    ASSERT_TRUE(markerType && markerType->indicationObject);
    EXPECT_EQ(markerType->name, u"marker");
    EXPECT_EQ(markerType->textureLayer, u"ring");
    EXPECT_EQ(markerType->indicationObject->recordName, u"marker");
    EXPECT_EQ(markerType->indicationObject->folder, u"indicationobject");
    EXPECT_EQ(markerType->indicationObject->offsetScale, NiPoint3(1.0f, 0.0f, 0.5f));
    EXPECT_FALSE(markerType->indicationObject->sprite);
    EXPECT_EQ(system.GetType(2, 99), objective) << "an index past the list means the default";

    const IndicationType* half = system.GetType(6, system.FindType(u"halfobject"));
    ASSERT_NE(half, nullptr);
    EXPECT_FALSE(half->indicationObject) << "a record name without a folder is no object";
    ASSERT_TRUE(half->nameVisualisation) << "\"namevisualisation\" false still has settings";
    EXPECT_FALSE(half->nameVisualisation->enabled);

    std::vector<LightRaySettings*> rays;
    system.CollectLightRays(rays);
    ASSERT_EQ(rays.size(), 1u) << "the focus ray was replaced";
    // The collected pointers refer to the settings held by the types themselves, not to copies, so
    // they last no longer than the types do.
    EXPECT_EQ(rays[0], objective->lightRay.get());

    // Only objects in their sprite form are drawn as sprites.
    std::vector<const IndicationObjectSettings*> sprites;
    system.CollectSpriteObjects(sprites);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0]->recordName, u"flag");
    EXPECT_TRUE(sprites[0]->sprite);
}

TEST_F(IndicationSystemTest, WithoutRecordsOneLightRayStandsInSlotTwo)
{
    // Finding no records still counts as a successful load. The cast becomes "environment" even
    // though the second argument is the same as in the test above.
    ASSERT_TRUE(system.Load(u"noindication", u"indicationobject"));
    EXPECT_EQ(system.GetIndicationCast(), u"environment");
    EXPECT_EQ(system.GetNameTagQuad(), nullptr);
    EXPECT_TRUE(system.GetNamedTypes().empty());
    const IndicationType* fallback = system.GetType(2, -1);
    ASSERT_TRUE(fallback && fallback->lightRay);
    EXPECT_EQ(fallback->name, u"defaultmissionobjective");
    EXPECT_EQ(fallback->lightRay->texture, u"lightray");
    EXPECT_FLOAT_EQ(fallback->lightRay->width, 80.0f);
    EXPECT_FLOAT_EQ(fallback->lightRay->height, 3000.0f);
    EXPECT_FLOAT_EQ(fallback->lightRay->alpha, 0.75f);
    EXPECT_FLOAT_EQ(fallback->lightRay->offsetZ, 0.0f);
    EXPECT_FALSE(fallback->nameVisualisation);
    EXPECT_FALSE(fallback->indicationObject);
}

TEST_F(IndicationSystemTest, ThePoolHands1851IdsFromMinus2000)
{
    CapturedLog log;
    EXPECT_FALSE(Create(1, IndicationSystem::kObjectIndications)) << "empty until the first clear";
    system.ClearIndicationObjects();
    ASSERT_EQ(system.GetFreeIdCount(), kAllIds);
    for (uint32_t parent = 1; parent <= kAllIds; ++parent)
    {
        GameObjectPtr object = Create(parent, IndicationSystem::kObjectIndications);
        ASSERT_TRUE(object) << parent;
        // Ids go out in rising order, one per object here: parent 1 gets -2001 + 1 = -2000 and
        // parent 1851 gets -2001 + 1851 = -150. Ids are stored unsigned, hence the cast before
        // comparing with negative numbers.
        ASSERT_EQ(int32_t(object->id), -2001 + int32_t(parent));
        ASSERT_EQ(system.GetIndicationObjectId(parent, IndicationSystem::kObjectIndications),
                  object->id);
    }
    // Emptied first so that the message checked below can only come from the request that finds
    // the pool exhausted.
    log.Clear();
    EXPECT_FALSE(Create(5000, IndicationSystem::kObjectIndications));
    ASSERT_FALSE(log.debugs.empty());
    EXPECT_EQ(log.debugs.back(), "maximum number of indications reached! something wrong?");
    // An id of 0 means that the parent has no entry, so the failed request left nothing behind in
    // the table.
    EXPECT_EQ(system.GetIndicationObjectId(5000, IndicationSystem::kObjectIndications), 0u);
}

TEST_F(IndicationSystemTest, EveryIdTakenComesBackOnce)
{
    system.ClearIndicationObjects();
    std::vector<std::pair<int32_t, int32_t>> calls;
    // Captured by reference, so changing it later alters what the already installed callback
    // builds.
    bool withChildren = false;
    // The callback gets the record before the folder, whereas RegisterObject takes the folder
    // first. The second id is reserved for a default child and is used only if the object turns
    // out to have one.
    system.creationCallback = [&](const WString& record, const WString& folder, uint32_t id,
                                  uint32_t child) {
        calls.emplace_back(int32_t(id), int32_t(child));
        GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(folder, record, id);
        if (object && withChildren)
        {
            object->AddVariable<String>("defaultchild", "flag");
            // The reserved id is listed here as well as belonging to the default child, and 77
            // lies outside the pool. For the final count to match, the first must come back once
            // and the second not at all.
            object->AddVariable<STDvector<uint32_t>>("childidlist", {child, 77});
        }
        return object;
    };
    std::vector<int32_t> deleted;
    system.deletionCallback = [&deleted](uint32_t id) {
        deleted.push_back(int32_t(id));
        GAMEOBJECTMANAGER().RemoveObject(id);
    };

    GameObjectPtr plain = Create(1, IndicationSystem::kObjectIndications);
    ASSERT_TRUE(plain);
    EXPECT_EQ(system.GetFreeIdCount(), kAllIds - 1) << "no default child: its id returns at once";
    withChildren = true;
    GameObjectPtr parentOfTwo = Create(2, IndicationSystem::kObjectIndications);
    ASSERT_TRUE(parentOfTwo);
    // The first call takes -2000 and -1999, and -1999 goes back unused. The second call still gets
    // -1998 and -1997, so a returned id waits behind those not yet handed out.
    const std::vector<std::pair<int32_t, int32_t>> expected = {{-2000, -1999}, {-1998, -1997}};
    EXPECT_EQ(calls, expected);
    // One id is held for the first object and two for the second: 1851 - 3 = 1848.
    EXPECT_EQ(system.GetFreeIdCount(), kAllIds - 3);

    // One object is removed behind the system's back; the other lists two children.
    GAMEOBJECTMANAGER().RemoveObject(plain->id);
    plain = nullptr;
    parentOfTwo = nullptr;
    // The table entry decides the result, not the object, so this succeeds although object 1 is
    // gone. The entry is dropped at once, which makes the repeated call for parent 2 fail, while
    // deletion and the return of ids wait for ProcessPendingRemovals.
    EXPECT_TRUE(system.RemoveObjectIndication(1));
    EXPECT_TRUE(system.RemoveObjectIndication(2));
    EXPECT_FALSE(system.RemoveObjectIndication(2));
    system.ProcessPendingRemovals();
    EXPECT_EQ(deleted, std::vector<int32_t>{-1998}) << "only the existing object is deleted";
    EXPECT_TRUE(system.GetPendingRemovals().empty());
    EXPECT_EQ(system.GetFreeIdCount(), kAllIds) << "vanished objects and default children too";

    // A failed creation gives its ids back.
    system.creationCallback = [](const WString&, const WString&, uint32_t, uint32_t) {
        return GameObjectPtr();
    };
    EXPECT_FALSE(Create(3, IndicationSystem::kObjectIndications));
    EXPECT_EQ(system.GetFreeIdCount(), kAllIds);
    // The pool is already full at this point, so clearing must not add the same ids again.
    system.ClearIndicationObjects();
    EXPECT_EQ(system.GetFreeIdCount(), kAllIds) << "nothing comes back twice";
}

TEST_F(IndicationSystemTest, ClearingKeepsQuestMarkersAndTheirIds)
{
    system.ClearIndicationObjects();
    GameObjectPtr parent = MakeObject(u"parent");
    // Both objects belong to the same parent but sit in separate tables, which lets the clear drop
    // one and keep the other.
    const uint32_t object = Create(parent->id, IndicationSystem::kObjectIndications)->id;
    const uint32_t marker = Create(parent->id, IndicationSystem::kQuestMarkers)->id;
    system.ClearIndicationObjects();
    // Clearing takes effect immediately: the object is gone and its id is free without a call to
    // ProcessPendingRemovals.
    EXPECT_FALSE(Exists(object));
    EXPECT_EQ(system.GetIndicationObjectId(parent->id, IndicationSystem::kObjectIndications), 0u);
    EXPECT_TRUE(Exists(marker));
    EXPECT_EQ(system.GetIndicationObjectId(parent->id, IndicationSystem::kQuestMarkers), marker);
    EXPECT_EQ(system.GetFreeIdCount(), kAllIds - 1) << "the marker's id is still in use";

    // The marker vanishes: its next update queues it, the next frame drops it.
    GAMEOBJECTMANAGER().RemoveObject(marker);
    system.UpdateQuestMarker(parent->id, kMarker);
    EXPECT_EQ(system.GetPendingRemovals(), std::vector<uint32_t>{marker});
    EXPECT_EQ(system.GetIndicationObjectId(parent->id, IndicationSystem::kQuestMarkers), 0u);
    system.ProcessPendingRemovals();
    EXPECT_EQ(system.GetFreeIdCount(), kAllIds);
}

TEST_F(IndicationSystemTest, QueuedObjectsWaitForTheirEffects)
{
    struct Case
    {
        const char* what;
        const char16_t* record;
        bool play, started, particle;
        float time;
        bool kept;
    };
    // An effect is held back while it is started but not playing, and a particle effect until its
    // time reaches the limit: 3.9 stays, 4.0 goes. The last row is started and has particles, yet
    // goes at once because its record gives no maximum time.
    const Case cases[] = {
        {"started effect", u"effect", false, true, false, 0.0f, true},
        {"playing effect", u"effect", true, true, false, 0.0f, false},
        {"effect not started", u"effect", false, false, false, 0.0f, false},
        {"fading particles", u"effect", true, false, true, 3.9f, true},
        {"faded particles", u"effect", true, false, true, 4.0f, false},
        {"no maximum time", u"marker", false, true, true, 0.0f, false},
    };
    system.ClearIndicationObjects();
    for (const Case& c : cases)
    {
        GameObjectPtr object = system.CreateIndicationObject(1, c.record, u"indicationobject",
                                                             IndicationSystem::kObjectIndications);
        ASSERT_TRUE(object) << c.what;
        object->AddVariable("play", c.play);
        object->AddVariable("started", c.started);
        object->AddVariable("particle", c.particle);
        object->AddVariable("time", c.time);
        const uint32_t id = object->id;
        object = nullptr;
        // Parent 1 serves all the rows, so its entry is taken away here before the next round
        // creates another object for it.
        ASSERT_TRUE(system.RemoveObjectIndication(1));
        system.ProcessPendingRemovals();
        EXPECT_EQ(Exists(id), c.kept) << c.what;
        EXPECT_EQ(system.GetPendingRemovals().size(), c.kept ? 1u : 0u) << c.what;
        // A kept object would stay queued and upset the size check of the next round. Removing it
        // by hand makes the second pass treat it as vanished and give its id back.
        GAMEOBJECTMANAGER().RemoveObject(id);
        system.ProcessPendingRemovals();
    }
    EXPECT_EQ(system.GetFreeIdCount(), kAllIds);
}

TEST_F(IndicationSystemTest, ObjectIndicationFollowsItsParentAndItsRecord)
{
    system.ClearIndicationObjects();
    GameObjectPtr parent = MakeObject(u"parent");
    SetDimension(*parent, NiPoint3(2.0f, 4.0f, 3.0f));
    system.UpdateObjectIndication(parent->id, kMarker);
    const uint32_t first =
        system.GetIndicationObjectId(parent->id, IndicationSystem::kObjectIndications);
    GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(first);
    ASSERT_TRUE(object);
    // The object exists only after the first update, so its dimension is set here and a second
    // update follows to take it into account. That update must keep the same object.
    SetDimension(*object, NiPoint3(1.0f, 1.0f, 1.0f));
    system.UpdateObjectIndication(parent->id, kMarker);
    ASSERT_EQ(system.GetIndicationObjectId(parent->id, IndicationSystem::kObjectIndications),
              first);
    // Offset (1 x 2, 0 x 4, 0.5 x 2 x 3) turned a quarter about z, from (10, 20, 0).
    const NiPoint3 at = object->GetVariable<NiPoint3>(TRANSLATION);
    // The offset comes to (2, 0, 3). The quarter turn makes it (0, -2, 3), and adding the parent's
    // position gives (10, 18, 3).
    EXPECT_NEAR(at.x, 10.0f, 1e-5f);
    EXPECT_NEAR(at.y, 18.0f, 1e-5f);
    EXPECT_NEAR(at.z, 3.0f, 1e-5f);
    EXPECT_EQ(object->GetVariable<NiPoint3>(ROTATION), parent->GetVariable<NiPoint3>(ROTATION));
    // The object stands at height 3 and its own dimension is 1 high, so the centre lies at 3 + 1 =
    // 4.
    EXPECT_NEAR(object->boundCenter.z, 4.0f, 1e-5f) << "raised by its own dimension";

    // A different record name is what triggers the replacement. The old id stays in the pending
    // queue and is not yet free, so the new object cannot receive it.
    IndicationObjectSettings flag = kMarker;
    flag.recordName = u"flag";
    system.UpdateObjectIndication(parent->id, flag);
    const uint32_t second =
        system.GetIndicationObjectId(parent->id, IndicationSystem::kObjectIndications);
    ASSERT_NE(second, 0u);
    EXPECT_NE(second, first) << "replaced in the same update";
    EXPECT_EQ(GAMEOBJECTMANAGER().FindObject(second)->recordName, u"flag");
    EXPECT_EQ(system.GetPendingRemovals(), std::vector<uint32_t>{first});

    // When the object has vanished, the update only tidies up: it empties the record name kept on
    // the parent, drops the entry and queues the id. Unlike a change of record, it makes no new
    // object in the same call.
    GAMEOBJECTMANAGER().RemoveObject(second);
    system.UpdateObjectIndication(parent->id, flag);
    EXPECT_TRUE(parent->GetVariable<WString>(INDICATIONOBJECTVISUALISATION).empty());
    EXPECT_EQ(system.GetIndicationObjectId(parent->id, IndicationSystem::kObjectIndications), 0u);
    const std::vector<uint32_t> queued = {first, second};
    EXPECT_EQ(system.GetPendingRemovals(), queued);

    // A sprite indication has no table entry, so the call returns false and still has to reset the
    // parent's fields.
    parent->indicationKind = 11;
    EXPECT_FALSE(system.RemoveObjectIndication(parent->id));
    EXPECT_EQ(parent->indicationKind, 0) << "without an entry the sprite fields are cleared";
}

// Records every ground patch the system asks to be shown.
class LayerRecordingCore : public FakeGraphicsCore
{
public:
    bool DrawLayerGeometry(const LayerRequest& request) override
    {
        requests.push_back(request);
        return true;
    }
    std::vector<LayerRequest> requests;
};

TEST_F(IndicationSystemTest, LayersHoldOneTextureReferenceEachHoweverManyFrames)
{
    TempFolder root;
    root.Write("indicationobject/ring.tga", SolidTga(4, 0xFF00FF00));
    InstalledService<GraphicData, &ParkServices::graphicData> data;
    data.SetCastRoots({root.Wide()});
    ASSERT_TRUE(data.Initialize(false));
    // Looks the entry up on each call, so the count is current at that moment, including after
    // Unload.
    auto references = [&data] {
        return data.LookupEntry(u"indicationobject", u"ring")->GetLoadCount();
    };
    LayerRecordingCore core;
    InstallGraphicsCore(&core);
    NiRefPtr<NiCamera> camera = new NiCamera;
    ASSERT_TRUE(system.Load(u"indication", u"indicationobject"));
    system.SetCamera(camera);
    for (int frame = 0; frame < 10; ++frame)
    {
        // Starts a new round of placements. Later frames reuse the items made in the first, so ten
        // frames with two ring layers each end with two references, not twenty.
        system.BeginFrame();
        system.AddLayer(NiPoint3(1.0f, 2.0f, 3.0f), u"ring", 4.0f, 0.5f);
        system.AddLayer(NiPoint3(5.0f, 6.0f, 7.0f), u"ring", 8.0f, 1.0f);
        system.AddLayer(NiPoint3(0.0f, 0.0f, 0.0f), u"missing", 2.0f, 1.0f);
        // Cleared in each round, which leaves just the tenth frame's requests for the checks
        // below.
        core.requests.clear();
        system.DrawLayers(*camera);
    }
    EXPECT_EQ(system.GetLayers().size(), 2u) << "a missing texture makes no layer";
    EXPECT_EQ(references(), 2u) << "one reference per layer item";
    ASSERT_EQ(core.requests.size(), 2u);
    EXPECT_EQ(core.requests[0].centre, NiPoint3(1.0f, 2.0f, 3.0f));
    // The texture scale is 0.5 divided by the layer's size: 0.5 / 4 = 0.125 here and 0.5 / 8 =
    // 0.0625 for the second layer.
    EXPECT_FLOAT_EQ(core.requests[0].uScale, 0.125f);
    EXPECT_FLOAT_EQ(core.requests[0].alpha, 0.5f);
    EXPECT_EQ(core.requests[1].camera, camera.Get());
    EXPECT_FLOAT_EQ(core.requests[1].vScale, 0.0625f);

    system.BeginFrame();
    system.AddLayer(NiPoint3(1.0f, 2.0f, 3.0f), u"ring", 4.0f, 0.5f);
    core.requests.clear();
    system.DrawLayers(*camera);
    EXPECT_EQ(core.requests.size(), 1u) << "items not placed this frame are not shown";

    system.Unload();
    EXPECT_EQ(references(), 0u) << "given back when the items go";
    // The recording core is a local variable, so it is uninstalled before it goes out of scope.
    InstallGraphicsCore(nullptr);
    data.Clear();
}

class IndicationSpriteTest : public SpriteFixture
{
protected:
    void SetUp() override
    {
        UseFixtureRecords();
        for (const char* name : {"0", "1"})
        {
            AddIcon(name, 8, 0xFF0000FF);
        }
        BuildIconSet(Start(), 2);
        m_pkBillboards = std::make_unique<BillboardSystem>(*m_pkRepository, m_kCore);
        ASSERT_TRUE(m_pkBillboards->Initialize(nullptr));
    }
    void TearDown() override { GAMEOBJECTMANAGER().RemoveAllObjects(); }

    // Built on the base fixture's repository and core. As a member of the derived class it is
    // destroyed before the base, so those outlive it.
    std::unique_ptr<BillboardSystem> m_pkBillboards;
};

TEST_F(IndicationSpriteTest, SpriteFormDrawsASpriteForTheParentInsteadOfAnObject)
{
    IndicationSystem system;
    system.ClearIndicationObjects();
    GameObjectPtr parent = GAMEOBJECTMANAGER().RegisterObject(u"indicationobject", u"parent", 0);
    ASSERT_TRUE(parent);
    // With the last field true, the two names are looked up as a sprite and its folder in the
    // repository instead of a game object record.
    const IndicationObjectSettings icon{u"1", u"icons", {0.0f, 0.0f, 0.0f}, true};
    system.UpdateObjectIndication(parent->id, icon);
    EXPECT_EQ(parent->indicationKind, 0) << "nothing without the billboard system";

    system.SetBillboardSystem(m_pkBillboards.get());
    system.UpdateObjectIndication(parent->id, icon);
    uint16_t sprite = 0;
    ASSERT_TRUE(m_pkRepository->FindSprite(u"1", u"icons", sprite));
    EXPECT_EQ(parent->indicationKind, IndicationSystem::kSpriteIndicationKind);
    // The parent itself carries the indication: the kind marks it as a sprite and the value holds
    // the index found in the repository.
    EXPECT_EQ(parent->indicationValue, int32_t(sprite));
    EXPECT_EQ(system.GetIndicationObjectId(parent->id, IndicationSystem::kObjectIndications), 0u);
    EXPECT_EQ(system.GetFreeIdCount(), kAllIds) << "the sprite form makes no object";

    const IndicationObjectSettings unknown{u"nope", u"icons", {0.0f, 0.0f, 0.0f}, true};
    // The lookup fails before the parent is touched, so the value from the earlier update remains.
    system.UpdateObjectIndication(parent->id, unknown);
    EXPECT_EQ(parent->indicationValue, int32_t(sprite)) << "an unknown sprite changes nothing";
}
} // namespace
