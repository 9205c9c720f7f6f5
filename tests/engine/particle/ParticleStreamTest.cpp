/*
 * Tests how the particle classes are registered, written and read back, in today's layout and in
 * older ones, and which damaged input is refused. Whole scenes go through SaveBytes and LoadScene,
 * while single objects go through WriteRecord and then ReadRecord, which wraps the bare record in
 * a minimal file. Some tests cut or overwrite bytes between the two, so their offsets follow the
 * field order of the records and must change with it. The particle library has to be started
 * before a load, because objects are created by class name from the loaders it registers.
 */
#include "ModifierRig.h"
#include "ParticleTestSupport.h"

#include "engine/collision/CollisionTestSupport.h"
#include "engine/main/GeometryTestSupport.h"
#include "engine/main/RecordedReports.h"
#include "engine/main/TestObjects.h"
#include "engine/main/scene/NiNode.h"
#include "engine/particle/NiMeshPSysData.h"
#include "engine/particle/NiMeshParticleSystem.h"
#include "engine/particle/NiParticleLibrary.h"
#include "engine/particle/controllers/NiPSysResetOnLoopCtlr.h"
#include "engine/particle/controllers/NiPSysUpdateCtlr.h"
#include "engine/particle/emitters/NiPSysCylinderEmitter.h"
#include "engine/particle/emitters/NiPSysMeshEmitter.h"
#include "engine/particle/emitters/NiPSysSphereEmitter.h"
#include "engine/particle/modifiers/NiPSysMeshUpdateModifier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

namespace {
// Every loadable class of the module, in the order the module registers its
// loaders.
const char* const kModuleOrder[] = {"NiMeshParticleSystem",
                                    "NiMeshPSysData",
                                    "NiParticleSystem",
                                    "NiPSysAirFieldAirFrictionCtlr",
                                    "NiPSysAirFieldInheritVelocityCtlr",
                                    "NiPSysAirFieldModifier",
                                    "NiPSysAirFieldSpreadCtlr",
                                    "NiPSysAgeDeathModifier",
                                    "NiPSysBombModifier",
                                    "NiPSysBoundUpdateModifier",
                                    "NiPSysBoxEmitter",
                                    "NiPSysColliderManager",
                                    "NiPSysColorModifier",
                                    "NiPSysCylinderEmitter",
                                    "NiPSysData",
                                    "NiPSysDragFieldModifier",
                                    "NiPSysDragModifier",
                                    "NiPSysEmitterCtlr",
                                    "NiPSysEmitterCtlrData",
                                    "NiPSysEmitterDeclinationCtlr",
                                    "NiPSysEmitterInitialRadiusCtlr",
                                    "NiPSysEmitterLifeSpanCtlr",
                                    "NiPSysEmitterPlanarAngleCtlr",
                                    "NiPSysEmitterSpeedCtlr",
                                    "NiPSysFieldAttenuationCtlr",
                                    "NiPSysFieldMagnitudeCtlr",
                                    "NiPSysFieldMaxDistanceCtlr",
                                    "NiPSysGravityModifier",
                                    "NiPSysGravityFieldModifier",
                                    "NiPSysGravityStrengthCtlr",
                                    "NiPSysGrowFadeModifier",
                                    "NiPSysMeshEmitter",
                                    "NiPSysMeshUpdateModifier",
                                    "NiPSysModifierActiveCtlr",
                                    "NiPSysPlanarCollider",
                                    "NiPSysPositionModifier",
                                    "NiPSysRadialFieldModifier",
                                    "NiPSysResetOnLoopCtlr",
                                    "NiPSysRotationModifier",
                                    "NiPSysSpawnModifier",
                                    "NiPSysSphereEmitter",
                                    "NiPSysSphericalCollider",
                                    "NiPSysTurbulenceFieldModifier",
                                    "NiPSysUpdateCtlr",
                                    "NiPSysVortexFieldModifier"};

// A scene with one object of every class of the module: a particle system
// with the three volume emitters, a mesh emitter and both controllers, and
// a mesh particle system with its update modifier.
NiNodePtr MakeParticleScene()
{
    // The order of attaching matters: the emitter object becomes child 0, the mesh child 1, the
    // particle system child 2 and the mesh particle system child 3. The round-trip test fetches
    // the particle system by index 2.
    NiNodePtr root = new NiNode;
    NiNodePtr emitterObject = new NiNode;
    emitterObject->SetName("emitter object");
    root->AttachChild(emitterObject);
    NiRefPtr<NiTriShape> mesh = new NiTriShape(
        MakeTriShapeData({NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)}, {0, 1, 2}));
    root->AttachChild(mesh);

    NiParticleSystemPtr system = MakeSystem(4);
    system->SetName("sparks");
    FillActive(*system->GetPSysData(), 2);
    // The order numbers 10 to 13 match the order of adding, so the box emitter comes first in the
    // list here and after loading. Box and cylinder share one emitter object, while the sphere has
    // none and so covers the null link.
    system->AddModifier(new NiPSysBoxEmitter("box", 10, emitterObject, 1, 2, 3));
    system->AddModifier(new NiPSysCylinderEmitter("cylinder", 11, emitterObject, 4, 5));
    system->AddModifier(new NiPSysSphereEmitter("sphere", 12, nullptr, 6));
    NiRefPtr<NiPSysMeshEmitter> meshEmitter =
        new NiPSysMeshEmitter("mesh", 13, NiPSysMeshEmitter::NI_VELOCITY_USE_DIRECTION,
                              NiPSysMeshEmitter::NI_EMIT_FROM_EDGE_SURFACE, NiPoint3(0, 1, 0));
    meshEmitter->AddEmitterMesh(mesh);
    meshEmitter->SetSpeed(7.0f);
    meshEmitter->SetInitialColor(NiColorA(0.5f, 0.25f, 1.0f, 0.75f));
    system->AddModifier(meshEmitter);
    NiRefPtr<NiPSysResetOnLoopCtlr> reset = new NiPSysResetOnLoopCtlr;
    reset->SetTarget(system);
    NiRefPtr<NiPSysUpdateCtlr> update = new NiPSysUpdateCtlr;
    update->SetTarget(system);
    root->AttachChild(system);

    NiRefPtr<NiMeshParticleSystem> meshSystem =
        new NiMeshParticleSystem(new NiMeshPSysData(3), false);
    NiRefPtr<NiPSysMeshUpdateModifier> meshUpdate = new NiPSysMeshUpdateModifier("meshes");
    // An empty node is enough as a mesh here, since the tests follow the link to it and draw
    // nothing.
    meshUpdate->AddMesh(new NiNode);
    meshSystem->AddModifier(meshUpdate);
    root->AttachChild(meshSystem);
    return root;
}

// Why the last ReadRecord refused its bytes.
std::string g_lastRefusal;

// Loads a scene file of the version whose one object, and root, is the
// record; its links name nothing.
NiObjectPtr ReadRecord(const char* className, const std::vector<char>& record, uint32_t version)
{
    NifBytes file;
    // The file has one object and one class name, and index 0 ties the object to that name. The
    // empty parts still have to be written, or the record would be read from the wrong offset.
    file.Header(version, 1).U16(1).String(className).U16(0).U32(0); // no allocation groups
    for (const char byte : record)
    {
        file.U8(static_cast<uint8_t>(byte));
    }
    // The count is one, and the entry is object 0, the record itself.
    file.U32(1).U32(0); // the root list
    NiSceneStream stream;
    const bool read = stream.LoadFromBuffer(file.Data(), file.Size());
    // The stream is local, so its message is copied out before it goes. A successful load replaces
    // the earlier text as well.
    g_lastRefusal = stream.GetLastErrorMessage();
    // The returned pointer holds its own reference, so the object outlives the stream that made
    // it.
    return read ? stream.GetRootAt(0) : nullptr;
}

std::vector<char> WriteRecord(NiObject* object)
{
    // SaveBinary is called directly, so the result is the object's fields alone, with no header,
    // no class name and no link ids for the objects it refers to.
    FieldStream stream;
    return stream.Write([&](NiSceneStream& s) { object->SaveBinary(s); });
}
} // namespace

TEST(NiParticleLibrary, StartsOnceRegistersItsLoadersInOrderAndStopsCleanly)
{
    EnsureParticlesStarted();
    // This start-up comes on top of the one above, and a single Shutdown must undo both. If
    // loaders had been registered twice, some would remain and the loop would still create
    // objects.
    NiParticleLibrary::Startup();
    NiParticleLibrary::Shutdown();
    for (uint32_t i = 0; i < NiParticleLibrary::GetClassLoaderCount(); ++i)
    {
        EXPECT_EQ(NiSceneStream::CreateObjectByClassName(NiParticleLibrary::GetClassLoaderName(i)),
                  nullptr)
            << "a second start-up registered " << NiParticleLibrary::GetClassLoaderName(i)
            << " again";
    }
    NiParticleLibrary::Shutdown(); // without start-up: nothing happens

    NiParticleLibrary::Startup();
    const char* const* next = std::begin(kModuleOrder);
    for (uint32_t i = 0; i < NiParticleLibrary::GetClassLoaderCount(); ++i)
    {
        const char* name = NiParticleLibrary::GetClassLoaderName(i);
        // The search resumes at the last match and moves only forward. If NiPSysData were
        // registered after NiPSysDragModifier, for example, it would not be found and the search
        // would run to the end. Listed names without a loader are stepped over.
        next = std::find_if(next, std::end(kModuleOrder),
                            [name](const char* listed) { return std::strcmp(listed, name) == 0; });
        ASSERT_NE(next, std::end(kModuleOrder)) << name << " is out of the module's order";
        NiObjectPtr object = NiSceneStream::CreateObjectByClassName(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_STREQ(object->GetClassName(), name);
    }
    // Abstract classes cannot be created, so a record that names one must find no loader.
    for (const char* abstract : {"NiPSysModifier", "NiPSysEmitter", "NiPSysVolumeEmitter"})
    {
        EXPECT_EQ(NiSceneStream::CreateObjectByClassName(abstract), nullptr) << abstract;
    }
}

TEST(ParticleStream, EveryClassRoundTripsByteForByte)
{
    EnsureParticlesStarted();
    const NiNodePtr root = MakeParticleScene();
    const std::vector<char> saved = SaveBytes(root);
    ASSERT_FALSE(saved.empty());

    const NiObjectPtr loaded = LoadScene(saved);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsEqual(root));
    // Saving again also catches differences that IsEqual may not look at, and shows that the
    // objects are written in the same order.
    EXPECT_EQ(SaveBytes(loaded), saved);

    // Linking restores the targets and the order numbers' order.
    auto* system = NiDynamicCast<NiParticleSystem>(static_cast<NiNode*>(loaded.Get())->GetAt(2));
    ASSERT_NE(system, nullptr);
    ASSERT_EQ(system->GetModifierCount(), 4u);
    EXPECT_STREQ(system->GetModifierAt(0)->GetName(), "box");
    EXPECT_EQ(system->GetModifierByName("mesh")->GetSystemPointer(), system);
    ASSERT_NE(system->GetControllers(), nullptr);
    EXPECT_NE(system->GetControllers()->GetNext(), nullptr);
}

TEST(ParticleStream, MeshUpdateModifierLoadsAfterTheStandardModifiers)
{
    EnsureParticlesStarted();
    // The order of 100 set here does not come back: the loaded modifier has 6500.
    NiRefPtr<NiPSysMeshUpdateModifier> modifier = new NiPSysMeshUpdateModifier("meshes", 100);
    const NiObjectPtr loaded = ReadRecord("NiPSysMeshUpdateModifier", WriteRecord(modifier),
                                          NiSceneStream::CurrentVersion);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(static_cast<NiPSysModifier*>(loaded.Get())->GetOrder(), 6500u);
}

TEST(ParticleStream, OlderVersionsLoadLikeTheCurrentOne)
{
    EnsureParticlesStarted();
    NiParticleSystemPtr system = MakeSystem(3);
    FillActive(*system->GetPSysData(), 2);
    NiRefPtr<NiMeshPSysData> meshData = new NiMeshPSysData(5);
    NiRefPtr<NiPSysUpdateCtlr> update = new NiPSysUpdateCtlr;
    update->SetFrequency(2.0f);
    NiRefPtr<NiPSysBoxEmitter> box = new NiPSysBoxEmitter("box", 3, nullptr, 1, 2, 3);
    box->SetLifeSpan(4.0f);
    const NiObjectPtr records[] = {
        system->GetPSysData(),
        meshData,
        update,
        new NiPSysResetOnLoopCtlr,
        box,
        new NiPSysCylinderEmitter("cylinder", 4, nullptr, 5, 6),
        new NiPSysSphereEmitter("sphere", 5, nullptr, 7),
        new NiPSysMeshEmitter("mesh", 6, 1, 2, NiPoint3(0, 0, 1)),
        new NiPSysMeshUpdateModifier("meshes"),
    };
    // The versions fall on different sides of the layout changes below. The flags are absent in
    // the first alone and the pools in the first three, while the last differs from today only by
    // the allocation group of objects that are not geometry data.
    const uint32_t versions[] = {V(10, 0, 1, 14), V(10, 0, 1, 18), V(10, 1, 0, 0),
                                 V(10, 1, 0, 104)};
    for (const NiObjectPtr& record : records)
    {
        // Data records begin with an allocation group today as well, so only the other objects get
        // one put in front below.
        const bool isData = NiClassRecord::IsKindOf(NiGeometryData::ms_kClassRecord, record);
        const bool isMeshData = record == meshData;
        for (const uint32_t version : versions)
        {
            SCOPED_TRACE(std::string(record->GetClassName()) + " at " + std::to_string(version));
            // Today's fields, changed into the older layout.
            std::vector<char> bytes = WriteRecord(record);
            if (isMeshData && version <= V(10, 1, 0, 0))
            {
                // No pools: pool size, fill flag, count and one size per pool.
                const size_t pools = 4 + 1 + 4 + 4 * meshData->GetPoolCount();
                // The cut is measured from the end, where the last 4 bytes follow the pools and
                // must stay. It takes 9 bytes, plus 4 for each pool listed.
                bytes.erase(bytes.end() - 4 - pools, bytes.end() - 4);
            }
            if (isData && version < V(10, 0, 1, 16))
            {
                // Bytes 0 to 3 are the allocation group and 4 to 5 the particle count, which puts
                // the two one-byte flags at 6 and 7.
                bytes.erase(bytes.begin() + 6, bytes.begin() + 8); // no keep and compress flags
            }
            if (!isData)
            {
                bytes.insert(bytes.begin(), 4, '\0'); // the object's allocation group
            }
            const NiObjectPtr loaded = ReadRecord(record->GetClassName(), bytes, version);
            ASSERT_NE(loaded, nullptr) << g_lastRefusal;
            EXPECT_TRUE(loaded->IsEqual(record));
            if (isMeshData && version <= V(10, 1, 0, 0))
            {
                const auto* old = static_cast<const NiMeshPSysData*>(loaded.Get());
                EXPECT_EQ(old->GetPoolCount(), 1u);
                EXPECT_EQ(old->GetDefaultPoolSize(), 5u) << "one pool of the particle count";
            }
        }
    }
}

TEST(ParticleStream, OldMeshFilesGetAPoolPerMeshAfterLinking)
{
    EnsureParticlesStarted();
    NiRefPtr<NiMeshPSysData> data = new NiMeshPSysData(6);
    NiRefPtr<NiMeshParticleSystem> system = new NiMeshParticleSystem(data);
    NiRefPtr<NiPSysMeshUpdateModifier> update = new NiPSysMeshUpdateModifier("meshes");
    update->AddMesh(new NiNode);
    update->AddMesh(new NiNode);
    update->AddMesh(new NiNode);
    // The modifier reaches the particle data through its system, so it has to be added before
    // AfterLinkObjects is called.
    system->AddModifier(update);
    // A file of this version stores no pools, so the modifier has to make one for each of its 3
    // meshes once the links are known.
    FieldStream old(V(10, 1, 0, 0));
    update->AfterLinkObjects(old);
    EXPECT_EQ(data->GetPoolCount(), 3u);
}

TEST(ParticleStream, DamagedRecordsAreRefused)
{
    EnsureParticlesStarted();
    NiRefPtr<NiMeshPSysData> data = new NiMeshPSysData(4);
    // With no pool listed, the record ends in the pool size (4 bytes), the fill flag (1), the pool
    // count (4) and 4 more bytes. The offsets below count back from the end on that basis.
    std::vector<char> bytes = WriteRecord(data);

    // Pools larger than the particle count are cut to it.
    std::vector<char> hugePools = bytes;
    const size_t poolSizeAt = hugePools.size() - 4 - 9;
    // Four bytes of 0x7f give a pool size of 0x7f7f7f7f, far above the 4 particles. It is lowered
    // to 4 and the record still loads.
    std::fill_n(hugePools.begin() + poolSizeAt, 4, '\x7f');
    const NiObjectPtr clamped =
        ReadRecord("NiMeshPSysData", hugePools, NiSceneStream::CurrentVersion);
    ASSERT_NE(clamped, nullptr) << g_lastRefusal;
    EXPECT_EQ(static_cast<NiMeshPSysData*>(clamped.Get())->GetDefaultPoolSize(), 4u);

    // A pool count the bytes cannot hold ends at the end of the data.
    std::vector<char> manyPools = bytes;
    std::fill_n(manyPools.end() - 8, 4, '\xff');
    EXPECT_EQ(ReadRecord("NiMeshPSysData", manyPools, NiSceneStream::CurrentVersion), nullptr);

    // Added particles past the particle count.
    NiParticleSystemPtr system = MakeSystem(4);
    std::vector<char> added = WriteRecord(system->GetPSysData());
    // The record ends in two 16-bit numbers, low byte first, so writing one byte sets each. Three
    // added from index 2 would take slots 2, 3 and 4, but a count of 4 ends at slot 3.
    added[added.size() - 4] = 3; // three added
    added[added.size() - 2] = 2; // from index 2
    EXPECT_EQ(ReadRecord("NiPSysData", added, NiSceneStream::CurrentVersion), nullptr);
}

TEST(ParticleStream, AMissingModifierIsSkippedAndReported)
{
    EnsureParticlesStarted();
    NiParticleSystemPtr system = MakeSystem(2);
    system->AddModifier(MakePointEmitter(1.0f, 1.0f));
    // Written on its own, the modifier has no link id: the link names nothing.
    const std::vector<char> bytes = WriteRecord(system);
    // Created after the writing, so that it holds only what the load reports.
    RecordedReports reports;
    const NiObjectPtr loaded = ReadRecord("NiParticleSystem", bytes, NiSceneStream::CurrentVersion);
    // A lost modifier does not fail the load: the system arrives without it, and one report tells
    // of the loss.
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(static_cast<NiParticleSystem*>(loaded.Get())->GetModifierCount(), 0u);
    ASSERT_EQ(reports.entries.size(), 1u);
    EXPECT_NE(reports.entries[0].find("modifier link"), std::string::npos) << reports.entries[0];
}

TEST(ParticleStream, MissingMeshesAreReportedByTheUpdateModifierAndKeptAsSlotsByTheEmitter)
{
    EnsureParticlesStarted();
    // Written on their own, the meshes have no link ids: the links name nothing.
    NiRefPtr<NiPSysMeshUpdateModifier> update = new NiPSysMeshUpdateModifier("meshes");
    update->AddMesh(new NiNode);
    NiRefPtr<NiPSysMeshEmitter> emitter =
        new NiPSysMeshEmitter("mesh", 13, NiPSysMeshEmitter::NI_VELOCITY_USE_NORMALS,
                              NiPSysMeshEmitter::NI_EMIT_FROM_VERTICES, NiPoint3(1, 0, 0));
    emitter->AddEmitterMesh(new NiTriShape(
        MakeTriShapeData({NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)}, {0, 1, 2})));
    {
        // The inner scope ends this recorder before the second one starts, so the modifier's
        // report cannot appear in the list that must stay empty for the emitter.
        RecordedReports reports;
        const NiObjectPtr loaded = ReadRecord("NiPSysMeshUpdateModifier", WriteRecord(update),
                                              NiSceneStream::CurrentVersion);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(static_cast<NiPSysMeshUpdateModifier*>(loaded.Get())->GetMeshCount(), 0u);
        ASSERT_EQ(reports.entries.size(), 1u);
        EXPECT_NE(reports.entries[0].find("mesh link"), std::string::npos) << reports.entries[0];
    }
    RecordedReports reports;
    const NiObjectPtr loaded =
        ReadRecord("NiPSysMeshEmitter", WriteRecord(emitter), NiSceneStream::CurrentVersion);
    ASSERT_NE(loaded, nullptr);
    const auto* read = static_cast<NiPSysMeshEmitter*>(loaded.Get());
    // The slot stays, with a null mesh in it, so code that walks the emitter's meshes has to
    // expect null entries.
    ASSERT_EQ(read->GetEmitterMeshCount(), 1u);
    EXPECT_EQ(read->GetEmitterMesh(0), nullptr);
    EXPECT_TRUE(reports.entries.empty());
}

TEST(ParticleStream, AContainerHoldingItsOwnSystemIsRefused)
{
    EnsureParticlesStarted();
    NiNodePtr root = new NiNode;
    NiRefPtr<NiMeshPSysData> data = new NiMeshPSysData(2);
    NiRefPtr<NiMeshParticleSystem> system = new NiMeshParticleSystem(data);
    NiRefPtr<NiPSysMeshUpdateModifier> update = new NiPSysMeshUpdateModifier("meshes");
    update->AddMesh(new NiNode);
    system->AddModifier(update);
    root->AttachChild(system);
    // The container's only child is the node that holds the system.
    data->GetContainerNode()->AttachChild(root);
    // The scene is now a ring: root, system, particle data, container, root. Saving must still
    // come to an end, since it is the load that has to refuse it.
    const std::vector<char> bytes = SaveBytes(root);
    data->GetContainerNode()->DetachChild(root); // lets the test's scene go
    ASSERT_FALSE(bytes.empty());

    RecordedReports reports;
    NiSceneStream stream;
    // Unlike a link that names nothing, which costs one modifier or mesh, a ring makes the whole
    // load fail.
    EXPECT_FALSE(stream.LoadFromBuffer(bytes.data(), static_cast<uint32_t>(bytes.size())));
    EXPECT_EQ(stream.GetLastError(), NiSceneStream::DAMAGED_FILE);
    ASSERT_FALSE(reports.entries.empty());
    EXPECT_NE(reports.entries[0].find("container"), std::string::npos) << reports.entries[0];
}

TEST(ParticleStream, DataLoadedWithoutPositionsTakesNoParticles)
{
    EnsureParticlesStarted();
    NiParticleSystemPtr source = MakeSystem(2);
    std::vector<char> bytes = WriteRecord(source->GetPSysData());
    // Allocation group, count, keep and compress flags, then the presence
    // byte of the positions and the two positions.
    const size_t presence = 4 + 2 + 1 + 1;
    // The presence byte is at offset 8. Clearing it says that no positions follow, so their 2 * 3
    // * 4 = 24 bytes, at 9 to 32, have to go as well, or they would be read as the next fields.
    bytes[presence] = 0;
    bytes.erase(bytes.begin() + presence + 1, bytes.begin() + presence + 1 + 24);
    const NiObjectPtr loaded = ReadRecord("NiPSysData", bytes, NiSceneStream::CurrentVersion);
    ASSERT_NE(loaded, nullptr) << g_lastRefusal;
    auto* data = static_cast<NiPSysData*>(loaded.Get());
    ASSERT_EQ(data->GetVertices(), nullptr);

    NiParticleSystemPtr system = new NiParticleSystem(data);
    NiRefPtr<NiPSysBoxEmitter> emitter = MakePointEmitter(1.0f, 5.0f);
    system->AddModifier(emitter);
    const float ages[2] = {0.0f, 0.0f};
    // Two particles are asked for and the count would allow them, but there is no position array
    // to write to, so none may be added.
    emitter->Emit(0.0f, 2, ages);
    EXPECT_EQ(data->GetNumAddedParticles(), 0);
}

TEST(ParticleStream, SeedCorpusFilesLoadOrAreRefusedAsMeant)
{
    // As in the fuzz target: the seeds' controllers take the animation module's interpolators.
    EnsureParticlesAndAnimationStarted();
    const std::filesystem::path corpus =
        std::filesystem::path(TOLVENAR_SOURCE_DIR) / "fuzz" / "corpus" / "nif_stream";
    // A seed not named here must load, so a new file that is meant to be refused needs its name in
    // this set.
    const std::set<std::string> refused = {"particles_abstract_modifier.nif",
                                           "particles_added_past_count.nif",
                                           "particles_container_cycle.nif",
                                           "particles_controller_loop_then_failed_link.nif",
                                           "particles_meshdata_pools_huge.nif",
                                           "particles_update_ctlr_self_loop.nif",
                                           "particles_mesh_update_modifier_holds_its_system.nif"};
    // Without this count, a folder with no matching file would let the test pass with nothing
    // checked.
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus))
    {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("particles_"))
        {
            continue;
        }
        ++seeds;
        NiSceneStream stream;
        EXPECT_EQ(stream.LoadFile(entry.path().string().c_str()), !refused.contains(name))
            << name << ": " << stream.GetLastErrorMessage();
    }
    EXPECT_GT(seeds, 0);
}
