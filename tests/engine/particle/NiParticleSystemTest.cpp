/*
 * Checks how a pool of particles and the system that owns it behave as particles are added,
 * removed, updated and cloned. New particles wait behind the active ones and join them at
 * ActivateAddedParticles or at a system update, so several tests compare counts on both sides of
 * that step. Modifiers that append to a shared log show the order of calls, and the controller
 * tests set the time by hand. Expected positions rest on FillActive giving particle i an x of i.
 */
#include "ParticleTestSupport.h"

#include "engine/main/TestObjects.h"
#include "engine/main/object/NiCloneContext.h"
#include "engine/main/scene/NiNode.h"
#include "engine/particle/controllers/NiPSysResetOnLoopCtlr.h"
#include "engine/particle/controllers/NiPSysUpdateCtlr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>

namespace {
std::vector<float> ActiveXs(const NiPSysData& data)
{
    // Removal and activation may move particles between slots, so the result is sorted before it
    // is compared. The age check holds only if the caller wrote the same number to x and age.
    std::vector<float> xs;
    for (uint16_t i = 0; i < data.GetActiveVertexCount(); ++i)
    {
        xs.push_back(data.GetVertices()[i].x);
        // Each record travels with its particle.
        EXPECT_EQ(data.GetParticleInfo()[i].m_fAge, data.GetVertices()[i].x) << "slot " << i;
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

std::vector<const NiTimeController*> ControllerOrder(const NiObjectNET& object)
{
    // Copies the list from head to tail, so that its length and last entry can be checked.
    std::vector<const NiTimeController*> order;
    for (const NiTimeController* walk = object.GetControllers(); walk; walk = walk->GetNext())
    {
        order.push_back(walk);
    }
    return order;
}
} // namespace

TEST(NiPSysData, AddedParticlesFillTheHolesLeftByRemovals)
{
    NiPSysData data(16);
    FillActive(data, 10);
    for (uint16_t k = 0; k < 4; ++k)
    {
        const uint16_t index = data.AddParticle();
        ASSERT_EQ(index, 10 + k);
        data.GetVertices()[index].x = 100.0f + k;
        data.GetParticleInfo()[index].m_fAge = 100.0f + k;
    }
    // Removing slot 2 does not shift the later particles down: slot 5 still holds particle 5, so 2
    // and 5 are the values absent below. The 8 survivors leave slots 8 and 9 as holes in front of
    // the added ones at 10 to 13.
    ASSERT_TRUE(data.RemoveParticle(2));
    ASSERT_TRUE(data.RemoveParticle(5));
    ASSERT_EQ(data.GetActiveVertexCount(), 8);

    data.ActivateAddedParticles();

    EXPECT_EQ(data.GetActiveVertexCount(), 12);
    EXPECT_EQ(ActiveXs(data), (std::vector<float>{0, 1, 3, 4, 6, 7, 8, 9, 100, 101, 102, 103}));
    EXPECT_EQ(data.GetNumAddedParticles(), 0);
    EXPECT_EQ(data.GetAddedParticlesBase(), 12);
}

TEST(NiPSysData, MoreHolesThanAddedParticlesLeavesOnlyLiveOnes)
{
    NiPSysData data(16);
    FillActive(data, 10);
    data.GetVertices()[data.AddParticle()].x = 100.0f;
    // Slot 0 can be removed three times because another live particle takes it each time. That
    // leaves 7 active and holes at 7, 8 and 9, with the added particle still at 10.
    data.RemoveParticle(0);
    data.RemoveParticle(0);
    data.RemoveParticle(0);
    data.ActivateAddedParticles();
    // Seven survivors and the added one; the stale slots are gone.
    EXPECT_EQ(data.GetActiveVertexCount(), 8);
}

TEST(NiParticleSystem, EmissionStopsWhenFullAndWaitsForTheNextUpdate)
{
    EnsureParticlesStarted();
    NiParticleSystemPtr system = MakeSystem(8);
    FillActive(*system->GetPSysData(), 5);
    NiRefPtr<NiPSysBoxEmitter> emitter = MakePointEmitter(1.0f, 10.0f);
    system->AddModifier(emitter);

    const float ages[5] = {0, 0, 0, 0, 0};
    // Five are asked for, but 8 slots less 5 active ones leave room for 3.
    emitter->Emit(1.0f, 5, ages);
    EXPECT_EQ(system->GetPSysData()->GetNumAddedParticles(), 3);
    EXPECT_EQ(system->GetPSysData()->GetActiveVertexCount(), 5);

    system->UpdateParticles(1.0f);
    EXPECT_EQ(system->GetPSysData()->GetActiveVertexCount(), 8);

    emitter->Emit(1.0f, 1, ages);
    EXPECT_EQ(system->GetPSysData()->GetNumAddedParticles(), 0) << "a full system takes none";
}

TEST(NiParticleSystem, UpdatesRunActiveModifiersInOrderAndResetWhenTimeRunsBack)
{
    // Declared before the system, so that it outlives the modifiers that write to it.
    std::vector<std::string> log;
    NiParticleSystemPtr system = MakeSystem(8);
    system->AddModifier(new RecordingModifier("a", 5, log));
    system->AddModifier(new RecordingModifier("b", 5, log));
    // Added third but with order 1, so it runs before the two of order 5. Those share a number and
    // keep the order in which they were added.
    system->AddModifier(new RecordingModifier("first", 1, log));
    NiRefPtr<RecordingModifier> off = new RecordingModifier("off", 5, log);
    off->SetActive(false);
    system->AddModifier(off);

    system->UpdateParticles(2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"first:update", "a:update", "b:update"}));
    EXPECT_EQ(system->GetLastTime(), 2.0f);

    log.clear();
    FillActive(*system->GetPSysData(), 3);
    // Going from 2.0 back to 1.0 resets before it updates. The reset drops the three active
    // particles and reaches the inactive modifier too, while the update still skips it.
    system->UpdateParticles(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"first:reset", "a:reset", "b:reset", "off:reset",
                                             "first:update", "a:update", "b:update"}));
    EXPECT_EQ(system->GetPSysData()->GetActiveVertexCount(), 0);

    log.clear();
    system->InitializeNewParticle(0);
    EXPECT_EQ(log, (std::vector<std::string>{"first:init", "a:init", "b:init", "off:init"}));
}

TEST(NiParticleSystem, RemoveModifierLeavesListAndNameMap)
{
    std::vector<std::string> log;
    NiParticleSystemPtr system = MakeSystem(4);
    NiRefPtr<RecordingModifier> older = new RecordingModifier("same", 1, log);
    NiRefPtr<RecordingModifier> newer = new RecordingModifier("same", 2, log);
    system->AddModifier(older);
    system->AddModifier(newer);
    EXPECT_EQ(system->GetModifierByName("same"), newer.Get()) << "the last added is named";

    // The shared name leads to the newer modifier. Taking out the older one must leave that entry
    // alone, or the lookup would lose a modifier that is still in the list.
    system->RemoveModifier(older);
    EXPECT_EQ(system->GetModifierCount(), 1u);
    EXPECT_EQ(older->GetSystemPointer(), nullptr);
    EXPECT_EQ(system->GetModifierByName("same"), newer.Get());

    system->RemoveModifier(newer);
    EXPECT_EQ(system->GetModifierCount(), 0u);
    EXPECT_EQ(system->GetModifierByName("same"), nullptr);
}

TEST(NiParticleSystem, UpdateControllerRunsLastAndDrivesTheSystemUnwrapped)
{
    EnsureParticlesStarted();
    std::vector<std::string> log;
    NiParticleSystemPtr system = MakeSystem(4);
    NiRefPtr<RecordingModifier> recorder = new RecordingModifier("r", 1, log);
    system->AddModifier(recorder);
    NiRefPtr<TestController> before = new TestController;
    before->SetTarget(system);
    NiRefPtr<NiPSysUpdateCtlr> update = new NiPSysUpdateCtlr;
    update->SetFrequency(2.0f);
    update->SetTarget(system);
    // Attached after the update controller, which must still end up at the tail, so that the other
    // controllers have run before it updates the particles.
    NiRefPtr<TestController> after = new TestController;
    after->SetTarget(system);

    const auto order = ControllerOrder(*system);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order.back(), update.Get());

    system->Update(0.0f);
    system->Update(3.0f);
    EXPECT_FLOAT_EQ(recorder->m_fLastTime, 6.0f) << "twice the scene time, never wrapped";
}

TEST(NiParticleSystem, ResetOnLoopRequestsAResetAtEveryWrap)
{
    NiParticleSystemPtr system = MakeSystem(4);
    NiRefPtr<NiPSysResetOnLoopCtlr> reset = new NiPSysResetOnLoopCtlr;
    reset->SetKeyTimes(0.0f, 2.0f);
    reset->SetTarget(system);

    std::vector<float> resets;
    for (int step = 0; step <= 26; ++step)
    {
        // Quarter steps are exact in binary, and 26 of them reach 6.5, which takes in the wraps at
        // 2, 4 and 6.
        const float time = 0.25f * step;
        reset->Update(time);
        if (system->GetResetSystem())
        {
            resets.push_back(time);
            // Cleared so that the next wrap shows up as a new request.
            system->SetResetSystem(false);
        }
    }
    ASSERT_EQ(resets.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
    {
        // A wrap may be noticed on the step that hits it or on the one after, for the first at 2.0
        // or 2.25.
        const float wrap = 2.0f * (i + 1);
        EXPECT_GE(resets[i], wrap);
        EXPECT_LE(resets[i], wrap + 0.25f);
    }
}

TEST(NiParticleSystem, WorldSpaceDropsTheNodeTransformAndScalesTheBound)
{
    NiParticleSystemPtr system = MakeSystem(4);
    system->SetTranslate(NiPoint3(5.0f, 0.0f, 0.0f));
    system->SetScale(2.0f);
    system->GetPSysData()->SetBound(NiSphereBound(NiPoint3(1.0f, 2.0f, 3.0f), 4.0f));

    // In world space the translation of 5 is ignored but the scale is kept: centre (1, 2, 3)
    // becomes (2, 4, 6) and radius 4 becomes 8.
    system->Update(0.0f);
    EXPECT_EQ(system->GetWorldTranslate(), NiPoint3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(system->GetWorldScale(), 2.0f);
    EXPECT_EQ(system->GetWorldBound(), NiSphereBound(NiPoint3(2.0f, 4.0f, 6.0f), 8.0f));

    system->SetWorldSpace(false);
    system->Update(0.0f);
    EXPECT_EQ(system->GetWorldTranslate(), NiPoint3(5.0f, 0.0f, 0.0f));
}

TEST(NiParticleSystem, CloneOwnsItsParticlesAndModifiers)
{
    NiParticleSystemPtr system = MakeSystem(4);
    FillActive(*system->GetPSysData(), 2);
    NiRefPtr<NiPSysBoxEmitter> emitter = MakePointEmitter(1.0f, 1.0f);
    system->AddModifier(emitter);

    NiParticleSystemPtr copy = static_cast<NiParticleSystem*>(system->Clone());
    ASSERT_NE(copy->GetPSysData(), system->GetPSysData());
    EXPECT_TRUE(copy->IsEqual(system));
    NiPSysModifier* copied = copy->GetModifierByName("emitter");
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, emitter.Get());
    EXPECT_EQ(copied->GetSystemPointer(), copy.Get());

    // Changes the copy alone; the source must still show x 0 and two active particles.
    copy->GetPSysData()->GetVertices()[0].x = 42.0f;
    copy->GetPSysData()->RemoveParticle(1);
    EXPECT_EQ(system->GetPSysData()->GetVertices()[0].x, 0.0f);
    EXPECT_EQ(system->GetPSysData()->GetActiveVertexCount(), 2);
}
