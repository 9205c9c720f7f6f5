/*
 * Checks how key data is stored, compared, copied and loaded, including files of older versions
 * and damaged ones. Helper templates build key arrays with predictable times and values, complete
 * their derived fields through the KeyTypeOps table and hand them to a channel. The round-trip
 * tests then save and reload such objects, while the version and damage tests write the bytes by
 * hand, so the order of the chained calls there is the file layout. The fixture starts the
 * animation library before each test.
 */
#include "engine/animation/AnimationTestSupport.h"

#include "engine/animation/data/NiBoolData.h"
#include "engine/animation/data/NiColorData.h"
#include "engine/animation/data/NiFloatData.h"
#include "engine/animation/data/NiPosData.h"
#include "engine/animation/data/NiRotData.h"
#include "engine/animation/data/NiTransformData.h"
#include "engine/animation/data/NiUVData.h"
#include "engine/animation/keys/EulerRotationKey.h"
#include "engine/animation/keys/KeyTypeOps.h"
#include "engine/main/object/NiCloneContext.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// count keys of the channel's value type and kind, key i at time i / 2.
template <class Key> NiAnimationKey* MakeKeys(uint32_t count)
{
    // Sets time and value only. Whatever else a key kind needs is left to the fill function that
    // the callers run afterwards. The array is not freed here: it is handed on to ReplaceKeys or
    // SetAxes.
    auto* keys = new Key[count];
    for (uint32_t i = 0; i < count; ++i)
    {
        keys[i].m_fTime = 0.5f * float(i);
        // The value types take different initialisers, so the choice must be made at compile time;
        // an ordinary if would have to compile every branch for every key type.
        if constexpr (std::is_same_v<typename Key::ValueType, float>)
        {
            // Gives -1, 2, 5, 8 and so on, so that neighbouring keys differ.
            keys[i].m_kValue = 3.0f * float(i) - 1.0f;
        }
        else if constexpr (std::is_same_v<typename Key::ValueType, NiPoint3>)
        {
            keys[i].m_kValue = NiPoint3(float(i), 2.0f, -float(i));
        }
        else if constexpr (std::is_same_v<typename Key::ValueType, NiRotQuat>)
        {
            // The squares of cosine and sine add up to 1, so each key is a unit quaternion, as a
            // rotation requires.
            keys[i].m_kValue = NiRotQuat(std::cos(0.2f * i), std::sin(0.2f * i), 0.0f, 0.0f);
        }
        else if constexpr (std::is_same_v<typename Key::ValueType, NiColorA>)
        {
            keys[i].m_kValue = NiColorA(0.1f * i, 0.2f, 0.3f, 1.0f);
        }
        else
        {
            keys[i].m_kValue = (i % 2) == 0;
        }
    }
    return keys;
}

template <class Key> void FillChannel(NiKeyChannel& channel, uint32_t count)
{
    NiAnimationKey* keys = MakeKeys<Key>(count);
    // The row is chosen by value type and kind together, and its key size tells the fill function
    // how far apart the keys lie, since it sees only the base type. Filling comes before
    // ReplaceKeys, so the channel receives finished keys.
    const KeyTypeOps::Row& row = KeyTypeOps::GetRow(Key::ValueTypeId, Key::KindId);
    row.m_pfnFillDerived(keys, count, row.m_ucKeySize);
    channel.ReplaceKeys(keys, count, Key::KindId);
}

// Builds one Euler key that carries a separate key array for each axis: three TCB keys, none, and
// two Bezier keys. The empty middle axis needs count 0, KEY_NONE and a null array together.
NiAnimationKey* MakeEulerKeys()
{
    auto* euler = new EulerRotationKey[1];
    uint32_t counts[3] = {3, 0, 2};
    KeyKind kinds[3] = {KEY_TCB, KEY_NONE, KEY_BEZIER};
    NiAnimationKey* arrays[3] = {MakeKeys<TcbFloatKey>(3), nullptr, MakeKeys<BezierFloatKey>(2)};
    euler->SetAxes(counts, kinds, arrays);
    // Runs after SetAxes, because the axis arrays come from MakeKeys without derived fields and
    // the Euler key must already hold them.
    KeyTypeOps::GetRow(KEY_ROTATION, KEY_EULER).m_pfnFillDerived(euler, 1, sizeof(*euler));
    return euler;
}

// Saves, loads, compares and saves again byte for byte.
void ExpectStableRoundTrip(NiObject* object)
{
    SCOPED_TRACE(object->GetClassName());
    const std::vector<char> first = AnimationSaveBytes(object);
    // Two failed saves would both be empty and compare equal at the end, so an empty result is
    // ruled out first.
    ASSERT_FALSE(first.empty());
    NiObjectPtr loaded = AnimationRoundTrip(object);
    ASSERT_NE(loaded, nullptr);
    EXPECT_STREQ(loaded->GetClassName(), object->GetClassName());
    // Equality is asked in both directions, as either object may notice a difference that the
    // other overlooks.
    EXPECT_TRUE(loaded->IsEqual(object));
    EXPECT_TRUE(object->IsEqual(loaded));
    EXPECT_EQ(AnimationSaveBytes(loaded), first);
}

class KeyDataTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureAnimationStarted(); }
};
} // namespace

TEST_F(KeyDataTest, EveryDataClassSurvivesASaveAndLoad)
{
    NiRefPtr<NiFloatData> floats = new NiFloatData;
    FillChannel<TcbFloatKey>(floats->GetChannel(0), 4);
    ExpectStableRoundTrip(floats);

    NiRefPtr<NiPosData> positions = new NiPosData;
    FillChannel<BezierPoint3Key>(positions->GetChannel(0), 3);
    ExpectStableRoundTrip(positions);

    NiRefPtr<NiRotData> rotations = new NiRotData;
    rotations->ReplaceKeys(MakeEulerKeys(), 1, KEY_EULER);
    ExpectStableRoundTrip(rotations);

    NiRefPtr<NiColorData> colors = new NiColorData;
    FillChannel<LinearColorKey>(colors->GetChannel(0), 2);
    ExpectStableRoundTrip(colors);

    NiRefPtr<NiBoolData> bools = new NiBoolData;
    FillChannel<StepBoolKey>(bools->GetChannel(0), 3);
    ExpectStableRoundTrip(bools);

    NiRefPtr<NiTransformData> transform = new NiTransformData;
    FillChannel<TcbRotationKey>(transform->GetRotations(), 3);
    FillChannel<TcbPoint3Key>(transform->GetPositions(), 3);
    FillChannel<LinearFloatKey>(transform->GetScales(), 2);
    ExpectStableRoundTrip(transform);
    // Refilling replaces the earlier keys, so the same object is streamed again with other kinds.
    // The scales keep their linear keys from the first pass.
    FillChannel<BezierRotationKey>(transform->GetRotations(), 3);
    FillChannel<StepPoint3Key>(transform->GetPositions(), 1);
    ExpectStableRoundTrip(transform);

    NiRefPtr<NiUVData> uv = new NiUVData;
    FillChannel<BezierFloatKey>(uv->GetChannel(NiUVData::V_OFFSET), 2);
    FillChannel<StepFloatKey>(uv->GetChannel(NiUVData::U_TILING), 2);
    ExpectStableRoundTrip(uv);
    // Covers an object whose channels are all empty. The temporary reference keeps it alive until
    // the call returns.
    ExpectStableRoundTrip(NiRefPtr<NiUVData>(new NiUVData));
}

TEST_F(KeyDataTest, DifferentKeysCompareUnequal)
{
    NiRefPtr<NiFloatData> a = new NiFloatData;
    NiRefPtr<NiFloatData> b = new NiFloatData;
    FillChannel<LinearFloatKey>(a->GetChannel(0), 3);
    FillChannel<LinearFloatKey>(b->GetChannel(0), 3);
    EXPECT_TRUE(a->IsEqual(b));
    // The last key held 3 * 2 - 1 = 5. Changing this one value, with times and kind untouched,
    // must be enough to make the objects unequal.
    static_cast<LinearFloatKey*>(b->GetKeys())[2].m_kValue = 0.25f;
    EXPECT_FALSE(a->IsEqual(b));
    // The refill puts the value 5 back, so times and values match again and the key kind is the
    // only difference left.
    FillChannel<StepFloatKey>(b->GetChannel(0), 3);
    EXPECT_FALSE(a->IsEqual(b));
}

TEST_F(KeyDataTest, OldBoolDataStoresNoKindAndLoadsStepKeys)
{
    NiSceneStream stream;
    // The layout is a count of 2 followed directly by time and byte pairs, with no kind between
    // them. The old class name NiVisData must load as NiBoolData, and the byte 7 must be read as
    // true, like any value other than 0.
    const AnimNifBytes bytes = AnimNifBytes(AnimVersion(10, 1, 0, 103), "NiVisData")
                                   .U32(2)
                                   .Float(0.0f)
                                   .U8(1)
                                   .Float(1.0f)
                                   .U8(7);
    ASSERT_TRUE(bytes.Load(stream)) << stream.GetLastErrorMessage();
    auto* data = NiDynamicCast<NiBoolData>(stream.GetRootAt(0));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetKeyKind(), KEY_STEP);
    ASSERT_EQ(data->GetNumKeys(), 2u);
    EXPECT_TRUE(static_cast<StepBoolKey*>(data->GetKeys())[1].m_kValue);

    // From 10.1.0.104 on the kind is stored.
    NiSceneStream current;
    // One version later the kind follows the count. A reader that still used the old layout would
    // take the kind for the first key's time.
    ASSERT_TRUE(AnimNifBytes(AnimVersion(10, 1, 0, 104), "NiBoolData")
                    .U32(1)
                    .U32(KEY_STEP)
                    .Float(0.0f)
                    .U8(0)
                    .Load(current))
        << current.GetLastErrorMessage();
}

TEST_F(KeyDataTest, OldKeyframeDataLoadsAsTransformDataWithTheOldEulerField)
{
    NiSceneStream stream;
    // After the ignored field come the three axes. The first has one linear key at time 0 with
    // value 0.5; the other two are just a count of 0, with no kind after it. If the ignored field
    // were not skipped, it would be taken for the first axis's key count.
    const AnimNifBytes bytes = AnimNifBytes(AnimVersion(10, 1, 0, 103), "NiKeyframeData")
                                   .U32(1)
                                   .U32(KEY_EULER)
                                   .U32(0xDEADBEEF) // read and ignored by older files
                                   .U32(1)
                                   .U32(KEY_LINEAR)
                                   .Float(0.0f)
                                   .Float(0.5f)
                                   .U32(0)
                                   .U32(0)
                                   .U32(0)  // positions
                                   .U32(0); // scales
    ASSERT_TRUE(bytes.Load(stream)) << stream.GetLastErrorMessage();
    auto* data = NiDynamicCast<NiTransformData>(stream.GetRootAt(0));
    ASSERT_NE(data, nullptr);
    // The cast below is valid only for Euler keys, so the kind is asserted first.
    ASSERT_EQ(data->GetRotations().GetKeyKind(), KEY_EULER);
    const auto* euler = static_cast<EulerRotationKey*>(data->GetRotations().GetKeys());
    EXPECT_EQ(euler->m_auiNumKeys[0], 1u);
    EXPECT_EQ(euler->m_auiNumKeys[1], 0u);
}

TEST_F(KeyDataTest, DamagedKeyStreamsAreRefused)
{
    struct Case
    {
        const char* name;
        AnimNifBytes bytes;
    };
    const uint32_t v = AnimVersion(10, 2, 0, 0);
    // Each stream breaks one rule: a count beyond the bytes present, a kind that is unknown or
    // does not suit the value type, or data that ends early. The kind 7 and kind 9 cases carry a
    // time and a value, so the kind itself has to cause the refusal. The Euler axis that is cut
    // short follows a complete first axis, so loading fails when part of the key has already been
    // read.
    const Case cases[] = {
        {"a billion keys in a few bytes",
         AnimNifBytes(v, "NiFloatData").U32(1000000000).U32(KEY_LINEAR).Float(0).Float(1)},
        {"kind 7", AnimNifBytes(v, "NiFloatData").U32(1).U32(7).Float(0).Float(1)},
        {"colour Bezier keys", AnimNifBytes(v, "NiColorData").U32(1).U32(KEY_BEZIER).Float(0)},
        {"None keys with a count", AnimNifBytes(v, "NiPosData").U32(1).U32(KEY_NONE).Float(0)},
        {"Euler floats", AnimNifBytes(v, "NiFloatData").U32(1).U32(KEY_EULER).Float(0)},
        {"Euler axis of kind 9",
         AnimNifBytes(v, "NiRotData").U32(1).U32(KEY_EULER).U32(1).U32(9).Float(0).Float(0)},
        {"Euler axis cut short", AnimNifBytes(v, "NiRotData")
                                     .U32(1)
                                     .U32(KEY_EULER)
                                     .U32(1)
                                     .U32(KEY_LINEAR)
                                     .Float(0)
                                     .Float(1)
                                     .U32(500000000)
                                     .U32(KEY_TCB)},
        {"transform scales cut short",
         AnimNifBytes(v, "NiTransformData").U32(0).U32(0).U32(2).U32(KEY_LINEAR).Float(0)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        NiSceneStream stream;
        EXPECT_FALSE(c.bytes.Load(stream));
        // The error code matters as well as the failure: it shows that the load was refused for
        // its content and not for another reason.
        EXPECT_EQ(stream.GetLastError(), NiSceneStream::DAMAGED_FILE);
    }
}

TEST_F(KeyDataTest, CopiesShareTheObjectAndRangeCopiesRetimeTheirKeys)
{
    NiRefPtr<NiTransformData> data = new NiTransformData;
    FillChannel<LinearPoint3Key>(data->GetPositions(), 5); // times 0 .. 2
    data->GetRotations().ReplaceKeys(MakeEulerKeys(), 1, KEY_EULER);
    NiCloneContext context;
    // An ordinary copy returns the same object, so a change made through one holder is seen by
    // all. CreateRangeCopy below has to return a new object, because it changes key times.
    EXPECT_EQ(data->CreateCopy(context), data.Get());

    // Positions have keys at 0, 0.5, 1, 1.5 and 2. Only 0.75 is new, as 1.5 already has a key, so
    // five keys become six. This has to precede the range copy, which needs a key at each end of
    // the range.
    data->InsertRangeEnds(0.75f, 1.5f);
    EXPECT_EQ(data->GetPositions().GetNumKeys(), 6u);
    NiRefPtr<NiTransformData> range = data->CreateRangeCopy(0.75f, 1.5f);
    ASSERT_NE(range, nullptr);
    ASSERT_NE(range.Get(), data.Get());
    // The keys at 0.75, 1 and 1.5 are taken and moved to start at 0, giving 0, 0.25 and 0.75. The
    // first value is halfway between x = 1 and x = 2, hence 1.5.
    ASSERT_EQ(range->GetPositions().GetNumKeys(), 3u);
    const auto* keys = static_cast<LinearPoint3Key*>(range->GetPositions().GetKeys());
    EXPECT_EQ(keys[0].m_fTime, 0.0f);
    EXPECT_FLOAT_EQ(keys[0].m_kValue.x, 1.5f);
    EXPECT_EQ(keys[2].m_fTime, 0.75f);
    // The count stays 1 because an Euler channel holds a single key; its animation lies in the
    // axis arrays inside it.
    EXPECT_EQ(range->GetRotations().GetNumKeys(), 1u);
    EXPECT_EQ(range->GetScales().GetNumKeys(), 0u);

    // A range beyond the last key still yields an object, one without position keys, rather than
    // null.
    NiRefPtr<NiTransformData> outside = data->CreateRangeCopy(10.0f, 11.0f);
    EXPECT_EQ(outside->GetPositions().GetNumKeys(), 0u);
}
