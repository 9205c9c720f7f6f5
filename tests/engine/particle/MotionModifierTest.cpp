/*
 * Checks particle modifiers against results worked out by hand. A test typically puts particles
 * into a ModifierRig with a position, a velocity, the time of their last update, an age and a life
 * span, then runs one modifier at a given time and reads the rig's arrays back. The gap between
 * last update and run time is the elapsed time, so the two have to be picked together. The mesh
 * bound test works on mesh data directly instead.
 */
#include "engine/particle/ModifierRig.h"
#include "engine/particle/NiMeshPSysData.h"
#include "engine/particle/modifiers/NiPSysAgeDeathModifier.h"
#include "engine/particle/modifiers/NiPSysBombModifier.h"
#include "engine/particle/modifiers/NiPSysBoundUpdateModifier.h"
#include "engine/particle/modifiers/NiPSysDragModifier.h"
#include "engine/particle/modifiers/NiPSysGravityModifier.h"
#include "engine/particle/modifiers/NiPSysGrowFadeModifier.h"
#include "engine/particle/modifiers/NiPSysPositionModifier.h"
#include "engine/particle/modifiers/NiPSysRotationModifier.h"
#include "engine/particle/modifiers/NiPSysSpawnModifier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {
// One particle, one update of one modifier whose object stands at the
// origin: the velocity the particle leaves with.
struct VelocityCase
{
    const char* name;
    // Returns a newly allocated modifier; the test takes it into a smart pointer at once.
    std::function<NiPSysModifier*(NiAVObject* object)> make;
    NiPoint3 position;
    NiPoint3 velocity;
    float elapsed;
    NiPoint3 expected;
};

// Leaves the force type at its default, which the case below expects to be planar: the pull
// follows the axis and ignores where the particle stands. Strength 10 comes out as an acceleration
// of 16, so 0.5 s gives -8 on z.
NiPSysModifier* PlanarGravity(NiAVObject* object)
{
    auto* gravity = new NiPSysGravityModifier;
    gravity->SetGravityObject(object);
    gravity->SetGravityAxis(NiPoint3(0.0f, 0.0f, -1.0f));
    gravity->SetStrength(10.0f);
    return gravity;
}

// Sets no percentage, so the cases count on a default loss of 0.05 per thirtieth of a second. In
// 1/30 s a speed of 10 drops to 9.5; a whole second would take 30 * 0.05 = 1.5 times the speed,
// and has to stop at zero instead of turning the particle round.
NiPSysModifier* XDrag(NiAVObject* object, const NiPoint3& axis)
{
    auto* drag = new NiPSysDragModifier;
    drag->SetDragObject(object);
    drag->SetDragAxis(axis);
    return drag;
}

// With linear decay the push fades out at distance 10: 5 units away it is 5 * (1 - 5/10) * 0.5 s =
// 1.25. At 11 units the same formula would give -0.25, a pull, so it has to be cut off at zero.
NiPSysModifier* Bomb(NiAVObject* object, int32_t decayType)
{
    auto* bomb = new NiPSysBombModifier;
    bomb->SetBombObject(object);
    bomb->SetDecay(10.0f);
    bomb->SetDeltaV(5.0f);
    bomb->SetDecayType(decayType);
    return bomb;
}
} // namespace

TEST(MotionModifierTest, VelocityChangesOfGravityDragAndBomb)
{
    const NiPoint3 still(0.0f, 0.0f, 0.0f);
    const NiPoint3 moving(10.0f, 0.0f, 0.0f);
    const VelocityCase cases[] = {
        {"planar gravity 10 pulls 16 per second",
         PlanarGravity,
         {3, 4, 5},
         still,
         0.5f,
         {0, 0, -8}},
        {"drag 0.05 at a thirtieth of a second",
         [](NiAVObject* o) {
             return XDrag(o, {1, 0, 0});
         },
         still,
         moving,
         1.0f / 30.0f,
         {9.5f, 0, 0}},
        {"drag 0.05 over a whole second",
         [](NiAVObject* o) {
             return XDrag(o, {1, 0, 0});
         },
         still,
         moving,
         1.0f,
         {0, 0, 0}},
        {"drag along a zero axis",
         [](NiAVObject* o) {
             // An axis of zero length gives no direction, so the velocity must come through
             // unchanged and without NaN.
             return XDrag(o, {0, 0, 0});
         },
         still, moving, 0.5f, moving},
        {"linear bomb 5 units away",
         [](NiAVObject* o) { return Bomb(o, NiPSysBombModifier::LINEAR); },
         {5, 0, 0},
         still,
         0.5f,
         {1.25f, 0, 0}},
        {"linear bomb 11 units away",
         [](NiAVObject* o) { return Bomb(o, NiPSysBombModifier::LINEAR); },
         {11, 0, 0},
         still,
         0.5f,
         still},
        {"spherical bomb at its own position",
         [](NiAVObject* o) { return Bomb(o, NiPSysBombModifier::NONE); }, still, moving, 0.5f,
         moving},
    };
    for (const VelocityCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ModifierRig rig;
        NiRefPtr<NiNode> object = PlacedNode("object", NiPoint3(0.0f, 0.0f, 0.0f));
        NiPSysModifierPtr modifier = c.make(object);
        const uint16_t i = rig.Add(c.position, c.velocity, 1.0f);
        // The particle was last updated at 1.0, so this run covers c.elapsed, give or take float
        // rounding.
        rig.Run(*modifier, 1.0f + c.elapsed);
        const NiPoint3& v = rig.Record(i).m_kVelocity;
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
        EXPECT_NEAR(v.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(v.z, c.expected.z, 1e-4f);
    }
}

TEST(MotionModifierTest, GrowFadeScalesByAgeWithinLife)
{
    ModifierRig rig;
    NiRefPtr<NiPSysGrowFadeModifier> growFade = new NiPSysGrowFadeModifier;
    growFade->SetGrowTime(1.0f);
    growFade->SetFadeTime(1.0f);
    // Growth gives age / 1 and fading gives (1.5 - age) / 1, both capped at 1, and the smaller one
    // counts. At 0.75 both are 0.75 and so is the size, not their product of 0.5625; at 1.25 the
    // fade leaves 0.25.
    const float ages[] = {0.25f, 0.75f, 1.25f};
    const float sizes[] = {0.25f, 0.75f, 0.25f};
    for (float age : ages)
    {
        rig.Add(NiPoint3(), NiPoint3(), 0.0f, age, 1.5f);
    }
    rig.Run(*growFade, 0.0f);
    for (uint16_t i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(rig.Data().GetSizes()[i], sizes[i], 1e-6f) << "age " << ages[i];
    }
}

TEST(MotionModifierTest, AgeDeathRemovesAndSpawnsAtTheMomentOfDeath)
{
    ModifierRig rig;
    NiRefPtr<NiPSysSpawnModifier> spawn = new NiPSysSpawnModifier;
    spawn->SetLifeSpan(5.0f);
    NiRefPtr<NiPSysAgeDeathModifier> ageDeath = new NiPSysAgeDeathModifier;
    ageDeath->SetSpawnOnDeath(true);
    ageDeath->SetSpawnModifier(spawn);
    rig.System().AddModifier(spawn);
    // At time 10 the particle has 0.1 s left, so it dies at 10.1, inside the step to 10.2. The
    // child's clock starts at that moment, not at the update.
    rig.Add(NiPoint3(), NiPoint3(0.0f, 0.0f, 1.0f), 10.0f, 0.9f, 1.0f);
    rig.Run(*ageDeath, 10.2f);
    // The parent is gone; its child waits as an added particle, born 0.1 s
    // before the update.
    EXPECT_EQ(rig.Data().GetActiveVertexCount(), 0);
    ASSERT_EQ(rig.Data().GetNumAddedParticles(), 1);
    const NiPSysParticleRecord& child = rig.Record(rig.Data().GetAddedParticlesBase());
    EXPECT_NEAR(child.m_fLastUpdate, 10.1f, 1e-5f);
    EXPECT_NEAR(child.m_fAge, 0.1f, 1e-5f);
    EXPECT_EQ(child.m_usGeneration, 1);
}

TEST(MotionModifierTest, BoundUpdateWithoutSkipCoversEveryParticle)
{
    ModifierRig rig(200);
    NiRefPtr<NiPSysBoundUpdateModifier> bound = new NiPSysBoundUpdateModifier;
    for (uint16_t i = 0; i < 120; ++i)
    {
        rig.Add(NiPoint3(float(i), 0.0f, 0.0f), NiPoint3());
        rig.Data().GetRadii()[i] = 0.5f;
        rig.Data().GetSizes()[i] = 2.0f;
    }
    rig.Run(*bound, 0.0f);
    // x from -1 to 120: every particle sized by radius times size.
    const NiSphereBound& result = rig.Data().GetBound();
    EXPECT_NEAR(result.m_kCenter.x, 59.5f, 1e-4f);
    // The box round the particles is 121 by 2 by 2, and the sphere's radius is half its diagonal;
    // the 8 is 2 * 2 + 2 * 2 for y and z.
    EXPECT_NEAR(result.m_fRadius, std::sqrt(121.0f * 121.0f + 8.0f) * 0.5f, 1e-3f);
}

TEST(MotionModifierTest, BoundUpdateOfMeshParticlesMergesTheirMeshesIntoTheContainer)
{
    NiRefPtr<NiMeshPSysData> data = new NiMeshPSysData(4);
    // Unit spheres 10 apart span -1 to 11 on x, which gives a merged centre of 5 and a radius of
    // 6.
    const NiSphereBound bounds[] = {{NiPoint3(0.0f, 0.0f, 0.0f), 1.0f},
                                    {NiPoint3(10.0f, 0.0f, 0.0f), 1.0f}};
    for (const NiSphereBound& bound : bounds)
    {
        const uint16_t i = data->AddParticle();
        NiRefPtr<NiNode> mesh = new NiNode;
        mesh->SetWorldBound(bound);
        data->GetContainerNode()->SetAt(i, mesh);
    }
    data->ActivateAddedParticles();
    NiRefPtr<NiPSysBoundUpdateModifier> update = new NiPSysBoundUpdateModifier;
    update->Update(0.0f, data);
    const NiSphereBound& result = data->GetContainerNode()->GetWorldBound();
    EXPECT_NEAR(result.m_kCenter.x, 5.0f, 1e-5f);
    EXPECT_NEAR(result.m_fRadius, 6.0f, 1e-5f);
}

TEST(MotionModifierTest, RotationAngleBeyondTenPiRestartsAtZero)
{
    ModifierRig rig;
    NiRefPtr<NiPSysRotationModifier> rotation = new NiPSysRotationModifier;
    rotation->SetRotationSpeed(200.0f);
    rotation->SetRandomInitialAxis(false);
    const uint16_t i = rig.Add(NiPoint3(), NiPoint3());
    // The modifier joins the system before InitializeNewParticle, so that it can take part in
    // setting up the particle.
    rig.System().AddModifier(rotation);
    rig.System().InitializeNewParticle(i);
    rig.Run(*rotation, 0.2f); // 40 radians
    // Starts at -1 so that an angle left unwritten fails the check.
    float angle = -1.0f;
    NiPoint3 axis;
    rig.Data().GetRotations()[i].ToAngleAxis(angle, axis);
    // Ten pi is about 31.4. Taking off full turns would leave about 2.3 radians of the 40, not
    // zero.
    EXPECT_NEAR(angle, 0.0f, 1e-5f);
}

TEST(MotionModifierTest, PositionModifierMovesThroughElapsedTimeAndStampsIt)
{
    ModifierRig rig;
    NiRefPtr<NiPSysPositionModifier> position = new NiPSysPositionModifier;
    const uint16_t i = rig.Add(NiPoint3(1.0f, 0.0f, 0.0f), NiPoint3(0.0f, 2.0f, 0.0f), 9.5f);
    rig.Run(*position, 10.0f);
    EXPECT_FLOAT_EQ(rig.Position(i).y, 1.0f);
    // Elapsed time is measured from this stamp, so modifiers that need the current step's length
    // have to run before this one.
    EXPECT_FLOAT_EQ(rig.Record(i).m_fLastUpdate, 10.0f);
}
