/*
 * Covers the controllers of older files and their conversion to transform controllers with
 * interpolators. Conversion walks a node's controller list and depends on both the stream version
 * and the order of that list, so the tests set up the two with care. Other tests play a roll
 * controller directly, load hand-built old streams, refuse a keyframe file that refers to itself,
 * and check which class names the library registers. The library and the error handler are global
 * state, so the tests that change them put them back before they end.
 */
#include "engine/animation/AnimationTestSupport.h"

#include "engine/animation/NiAnimationLibrary.h"
#include "engine/animation/NiKeyframeManager.h"
#include "engine/animation/NiOldControllerConversion.h"
#include "engine/animation/controllers/NiLookAtController.h"
#include "engine/animation/controllers/NiPathController.h"
#include "engine/animation/controllers/NiRollController.h"
#include "engine/animation/controllers/NiTransformController.h"
#include "engine/animation/controllers/properties/NiAlphaController.h"
#include "engine/animation/controllers/properties/NiLightColorController.h"
#include "engine/animation/controllers/properties/NiMaterialColorController.h"
#include "engine/animation/controllers/properties/NiVisController.h"
#include "engine/animation/data/NiBoolData.h"
#include "engine/animation/data/NiTransformData.h"
#include "engine/animation/interp/NiBoolInterpolator.h"
#include "engine/animation/interp/NiLookAtInterpolator.h"
#include "engine/animation/interp/NiPathInterpolator.h"
#include "engine/animation/interp/NiPoint3Interpolator.h"
#include "engine/animation/interp/NiTransformInterpolator.h"
#include "engine/main/scene/NiNode.h"
#include "engine/system/NiErrorReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace {
// Two equal keys at times 0 and 10 give the same angle at each time between them. The new object
// is returned without an owner, so it should go straight to SetFloatData.
NiFloatData* ConstantRoll(float radians)
{
    auto* data = new NiFloatData;
    data->ReplaceKeys(KeysOf<LinearFloatKey>({{0.0f, radians}, {10.0f, radians}}), 2, KEY_LINEAR);
    return data;
}

int CountControllers(NiObjectNET& object)
{
    int count = 0;
    for (NiTimeController* walk = object.GetControllers(); walk; walk = walk->GetNext())
    {
        ++count;
    }
    return count;
}

void ConvertAsOldStream(NiObject* root)
{
    NiSceneStream stream;
    stream.SetFileVersion(NiSceneStream::GetVersion(10, 1, 0, 103));
    NiOldControllerConversion::ConvertOldControllers(stream, root);
}

// Global because the error handler is a plain function pointer and cannot carry state of its own.
std::vector<std::string> g_oldControllerReports;
void RecordOldControllerReport(const char* file, const char* reason)
{
    g_oldControllerReports.push_back(std::string(file) + ": " + reason);
}
} // namespace

TEST(OldControllerTest, LookAtThenRollBecomesOneTransformControllerWithARoll)
{
    for (bool lookAtFirst : {true, false})
    {
        NiRefPtr<NiNode> root = new NiNode;
        NiRefPtr<NiNode> object = new NiNode;
        NiRefPtr<NiNode> target = new NiNode;
        root->AttachChild(object);
        root->AttachChild(target);
        NiLookAtControllerPtr lookAt = new NiLookAtController;
        lookAt->SetLookAt(target);
        // SetTarget adds a controller at the front, so the one meant to come first is attached
        // last. With lookAtFirst the list becomes look-at, roll; otherwise it becomes roll,
        // look-at.
        NiRollControllerPtr roll = new NiRollController;
        roll->SetFloatData(ConstantRoll(0.5f));
        // Each new target goes to the front of the list.
        (lookAtFirst ? static_cast<NiTimeController*>(roll) : lookAt.Get())->SetTarget(object);
        (lookAtFirst ? static_cast<NiTimeController*>(lookAt) : roll.Get())->SetTarget(object);

        ConvertAsOldStream(root);
        // One controller is left in either order: the roll controller goes away even when its keys
        // are not taken over.
        ASSERT_EQ(CountControllers(*object), 1) << lookAtFirst;
        auto* controller = NiDynamicCast<NiTransformController>(object->GetControllers());
        ASSERT_NE(controller, nullptr) << lookAtFirst;
        auto* interpolator = NiDynamicCast<NiLookAtInterpolator>(controller->GetInterpolator(0));
        ASSERT_NE(interpolator, nullptr) << lookAtFirst;
        EXPECT_EQ(interpolator->GetLookAt(), target.Get());
        // The roll is taken over only if it follows the look-at controller in the list. A roll
        // that stands ahead of it leaves the ROLL slot empty.
        EXPECT_EQ(interpolator->GetInterpolator(NiLookAtInterpolator::ROLL) != nullptr,
                  lookAtFirst);
    }
}

TEST(OldControllerTest, PathControllerIsReplacedInItsPlace)
{
    // The transform controller after the path already has an interpolator:
    // a new one takes the path controller's place.
    NiRefPtr<NiNode> object = new NiNode;
    NiTransformControllerPtr after = new NiTransformController;
    after->SetInterpolator(new NiTransformInterpolator, 0);
    NiPathControllerPtr path = new NiPathController;
    // Attached first, so that the path controller ends up ahead of it in the list.
    after->SetTarget(object);
    path->SetTarget(object);
    path->GetPath().SetFlag(NiPathInterpolator::FOLLOW, true);
    // Cleared here so that the check below can tell a flag set by the conversion from one that was
    // just copied.
    path->GetPath().SetFlag(NiPathInterpolator::LENGTH_DIRTY, false);
    path->GetPath().SetBankDirection(-1);
    path->GetPath().SetMaxBankAngle(0.5f);
    path->GetPath().SetSmoothing(0.25f);
    path->GetPath().SetFollowAxis(2);
    // Frequency belongs to the controller, not to the path, and has to move to the new transform
    // controller.
    path->SetFrequency(2.0f);
    NiSceneStream stream;
    stream.SetFileVersion(NiSceneStream::GetVersion(10, 1, 0, 103));
    NiOldControllerConversion::ConvertOldControllers(stream, object);
    // The list was path, after; now the new controller, after.
    auto* controller = NiDynamicCast<NiTransformController>(object->GetControllers());
    ASSERT_NE(controller, nullptr);
    // An existing controller is not reused once it has an interpolator, as that would lose its
    // animation.
    EXPECT_NE(controller, after.Get());
    EXPECT_EQ(controller->GetNext(), after.Get());
    EXPECT_EQ(controller->GetFrequency(), 2.0f);
    auto* interpolator = NiDynamicCast<NiPathInterpolator>(controller->GetInterpolator(0));
    ASSERT_NE(interpolator, nullptr);
    EXPECT_TRUE(interpolator->GetFlag(NiPathInterpolator::FOLLOW));
    // The length is worked out anew for the new interpolator.
    EXPECT_TRUE(interpolator->GetFlag(NiPathInterpolator::LENGTH_DIRTY));
    EXPECT_EQ(interpolator->GetBankDirection(), -1);
    EXPECT_EQ(interpolator->GetMaxBankAngle(), 0.5f);
    EXPECT_EQ(interpolator->GetSmoothing(), 0.25f);
    EXPECT_EQ(interpolator->GetFollowAxis(), 2);
    EXPECT_EQ(CountControllers(*object), 2);
}

TEST(OldControllerTest, NewStreamsKeepOldControllers)
{
    NiRefPtr<NiNode> object = new NiNode;
    NiRollControllerPtr roll = new NiRollController;
    roll->SetTarget(object);
    NiSceneStream stream;
    // The first version that is not converted; the roll controller must stay in the list as the
    // same object.
    stream.SetFileVersion(NiSceneStream::GetVersion(10, 1, 0, 104));
    NiOldControllerConversion::ConvertOldControllers(stream, object);
    EXPECT_EQ(object->GetControllers(), roll.Get());
}

TEST(OldControllerTest, RollsComposeOnTheCurrentRotation)
{
    NiRefPtr<NiNode> object = new NiNode;
    NiRollControllerPtr roll = new NiRollController;
    roll->SetFloatData(ConstantRoll(0.25f));
    roll->SetTarget(object);
    // Both update times must lie in this range, and they must differ so that the second update is
    // not skipped as a repeat.
    roll->SetKeyTimes(0.0f, 10.0f);
    roll->Update(1.0f);
    roll->Update(2.0f);
    // Two rolls of 0.25 about Z: the X axis turned by -0.5.
    EXPECT_NEAR(object->GetRotate().GetEntry(0, 0), std::cos(0.5f), 1e-5f);
}

TEST(OldControllerTest, KeyframeFileThatNamesItselfIsRefused)
{
    EnsureAnimationStarted();
    // A keyframe manager whose one entry is the sequence 0 of its own file.
    const std::string file = "old_controller_self.kf";
    NiKeyframeManagerPtr manager = new NiKeyframeManager;
    // An empty manager supplies valid stream bytes, into which the entry is inserted by hand.
    std::vector<char> bytes = AnimationSaveBytes(manager);
    // The insertion point lies 8 bytes before the end, so a shorter buffer would put the iterator
    // before its start.
    ASSERT_GE(bytes.size(), 8u);
    std::vector<char> entry;
    // Writes the low byte first: 1 becomes the bytes 1, 0, 0, 0.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
        {
            entry.push_back(char((v >> (8 * i)) & 0xFF));
        }
    };
    // Text is stored as a 32-bit length followed by the characters, with no terminating zero.
    auto text = [&](const std::string& s) {
        u32(uint32_t(s.size()));
        entry.insert(entry.end(), s.begin(), s.end());
    };
    // The entry consists of the count 1, a byte, the name "walk", the file name and the sequence
    // index 0.
    u32(1);
    entry.push_back(1);
    text("walk");
    text(file);
    u32(0);
    // The last 8 bytes of the stream have to stay behind the new entry.
    bytes.insert(bytes.end() - 8, entry.begin(), entry.end());
    {
        // The inner block closes the file, so its contents are written out before AddSequence
        // opens it.
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }
    // Reports are kept in a global, so older ones must go before the first entry is checked.
    g_oldControllerReports.clear();
    NiErrorReport::SetHandler(&RecordOldControllerReport);
    NiKeyframeManagerPtr outer = new NiKeyframeManager;
    // Following the entry would open the same file again without end, so the call has to give up
    // and return false.
    EXPECT_FALSE(outer->AddSequence(file.c_str(), "walk", 0));
    // The handler is removed and the file deleted before the checks that can leave the test early,
    // so a failure does not affect later tests.
    NiErrorReport::SetHandler(nullptr);
    std::remove(file.c_str());
    ASSERT_FALSE(g_oldControllerReports.empty());
    EXPECT_NE(g_oldControllerReports.front().find("names itself"), std::string::npos);
}

TEST(OldControllerTest, LibraryRegistersItsNamesOnceAndRemovesThem)
{
    EnsureAnimationStarted();
    ASSERT_EQ(NiAnimationLibrary::GetClassLoaderCount(), 61u);
    // Index 0 and index 60 are the two ends of the 61 names.
    EXPECT_STREQ(NiAnimationLibrary::GetClassLoaderName(0), "NiAlphaController");
    EXPECT_STREQ(NiAnimationLibrary::GetClassLoaderName(60), "NiVisData");
    struct Alias
    {
        const char* name;
        // Refers to the class's static record, so that the check can compare addresses.
        const NiClassRecord& record;
    };
    // These names from older files create objects of the current classes, so the record is that of
    // the class and not of the name asked for.
    for (const Alias& alias :
         {Alias{"NiKeyframeData", NiTransformData::ms_kClassRecord},
          Alias{"NiVisData", NiBoolData::ms_kClassRecord},
          Alias{"NiKeyframeController", NiTransformController::ms_kClassRecord}})
    {
        NiObjectPtr object = NiSceneStream::CreateObjectByClassName(alias.name);
        ASSERT_NE(object, nullptr) << alias.name;
        EXPECT_EQ(object->GetClassRecord(), &alias.record) << alias.name;
    }
    // Startup is not counted: the library already runs, and after this extra call a single
    // Shutdown removes every name.
    NiAnimationLibrary::Startup();
    NiAnimationLibrary::Shutdown();
    for (uint32_t i = 0; i < NiAnimationLibrary::GetClassLoaderCount(); ++i)
    {
        EXPECT_EQ(NiSceneStream::CreateObjectByClassName(NiAnimationLibrary::GetClassLoaderName(i)),
                  nullptr)
            << NiAnimationLibrary::GetClassLoaderName(i);
    }
    // A repeated Shutdown must do no harm, and the library must still be able to start again after
    // it.
    NiAnimationLibrary::Shutdown();
    // Later tests in the same process need the names, so they are registered again here.
    EnsureAnimationStarted();
    // The smart pointer takes the created object, so it is released after the check.
    EXPECT_NE(NiObjectPtr(NiSceneStream::CreateObjectByClassName("NiPathInterpolator")), nullptr);
}

// Files before 10.0.1.2 keep a controller's own flags in the legacy flags
// (from bit 5, here 3), later ones store them; files before 10.1.0.104 link
// key data that becomes an interpolator of the controller's kind.
TEST(OldControllerTest, PropertyControllersReadTheirFlagsAndKeyDataFromOlderFiles)
{
    EnsureAnimationStarted();
    struct Case
    {
        const char* controller;
        const char* data;
        uint16_t mask;
    };
    // The last value is used only as zero or not zero: it tells whether this controller kind has
    // flags of its own to store.
    const Case cases[] = {{"NiMaterialColorController", "NiPosData", 0xFF},
                          {"NiLightColorController", "NiPosData", 0x3F},
                          {"NiAlphaController", "NiFloatData", 0},
                          {"NiVisController", "NiBoolData", 0}};
    for (const Case& c : cases)
    {
        for (const uint32_t version : {AnimVersion(10, 0, 1, 0), AnimVersion(10, 1, 0, 103)})
        {
            // In the legacy form the controller's flags come from the shared field: 0x6C shifted
            // right by 5 is 3, the same value that the newer version stores separately.
            const bool legacy = version < AnimVersion(10, 0, 1, 2);
            AnimNifBytes bytes(version, {c.controller, c.data});
            // Legacy flags 0x6C are stored as 0x3C: bits from 4 on move up one.
            bytes.U32(0xFFFFFFFF)
                .U8(legacy ? 0x3C : 0x0C)
                .U8(0)
                .Float(1)
                .Float(0)
                .Float(0)
                .Float(2);
            bytes.U32(0xFFFFFFFF);
            // The newer version stores the flags as two bytes, low byte first. Writing them for a
            // legacy file, or for a controller without flags, would shift each field after them.
            if (c.mask && !legacy)
            {
                bytes.U8(3).U8(0);
            }
            // Links to object 1, the key data, whose fields start after NextObject.
            bytes.U32(1).NextObject();
            if (std::string(c.data) == "NiBoolData")
            {
                // Bool keys have no key type after the count: the value is 1 at time 0 and 0 at
                // time 1.
                bytes.U32(2).Float(0).U8(1).Float(1).U8(0);
            }
            else if (std::string(c.data) == "NiPosData")
            {
                // A single linear key at time 0 with the value (1, 2, 3).
                bytes.U32(1).U32(KEY_LINEAR).Float(0).Float(1).Float(2).Float(3);
            }
            else
            {
                // Two linear keys, 1 at time 0 and 5 at time 2.
                bytes.U32(2).U32(KEY_LINEAR).Float(0).Float(1).Float(2).Float(5);
            }
            NiSceneStream stream;
            ASSERT_TRUE(bytes.Load(stream)) << c.controller << " " << std::hex << version << " "
                                            << stream.GetLastErrorMessage();
            auto* controller = NiDynamicCast<NiSingleInterpController>(stream.GetRootAt(0));
            ASSERT_NE(controller, nullptr) << c.controller;
            NiInterpolator* interpolator = controller->GetInterpolator(0);
            // The file holds just key data, so an interpolator in slot 0 shows that the conversion
            // took place during loading.
            ASSERT_NE(interpolator, nullptr) << c.controller << " " << std::hex << version;
            if (auto* colour = NiDynamicCast<NiMaterialColorController>(controller))
            {
                // The 3 must arrive from the legacy bits and from the separate field alike.
                EXPECT_EQ(colour->GetTargetColor(), 3) << std::hex << version;
                EXPECT_NE(NiDynamicCast<NiPoint3Interpolator>(interpolator), nullptr);
            }
            else if (auto* light = NiDynamicCast<NiLightColorController>(controller))
            {
                EXPECT_TRUE(light->GetAmbient()) << std::hex << version;
                EXPECT_NE(NiDynamicCast<NiPoint3Interpolator>(interpolator), nullptr);
            }
            else if (NiDynamicCast<NiVisController>(controller))
            {
                EXPECT_NE(NiDynamicCast<NiBoolInterpolator>(interpolator), nullptr);
            }
            else
            {
                auto* keys = NiDynamicCast<NiFloatInterpolator>(interpolator);
                ASSERT_NE(keys, nullptr) << std::hex << version;
                float value = 0.0f;
                ASSERT_TRUE(keys->Update(1.0f, nullptr, value));
                // Time 1 is halfway between the keys 1 and 5, which gives 3.
                EXPECT_FLOAT_EQ(value, 3.0f);
            }
            // Saved today, the controller keeps what it read.
            NiObjectPtr resaved = AnimationRoundTrip(controller);
            ASSERT_NE(resaved, nullptr) << c.controller;
            EXPECT_TRUE(resaved->IsEqual(controller)) << c.controller << " " << std::hex << version;
        }
    }
}

TEST(OldControllerTest, ARollKeepsItsKeysThroughASaveAndAClone)
{
    EnsureAnimationStarted();
    NiRollControllerPtr roll = new NiRollController;
    roll->SetFloatData(ConstantRoll(0.5f));
    // The controller is saved alone, without a target, so its key data is what the stream has to
    // keep.
    NiObjectPtr loaded = AnimationRoundTrip(roll);
    auto* typed = NiDynamicCast<NiRollController>(loaded.Get());
    ASSERT_NE(typed, nullptr);
    ASSERT_NE(typed->GetFloatData(), nullptr);
    EXPECT_TRUE(typed->IsEqual(roll));
    EXPECT_EQ(AnimationSaveBytes(typed), AnimationSaveBytes(roll));
    // A different angle must make the two unequal, which shows that IsEqual looks at the keys and
    // not just at the controller's own fields.
    typed->SetFloatData(ConstantRoll(0.25f));
    EXPECT_FALSE(typed->IsEqual(roll));

    NiObjectPtr clone = roll->Clone();
    auto* copy = NiDynamicCast<NiRollController>(clone.Get());
    ASSERT_NE(copy, nullptr);
    // A clone shares the key data object with the original, so changing the keys in place would
    // affect both.
    EXPECT_EQ(copy->GetFloatData(), roll->GetFloatData());

    // The float layer has no header line of its own.
    NiDebugStrings strings;
    roll->GetDebugStrings(strings);
    EXPECT_EQ(std::count(strings.begin(), strings.end(), NiDebugClassHeader("NiRollController")),
              1);
    EXPECT_EQ(std::count(strings.begin(), strings.end(), NiDebugClassHeader("NiFloatController")),
              0);
}
