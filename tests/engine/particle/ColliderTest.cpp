/*
 * Checks planar and spherical colliders with hand-worked numbers. Use() puts a manager with the
 * collider chain and a position modifier into the rig's system; each test adds particles, updates
 * at time 0 and once more later, then reads the colliders and the particles. Colliders must be
 * linked to each other before Use(), since it walks the links.
 */
#include "engine/particle/ModifierRig.h"
#include "engine/particle/colliders/NiPSysColliderManager.h"
#include "engine/particle/colliders/NiPSysPlanarCollider.h"
#include "engine/particle/colliders/NiPSysSphericalCollider.h"
#include "engine/particle/modifiers/NiPSysPositionModifier.h"

#include <gtest/gtest.h>

namespace {
// A rig whose system runs a collider manager before the position modifier.
class ColliderTest : public testing::Test
{
protected:
    void Use(NiPSysCollider* first)
    {
        m_spManager = new NiPSysColliderManager;
        m_spManager->SetName("colliders");
        m_spManager->SetOrder(10);
        m_spManager->SetColliders(first);
        // The manager is handed just the head of the chain, so this walk gives each linked
        // collider its way back to the manager.
        for (NiPSysCollider* c = first; c; c = c->GetNext())
        {
            c->SetManager(m_spManager);
        }
        m_kRig.System().AddModifier(m_spManager);
        NiRefPtr<NiPSysPositionModifier> position = new NiPSysPositionModifier;
        position->SetName("position");
        // 20 comes after the manager's 10: collisions are settled first, then the position
        // modifier moves the particle for what is left of the step.
        position->SetOrder(20);
        m_kRig.System().AddModifier(position);
    }

    ModifierRig m_kRig;
    NiRefPtr<NiPSysColliderManager> m_spManager;
};
} // namespace

TEST_F(ColliderTest, FallOntoAPlaneCrossesAndBouncesWithinTheStep)
{
    NiRefPtr<NiNode> floor = PlacedNode("floor", NiPoint3(0.0f, 0.0f, -1.0f));
    NiRefPtr<NiPSysPlanarCollider> plane = new NiPSysPlanarCollider;
    plane->SetColliderObj(floor);
    plane->SetWidth(10.0f);
    plane->SetHeight(10.0f);
    plane->SetBounce(0.5f);
    Use(plane);
    const uint16_t i = m_kRig.Add(NiPoint3(), NiPoint3(0.0f, 0.0f, -10.0f), 0.0f);
    m_kRig.System().UpdateParticles(0.0f);
    m_kRig.System().UpdateParticles(0.25f);
    // Crossing 0.1 s after the update at z = -1, then 0.15 s upwards at 5.
    EXPECT_NEAR(plane->GetCollisionTime(), 0.1f, 1e-5f);
    EXPECT_NEAR(m_kRig.Record(i).m_kVelocity.z, 5.0f, 1e-4f);
    // The speed of 10 comes back as 10 * 0.5 = 5, so the last 0.15 s lift the particle by 0.75 to
    // z = -0.25.
    EXPECT_NEAR(m_kRig.Position(i).z, -1.0f + 0.15f * 5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(m_kRig.Record(i).m_fLastUpdate, 0.25f);
}

TEST_F(ColliderTest, ParticlePassingBesideTheRectangleIsNotTouched)
{
    NiRefPtr<NiNode> floor = PlacedNode("floor", NiPoint3(0.0f, 0.0f, -1.0f));
    NiRefPtr<NiPSysPlanarCollider> plane = new NiPSysPlanarCollider;
    plane->SetColliderObj(floor);
    Use(plane);
    const uint16_t i = m_kRig.Add(NiPoint3(3.0f, 0.0f, 0.0f), NiPoint3(0.0f, 0.0f, -10.0f), 0.0f);
    m_kRig.System().UpdateParticles(0.0f);
    m_kRig.System().UpdateParticles(0.25f);
    EXPECT_FLOAT_EQ(m_kRig.Record(i).m_kVelocity.z, -10.0f);
    // At x = 3 the particle misses a rectangle of default size and falls for the whole step: 0.25
    // * -10 = -2.5.
    EXPECT_NEAR(m_kRig.Position(i).z, -2.5f, 1e-5f);
}

TEST_F(ColliderTest, SphereWithoutObjectSitsAtTheOriginAndDieOnCollideRemoves)
{
    NiRefPtr<NiPSysSphericalCollider> sphere = new NiPSysSphericalCollider;
    sphere->SetRadius(1.0f);
    sphere->SetDieOnCollide(true);
    Use(sphere);
    m_kRig.Add(NiPoint3(0.0f, 0.0f, 3.0f), NiPoint3(0.0f, 0.0f, -4.0f), 0.0f);
    m_kRig.Add(NiPoint3(5.0f, 0.0f, 3.0f), NiPoint3(0.0f, 0.0f, -4.0f));
    m_kRig.System().UpdateParticles(0.0f);
    m_kRig.System().UpdateParticles(1.0f);
    // From z = 3 the surface at z = 1 is 2 units away, which takes 0.5 s at speed 4.
    EXPECT_NEAR(sphere->GetCollisionTime(), 0.5f, 1e-5f);
    EXPECT_NEAR(sphere->GetCollisionPoint().z, 1.0f, 1e-5f);
    ASSERT_EQ(m_kRig.Data().GetActiveVertexCount(), 1);
    // The survivor was added second; with the other one removed it is found at index 0.
    EXPECT_FLOAT_EQ(m_kRig.Position(0).x, 5.0f);
}

TEST_F(ColliderTest, EarlierHitOfTheSecondColliderInAChainWins)
{
    NiRefPtr<NiNode> far = PlacedNode("far", NiPoint3(0.0f, 0.0f, -2.0f));
    NiRefPtr<NiNode> near = PlacedNode("near", NiPoint3(0.0f, 0.0f, -1.0f));
    NiRefPtr<NiPSysPlanarCollider> first = new NiPSysPlanarCollider;
    first->SetColliderObj(far);
    NiRefPtr<NiPSysPlanarCollider> second = new NiPSysPlanarCollider;
    second->SetColliderObj(near);
    first->SetNext(second);
    Use(first);
    m_kRig.Add(NiPoint3(), NiPoint3(0.0f, 0.0f, -10.0f), 0.0f);
    m_kRig.System().UpdateParticles(0.0f);
    m_kRig.System().UpdateParticles(0.25f);
    // The head of the chain would be hit at 0.2 s, also within the step, so the times must be
    // compared across the chain.
    EXPECT_NEAR(second->GetCollisionTime(), 0.1f, 1e-5f);
    EXPECT_NEAR(m_kRig.Record(0).m_kVelocity.z, 10.0f, 1e-4f);
}
