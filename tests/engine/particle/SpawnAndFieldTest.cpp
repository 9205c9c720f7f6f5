/*
 * Checks how particles spawn children and how gravity, drag, vortex, turbulence and air fields
 * change particle velocity. Each test but the one on the air field's defaults builds a
 * ModifierRig, adds particles with a position, a velocity and often a start time, and then reads
 * the particle records back. Spawning goes through SpawnFromParticle and the list of added
 * particles, while fields are run directly at a given time. The expected velocities follow from
 * the time between a particle's start and that run.
 */
#include "engine/particle/ModifierRig.h"
#include "engine/particle/fields/NiPSysAirFieldModifier.h"
#include "engine/particle/fields/NiPSysDragFieldModifier.h"
#include "engine/particle/fields/NiPSysGravityFieldModifier.h"
#include "engine/particle/fields/NiPSysTurbulenceFieldModifier.h"
#include "engine/particle/fields/NiPSysVortexFieldModifier.h"
#include "engine/particle/modifiers/NiPSysSpawnModifier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
// A field of the class anchored at the object, with the magnitude.
template <class Field> NiRefPtr<Field> FieldAt(NiAVObject* object, float magnitude)
{
    NiRefPtr<Field> field = new Field;
    field->SetFieldObj(object);
    field->SetMagnitude(magnitude);
    return field;
}
} // namespace

TEST(SpawnModifierTest, TwoToFourChildrenWithChancesQuarterHalfQuarter)
{
    // The 1:2:1 split is what rounding an even draw between 2 and 4 to the nearest whole number
    // gives: 2 to 2.5 becomes 2, 2.5 to 3.5 becomes 3, and the rest becomes 4.
    ModifierRig rig(8);
    NiRefPtr<NiPSysSpawnModifier> spawn = new NiPSysSpawnModifier;
    spawn->SetMinNumToSpawn(2);
    spawn->SetMaxNumToSpawn(4);
    rig.System().AddModifier(spawn);
    const uint16_t parent = rig.Add(NiPoint3(), NiPoint3(1.0f, 0.0f, 0.0f));
    // Indexed directly by the number of children, so it needs slots 0 to 4 for a maximum of 4.
    int counts[5] = {};
    const int events = 4000;
    for (int event = 0; event < events; ++event)
    {
        spawn->SpawnFromParticle(1.0f, 1.0f, parent, &rig.System());
        ++counts[rig.Data().GetNumAddedParticles()];
        // Without this the children of earlier events would be counted again, and the eight slots,
        // one of them the parent's, would soon be full.
        rig.Data().ClearAddedParticles();
    }
    EXPECT_EQ(counts[0] + counts[1], 0);
    // With 4000 events the standard deviation of each share is below 0.008, so a margin of 0.04 is
    // about five deviations and chance failures are very rare.
    EXPECT_NEAR(counts[2] / double(events), 0.25, 0.04);
    EXPECT_NEAR(counts[3] / double(events), 0.5, 0.04);
    EXPECT_NEAR(counts[4] / double(events), 0.25, 0.04);
}

TEST(SpawnModifierTest, ChildrenWithoutChaosKeepTheParentVelocityAndNeverRespawn)
{
    ModifierRig rig(8);
    NiRefPtr<NiPSysSpawnModifier> spawn = new NiPSysSpawnModifier;
    rig.System().AddModifier(spawn);
    const NiPoint3 velocity(1.0f, -2.0f, 3.0f);
    const uint16_t parent = rig.Add(NiPoint3(4.0f, 5.0f, 6.0f), velocity);
    spawn->SpawnFromParticle(2.0f, 1.7f, parent, &rig.System());
    // The index is taken while the child is still in the added range, because it is needed again
    // as the parent of the second spawn after activation.
    const uint16_t child = rig.Data().GetAddedParticlesBase();
    ASSERT_EQ(rig.Data().GetNumAddedParticles(), 1);
    EXPECT_NEAR(rig.Record(child).m_kVelocity.x, velocity.x, 1e-5f);
    EXPECT_NEAR(rig.Record(child).m_kVelocity.y, velocity.y, 1e-5f);
    EXPECT_NEAR(rig.Record(child).m_kVelocity.z, velocity.z, 1e-5f);
    EXPECT_EQ(rig.Position(child), rig.Position(parent));
    // The child's age is the gap between the two times passed to the spawn call: 2.0 - 1.7 = 0.3.
    EXPECT_NEAR(rig.Record(child).m_fAge, 0.3f, 1e-6f);
    // Generation 1 has used up the one spawn generation.
    rig.Data().ActivateAddedParticles();
    spawn->SpawnFromParticle(2.0f, 2.0f, child, &rig.System());
    EXPECT_EQ(rig.Data().GetNumAddedParticles(), 0);
}

TEST(FieldModifierTest, GravityFieldPullsByAttenuatedDistance)
{
    struct Case
    {
        float distance;
        float expectedPull;
    };
    // The attenuation of 2 divides by the squared distance: 9.8 / 10² = 0.098. At 0.5 the same
    // formula would give 39.2, so the expected 9.8 shows that nearness does not strengthen the
    // field. The distance 101 lies past the maximum of 100 and gets no pull.
    const Case cases[] = {{0.5f, 9.8f}, {10.0f, 0.098f}, {101.0f, 0.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.distance);
        ModifierRig rig;
        NiRefPtr<NiNode> object = PlacedNode("field", NiPoint3());
        NiRefPtr<NiPSysGravityFieldModifier> gravity =
            FieldAt<NiPSysGravityFieldModifier>(object, 9.8f);
        gravity->SetAttenuation(2.0f);
        gravity->SetUseMaxDistance(true);
        gravity->SetMaxDistance(100.0f);
        const uint16_t i = rig.Add(NiPoint3(c.distance, 0.0f, 0.0f), NiPoint3(), 0.0f);
        // The particle starts at time 0 and the run is at 1, so one second passes and the velocity
        // change equals the pull.
        rig.Run(*gravity, 1.0f);
        EXPECT_NEAR(rig.Record(i).m_kVelocity.y, -c.expectedPull, 1e-5f);
    }
}

TEST(FieldModifierTest, DragFieldBeyondTheWholeVelocityStopsDead)
{
    ModifierRig rig;
    NiRefPtr<NiNode> object = PlacedNode("field", NiPoint3());
    NiRefPtr<NiPSysDragFieldModifier> drag = FieldAt<NiPSysDragFieldModifier>(object, 2.0f);
    const uint16_t i = rig.Add(NiPoint3(1.0f, 0.0f, 0.0f), NiPoint3(3.0f, 0.0f, 0.0f), 0.0f);
    // A drag of 2 for 0.6 seconds asks for 1.2 times the velocity. Unclamped, that would turn 3
    // into 3 - 3.6 = -0.6 and send the particle backwards.
    rig.Run(*drag, 0.6f);
    EXPECT_EQ(rig.Record(i).m_kVelocity, NiPoint3(0.0f, 0.0f, 0.0f));
}

TEST(FieldModifierTest, VortexTurnsAroundItsAxisAndLeavesTheAxisAlone)
{
    ModifierRig rig;
    NiRefPtr<NiNode> object = PlacedNode("field", NiPoint3());
    NiRefPtr<NiPSysVortexFieldModifier> vortex = FieldAt<NiPSysVortexFieldModifier>(object, 1.0f);
    vortex->SetDirection(NiPoint3(0.0f, 0.0f, 1.0f));
    const uint16_t side = rig.Add(NiPoint3(2.0f, 0.0f, 0.0f), NiPoint3(), 0.0f);
    const uint16_t onAxis = rig.Add(NiPoint3(0.0f, 0.0f, 3.0f), NiPoint3(), 0.0f);
    rig.Run(*vortex, 1.0f);
    // The push follows the axis crossed with the way out, so +Z and +X give +Y. Its size is 1 at
    // distance 2, which shows that it does not grow with distance.
    EXPECT_NEAR(rig.Record(side).m_kVelocity.y, 1.0f, 1e-6f);
    // A particle on the axis has no way out to cross with, so its velocity must stay exactly zero
    // and not become the result of normalising a zero vector.
    EXPECT_EQ(rig.Record(onAxis).m_kVelocity, NiPoint3(0.0f, 0.0f, 0.0f));
}

TEST(FieldModifierTest, TurbulenceAtTenHertzChangesEverySixthFrameOfSixty)
{
    ModifierRig rig;
    NiRefPtr<NiNode> object = PlacedNode("field", NiPoint3());
    NiRefPtr<NiPSysTurbulenceFieldModifier> turbulence =
        FieldAt<NiPSysTurbulenceFieldModifier>(object, 10.0f);
    turbulence->SetFrequency(10.0f);
    // Starting at -1 leaves time to pass before frame 0, so a change can already show there.
    const uint16_t i = rig.Add(NiPoint3(1.0f, 0.0f, 0.0f), NiPoint3(), -1.0f);
    std::vector<int> changed;
    for (int frame = 0; frame < 30; ++frame)
    {
        const NiPoint3 before = rig.Record(i).m_kVelocity;
        rig.Run(*turbulence, float(frame) / 60.0f);
        if (rig.Record(i).m_kVelocity != before)
        {
            changed.push_back(frame);
        }
    }
    // Ten changes a second are 0.1 seconds apart, which is six frames at 60 per second. The 30
    // frames cover half a second and so hold five changes, the first at frame 0.
    EXPECT_EQ(changed, (std::vector<int>{0, 6, 12, 18, 24}));
}

TEST(FieldModifierTest, AirFieldStartsWithoutFrictionInheritanceOrSpread)
{
    NiRefPtr<NiPSysAirFieldModifier> air = new NiPSysAirFieldModifier;
    EXPECT_EQ(air->GetAirFriction(), 0.0f);
    EXPECT_EQ(air->GetInheritVelocity(), 0.0f);
    EXPECT_FALSE(air->GetInheritRotation());
    EXPECT_FALSE(air->GetComponentOnly());
    EXPECT_FALSE(air->GetEnableSpread());
    EXPECT_EQ(air->GetSpread(), 0.0f);
    EXPECT_EQ(air->GetUnitDirection(), NiPoint3(-1.0f, 0.0f, 0.0f));
}

TEST(FieldModifierTest, AirFieldCarriedByItsObjectPushesOnlySlowerParticles)
{
    ModifierRig rig;
    NiRefPtr<NiNode> object = PlacedNode("field", NiPoint3());
    NiRefPtr<NiPSysAirFieldModifier> air = new NiPSysAirFieldModifier;
    air->SetFieldObj(object);
    air->SetInheritVelocity(1.0f);
    air->SetAirFriction(1.0f);
    const uint16_t slow = rig.Add(NiPoint3(), NiPoint3(1.0f, 0.0f, 0.0f), 0.5f);
    const uint16_t fast = rig.Add(NiPoint3(), NiPoint3(6.0f, 0.0f, 0.0f), 0.5f);
    rig.Run(*air, 0.5f); // remembers where the object was
    object->SetTranslate(NiPoint3(2.0f, 0.0f, 0.0f));
    // SetTranslate sets the local transform, and Update carries it into the world transform.
    object->Update(0.0f);
    rig.Run(*air, 1.0f); // wind of 4 units/s along +x
    // The object moved 2 units in 0.5 seconds, hence the 4 units/s. The slow particle ends at 3,
    // still below the wind, while the fast one at 6 already outruns it and is left as it was.
    EXPECT_NEAR(rig.Record(slow).m_kVelocity.x, 1.0f + 0.5f * 4.0f, 1e-5f);
    EXPECT_FLOAT_EQ(rig.Record(fast).m_kVelocity.x, 6.0f);
}

TEST(FieldModifierTest, AirFieldSpreadPushesOutwardsInsideItsConeOnly)
{
    ModifierRig rig;
    NiRefPtr<NiNode> object = PlacedNode("field", NiPoint3());
    NiRefPtr<NiPSysAirFieldModifier> air = FieldAt<NiPSysAirFieldModifier>(object, 2.0f);
    air->SetDirection(NiPoint3(1.0f, 0.0f, 0.0f));
    air->SetAirFriction(1.0f);
    air->SetEnableSpread(true);
    air->SetSpread(0.5f); // a half angle of 45 degrees
    const uint16_t inside = rig.Add(NiPoint3(2.0f, 1.0f, 0.0f), NiPoint3(), 0.5f);
    const uint16_t outside = rig.Add(NiPoint3(0.0f, 1.0f, 0.0f), NiPoint3(), 0.5f);
    rig.Run(*air, 1.0f);
    // Half a second of the wind speed along the particle's own way out.
    const NiPoint3& pushed = rig.Record(inside).m_kVelocity;
    // The particle at (2, 1, 0) is about 27 degrees off the wind direction, inside the cone, and
    // its way out is (2, 1, 0) / √5. A magnitude of 2 for half a second gives a speed of 1 along
    // it. The other particle sits at 90 degrees and is not touched.
    EXPECT_NEAR(pushed.x, 2.0f / std::sqrt(5.0f), 1e-5f);
    EXPECT_NEAR(pushed.y, 1.0f / std::sqrt(5.0f), 1e-5f);
    EXPECT_EQ(pushed.z, 0.0f);
    EXPECT_EQ(rig.Record(outside).m_kVelocity, NiPoint3(0.0f, 0.0f, 0.0f));
}
