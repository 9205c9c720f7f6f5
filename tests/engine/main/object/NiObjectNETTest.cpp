/*
 * Exercises named objects with their extra data and controller lists, and the controllers' mapping
 * from application time to key time. The fixture starts the engine before each of its tests, while
 * the scaled-time tests work on bare controllers without it. Small helpers build holders and extra
 * data as unowned raw pointers, which a smart pointer or an owning object then takes over.
 * Controllers are mostly kept alive by their target's list alone, so several checks depend on who
 * still holds a reference.
 */
#include "engine/main/TestObjects.h"

#include "engine/main/object/NiObjectNET.h"
#include "engine/main/object/NiTimeController.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

namespace {
class NiObjectNETTest : public testing::Test
{
protected:
    // Runs before every test of the fixture, so the call has to tolerate an engine that is already
    // running.
    void SetUp() override { EnsureEngineStarted(); }
};

// Lists the names in stored order, so one comparison checks both content and sorting. Every entry
// needs a name, because a std::string cannot be built from null.
std::vector<std::string> ExtraNames(const NiObjectNET& object)
{
    std::vector<std::string> names;
    for (uint32_t i = 0; i < object.GetExtraDataSize(); ++i)
    {
        names.emplace_back(object.GetExtraDataAt(i)->GetName());
    }
    return names;
}

TestIntegerExtraData* Extra(const char* name, int value)
{
    auto* extra = new TestIntegerExtraData;
    extra->SetName(name);
    extra->m_iValue = value;
    return extra;
}

// Hands out a concrete node through its base type. Nobody owns it yet, so callers store it in an
// NiRefPtr at once.
NiObjectNET* Holder()
{
    return new TestNode;
}
} // namespace

TEST_F(NiObjectNETTest, ExtraDataStaysSortedAndUnique)
{
    NiRefPtr<NiObjectNET> object = Holder();
    EXPECT_TRUE(object->AddExtraData(Extra("b", 1)));
    EXPECT_TRUE(object->AddExtraData(Extra("a", 2)));
    EXPECT_TRUE(object->AddExtraData(Extra("c", 3)));
    EXPECT_FALSE(object->AddExtraData(Extra("b", 4))); // refused and released
    EXPECT_EQ(ExtraNames(*object), (std::vector<std::string>{"a", "b", "c"}));
    // Still 1, not 4: the refused duplicate did not overwrite the first entry.
    EXPECT_EQ(static_cast<TestIntegerExtraData*>(object->GetExtraData("b"))->m_iValue, 1);
    EXPECT_EQ(object->GetExtraData(nullptr), nullptr);
    EXPECT_EQ(object->GetExtraData("d"), nullptr);
    EXPECT_FALSE(object->AddExtraData(nullptr));

    EXPECT_TRUE(object->RemoveExtraData("b"));
    EXPECT_FALSE(object->RemoveExtraData("b"));
    EXPECT_EQ(ExtraNames(*object), (std::vector<std::string>{"a", "c"}));
    // Two entries remain, so index 2 is one past the end.
    EXPECT_FALSE(object->RemoveExtraDataAt(2));
    EXPECT_FALSE(object->ReserveExtraData(0));
    EXPECT_FALSE(object->ReserveExtraData(1)); // below the count
    EXPECT_TRUE(object->ReserveExtraData(8));
    EXPECT_EQ(ExtraNames(*object), (std::vector<std::string>{"a", "c"}));
    object->RemoveAllExtraData();
    EXPECT_EQ(object->GetExtraDataSize(), 0u);
}

TEST_F(NiObjectNETTest, UnnamedExtraDataIsNamedAfterItsClass)
{
    NiRefPtr<NiObjectNET> object = Holder();
    EXPECT_TRUE(object->AddExtraData(new TestIntegerExtraData));
    // The class name with its ExtraData part shortened to ED, followed by the number of entries
    // already present, here 000.
    EXPECT_EQ(ExtraNames(*object), (std::vector<std::string>{"TestIntegerED000"}));
    EXPECT_TRUE(object->AddExtraData(Extra("x", 0)));
    EXPECT_TRUE(object->AddExtraData(new TestNote));
    // Two entries were there before the note, hence 002; the note is found under ED002 with
    // nothing in front.
    EXPECT_NE(object->GetExtraData("ED002"), nullptr);

    EXPECT_FALSE(object->AddExtraData("other", object->GetExtraData("x")));
    auto* unnamed = new TestIntegerExtraData;
    // An entry without a name takes the key as its name, whereas the one already called x was
    // refused under another key.
    EXPECT_TRUE(object->AddExtraData("given", unnamed));
    EXPECT_STREQ(unnamed->GetName(), "given");
    EXPECT_FALSE(object->AddExtraData(nullptr, new TestNote));
}

TEST_F(NiObjectNETTest, ControllerListOperations)
{
    NiRefPtr<NiObjectNET> object = Holder();
    NiRefPtr<TestController> first = new TestController;
    NiRefPtr<TestController> second = new TestVertexController;
    object->PrependController(first);
    object->PrependController(second);
    EXPECT_EQ(object->GetControllers(), second.Get());
    EXPECT_EQ(second->GetNext(), first.Get());
    // The search starts at the head, and prepending put second there.
    EXPECT_EQ(object->GetController(TestVertexController::ms_kClassRecord), second.Get());
    // Derived classes match too, so second is found before first, although first is exactly a
    // TestController.
    EXPECT_EQ(object->GetController(TestController::ms_kClassRecord), second.Get());
    EXPECT_EQ(object->GetController(NiExtraData::ms_kClassRecord), nullptr);

    object->RemoveController(first);
    EXPECT_EQ(second->GetNext(), nullptr);
    object->RemoveController(first); // not in the list: nothing happens
    object->RemoveController(second);
    EXPECT_EQ(object->GetControllers(), nullptr);
    // Only the local pointer is left, so the list gave up its reference on removal.
    EXPECT_EQ(second->GetRefCount(), 1u);
}

TEST_F(NiObjectNETTest, SetTargetMovesTheControllerBetweenObjects)
{
    NiRefPtr<NiObjectNET> a = Holder();
    NiRefPtr<NiObjectNET> b = Holder();
    auto* controller = new TestController;
    controller->SetTarget(a);
    EXPECT_EQ(a->GetControllers(), controller);
    // The list of a holds the only reference; the raw pointer and the link back to the target add
    // none.
    EXPECT_EQ(controller->GetRefCount(), 1u);
    // Leaving a's list must not destroy the controller before b's list has taken it, although no
    // one else holds a reference.
    controller->SetTarget(b);
    EXPECT_EQ(a->GetControllers(), nullptr);
    EXPECT_EQ(b->GetControllers(), controller);
    EXPECT_EQ(controller->GetTarget(), b.Get());

    // A target that already lists the controller: only the target changes.
    NiRefPtr<NiObjectNET> c = Holder();
    NiRefPtr<TestController> listed = new TestController;
    c->PrependController(listed);
    listed->SetTarget(c);
    EXPECT_EQ(listed->GetTarget(), c.Get());
    EXPECT_EQ(c->GetControllers(), listed.Get());
    // Inserting it a second time would have linked the controller to itself.
    EXPECT_EQ(listed->GetNext(), nullptr);

    // The target going away leaves no dangling pointer in a held controller.
    NiRefPtr<TestController> held = controller;
    // This was the last reference to the object, which dies here while held keeps the controller
    // alive.
    b = nullptr;
    EXPECT_EQ(held->GetTarget(), nullptr);
}

namespace {
// The hook receives nothing but the target, so its results have to go through a global.
std::vector<NiObjectNET*> g_volatileTargets;
void RecordVolatile(NiObjectNET* target)
{
    g_volatileTargets.push_back(target);
}
} // namespace

TEST_F(NiObjectNETTest, VertexControllerMarksItsTargetVolatile)
{
    // Set before the targets, because the hook is called from within SetTarget.
    NiTimeController::SetVolatileTargetHook(&RecordVolatile);
    NiRefPtr<NiObjectNET> object = Holder();
    (new TestController)->SetTarget(object);
    (new TestVertexController)->SetTarget(object);
    // Removed again so that controllers in later tests do not add to the list.
    NiTimeController::SetVolatileTargetHook(nullptr);
    // One entry for two controllers: only the vertex controller reported the target.
    EXPECT_EQ(g_volatileTargets, std::vector<NiObjectNET*>{object.Get()});
}

TEST_F(NiObjectNETTest, ControllerDefaults)
{
    NiRefPtr<TestController> controller = new TestController;
    EXPECT_EQ(controller->GetFlags(), 12);
    EXPECT_EQ(controller->GetCycleType(), NiTimeController::CLAMP);
    EXPECT_TRUE(controller->GetActive());
    EXPECT_EQ(controller->GetAnimType(), NiTimeController::APP_TIME);
    EXPECT_EQ(controller->GetFrequency(), 1.0f);
    // Begin lies above end, so the range is empty until key times are set.
    EXPECT_EQ(controller->GetBeginKeyTime(), FLT_MAX);
    EXPECT_EQ(controller->GetEndKeyTime(), -FLT_MAX);
    // The lowest float stands for no start time yet; Stop goes back to the same value.
    EXPECT_EQ(controller->GetStartTime(), -FLT_MAX);
    controller->Stop();
    EXPECT_FALSE(controller->GetActive());
    controller->Start(3.0f);
    EXPECT_TRUE(controller->GetActive());
    EXPECT_EQ(controller->GetLastTime(), -FLT_MAX);
}

TEST(NiTimeControllerScaledTime, CycleTable)
{
    // Times outside lo to hi are folded or limited into that range. LOOP wraps by the span: with 1
    // to 3, time 3.5 is 2.5 past lo, which leaves 0.5 after one span of 2 and gives 1.5. An empty
    // span has nothing to divide by and yields lo.
    const struct
    {
        const char* name;
        // REVERSE runs up and then down again, a period of twice the span. With 0 to 2, time 2.5
        // is on the way down at 4 - 2.5 = 1.5, and -1 mirrors to 1.
        NiTimeController::CycleType cycle;
        // Playing backwards mirrors the result after the cycle is applied: with CLAMP over 0 to 4,
        // time 9 is limited to 4 first and then becomes 0.
        bool backwards;
        float lo, hi, time, expected;
    } cases[] = {
        {"loop 2.5", NiTimeController::LOOP, false, 0, 2, 2.5f, 0.5f},
        {"loop -0.5", NiTimeController::LOOP, false, 0, 2, -0.5f, 1.5f},
        {"loop offset", NiTimeController::LOOP, false, 1, 3, 3.5f, 1.5f},
        {"loop backwards", NiTimeController::LOOP, true, 0, 2, 2.5f, 1.5f},
        {"loop empty span", NiTimeController::LOOP, false, 1, 1, 7.0f, 1.0f},
        {"reverse 2.5", NiTimeController::REVERSE, false, 0, 2, 2.5f, 1.5f},
        {"reverse 3.5", NiTimeController::REVERSE, false, 0, 2, 3.5f, 0.5f},
        {"reverse -1", NiTimeController::REVERSE, false, 0, 2, -1.0f, 1.0f},
        {"reverse backwards", NiTimeController::REVERSE, true, 0, 2, 3.5f, 1.5f},
        {"clamp low", NiTimeController::CLAMP, false, 1, 2, 0.3f, 1.0f},
        {"clamp high", NiTimeController::CLAMP, false, 1, 2, 7.0f, 2.0f},
        {"clamp inside", NiTimeController::CLAMP, false, 0, 4, 1.0f, 1.0f},
        {"clamp backwards", NiTimeController::CLAMP, true, 0, 4, 1.0f, 3.0f},
        {"clamp backwards high", NiTimeController::CLAMP, true, 0, 4, 9.0f, 0.0f},
    };
    for (const auto& c : cases)
    {
        // A new controller per row keeps results from an earlier row out, and its default
        // frequency of 1 passes the time through unscaled.
        NiRefPtr<TestController> controller = new TestController;
        controller->SetCycleType(c.cycle);
        controller->SetPlayBackwards(c.backwards);
        controller->SetKeyTimes(c.lo, c.hi);
        EXPECT_FLOAT_EQ(controller->ComputeScaledTime(c.time), c.expected) << c.name;
    }
}

TEST(NiTimeControllerScaledTime, DirectionIsPartOfTheCacheKey)
{
    NiRefPtr<TestController> forwards = new TestController;
    NiRefPtr<TestController> backwards = new TestController;
    for (TestController* controller : {forwards.Get(), backwards.Get()})
    {
        controller->SetCycleType(NiTimeController::CLAMP);
        controller->SetKeyTimes(0, 4);
    }
    backwards->SetPlayBackwards(true);
    // All three calls ask for time 1. A cached result reused without regard to direction would
    // give the second call 1 instead of 4 - 1 = 3, or the third call 3 instead of 1.
    EXPECT_FLOAT_EQ(forwards->ComputeScaledTime(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(backwards->ComputeScaledTime(1.0f), 3.0f);
    EXPECT_FLOAT_EQ(forwards->ComputeScaledTime(1.0f), 1.0f);
}

TEST(NiTimeControllerScaledTime, FrequencyPhaseAndAppInit)
{
    NiRefPtr<TestController> controller = new TestController;
    // Wide enough that the default CLAMP cycle never limits the results below.
    controller->SetKeyTimes(0, 100);
    controller->SetFrequency(2.0f);
    controller->SetPhase(1.0f);
    EXPECT_FLOAT_EQ(controller->ComputeScaledTime(3.0f), 7.0f); // 3 x 2 + 1
    EXPECT_FLOAT_EQ(controller->ComputeScaledTime(4.0f), 9.0f);
    // The first computation recorded its time as the start, and the second left it alone. With
    // APP_TIME the start is not subtracted, or time 4 would not give 9.
    EXPECT_EQ(controller->GetStartTime(), 3.0f);

    NiRefPtr<TestController> init = new TestController;
    // APP_INIT counts from the start time: 51 - 50 + 2.5 = 3.5.
    init->SetAnimType(NiTimeController::APP_INIT);
    init->SetKeyTimes(0, 10);
    init->SetPhase(2.5f);
    init->Start(50.0f);
    EXPECT_EQ(init->GetStartTime(), 50.0f);
    EXPECT_FLOAT_EQ(init->ComputeScaledTime(50.0f), 2.5f); // the phase
    EXPECT_FLOAT_EQ(init->ComputeScaledTime(51.0f), 3.5f);
    init->Stop();
    EXPECT_EQ(init->GetStartTime(), -FLT_MAX);
}

TEST_F(NiObjectNETTest, StartAnimationsStartsEveryController)
{
    NiRefPtr<NiObjectNET> object = Holder();
    auto* a = new TestController;
    auto* b = new TestController;
    a->SetTarget(object);
    b->SetTarget(object);
    // New controllers are active by default, so without stopping them the checks below would pass
    // even if nothing was started.
    a->Stop();
    b->Stop();
    NiTimeController::StartAnimations(object, 1.0f);
    EXPECT_TRUE(a->GetActive());
    EXPECT_TRUE(b->GetActive());
}

TEST_F(NiObjectNETTest, EqualityDebugTextAndCopy)
{
    NiRefPtr<NiObjectNET> a = Holder();
    NiRefPtr<NiObjectNET> b = Holder();
    a->SetName("n");
    EXPECT_FALSE(a->IsEqual(b));
    b->SetName("n");
    EXPECT_TRUE(a->IsEqual(b));
    a->AddExtraData(Extra("e", 1));
    EXPECT_FALSE(a->IsEqual(b));
    b->AddExtraData(Extra("e", 1));
    // The two entries are separate objects, so equality goes by name and value rather than by
    // pointer.
    EXPECT_TRUE(a->IsEqual(b));
    (new TestController)->SetTarget(a);
    // A controller on one side only breaks equality, and a like one on the other side restores it.
    EXPECT_FALSE(a->IsEqual(b));
    (new TestController)->SetTarget(b);
    EXPECT_TRUE(a->IsEqual(b));

    NiDebugStrings lines;
    a->GetDebugStrings(lines);
    // Looks for whole lines anywhere in the output, so the order of the lines is free but their
    // text is not.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "--- NiObjectNET ---"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "m_pcName = n"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "cycle type = CLAMP"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "anim type = APP_TIME"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Play Backwards = false"), lines.end());

    NiRefPtr<NiObject> copy = a->Clone();
    auto* net = static_cast<NiObjectNET*>(copy.Get());
    ASSERT_NE(net->GetControllers(), nullptr);
    // The copied controller has to point at the copy; left pointing at a, it would tie the two
    // objects together.
    EXPECT_EQ(net->GetControllers()->GetTarget(), net);
    EXPECT_EQ(static_cast<TestIntegerExtraData*>(net->GetExtraData("e"))->m_iValue, 1);
}
