// The rows of the Point3 key types, with the curve derivatives that path
// following uses.
#include "engine/animation/keys/KeySplines.h"
#include "engine/animation/keys/KeyTypeRegistrations.h"
#include "engine/animation/keys/KeyTypeRow.h"

#include <algorithm>

namespace {
// The stream holds three bare floats, so the order tension, continuity, bias must stay the same
// here and in SaveTcb.
void LoadTcb(NiSceneStream& stream, NiTcbParameters& tcb)
{
    tcb.m_fTension = stream.ReadFloat();
    tcb.m_fContinuity = stream.ReadFloat();
    tcb.m_fBias = stream.ReadFloat();
}

void SaveTcb(NiSceneStream& stream, const NiTcbParameters& tcb)
{
    stream.WriteFloat(tcb.m_fTension);
    stream.WriteFloat(tcb.m_fContinuity);
    stream.WriteFloat(tcb.m_fBias);
}

// The segment polynomials of curved keys, from each key's outgoing tangent
// and the next key's incoming one.
template <class Key> void FillSegments(Key* keys, uint32_t count)
{
    // The test is k + 1 < count because count is unsigned: count - 1 would wrap for an empty
    // array. With no key or one key nothing is written, and the last key's segment is left as it
    // was.
    for (uint32_t k = 0; k + 1 < count; ++k)
    {
        HermiteCoefficients(keys[k].m_kValue, keys[k].m_kOutTangent, keys[k + 1].m_kValue,
                            keys[k + 1].m_kInTangent, keys[k].m_kSegment.m_kB,
                            keys[k].m_kSegment.m_kC);
    }
}

} // namespace

// Evaluation shared by the Bezier and TCB keys. A segment is a cubic in u, which runs from 0 at
// key a to 1 at the next key. What the next key contributes is already folded into a's
// coefficients, so the second key goes unnamed, and FillDerived must have run since the last
// change to a value or tangent.
template <class Key> struct CurvedPoint3Traits : DefaultKeyRecordTraits<Key>
{
    static void Interpolate(float u, const Key& a, const Key&, NiPoint3& result)
    {
        const NiPoint3Segment& s = a.m_kSegment;
        // Nested form of value + out * u + B * u^2 + C * u^3. On one axis, value 0, out tangent 0,
        // B 30 and C -20 give (0 + (30 - 10) * 0.5) * 0.5 = 5 at u = 0.5, and 10 at u = 1.
        result = a.m_kValue + (a.m_kOutTangent + (s.m_kB + s.m_kC * u) * u) * u;
    }
    static void FirstDerivative(float u, const Key& a, const Key&, NiPoint3& result)
    {
        const NiPoint3Segment& s = a.m_kSegment;
        // The derivative is by u, not by time; a rate per second needs a division by the segment's
        // duration. With B 30, C -20 and a zero tangent, u = 0.5 gives 30 * 1 - 20 * 0.75 = 15.
        result = a.m_kOutTangent + s.m_kB * (2.0f * u) + s.m_kC * (3.0f * u * u);
    }
    static void SecondDerivative(float u, const Key& a, const Key&, NiPoint3& result)
    {
        const NiPoint3Segment& s = a.m_kSegment;
        // With B 30 and C -20 this is 60 - 60 = 0 at u = 0.5, where that curve turns from speeding
        // up to slowing down.
        result = s.m_kB * 2.0f + s.m_kC * (6.0f * u);
    }
    // The largest |P′ × P″| / |P′|² over 21 samples of every segment.
    static float MaxCurvature(NiAnimationKey* keys, uint32_t count)
    {
        // The cast has to come before the indexing: the array is laid out in whole Key records,
        // not in steps of the base type.
        const Key* typed = static_cast<const Key*>(keys);
        float largest = 0.0f;
        for (uint32_t k = 0; k + 1 < count; ++k)
        {
            // Both ends of the segment are sampled, and u is computed from i instead of being
            // summed, so rounding does not build up.
            for (int i = 0; i <= 20; ++i)
            {
                NiPoint3 first;
                NiPoint3 second;
                FirstDerivative(i * 0.05f, typed[k], typed[k + 1], first);
                SecondDerivative(i * 0.05f, typed[k], typed[k + 1], second);
                const float speed = first.SqrLength();
                // The first derivative can vanish, for instance at a key with a zero tangent; such
                // a sample is skipped because it would divide by zero.
                if (speed > 0.0f)
                {
                    largest = std::max(largest, first.Cross(second).Length() / speed);
                }
            }
        }
        return largest;
    }
};

// Linear, Step and None keys: straight segments without curvature.
template <class Key> struct StraightPoint3Traits
{
    static void FirstDerivative(float, const Key& a, const Key& b, NiPoint3& result)
    {
        if constexpr (Key::KindId == KEY_LINEAR)
        {
            // Constant along the segment: from (1, 0, 0) to (4, 0, 0) it is (3, 0, 0) at any u.
            result = b.m_kValue - a.m_kValue;
        }
        else if constexpr (Key::KindId == KEY_STEP)
        {
            result = a.m_kValue - b.m_kValue;
        }
        else
        {
            result = NiPoint3(0.0f, 0.0f, 0.0f);
        }
    }
    static void SecondDerivative(float, const Key&, const Key&, NiPoint3& result)
    {
        result = NiPoint3(0.0f, 0.0f, 0.0f);
    }
    static float MaxCurvature(NiAnimationKey*, uint32_t) { return 0.0f; }
};

template <> struct KeyRecordTraits<BezierPoint3Key> : CurvedPoint3Traits<BezierPoint3Key>
{
    // The coefficients are not read from the stream, so FillDerived has to follow before the key
    // is evaluated.
    static void Load(NiSceneStream& stream, BezierPoint3Key& key)
    {
        key.m_fTime = stream.ReadFloat();
        KeyValueIO::Read(stream, key.m_kValue);
        KeyValueIO::Read(stream, key.m_kInTangent);
        KeyValueIO::Read(stream, key.m_kOutTangent);
    }
    static void Save(NiSceneStream& stream, const BezierPoint3Key& key)
    {
        stream.WriteFloat(key.m_fTime);
        KeyValueIO::Write(stream, key.m_kValue);
        KeyValueIO::Write(stream, key.m_kInTangent);
        KeyValueIO::Write(stream, key.m_kOutTangent);
    }
    // The segment coefficients follow from the rest and are not compared.
    static bool Equal(const BezierPoint3Key& a, const BezierPoint3Key& b)
    {
        return a.m_fTime == b.m_fTime && a.m_kValue == b.m_kValue &&
               a.m_kInTangent == b.m_kInTangent && a.m_kOutTangent == b.m_kOutTangent;
    }
    static void FillDerived(BezierPoint3Key* keys, uint32_t count) { FillSegments(keys, count); }
    static void AfterInsert(BezierPoint3Key* keys, uint32_t index, uint32_t count)
    {
        // FillSegments works from the tangents, so it belongs after this step.
        SplitBezierTangents(keys, index, count);
    }
};

template <> struct KeyRecordTraits<TcbPoint3Key> : CurvedPoint3Traits<TcbPoint3Key>
{
    static void Load(NiSceneStream& stream, TcbPoint3Key& key)
    {
        key.m_fTime = stream.ReadFloat();
        KeyValueIO::Read(stream, key.m_kValue);
        LoadTcb(stream, key.m_kTcb);
    }
    static void Save(NiSceneStream& stream, const TcbPoint3Key& key)
    {
        stream.WriteFloat(key.m_fTime);
        KeyValueIO::Write(stream, key.m_kValue);
        SaveTcb(stream, key.m_kTcb);
    }
    // Unlike the Bezier row, this one compares derived values too. Tangents depend on neighbouring
    // keys, so two keys with the same time, value and parameters can still differ.
    static bool Equal(const TcbPoint3Key& a, const TcbPoint3Key& b)
    {
        return a.m_fTime == b.m_fTime && a.m_kValue == b.m_kValue && a.m_kTcb == b.m_kTcb &&
               a.m_kInTangent == b.m_kInTangent && a.m_kOutTangent == b.m_kOutTangent &&
               a.m_kSegment.m_kB == b.m_kSegment.m_kB && a.m_kSegment.m_kC == b.m_kSegment.m_kC;
    }
    static void FillDerived(TcbPoint3Key* keys, uint32_t count)
    {
        if (count < 2)
        {
            return;
        }
        // The tangents come first because FillSegments reads them.
        FillTcbTangents(keys, count);
        FillSegments(keys, count);
    }
};

// Starts from the generic row of Key and adds the derivative entries from Traits. The lambdas
// capture nothing, so they convert to plain function pointers; they hide the key type, and the
// caller must pass a NiPoint3 as result.
template <class Key, class Traits> bool RegisterPoint3Row()
{
    KeyTypeOps::Row row = KeyTypeRow<Key>::MakeRow();
    row.m_pfnFirstDerivative = [](float u, const NiAnimationKey* a, const NiAnimationKey* b,
                                  void* result) {
        Traits::FirstDerivative(u, KeyTypeRow<Key>::Ref(a), KeyTypeRow<Key>::Ref(b),
                                *static_cast<NiPoint3*>(result));
    };
    row.m_pfnSecondDerivative = [](float u, const NiAnimationKey* a, const NiAnimationKey* b,
                                   void* result) {
        Traits::SecondDerivative(u, KeyTypeRow<Key>::Ref(a), KeyTypeRow<Key>::Ref(b),
                                 *static_cast<NiPoint3*>(result));
    };
    row.m_pfnMaxCurvature = &Traits::MaxCurvature;
    return KeyTypeOps::Register(Key::ValueTypeId, Key::KindId, row);
}
// The curved kinds pass their KeyRecordTraits, which inherit the derivatives, while the straight
// kinds take theirs from a separate traits type.
void RegisterPoint3KeyTypes()
{
    RegisterPoint3Row<Point3Key, StraightPoint3Traits<Point3Key>>();
    RegisterPoint3Row<LinearPoint3Key, StraightPoint3Traits<LinearPoint3Key>>();
    RegisterPoint3Row<BezierPoint3Key, KeyRecordTraits<BezierPoint3Key>>();
    RegisterPoint3Row<TcbPoint3Key, KeyRecordTraits<TcbPoint3Key>>();
    RegisterPoint3Row<StepPoint3Key, StraightPoint3Traits<StepPoint3Key>>();
}
