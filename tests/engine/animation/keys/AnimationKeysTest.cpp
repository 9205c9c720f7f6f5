/*
 * Checks animation keys at the level of raw arrays: the table with a row of functions for each
 * value type and kind, the search that picks a segment for a time, and the interpolation on it.
 * KeyArray owns an array made by its row, FillRamp gives it known times and values, and
 * FirstComponent reduces a result to one float, so a single loop can put the streamed kinds
 * through the same rules. Separate tests take up rotations, Euler records, key insertion, range
 * cuts and path frames.
 */
#include "engine/animation/keys/EulerRotationKey.h"
#include "engine/animation/keys/KeyPathFrame.h"
#include "engine/animation/keys/KeyRange.h"
#include "engine/animation/keys/KeyTypeOps.h"
#include "engine/animation/keys/NiKeyEvaluation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {
// A key array built through the tables, released by its row when the test ends.
struct KeyArray
{
    // The row creates the array because the base pointer does not tell which key type lies behind
    // it. Type and kind are kept so that the same pair can pick the matching delete function.
    KeyArray(KeyValueType type, KeyKind kind, uint32_t count)
        : m_eType(type), m_eKind(kind), m_uiCount(count),
          m_pkKeys(KeyTypeOps::GetRow(type, kind).m_pfnCreateArray(count))
    {
    }
    // Frees the array that m_pkKeys names at this point, even after an insertion. Helpers take a
    // KeyArray by reference, since a copy would free the same array a second time.
    ~KeyArray() { KeyTypeOps::DeleteArray(m_eType, m_eKind, m_pkKeys); }
    uint8_t Size() const { return KeyTypeOps::KeySize(m_eType, m_eKind); }
    // Key must be the array's real key type or a base of it; the cast is not checked.
    template <class Key> Key& At(uint32_t i) { return *static_cast<Key*>(KeyAt(i)); }
    // Steps by the real key size. Plain indexing on a NiAnimationKey pointer would step by the
    // size of the base and land inside a key.
    NiAnimationKey* KeyAt(uint32_t i) { return KeyTypeOps::KeyAt(m_pkKeys, i, Size()); }
    // To be called again after times, values or tangents are changed, as the row works on the
    // whole array at once.
    void FillDerived()
    {
        KeyTypeOps::GetRow(m_eType, m_eKind).m_pfnFillDerived(m_pkKeys, m_uiCount, Size());
    }

    KeyValueType m_eType;
    KeyKind m_eKind;
    uint32_t m_uiCount;
    // Insertions take this pointer and m_uiCount together and update them in place, so neither
    // should be held in a local across such a call.
    NiAnimationKey* m_pkKeys;
};

// Sets time and the value's first component of every key: key i at time i
// with value i * 10 (colours and bools likewise).
void FillRamp(KeyArray& keys)
{
    for (uint32_t i = 0; i < keys.m_uiCount; ++i)
    {
        NiAnimationKey* key = keys.KeyAt(i);
        key->m_fTime = float(i);
        const float v = 10.0f * float(i);
        switch (keys.m_eType)
        {
        case KEY_FLOAT:
            static_cast<NiValueKey<float>*>(key)->m_kValue = v;
            break;
        case KEY_POINT3:
            static_cast<NiValueKey<NiPoint3>*>(key)->m_kValue = NiPoint3(v, 0.0f, 0.0f);
            break;
        case KEY_ROTATION:
            // Unit quaternions, each turned 0.2 radians further about X than the one before. The w
            // that FirstComponent reads is cos(0.1 * i).
            static_cast<NiValueKey<NiRotQuat>*>(key)->m_kValue =
                NiRotQuat(std::cos(0.1f * float(i)), std::sin(0.1f * float(i)), 0.0f, 0.0f);
            break;
        case KEY_COLOR:
            static_cast<NiValueKey<NiColorA>*>(key)->m_kValue = NiColorA(v, 0.0f, 0.0f, 1.0f);
            break;
        case KEY_BOOL:
            // Neighbouring keys differ, so a step from one key to the next is visible.
            static_cast<NiValueKey<bool>*>(key)->m_kValue = (i % 2) == 1;
            break;
        default:
            break;
        }
    }
    // Comes last because it needs the finished times and values.
    keys.FillDerived();
}

// The value's first component as a float, for one table over every type.
float FirstComponent(KeyValueType type, float time, KeyArray& keys, uint32_t* hint)
{
    // A null hint selects the search without one. In that case local only gives h something to
    // refer to.
    uint32_t local = 0;
    uint32_t& h = hint ? *hint : local;
    switch (type)
    {
    case KEY_FLOAT:
        return hint ? EvaluateKeysWithHint<float>(time, keys.m_pkKeys, keys.m_eKind, keys.m_uiCount,
                                                  h, keys.Size())
                    : EvaluateKeys<float>(time, keys.m_pkKeys, keys.m_eKind, keys.m_uiCount,
                                          keys.Size());
    case KEY_POINT3:
        return (hint ? EvaluateKeysWithHint<NiPoint3>(time, keys.m_pkKeys, keys.m_eKind,
                                                      keys.m_uiCount, h, keys.Size())
                     : EvaluateKeys<NiPoint3>(time, keys.m_pkKeys, keys.m_eKind, keys.m_uiCount,
                                              keys.Size()))
            .x;
    case KEY_ROTATION:
        return (hint ? EvaluateKeysWithHint<NiRotQuat>(time, keys.m_pkKeys, keys.m_eKind,
                                                       keys.m_uiCount, h, keys.Size())
                     : EvaluateKeys<NiRotQuat>(time, keys.m_pkKeys, keys.m_eKind, keys.m_uiCount,
                                               keys.Size()))
            .m_fW;
    case KEY_COLOR:
        return (hint ? EvaluateKeysWithHint<NiColorA>(time, keys.m_pkKeys, keys.m_eKind,
                                                      keys.m_uiCount, h, keys.Size())
                     : EvaluateKeys<NiColorA>(time, keys.m_pkKeys, keys.m_eKind, keys.m_uiCount,
                                              keys.Size()))
            .r;
    case KEY_BOOL:
        return (hint ? EvaluateKeysWithHint<bool>(time, keys.m_pkKeys, keys.m_eKind, keys.m_uiCount,
                                                  h, keys.Size())
                     : EvaluateKeys<bool>(time, keys.m_pkKeys, keys.m_eKind, keys.m_uiCount,
                                          keys.Size()))
                   ? 1.0f
                   : 0.0f;
    default:
        // NaN is equal to nothing, itself included, so a type not handled above fails the
        // comparison it is used in.
        return NAN;
    }
}

struct KeyTypeCase
{
    KeyValueType m_eType;
    KeyKind m_eKind;
};

// 15 of the 21 pairs in the table. Euler rotations are left out; their key is a record of three
// float key arrays and has its own test.
const KeyTypeCase StreamedKinds[] = {
    {KEY_FLOAT, KEY_LINEAR},    {KEY_FLOAT, KEY_BEZIER},  {KEY_FLOAT, KEY_TCB},
    {KEY_FLOAT, KEY_STEP},      {KEY_POINT3, KEY_LINEAR}, {KEY_POINT3, KEY_BEZIER},
    {KEY_POINT3, KEY_TCB},      {KEY_POINT3, KEY_STEP},   {KEY_ROTATION, KEY_LINEAR},
    {KEY_ROTATION, KEY_BEZIER}, {KEY_ROTATION, KEY_TCB},  {KEY_ROTATION, KEY_STEP},
    {KEY_COLOR, KEY_LINEAR},    {KEY_COLOR, KEY_STEP},    {KEY_BOOL, KEY_STEP},
};

std::string Name(const KeyTypeCase& c)
{
    return "type " + std::to_string(c.m_eType) + " kind " + std::to_string(c.m_eKind);
}
} // namespace

TEST(AnimationKeys, TheTablesHoldExactlyTheTwentyOneKeyTypes)
{
    int rows = 0;
    // Walks the full grid of types and kinds, so an extra row is noticed as well as a missing one.
    for (uint32_t type = 0; type < KEY_VALUE_TYPE_COUNT; ++type)
    {
        for (uint32_t kind = 0; kind < KEY_KIND_COUNT; ++kind)
        {
            rows += KeyTypeOps::HasRow(type, kind) ? 1 : 0;
        }
    }
    EXPECT_EQ(rows, 21);
    EXPECT_FALSE(KeyTypeOps::HasRow(KEY_COLOR, KEY_BEZIER));
    // Type 4 is a gap in the value types and has no row for this kind.
    EXPECT_FALSE(KeyTypeOps::HasRow(4, KEY_LINEAR));
    EXPECT_FALSE(KeyTypeOps::HasRow(KEY_FLOAT, KEY_EULER));
    EXPECT_FALSE(KeyTypeOps::HasStreamForm(KEY_FLOAT, KEY_NONE));
    // Sizes matter in bytes because arrays are walked by this stride, and each has to fit the
    // uint8_t that carries it.
    EXPECT_EQ(KeyTypeOps::KeySize(KEY_FLOAT, KEY_TCB), 28);
    EXPECT_EQ(KeyTypeOps::KeySize(KEY_POINT3, KEY_BEZIER), 64);
    EXPECT_EQ(KeyTypeOps::KeySize(KEY_ROTATION, KEY_TCB), 64);
    // A second registration changes nothing.
    EXPECT_FALSE(KeyTypeOps::Register(KEY_FLOAT, KEY_LINEAR, KeyTypeOps::Row{}));
    // If the empty row had replaced the first one, this pointer would now be null.
    EXPECT_NE(KeyTypeOps::GetRow(KEY_FLOAT, KEY_LINEAR).m_pfnInterpolate, nullptr);
}

TEST(AnimationKeys, EveryTypeAndKindFollowsTheSearchRules)
{
    for (const KeyTypeCase& c : StreamedKinds)
    {
        SCOPED_TRACE(Name(c));
        KeyArray empty(c.m_eType, c.m_eKind, 0);
        // Indexed by value type: the 1.0 is w of the identity rotation, and the NaN fills the gap
        // at type 4, which no case uses.
        const float defaults[] = {0.0f, 0.0f, 1.0f, 0.0f, NAN, 0.0f};
        EXPECT_EQ(FirstComponent(c.m_eType, 0.5f, empty, nullptr), defaults[c.m_eType]);

        // A single key is constant, so time 7 with a hint and time 0 without one must agree.
        KeyArray one(c.m_eType, c.m_eKind, 1);
        FillRamp(one);
        uint32_t hint = 0;
        EXPECT_EQ(FirstComponent(c.m_eType, 7.0f, one, &hint),
                  FirstComponent(c.m_eType, 0.0f, one, nullptr));

        KeyArray keys(c.m_eType, c.m_eKind, 4);
        FillRamp(keys);
        // Rotations pass through the fast normalisation even at a key's time.
        const float last = FirstComponent(c.m_eType, 3.0f, keys, nullptr);
        const float first = FirstComponent(c.m_eType, 0.0f, keys, nullptr);
        // Without a hint, times outside the keys are held at the nearest end: 9 gives key 3 and -9
        // gives key 0.
        EXPECT_NEAR(FirstComponent(c.m_eType, 9.0f, keys, nullptr), last, 1e-3f);
        EXPECT_NEAR(FirstComponent(c.m_eType, -9.0f, keys, nullptr), first, 1e-3f);
        // Exactly at a key's time the search gives that key's value.
        hint = 0;
        const float atTwo = FirstComponent(c.m_eType, 2.0f, keys, &hint);
        // Time 2 counts as the end of the segment from key 1 to key 2. The hint therefore names
        // key 1, although the value is that of key 2.
        EXPECT_EQ(hint, 1u);
        // A time before the hinted key restarts the walk from key 0.
        EXPECT_EQ(FirstComponent(c.m_eType, 0.5f, keys, &hint),
                  FirstComponent(c.m_eType, 0.5f, keys, nullptr));
        EXPECT_EQ(hint, 0u);
        EXPECT_NEAR(FirstComponent(c.m_eType, 50.0f, keys, &hint), last, 1e-3f);
        // Past the end the hint names the last key itself, index 3, and not the start of the last
        // segment.
        EXPECT_EQ(hint, 3u);
        if (c.m_eKind == KEY_STEP)
        {
            hint = 0;
            // The largest float below 2.0 still gives the value of key 1, while 2.0 itself gives
            // key 2. A step changes exactly at the key's time.
            EXPECT_EQ(FirstComponent(c.m_eType, std::nextafter(2.0f, 0.0f), keys, &hint),
                      FirstComponent(c.m_eType, 1.0f, keys, nullptr));
            EXPECT_NE(atTwo, FirstComponent(c.m_eType, 1.0f, keys, nullptr));
        }
    }
}

TEST(AnimationKeys, EmptyColorIsOpaqueBlackAndEmptyRotationIsIdentity)
{
    // A count of 0 has to be handled before the keys are touched, since the array is null and the
    // key size is 0.
    const NiColorA color = EvaluateKeys<NiColorA>(1.0f, nullptr, KEY_LINEAR, 0, 0);
    EXPECT_EQ(color.a, 1.0f);
    EXPECT_EQ(color.r, 0.0f);
    EXPECT_EQ(EvaluateKeys<NiRotQuat>(1.0f, nullptr, KEY_LINEAR, 0, 0).m_fW, 1.0f);
    EXPECT_FALSE(EvaluateKeys<bool>(1.0f, nullptr, KEY_STEP, 0, 0));
}

TEST(AnimationKeys, LinearFloatsExtendTheFirstSegmentBackwards)
{
    KeyArray keys(KEY_FLOAT, KEY_LINEAR, 3);
    FillRamp(keys);
    // The hint lies past the time asked for and has to be dropped. The hinted search then
    // continues the first segment, 0 - 1 * 10 = -10, where the search without a hint holds the
    // value of key 0.
    uint32_t hint = 2;
    EXPECT_FLOAT_EQ(
        EvaluateKeysWithHint<float>(-1.0f, keys.m_pkKeys, KEY_LINEAR, 3, hint, keys.Size()),
        -10.0f);
    EXPECT_FLOAT_EQ(
        EvaluateKeysWithHint<float>(1.5f, keys.m_pkKeys, KEY_LINEAR, 3, hint, keys.Size()), 15.0f);
}

TEST(AnimationKeys, KeysOfEqualTimeGiveTheLaterValueInsteadOfDividingByZero)
{
    KeyArray keys(KEY_FLOAT, KEY_LINEAR, 3);
    FillRamp(keys);
    // The first segment now has length 0, so its parameter would be 0 / 0. The value of key 1 is
    // taken instead, and also before the start, where there is no slope to extend.
    keys.KeyAt(1)->m_fTime = 0.0f;
    uint32_t hint = 0;
    EXPECT_EQ(EvaluateKeysWithHint<float>(0.0f, keys.m_pkKeys, KEY_LINEAR, 3, hint, keys.Size()),
              10.0f);
    EXPECT_EQ(EvaluateKeysWithHint<float>(-1.0f, keys.m_pkKeys, KEY_LINEAR, 3, hint, keys.Size()),
              10.0f);
}

TEST(AnimationKeys, FastNormalizeScalesByItsPolynomial)
{
    // The polynomial only approximates 1 / sqrt(squared length). At 0.5 it gives 1.41442 where the
    // exact factor is 1.41421, and at 0.25 it gives 1.97614 instead of 2, so the error grows away
    // from unit length.
    const float half = std::sqrt(0.5f) / 2.0f; // squared length 0.5
    NiRotQuat q(half, half, half, half);
    q.FastNormalize();
    EXPECT_NEAR(q.m_fW / half, 1.41442f, 1e-4f);
    NiRotQuat quarter(0.5f, 0.0f, 0.0f, 0.0f); // squared length 0.25
    quarter.FastNormalize();
    EXPECT_NEAR(quarter.m_fW / 0.5f, 1.97614f, 1e-4f);
    NiRotQuat unit(1.0f, 0.0f, 0.0f, 0.0f);
    unit.FastNormalize();
    // Even a unit quaternion comes back slightly short, so rotation results need a tolerance when
    // compared.
    EXPECT_NEAR(unit.m_fW, 0.99964f, 1e-5f);
    // The constructor takes w first: z is 4 and becomes 8, x is 2 and becomes 4, with the factor
    // on either side.
    EXPECT_EQ((2.0f * NiRotQuat(1, 2, 3, 4)).m_fZ, 8.0f);
    EXPECT_EQ((NiRotQuat(1, 2, 3, 4) * 2.0f).m_fX, 4.0f);
}

TEST(AnimationKeys, OppositeSignedRotationKeysStayConstant)
{
    for (KeyKind kind : {KEY_LINEAR, KEY_BEZIER, KEY_TCB})
    {
        SCOPED_TRACE(kind);
        KeyArray keys(KEY_ROTATION, kind, 2);
        const NiRotQuat q(0.5f, 0.5f, 0.5f, 0.5f);
        keys.At<NiValueKey<NiRotQuat>>(0).m_kValue = q;
        keys.At<NiValueKey<NiRotQuat>>(1).m_fTime = 1.0f;
        // q and -q are the same rotation. Blending them as stored would give 0.5 * q - 0.5 * q = 0
        // at the middle, so the signs have to be matched before interpolating.
        keys.At<NiValueKey<NiRotQuat>>(1).m_kValue = -q;
        keys.FillDerived();
        uint32_t hint = 0;
        const NiRotQuat mid =
            EvaluateKeysWithHint<NiRotQuat>(0.5f, keys.m_pkKeys, kind, 2, hint, keys.Size());
        // A dot product near 1, and not -1, also shows that the result keeps the sign of the first
        // key.
        EXPECT_NEAR(NiRotQuat::Dot(mid, q), 1.0f, 2e-3f);
    }
}

TEST(AnimationKeys, EulerIsTheProductOfZYXAxisRotations)
{
    const float angles[3] = {0.3f, -0.7f, 1.1f};
    uint32_t counts[3] = {1, 1, 1};
    KeyKind kinds[3] = {KEY_LINEAR, KEY_LINEAR, KEY_LINEAR};
    NiAnimationKey* arrays[3];
    for (int axis = 0; axis < 3; ++axis)
    {
        // One key for each axis makes the angles constant, so the evaluation at time 5 below gives
        // the same as any other time.
        arrays[axis] = KeyTypeOps::GetRow(KEY_FLOAT, KEY_LINEAR).m_pfnCreateArray(1);
        static_cast<LinearFloatKey*>(arrays[axis])->m_kValue = angles[axis];
    }
    KeyArray euler(KEY_ROTATION, KEY_EULER, 1);
    // Hands the three arrays to the record; the test does not free them itself.
    euler.At<EulerRotationKey>(0).SetAxes(counts, kinds, arrays);
    const NiPoint3 axes[3] = {NiPoint3(1, 0, 0), NiPoint3(0, 1, 0), NiPoint3(0, 0, 1)};
    NiRotQuat q[3];
    for (int axis = 0; axis < 3; ++axis)
    {
        q[axis].FromAngleAxis(angles[axis], axes[axis]);
    }
    // Rotations do not commute. Three different angles make a wrong order show in the components.
    const NiRotQuat expected = q[2] * q[1] * q[0];
    uint32_t hint = 0;
    const NiRotQuat result =
        EvaluateKeysWithHint<NiRotQuat>(5.0f, euler.m_pkKeys, KEY_EULER, 1, hint, euler.Size());
    EXPECT_NEAR(result.m_fW, expected.m_fW, 1e-5f);
    EXPECT_NEAR(result.m_fX, expected.m_fX, 1e-5f);
    EXPECT_NEAR(result.m_fY, expected.m_fY, 1e-5f);
    EXPECT_NEAR(result.m_fZ, expected.m_fZ, 1e-5f);

    // A copy is deep and compares equal; the empty record is the identity.
    KeyArray copy(KEY_ROTATION, KEY_EULER, 1);
    KeyTypeOps::GetRow(KEY_ROTATION, KEY_EULER).m_pfnCopyKey(copy.m_pkKeys, euler.m_pkKeys);
    // A copy of the pointers alone would leave both records using the same axis arrays.
    EXPECT_NE(copy.At<EulerRotationKey>(0).m_apkKeys[0], arrays[0]);
    EXPECT_TRUE(
        KeyTypeOps::GetRow(KEY_ROTATION, KEY_EULER).m_pfnIsEqual(copy.m_pkKeys, euler.m_pkKeys));
    EulerRotationKey empty;
    EXPECT_EQ(empty.Evaluate(1.0f), NiRotQuat(1, 0, 0, 0));
}

TEST(AnimationKeys, BezierInsertKeepsTheCurveAndRefusesAnExistingTime)
{
    for (KeyValueType type : {KEY_FLOAT, KEY_POINT3})
    {
        SCOPED_TRACE(type);
        KeyArray keys(type, KEY_BEZIER, 2);
        FillRamp(keys);
        if (type == KEY_FLOAT)
        {
            // Tangents of 30 and -5 against a rise of 10 bend the curve strongly, so wrong
            // tangents at the inserted key would show in the samples.
            keys.At<BezierFloatKey>(0).m_kOutTangent = 30.0f;
            keys.At<BezierFloatKey>(1).m_kInTangent = -5.0f;
        }
        else
        {
            keys.At<BezierPoint3Key>(0).m_kOutTangent = NiPoint3(30.0f, 0, 0);
            keys.At<BezierPoint3Key>(1).m_kInTangent = NiPoint3(-5.0f, 0, 0);
        }
        // Repeats the step FillRamp already made, because the tangents have changed since then.
        keys.FillDerived();
        // Eleven samples from 0 to 1 record the curve before the insertion and are compared with
        // it afterwards.
        std::vector<float> before;
        for (int i = 0; i <= 10; ++i)
        {
            before.push_back(FirstComponent(type, i * 0.1f, keys, nullptr));
        }
        const KeyTypeOps::Row& row = KeyTypeOps::GetRow(type, KEY_BEZIER);
        EXPECT_TRUE(row.m_pfnInsertKey(0.3f, keys.m_pkKeys, keys.m_uiCount));
        EXPECT_EQ(keys.m_uiCount, 3u);
        // There is already a key at 1.0, so nothing is inserted and the count stays at 3.
        EXPECT_FALSE(row.m_pfnInsertKey(1.0f, keys.m_pkKeys, keys.m_uiCount));
        EXPECT_EQ(keys.m_uiCount, 3u);
        for (int i = 0; i <= 10; ++i)
        {
            EXPECT_NEAR(FirstComponent(type, i * 0.1f, keys, nullptr), before[i], 1e-4f) << i;
        }
    }
}

TEST(AnimationKeys, RangeCutsMakeTimesRelativeToTheBegin)
{
    KeyArray keys(KEY_FLOAT, KEY_LINEAR, 5);
    FillRamp(keys);
    const KeyTypeOps::Row& row = KeyTypeOps::GetRow(KEY_FLOAT, KEY_LINEAR);
    // Keys lie at 0, 1, 2, 3 and 4. One is added at 1.5, but 3.0 already has its key, so the count
    // goes from 5 to 6 and not to 7.
    InsertRangeEndKeys(KEY_FLOAT, KEY_LINEAR, keys.m_pkKeys, keys.m_uiCount, 1.5f, 3.0f);
    EXPECT_EQ(keys.m_uiCount, 6u);
    NiAnimationKey* cut = nullptr;
    uint32_t cutCount = 0;
    // Copies the keys at 1.5, 2 and 3 into a new array with times 0, 0.5 and 1.5. The end keys are
    // inserted beforehand because otherwise no key would lie on the begin.
    CutKeysToRange(KEY_FLOAT, KEY_LINEAR, keys.m_pkKeys, keys.m_uiCount, 1.5f, 3.0f, cut, cutCount);
    ASSERT_EQ(cutCount, 3u);
    EXPECT_EQ(cut->m_fTime, 0.0f);
    EXPECT_EQ(static_cast<LinearFloatKey*>(cut)->m_kValue, 15.0f);
    EXPECT_EQ(static_cast<LinearFloatKey*>(cut)[2].m_fTime, 1.5f);
    // The cut array belongs to the caller and not to a KeyArray, so it is freed here through the
    // row.
    row.m_pfnDeleteArray(cut);
    // No key lies from 10 to 11. Both outputs have to be overwritten, since cut still holds the
    // address just freed.
    CutKeysToRange(KEY_FLOAT, KEY_LINEAR, keys.m_pkKeys, keys.m_uiCount, 10.0f, 11.0f, cut,
                   cutCount);
    EXPECT_EQ(cut, nullptr);
    EXPECT_EQ(cutCount, 0u);

    // An empty Euler channel gains its record and no axis keys.
    NiAnimationKey* euler = nullptr;
    uint32_t eulerCount = 0;
    InsertRangeEndKeys(KEY_ROTATION, KEY_EULER, euler, eulerCount, 0.0f, 1.0f);
    ASSERT_EQ(eulerCount, 1u);
    EXPECT_EQ(static_cast<EulerRotationKey*>(euler)->m_auiNumKeys[0], 0u);
    // The record was created for a null array, so no KeyArray owns it.
    KeyTypeOps::DeleteArray(KEY_ROTATION, KEY_EULER, euler);
}

TEST(AnimationKeys, PathFramesFollowTheCurve)
{
    KeyArray straight(KEY_POINT3, KEY_LINEAR, 2);
    straight.At<LinearPoint3Key>(1).m_fTime = 1.0f;
    straight.At<LinearPoint3Key>(1).m_kValue = NiPoint3(2.0f, 0.0f, 0.0f);
    KeyPathFrame frame = ComputePathFrame(0.5f, straight.KeyAt(0), straight.KeyAt(1), KEY_LINEAR);
    // A straight line has no bend to take a normal from. A fixed normal is used, the same for this
    // line along X and the one along Z below.
    EXPECT_EQ(frame.m_fCurvature, 0.0f);
    EXPECT_EQ(frame.m_kTangent, NiPoint3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(frame.m_kNormal, NiPoint3(0.0f, -1.0f, 0.0f));
    straight.At<LinearPoint3Key>(1).m_kValue = NiPoint3(0.0f, 0.0f, 3.0f);
    frame = ComputePathFrame(0.5f, straight.KeyAt(0), straight.KeyAt(1), KEY_LINEAR);
    EXPECT_EQ(frame.m_kNormal, NiPoint3(0.0f, -1.0f, 0.0f));

    // A quarter circle drawn as a Bezier segment: at its middle v = (1.1073,
    // 1.1073, 0) and a = (-1.5708, 1.5708, 0); the measure is |v x a| / |v|².
    KeyArray bend(KEY_POINT3, KEY_BEZIER, 2);
    bend.At<BezierPoint3Key>(0).m_kOutTangent = NiPoint3(1.5708f, 0.0f, 0.0f);
    bend.At<BezierPoint3Key>(1).m_fTime = 1.0f;
    bend.At<BezierPoint3Key>(1).m_kValue = NiPoint3(1.0f, 1.0f, 0.0f);
    bend.At<BezierPoint3Key>(1).m_kInTangent = NiPoint3(0.0f, 1.5708f, 0.0f);
    bend.FillDerived();
    frame = ComputePathFrame(0.5f, bend.KeyAt(0), bend.KeyAt(1), KEY_BEZIER);
    // |v x a| is 2 * 1.1073 * 1.5708 = 3.4787 and |v|² is 2.4522, which gives 1.4186.
    EXPECT_NEAR(frame.m_fCurvature, 1.4186f, 1e-3f);
    // The curve turns from +X towards +Y, so the binormal points along +Z.
    EXPECT_NEAR(frame.m_kBinormal.z, 1.0f, 1e-4f);
    // The maximum has to come close to the 1.4186 found at the middle, or go above it. Linear
    // segments do not bend and give exactly 0.
    EXPECT_GT(KeyTypeOps::GetRow(KEY_POINT3, KEY_BEZIER).m_pfnMaxCurvature(bend.m_pkKeys, 2), 1.4f);
    EXPECT_EQ(KeyTypeOps::GetRow(KEY_POINT3, KEY_LINEAR).m_pfnMaxCurvature(straight.m_pkKeys, 2),
              0.0f);
}
