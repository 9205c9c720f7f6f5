/*
 * Checks that particle controllers turn time into births and into modifier values. EmitterRig
 * binds an emitter controller to an emitter that just records, so a test can compare the time and
 * ages of each Emit call with numbers worked out by hand. The emitter tests make a first update to
 * set the start of the interval, and most then clear the recorded calls. The last two tests drive
 * field modifiers directly and check how a controller finds its modifier.
 */
#include "engine/animation/AnimationTestSupport.h"
#include "engine/animation/interp/NiBoolInterpolator.h"
#include "engine/animation/interp/NiFloatInterpolator.h"
#include "engine/particle/ModifierRig.h"
#include "engine/particle/controllers/NiPSysEmitterCtlr.h"
#include "engine/particle/controllers/NiPSysModifierActiveCtlr.h"
#include "engine/particle/emitters/NiPSysEmitter.h"
#include "engine/particle/fields/NiPSysAirFieldModifier.h"
#include "engine/particle/fields/NiPSysAirFieldSpreadCtlr.h"
#include "engine/particle/fields/NiPSysFieldMaxDistanceCtlr.h"
#include "engine/particle/fields/NiPSysGravityFieldModifier.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// An emitter that records what it is asked to emit.
class RecordingEmitter : public NiPSysEmitter
{
public:
    struct Call
    {
        float time;
        std::vector<float> ages;
    };

    void Emit(float time, uint32_t count, const float* ages) override
    {
        // The ages are copied because the test reads them after the call has returned. No particle
        // is added to the data, so its free slots stay at the rig's maximum however much is
        // emitted.
        m_kCalls.push_back({time, std::vector<float>(ages, ages + count)});
    }
    NiObject* CreateCopy(NiCloneContext&) override { return nullptr; }

    std::vector<Call> m_kCalls;

protected:
    // Emit() is replaced as a whole above, so there is no particle to place.
    void PlaceNewParticle(NiPoint3&, NiPoint3&) override {}
};

// A system with a recording emitter named "emitter" and its controller,
// whose key range is [0, range].
struct EmitterRig
{
    EmitterRig(NiInterpolator* birthRate, float range, NiTimeController::CycleType cycle,
               uint16_t maxCount = 16)
        : rig(maxCount)
    {
        emitter = new RecordingEmitter;
        emitter->SetName("emitter");
        rig.System().AddModifier(emitter);
        controller = new NiPSysEmitterCtlr;
        controller->SetModifierName("emitter");
        controller->SetInterpolator(birthRate, NiPSysEmitterCtlr::BirthRateIndex);
        controller->SetInterpolator(new NiBoolInterpolator(uint8_t(1)),
                                    NiPSysEmitterCtlr::EmitterActiveIndex);
        controller->SetKeyTimes(0.0f, range);
        controller->SetCycleType(cycle);
        // The target is set last: the controller looks for its modifier by name, and by now the
        // emitter is in the system under that name.
        controller->SetTarget(&rig.System());
    }

    ModifierRig rig;
    NiRefPtr<RecordingEmitter> emitter;
    NiRefPtr<NiPSysEmitterCtlr> controller;
};
} // namespace

TEST(EmitterCtlrTest, ConstantRateEmitsTheParticlesBornSinceTheLastUpdate)
{
    EmitterRig setup(new NiFloatInterpolator(10.0f), 100.0f, NiTimeController::CLAMP);
    setup.controller->Update(1.0f);
    // Particle time is moved to 3 while the controller stands at 1, so the test can tell the two
    // clocks apart: the next call must carry 3 + 0.25, not 1.25.
    setup.rig.System().UpdateParticles(3.0f);
    setup.emitter->m_kCalls.clear();
    setup.controller->Update(1.25f);
    ASSERT_EQ(setup.emitter->m_kCalls.size(), 1u);
    const RecordingEmitter::Call& call = setup.emitter->m_kCalls[0];
    EXPECT_NEAR(call.time, 3.25f, 1e-5f);
    ASSERT_EQ(call.ages.size(), 2u);
    // At 10 births a second the interval from 1.0 to 1.25 holds those at 1.1 and 1.2, aged 0.15
    // and 0.05 at its end. The oldest comes first.
    EXPECT_NEAR(call.ages[0], 0.15f, 1e-5f);
    EXPECT_NEAR(call.ages[1], 0.05f, 1e-5f);
}

TEST(EmitterCtlrTest, WrappedTimeEmitsTheEndOfTheRangeThenItsStart)
{
    NiRefPtr<NiFloatData> keys = new NiFloatData;
    keys->ReplaceKeys(KeysOf<LinearFloatKey>({{0.0f, 10.0f}, {1.0f, 10.0f}}), 2, KEY_LINEAR);
    EmitterRig setup(new NiFloatInterpolator(keys.Get()), 1.0f, NiTimeController::LOOP);
    setup.controller->Update(0.8f);
    setup.rig.System().UpdateParticles(3.0f);
    setup.emitter->m_kCalls.clear();
    setup.controller->Update(1.2f); // controller time 0.2 after the wrap
    ASSERT_EQ(setup.emitter->m_kCalls.size(), 2u);
    const RecordingEmitter::Call& end = setup.emitter->m_kCalls[0];
    const RecordingEmitter::Call& start = setup.emitter->m_kCalls[1];
    // The step of 0.4 s is split at the wrap. The first part covers 0.8 to 1.0 and ends at
    // particle time 3.0 + 0.2; the second covers 0 to 0.2 and ends 0.2 later.
    EXPECT_NEAR(end.time, 3.2f, 1e-5f);
    EXPECT_EQ(end.ages.size(), 2u); // births at 0.9 and 1.0
    EXPECT_NEAR(start.time, 3.4f, 1e-5f);
    ASSERT_EQ(start.ages.size(), 2u); // births at 0.1 and 0.2
    // The age is counted from the end of the second part: 0.2 - 0.1 = 0.1.
    EXPECT_NEAR(start.ages[0], 0.1f, 1e-5f);
}

TEST(EmitterCtlrTest, MoreBirthsThanSixteenBitsGiveTheYoungestForTheFreeSlots)
{
    // 100,000 births in one second would wrap a 16-bit count to 34,464;
    // the data has room for 16.
    EmitterRig setup(new NiFloatInterpolator(100000.0f), 100.0f, NiTimeController::CLAMP);
    setup.controller->Update(1.0f);
    setup.emitter->m_kCalls.clear();
    setup.controller->Update(2.0f);
    ASSERT_EQ(setup.emitter->m_kCalls.size(), 1u);
    const std::vector<float>& ages = setup.emitter->m_kCalls[0].ages;
    ASSERT_EQ(ages.size(), 16u);
    EXPECT_NEAR(ages.back(), 0.0f, 1e-6f);
    // Births are 0.00001 s apart, so the oldest of the 16 youngest is 15 of these gaps old and the
    // last is born just as the step ends.
    EXPECT_NEAR(ages.front(), 15.0f / 100000.0f, 1e-6f);
}

TEST(EmitterCtlrTest, KeyedEmitterActiveEmitsOnlyWhileOn)
{
    EmitterRig setup(new NiFloatInterpolator(10.0f), 10.0f, NiTimeController::CLAMP);
    NiRefPtr<NiBoolData> switches = new NiBoolData;
    switches->ReplaceKeys(KeysOf<StepBoolKey>({{0.0f, false}, {1.0f, true}, {2.0f, false}}), 3,
                          KEY_STEP);
    // Replaces the constant switch that EmitterRig has put in this slot.
    setup.controller->SetInterpolator(new NiBoolInterpolator(switches.Get()),
                                      NiPSysEmitterCtlr::EmitterActiveIndex);
    setup.controller->Update(0.5f);
    setup.controller->Update(3.0f);
    // Only the second from 1 to 2 was on: births at 1.1 .. 2.0.
    size_t emitted = 0;
    // The births are summed over the calls, so the test holds however the controller divides the
    // interval.
    for (const RecordingEmitter::Call& call : setup.emitter->m_kCalls)
    {
        emitted += call.ages.size();
    }
    EXPECT_EQ(emitted, 10u);
}

TEST(ModifierCtlrTest, ControllersWriteTheirFieldsWithClampsAndSquares)
{
    ModifierRig rig;
    NiRefPtr<NiPSysAirFieldModifier> air = new NiPSysAirFieldModifier;
    air->SetName("air");
    rig.System().AddModifier(air);
    struct Case
    {
        float value;
        float spread;
    };
    // The spread is held within 0 to 1: 1.5 is cut to 1, -0.2 is raised to 0, and 0.4 passes
    // unchanged.
    for (const Case& c : {Case{1.5f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.4f, 0.4f}})
    {
        NiRefPtr<NiPSysAirFieldSpreadCtlr> spread = new NiPSysAirFieldSpreadCtlr;
        spread->SetModifierName("air");
        spread->SetInterpolator(new NiFloatInterpolator(c.value), 0);
        spread->SetKeyTimes(0.0f, 10.0f);
        spread->SetTarget(&rig.System());
        spread->Update(1.0f);
        EXPECT_FLOAT_EQ(air->GetSpread(), c.spread) << "driven to " << c.value;
        // Lets go of the system so that the next case's controller is the one that drives the
        // modifier.
        spread->SetTarget(nullptr);
    }
    NiRefPtr<NiPSysFieldMaxDistanceCtlr> distance = new NiPSysFieldMaxDistanceCtlr;
    distance->SetModifierName("air");
    distance->SetInterpolator(new NiFloatInterpolator(3.0f), 0);
    distance->SetKeyTimes(0.0f, 10.0f);
    distance->SetTarget(&rig.System());
    distance->Update(1.0f);
    EXPECT_FLOAT_EQ(air->GetMaxDistance(), 3.0f);
    // The modifier gives out the distance and its square separately, so a write through the
    // controller must bring both up to date.
    EXPECT_FLOAT_EQ(air->GetMaxDistanceSqr(), 9.0f);
}

TEST(ModifierCtlrTest, BindingNeedsTheNameAndTheModifierClass)
{
    ModifierRig rig;
    NiRefPtr<NiPSysGravityFieldModifier> gravity = new NiPSysGravityFieldModifier;
    gravity->SetName("gravity");
    rig.System().AddModifier(gravity);
    NiRefPtr<NiPSysAirFieldSpreadCtlr> wrongClass = new NiPSysAirFieldSpreadCtlr;
    wrongClass->SetModifierName("gravity");
    wrongClass->SetTarget(&rig.System());
    // The name matches here, but a gravity field has no spread to drive, so the class has to be
    // checked as well.
    EXPECT_FALSE(wrongClass->TargetIsRequiredType());
    NiRefPtr<NiPSysModifierActiveCtlr> unknown = new NiPSysModifierActiveCtlr;
    unknown->SetModifierName("nothing");
    unknown->SetTarget(&rig.System());
    EXPECT_EQ(unknown->GetModifierPointer(), nullptr);
    EXPECT_FALSE(unknown->TargetIsRequiredType());
    NiRefPtr<NiPSysModifierActiveCtlr> active = new NiPSysModifierActiveCtlr;
    active->SetModifierName("gravity");
    // The cast picks the constructor that takes a value; a bare 0 could also be read as a null
    // data pointer.
    active->SetInterpolator(new NiBoolInterpolator(uint8_t(0)), 0);
    active->SetKeyTimes(0.0f, 10.0f);
    active->SetTarget(&rig.System());
    EXPECT_TRUE(active->TargetIsRequiredType());
    active->Update(1.0f);
    EXPECT_FALSE(gravity->GetActive());
}
