/*
 * Checks that modifiers, colliders and their controllers survive saving, loading and cloning.
 * MakeModifierScene() builds one scene holding them all, which is saved, reloaded, cloned and
 * compared with a stored seed file. Other tests write the bytes of older files by hand, field by
 * field, to check defaults and conversions, or link objects in unusual ways. The libraries are
 * started once for the suite, before a scene is built or loaded.
 */
#include "engine/animation/AnimationTestSupport.h"
#include "engine/animation/data/NiColorData.h"
#include "engine/animation/interp/NiBoolInterpolator.h"
#include "engine/animation/interp/NiFloatInterpolator.h"
#include "engine/main/object/NiCloneContext.h"
#include "engine/particle/ModifierRig.h"
#include "engine/particle/colliders/NiPSysColliderManager.h"
#include "engine/particle/colliders/NiPSysPlanarCollider.h"
#include "engine/particle/colliders/NiPSysSphericalCollider.h"
#include "engine/particle/controllers/NiPSysEmitterCtlr.h"
#include "engine/particle/controllers/NiPSysEmitterCtlrData.h"
#include "engine/particle/controllers/NiPSysEmitterDeclinationCtlr.h"
#include "engine/particle/controllers/NiPSysEmitterInitialRadiusCtlr.h"
#include "engine/particle/controllers/NiPSysEmitterLifeSpanCtlr.h"
#include "engine/particle/controllers/NiPSysEmitterPlanarAngleCtlr.h"
#include "engine/particle/controllers/NiPSysEmitterSpeedCtlr.h"
#include "engine/particle/controllers/NiPSysGravityStrengthCtlr.h"
#include "engine/particle/controllers/NiPSysModifierActiveCtlr.h"
#include "engine/particle/emitters/NiPSysBoxEmitter.h"
#include "engine/particle/fields/NiPSysAirFieldAirFrictionCtlr.h"
#include "engine/particle/fields/NiPSysAirFieldInheritVelocityCtlr.h"
#include "engine/particle/fields/NiPSysAirFieldModifier.h"
#include "engine/particle/fields/NiPSysAirFieldSpreadCtlr.h"
#include "engine/particle/fields/NiPSysDragFieldModifier.h"
#include "engine/particle/fields/NiPSysFieldAttenuationCtlr.h"
#include "engine/particle/fields/NiPSysFieldMagnitudeCtlr.h"
#include "engine/particle/fields/NiPSysFieldMaxDistanceCtlr.h"
#include "engine/particle/fields/NiPSysGravityFieldModifier.h"
#include "engine/particle/fields/NiPSysRadialFieldModifier.h"
#include "engine/particle/fields/NiPSysTurbulenceFieldModifier.h"
#include "engine/particle/fields/NiPSysVortexFieldModifier.h"
#include "engine/particle/modifiers/NiPSysAgeDeathModifier.h"
#include "engine/particle/modifiers/NiPSysBombModifier.h"
#include "engine/particle/modifiers/NiPSysBoundUpdateModifier.h"
#include "engine/particle/modifiers/NiPSysColorModifier.h"
#include "engine/particle/modifiers/NiPSysDragModifier.h"
#include "engine/particle/modifiers/NiPSysGravityModifier.h"
#include "engine/particle/modifiers/NiPSysGrowFadeModifier.h"
#include "engine/particle/modifiers/NiPSysPositionModifier.h"
#include "engine/particle/modifiers/NiPSysRotationModifier.h"
#include "engine/particle/modifiers/NiPSysSpawnModifier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {
// Two colour keys for the colour modifier, from opaque red at 0.2 to fully transparent blue at
// 0.8. Both ends differ in time, colour and alpha, so a mixed-up field would show in a comparison.
NiRefPtr<NiColorData> TwoColors()
{
    NiRefPtr<NiColorData> colors = new NiColorData;
    colors->ReplaceKeys(
        KeysOf<LinearColorKey>({{0.2f, NiColorA(1, 0, 0, 1)}, {0.8f, NiColorA(0, 0, 1, 0)}}), 2,
        KEY_LINEAR);
    return colors;
}
class ModifierStreamTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { EnsureParticlesAndAnimationStarted(); }

    // Names and orders the modifier, gives its scene-object reference the
    // object, and adds it.
    template <class T> T* Add(NiParticleSystem& system, const char* name, uint32_t order)
    {
        // The returned pointer is a plain one. After AddModifier() the system's reference keeps
        // the modifier alive, so use the pointer only while the system exists.
        auto* modifier = new T;
        modifier->SetName(name);
        modifier->SetOrder(order);
        system.AddModifier(modifier);
        return modifier;
    }

    // A scene with one of every modifier, collider and modifier controller, each
    // bound to its object or modifier.
    NiNodePtr MakeModifierScene()
    {
        NiRefPtr<NiNode> root = new NiNode;
        root->SetName("root");
        NiRefPtr<NiNode> object = PlacedNode("object", NiPoint3(1.0f, 2.0f, 3.0f));
        root->AttachChild(object);
        NiRefPtr<NiParticleSystem> system = new NiParticleSystem(new NiPSysData(4, true, true));
        system->SetName("system");
        // The order of the children matters: the object is child 0 and the system child 1, and the
        // tests fetch the system with GetAt(1).
        root->AttachChild(system);

        // Made first because both the age-death modifier and the planar collider link to it below.
        auto* spawn = Add<NiPSysSpawnModifier>(*system, "spawn", 1);
        spawn->SetMinNumToSpawn(2);
        spawn->SetLifeSpanVar(0.5f);
        auto* ageDeath = Add<NiPSysAgeDeathModifier>(*system, "age", 2);
        ageDeath->SetSpawnOnDeath(true);
        ageDeath->SetSpawnModifier(spawn);
        NiRefPtr<NiPSysBoxEmitter> box =
            static_cast<NiPSysBoxEmitter*>(NiPSysBoxEmitter::CreateObject());
        // The controllers below find the emitter by this name, so a change here has to be made
        // there too.
        box->SetName("box");
        box->SetOrder(3);
        box->SetEmitterObj(object);
        system->AddModifier(box);
        Add<NiPSysGravityModifier>(*system, "gravity", 4)->SetGravityObject(object);
        Add<NiPSysDragModifier>(*system, "drag", 5)->SetDragObject(object);
        Add<NiPSysBombModifier>(*system, "bomb", 6)->SetBombObject(object);
        Add<NiPSysGravityFieldModifier>(*system, "gravityField", 7)->SetFieldObj(object);
        Add<NiPSysDragFieldModifier>(*system, "dragField", 8)->SetUseDirection(true);
        Add<NiPSysRadialFieldModifier>(*system, "radialField", 9)->SetRadialType(2.0f);
        Add<NiPSysTurbulenceFieldModifier>(*system, "turbulence", 10)->SetFrequency(4.0f);
        // The vortex is also the modifier that the three general field controllers below are bound
        // to.
        Add<NiPSysVortexFieldModifier>(*system, "vortex", 11)->SetDirection(NiPoint3(0, 1, 0));
        auto* air = Add<NiPSysAirFieldModifier>(*system, "air", 12);
        air->SetSpread(0.25f);
        air->SetComponentOnly(true);
        auto* manager = Add<NiPSysColliderManager>(*system, "colliders", 13);
        NiRefPtr<NiPSysPlanarCollider> plane = new NiPSysPlanarCollider;
        plane->SetColliderObj(object);
        // This is the same spawn modifier that the age-death modifier uses, so the saved scene has
        // one object with two links to it.
        plane->SetSpawnModifier(spawn);
        plane->SetManager(manager);
        NiRefPtr<NiPSysSphericalCollider> sphere = new NiPSysSphericalCollider;
        sphere->SetRadius(2.5f);
        sphere->SetManager(manager);
        // The sphere is reached through the plane alone: the manager gets the head of the chain,
        // and the sphere hangs on the plane's next link. Each collider also has its own link back
        // to the manager.
        plane->SetNext(sphere);
        manager->SetColliders(plane);
        Add<NiPSysPositionModifier>(*system, "position", 14);
        Add<NiPSysBoundUpdateModifier>(*system, "bound", 15)->SetUpdateSkip(3);
        Add<NiPSysRotationModifier>(*system, "rotation", 16)->SetRotationSpeed(1.5f);
        Add<NiPSysGrowFadeModifier>(*system, "growFade", 17)->SetFadeGeneration(2);
        Add<NiPSysColorModifier>(*system, "color", 18)->SetColorData(TwoColors());

        NiRefPtr<NiPSysEmitterCtlr> emitting = new NiPSysEmitterCtlr;
        emitting->SetModifierName("box");
        // Slot 0 holds the birth rate and slot 1 the switch that turns emission on. The other
        // controllers of this scene use slot 0 alone.
        emitting->SetInterpolator(new NiFloatInterpolator(20.0f), 0);
        emitting->SetInterpolator(new NiBoolInterpolator(uint8_t(1)), 1);
        emitting->SetTarget(system);
        // Each controller gets a different value, so two that change places or read each other's
        // interpolator no longer match the original.
        Control<NiPSysEmitterSpeedCtlr>(*system, "box", 1.0f);
        Control<NiPSysEmitterDeclinationCtlr>(*system, "box", 2.0f);
        Control<NiPSysEmitterPlanarAngleCtlr>(*system, "box", 3.0f);
        Control<NiPSysEmitterInitialRadiusCtlr>(*system, "box", 4.0f);
        Control<NiPSysEmitterLifeSpanCtlr>(*system, "box", 5.0f);
        Control<NiPSysGravityStrengthCtlr>(*system, "gravity", 6.0f);
        Control<NiPSysFieldMagnitudeCtlr>(*system, "vortex", 7.0f);
        Control<NiPSysFieldAttenuationCtlr>(*system, "vortex", 8.0f);
        Control<NiPSysFieldMaxDistanceCtlr>(*system, "vortex", 9.0f);
        Control<NiPSysAirFieldAirFrictionCtlr>(*system, "air", 0.1f);
        Control<NiPSysAirFieldInheritVelocityCtlr>(*system, "air", 0.2f);
        Control<NiPSysAirFieldSpreadCtlr>(*system, "air", 0.3f);
        NiRefPtr<NiPSysModifierActiveCtlr> active = new NiPSysModifierActiveCtlr;
        active->SetModifierName("bomb");
        active->SetInterpolator(new NiBoolInterpolator(uint8_t(0)), 0);
        active->SetTarget(system);
        return root;
    }

    template <class T> void Control(NiParticleSystem& system, const char* modifier, float value)
    {
        // Nothing holds the new controller until SetTarget() puts it on the system's list of
        // controllers, so that call must stay. It comes last, when the modifier's name is known
        // and the modifier has been added.
        auto* controller = new T;
        controller->SetModifierName(modifier);
        controller->SetInterpolator(new NiFloatInterpolator(value), 0);
        controller->SetTarget(&system);
    }
};

} // namespace

TEST_F(ModifierStreamTest, EveryModifierColliderAndControllerRoundTripsByteForByte)
{
    NiNodePtr root = MakeModifierScene();
    const std::vector<char> bytes = AnimationSaveBytes(root);
    NiObjectPtr loaded = AnimationRoundTrip(root);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsEqual(root));
    // This goes further than IsEqual(): the order of objects, the links and each stored field have
    // to come out the same when the loaded scene is saved again.
    EXPECT_EQ(AnimationSaveBytes(loaded), bytes);

    // Every class came back, bound to its modifier by name.
    auto* copy = NiDynamicCast<NiParticleSystem>(NiDynamicCast<NiNode>(loaded)->GetAt(1));
    ASSERT_NE(copy, nullptr);
    // A set holds each name once, so a second object of one class cannot make up for a class that
    // was lost.
    std::set<std::string> classes;
    for (uint32_t i = 0; i < copy->GetModifierCount(); ++i)
    {
        classes.insert(copy->GetModifierAt(i)->GetClassName());
    }
    for (NiTimeController* c = copy->GetControllers(); c; c = c->GetNext())
    {
        classes.insert(c->GetClassName());
        if (auto* modifierCtlr = NiDynamicCast<NiPSysModifierCtlr>(c))
        {
            // The pointer is not the same thing as the stored name: it is there only if the name
            // led to a modifier of the loaded system.
            EXPECT_NE(modifierCtlr->GetModifierPointer(), nullptr) << c->GetClassName();
        }
    }
    // 18 modifiers, with orders 1 to 18, and 14 controllers: the emitter controller, the twelve
    // made by Control() and the one that switches the bomb. Colliders are not counted, since they
    // hang on their manager. A class added to the scene changes this sum and the fuzz seed as
    // well.
    EXPECT_EQ(classes.size(), 18u + 14u);
    auto* loadedManager =
        NiDynamicCast<NiPSysColliderManager>(copy->GetModifierByName("colliders"));
    ASSERT_NE(loadedManager, nullptr);
    auto* loadedSphere =
        NiDynamicCast<NiPSysSphericalCollider>(loadedManager->GetColliders()->GetNext());
    ASSERT_NE(loadedSphere, nullptr);
    // The link back must lead to the loaded manager, not to the one in the scene that was saved.
    EXPECT_EQ(loadedSphere->GetManager(), loadedManager);
    EXPECT_FLOAT_EQ(loadedSphere->GetRadius(), 2.5f);
}

// The NIF fuzz target starts from this scene: the seed must stay what the
// module saves today, or the fuzzer no longer reaches every class.
TEST_F(ModifierStreamTest, TheFuzzSeedHoldsTheSceneOfEveryModifier)
{
    const std::filesystem::path seed = std::filesystem::path(TOLVENAR_SOURCE_DIR) / "fuzz" /
                                       "corpus" / "nif_stream" / "particles_modifiers.nif";
    // Binary mode keeps the bytes as they are on platforms that translate line ends.
    std::ifstream file(seed, std::ios::binary);
    // The stream buffer iterators skip no white space, unlike formatted reading. The extra
    // parentheses keep the line from being read as a function declaration. A file that cannot be
    // opened gives an empty vector, and the comparison then fails with the message below.
    const std::vector<char> stored((std::istreambuf_iterator<char>(file)),
                                   std::istreambuf_iterator<char>());
    EXPECT_EQ(stored, AnimationSaveBytes(MakeModifierScene()))
        << seed << " is out of date: write it anew from MakeModifierScene()";
}

TEST_F(ModifierStreamTest, GravityTurbulenceAndSphereRadiusFollowTheirVersionGates)
{
    // Writes one gravity modifier as a file of the given version holds it. The fields must follow
    // in exactly this order, because nothing in the bytes tells the reader where one ends.
    auto gravity = [](uint32_t version) {
        AnimNifBytes bytes(version, "NiPSysGravityModifier");
        bytes.String("g").U32(4).U32(0xFFFFFFFF).U8(1);
        bytes.U32(0xFFFFFFFF).Float(0).Float(0).Float(-1).Float(0.5f).Float(2).U32(1);
        if (version >= AnimVersion(10, 0, 1, 14))
        {
            bytes.Float(3).Float(4);
        }
        return bytes;
    };
    NiSceneStream before;
    ASSERT_TRUE(gravity(AnimVersion(10, 0, 1, 13)).Load(before)) << before.GetLastErrorMessage();
    auto* old = NiDynamicCast<NiPSysGravityModifier>(before.GetRootAt(0));
    ASSERT_NE(old, nullptr);
    // The older file says nothing about turbulence, so the object keeps the values it was
    // constructed with: 0 for the strength and 1 for the scale.
    EXPECT_EQ(old->GetTurbulence(), 0.0f);
    EXPECT_EQ(old->GetTurbulenceScale(), 1.0f);
    // The force type is the last field before the gate, stored as 1. Reading it correctly shows
    // that the fields before it were taken at the right sizes.
    EXPECT_EQ(old->GetForceType(), NiPSysGravityModifier::FORCE_SPHERICAL);
    NiSceneStream after;
    ASSERT_TRUE(gravity(AnimVersion(10, 0, 1, 14)).Load(after)) << after.GetLastErrorMessage();
    auto* current = NiDynamicCast<NiPSysGravityModifier>(after.GetRootAt(0));
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetTurbulence(), 3.0f);
    EXPECT_EQ(current->GetTurbulenceScale(), 4.0f);

    auto sphere = [](uint32_t version, bool radius) {
        AnimNifBytes bytes(version, "NiPSysSphericalCollider");
        bytes.Float(0.5f).U8(0).U8(1).U32(0xFFFFFFFF).U32(0xFFFFFFFF).U32(0xFFFFFFFF);
        bytes.U32(0xFFFFFFFF);
        if (radius)
        {
            bytes.Float(7);
        }
        return bytes;
    };
    NiSceneStream without;
    ASSERT_TRUE(sphere(AnimVersion(10, 0, 1, 18), false).Load(without));
    auto* defaulted = NiDynamicCast<NiPSysSphericalCollider>(without.GetRootAt(0));
    ASSERT_NE(defaulted, nullptr);
    EXPECT_EQ(defaulted->GetRadius(), 1.0f);
    // Stored as the second of the two single bytes, so it must be read even though the radius
    // after it is absent.
    EXPECT_TRUE(defaulted->GetDieOnCollide());
    NiSceneStream with;
    ASSERT_TRUE(sphere(AnimVersion(10, 0, 1, 19), true).Load(with));
    auto* read = NiDynamicCast<NiPSysSphericalCollider>(with.GetRootAt(0));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetRadius(), 7.0f);
    // Saved today and loaded back, the old object keeps what it had.
    NiObjectPtr again = AnimationRoundTrip(defaulted);
    ASSERT_NE(again, nullptr);
    // The radius of 1 that came from the constructor is now written out like any other, so the
    // reload finds the same value.
    EXPECT_TRUE(again->IsEqual(defaulted));
}

TEST_F(ModifierStreamTest, ControllersOfOlderFilesGetInterpolatorsFromTheirKeyData)
{
    // The fields that both old controllers begin with. They have to come before the modifier name
    // that each file adds next.
    auto timeController = [](AnimNifBytes& bytes) {
        bytes.U32(0xFFFFFFFF).U8(0x0C).U8(0).Float(1).Float(0).Float(0).Float(2).U32(0xFFFFFFFF);
    };
    AnimNifBytes speed(AnimVersion(10, 1, 0, 103), {"NiPSysEmitterSpeedCtlr", "NiFloatData"});
    timeController(speed);
    // The 1 links to the file's second object, counted from 0: the key data that starts after
    // NextObject().
    speed.String("box").U32(1).NextObject();
    // Two linear keys, 1 at time 0 and 5 at time 2. Halfway, at time 1, this gives 1 + (5 - 1) / 2
    // = 3, the value expected below.
    speed.U32(2).U32(KEY_LINEAR).Float(0).Float(1).Float(2).Float(5);
    NiSceneStream oldSpeed;
    ASSERT_TRUE(speed.Load(oldSpeed)) << oldSpeed.GetLastErrorMessage();
    auto* speedCtlr = NiDynamicCast<NiPSysEmitterSpeedCtlr>(oldSpeed.GetRootAt(0));
    ASSERT_NE(speedCtlr, nullptr);
    EXPECT_STREQ(speedCtlr->GetModifierName(), "box");
    // The file holds no interpolator at all. Loading has to make one and hand it the keys of the
    // old data object.
    auto* speedKeys = NiDynamicCast<NiFloatInterpolator>(speedCtlr->GetInterpolator(0));
    ASSERT_NE(speedKeys, nullptr);
    float value = 0.0f;
    ASSERT_TRUE(speedKeys->Update(1.0f, nullptr, value));
    EXPECT_FLOAT_EQ(value, 3.0f);
    // The current form of the same controller is what the old one saves.
    NiObjectPtr resaved = AnimationRoundTrip(speedCtlr);
    ASSERT_NE(resaved, nullptr);
    EXPECT_TRUE(resaved->IsEqual(speedCtlr));

    // The old emitter controller has a single data object with two key lists, rate first and
    // switch second. Loading must divide it between two interpolators.
    AnimNifBytes emitter(AnimVersion(10, 1, 0, 103),
                         {"NiPSysEmitterCtlr", "NiPSysEmitterCtlrData"});
    timeController(emitter);
    emitter.String("box").U32(1).NextObject();
    emitter.U32(2).U32(KEY_LINEAR).Float(0).Float(10).Float(2).Float(30);
    emitter.U32(2).Float(0).U8(1).Float(1).U8(0); // Step keys, no kind stored
    NiSceneStream oldEmitter;
    ASSERT_TRUE(emitter.Load(oldEmitter)) << oldEmitter.GetLastErrorMessage();
    auto* emitterCtlr = NiDynamicCast<NiPSysEmitterCtlr>(oldEmitter.GetRootAt(0));
    ASSERT_NE(emitterCtlr, nullptr);
    auto* rate = NiDynamicCast<NiFloatInterpolator>(emitterCtlr->GetInterpolator(0));
    auto* active = NiDynamicCast<NiBoolInterpolator>(emitterCtlr->GetInterpolator(1));
    ASSERT_NE(rate, nullptr);
    ASSERT_NE(active, nullptr);
    ASSERT_TRUE(rate->Update(1.0f, nullptr, value));
    // Halfway between 10 at time 0 and 30 at time 2.
    EXPECT_FLOAT_EQ(value, 20.0f);
    ASSERT_NE(active->GetData(), nullptr);
    EXPECT_EQ(active->GetData()->GetNumKeys(), 2u);
    // The kind is not in the file for these keys, so the loader has to supply it.
    EXPECT_EQ(active->GetData()->GetKeyKind(), KEY_STEP);
    bool on = false;
    ASSERT_TRUE(active->Update(1.5f, nullptr, on));
    // Step keys hold their value until the next one: on from 0, off from 1, so 1.5 is off.
    EXPECT_FALSE(on);
    NiObjectPtr current = AnimationRoundTrip(emitterCtlr);
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(current->IsEqual(emitterCtlr));
}

TEST_F(ModifierStreamTest, CollidersThatLoopAreRefused)
{
    AnimNifBytes bytes(NiSceneStream::CurrentVersion,
                       {"NiPSysPlanarCollider", "NiPSysSphericalCollider"});
    // The fields that both colliders share. The next link is the one that differs, given as the
    // index of an object in this file.
    auto common = [&bytes](uint32_t next) {
        bytes.Float(1).U8(0).U8(0).U32(0xFFFFFFFF).U32(0xFFFFFFFF).U32(next).U32(0xFFFFFFFF);
    };
    // The plane, object 0, names the sphere as next; the sphere, object 1, names the plane further
    // down. A walk along this chain would never reach an end.
    common(1);
    bytes.Float(1).Float(1).Float(1).Float(0).Float(0).Float(0).Float(1).Float(0);
    bytes.NextObject();
    common(0);
    bytes.Float(2);
    NiSceneStream stream;
    EXPECT_FALSE(bytes.Load(stream));
    // The text is checked too, because a mistake in the handwritten bytes could also make the load
    // fail, for quite another reason.
    EXPECT_NE(stream.GetLastErrorMessage().find("loop"), std::string::npos)
        << stream.GetLastErrorMessage();
}

// A file may link a spawn modifier that no particle system holds: the
// age-death modifier and the collider that link it keep it, so neither
// spawning nor saving the scene again reaches a modifier gone after loading.
TEST_F(ModifierStreamTest, ASpawnModifierInNoSystemStaysWithWhatLinksIt)
{
    NiNodePtr root = new NiNode;
    NiRefPtr<NiParticleSystem> system = new NiParticleSystem(new NiPSysData(4, true, true));
    root->AttachChild(system);
    auto* ageDeath = Add<NiPSysAgeDeathModifier>(*system, "age", 1);
    auto* manager = Add<NiPSysColliderManager>(*system, "colliders", 2);
    NiRefPtr<NiPSysPlanarCollider> plane = new NiPSysPlanarCollider;
    plane->SetManager(manager);
    manager->SetColliders(plane);
    // Deliberately not added to the system, unlike the spawn modifier of the big scene.
    NiRefPtr<NiPSysSpawnModifier> spawn = new NiPSysSpawnModifier;
    ageDeath->SetSpawnModifier(spawn);
    plane->SetSpawnModifier(spawn);
    // Drops the test's own reference before saving. From here on the links of the age-death
    // modifier and the plane are all that keep the object alive.
    spawn = nullptr;
    const std::vector<char> bytes = AnimationSaveBytes(root);

    NiObjectPtr loaded = AnimationRoundTrip(root);
    ASSERT_NE(loaded, nullptr);
    auto* copy = NiDynamicCast<NiParticleSystem>(NiDynamicCast<NiNode>(loaded)->GetAt(0));
    ASSERT_NE(copy, nullptr);
    auto* loadedAgeDeath = NiDynamicCast<NiPSysAgeDeathModifier>(copy->GetModifierByName("age"));
    auto* loadedManager =
        NiDynamicCast<NiPSysColliderManager>(copy->GetModifierByName("colliders"));
    ASSERT_TRUE(loadedAgeDeath && loadedManager && loadedManager->GetColliders());
    NiPSysSpawnModifier* loadedSpawn = loadedAgeDeath->GetSpawnModifier();
    ASSERT_NE(loadedSpawn, nullptr);
    // Both links must lead to one loaded object; two separate copies would no longer share their
    // settings.
    EXPECT_EQ(loadedManager->GetColliders()->GetSpawnModifier(), loadedSpawn);
    // Age-death and the collider manager: loading must not add the linked spawn modifier to the
    // system.
    EXPECT_EQ(copy->GetModifierCount(), 2u);
    EXPECT_EQ(AnimationSaveBytes(loaded), bytes);
}

// A modifier without a name equals its own copy and its reload.
TEST_F(ModifierStreamTest, AnUnnamedModifierEqualsItsCopyAndItsReload)
{
    NiRefPtr<NiPSysGravityModifier> unnamed = new NiPSysGravityModifier;
    unnamed->SetStrength(2.0f);
    // The case under test is a null name, not an empty one, so this is made sure of first.
    ASSERT_EQ(unnamed->GetName(), nullptr);
    NiObjectPtr copy = unnamed->Clone();
    EXPECT_TRUE(copy->IsEqual(unnamed));
    NiObjectPtr loaded = AnimationRoundTrip(unnamed);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsEqual(unnamed));

    NiRefPtr<NiPSysGravityModifier> named = new NiPSysGravityModifier;
    named->SetName("gravity");
    named->SetStrength(2.0f);
    // Strength is the same on both, which leaves the name as the difference. Both directions are
    // tried because the missing name is on the other side each time.
    EXPECT_FALSE(named->IsEqual(unnamed));
    EXPECT_FALSE(unnamed->IsEqual(named));
}

// A clone of the scene, names and all, equals it and holds copies of the
// collider chain and of the emitter-active interpolator, bound to the cloned
// system and manager.
TEST_F(ModifierStreamTest, ACloneCopiesTheColliderChainAndTheEmitterSwitch)
{
    NiNodePtr root = MakeModifierScene();
    NiCloneContext context;
    // Names count in IsEqual(), so they must be copied unchanged for the clone to equal the scene.
    // The controllers also go by the modifier names.
    context.m_eNameCopyMode = NiCloneContext::COPY_EXACT;
    NiObjectPtr clone = root->Clone(context);
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->IsEqual(root));
    auto* system = NiDynamicCast<NiParticleSystem>(root->GetAt(1));
    auto* copy = NiDynamicCast<NiParticleSystem>(NiDynamicCast<NiNode>(clone)->GetAt(1));
    ASSERT_TRUE(system && copy);

    auto* manager = NiDynamicCast<NiPSysColliderManager>(system->GetModifierByName("colliders"));
    auto* copiedManager =
        NiDynamicCast<NiPSysColliderManager>(copy->GetModifierByName("colliders"));
    ASSERT_TRUE(manager && copiedManager && copiedManager->GetColliders());
    EXPECT_EQ(copiedManager->GetSystemPointer(), copy);
    NiPSysCollider* copiedPlane = copiedManager->GetColliders();
    // A different address shows that the collider was copied. A shared one would be held by two
    // managers but could point back to just one of them.
    EXPECT_NE(copiedPlane, manager->GetColliders());
    EXPECT_EQ(copiedPlane->GetManager(), copiedManager);
    ASSERT_NE(copiedPlane->GetNext(), nullptr);
    // The copy must go on down the chain and not stop at its head.
    EXPECT_NE(copiedPlane->GetNext(), manager->GetColliders()->GetNext());
    EXPECT_EQ(copiedPlane->GetNext()->GetManager(), copiedManager);

    // Walks the system's controllers and returns the first emitter controller, or null if there is
    // none. The scene has one, so the same search on original and clone gives a matching pair.
    auto emitterCtlrOf = [](NiParticleSystem& owner) -> NiPSysEmitterCtlr* {
        for (NiTimeController* c = owner.GetControllers(); c; c = c->GetNext())
        {
            if (auto* emitting = NiDynamicCast<NiPSysEmitterCtlr>(c))
            {
                return emitting;
            }
        }
        return nullptr;
    };
    NiPSysEmitterCtlr* emitting = emitterCtlrOf(*system);
    NiPSysEmitterCtlr* copiedEmitting = emitterCtlrOf(*copy);
    ASSERT_TRUE(emitting && copiedEmitting);
    NiInterpolator* copiedSwitch =
        copiedEmitting->GetInterpolator(NiPSysEmitterCtlr::EmitterActiveIndex);
    ASSERT_NE(copiedSwitch, nullptr);
    // The two checks belong together: a different object, yet with the same content. A shared
    // interpolator would pass the second check but not this one.
    EXPECT_NE(copiedSwitch, emitting->GetInterpolator(NiPSysEmitterCtlr::EmitterActiveIndex));
    EXPECT_TRUE(
        copiedSwitch->IsEqual(emitting->GetInterpolator(NiPSysEmitterCtlr::EmitterActiveIndex)));
}
