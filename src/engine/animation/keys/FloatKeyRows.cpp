// The rows of the float key types.
#include "engine/animation/keys/KeySplines.h"
#include "engine/animation/keys/KeyTypeRegistrations.h"
#include "engine/animation/keys/KeyTypeRow.h"

// Bezier float keys carry both tangents in the stream, so nothing has to be derived after loading.
// Load and Save must keep the same order: time, value, in tangent, out tangent.
template <> struct KeyRecordTraits<BezierFloatKey> : DefaultKeyRecordTraits<BezierFloatKey>
{
    static void Load(NiSceneStream& stream, BezierFloatKey& key)
    {
        key.m_fTime = stream.ReadFloat();
        key.m_kValue = stream.ReadFloat();
        key.m_kInTangent = stream.ReadFloat();
        key.m_kOutTangent = stream.ReadFloat();
    }
    static void Save(NiSceneStream& stream, const BezierFloatKey& key)
    {
        stream.WriteFloat(key.m_fTime);
        stream.WriteFloat(key.m_kValue);
        stream.WriteFloat(key.m_kInTangent);
        stream.WriteFloat(key.m_kOutTangent);
    }
    static bool Equal(const BezierFloatKey& a, const BezierFloatKey& b)
    {
        return a.m_fTime == b.m_fTime && a.m_kValue == b.m_kValue &&
               a.m_kInTangent == b.m_kInTangent && a.m_kOutTangent == b.m_kOutTangent;
    }
    static void Interpolate(float u, const BezierFloatKey& a, const BezierFloatKey& b,
                            float& result)
    {
        // The segment leaves a along its out tangent and reaches b along its in tangent; the other
        // two tangents belong to the neighbouring segments.
        result = HermiteFloat(u, a.m_kValue, a.m_kOutTangent, b.m_kValue, b.m_kInTangent);
    }
    static void AfterInsert(BezierFloatKey* keys, uint32_t index, uint32_t count)
    {
        // An inserted key turns one segment into two, so the tangents around it have to be
        // adjusted to the shorter pieces.
        SplitBezierTangents(keys, index, count);
    }
};

// TCB float keys stream only time, value and the three shape parameters. The tangents that
// Interpolate reads come from FillDerived, which must therefore run over the loaded keys before
// they are evaluated.
template <> struct KeyRecordTraits<TcbFloatKey> : DefaultKeyRecordTraits<TcbFloatKey>
{
    static void Load(NiSceneStream& stream, TcbFloatKey& key)
    {
        key.m_fTime = stream.ReadFloat();
        key.m_kValue = stream.ReadFloat();
        key.m_kTcb.m_fTension = stream.ReadFloat();
        key.m_kTcb.m_fContinuity = stream.ReadFloat();
        key.m_kTcb.m_fBias = stream.ReadFloat();
    }
    static void Save(NiSceneStream& stream, const TcbFloatKey& key)
    {
        stream.WriteFloat(key.m_fTime);
        stream.WriteFloat(key.m_kValue);
        stream.WriteFloat(key.m_kTcb.m_fTension);
        stream.WriteFloat(key.m_kTcb.m_fContinuity);
        stream.WriteFloat(key.m_kTcb.m_fBias);
    }
    static bool Equal(const TcbFloatKey& a, const TcbFloatKey& b)
    {
        // The derived tangents count too, so keys with the same five streamed floats can still
        // differ when their neighbours do.
        return a.m_fTime == b.m_fTime && a.m_kValue == b.m_kValue && a.m_kTcb == b.m_kTcb &&
               a.m_kInTangent == b.m_kInTangent && a.m_kOutTangent == b.m_kOutTangent;
    }
    static void Interpolate(float u, const TcbFloatKey& a, const TcbFloatKey& b, float& result)
    {
        result = HermiteFloat(u, a.m_kValue, a.m_kOutTangent, b.m_kValue, b.m_kInTangent);
    }
    // Takes the whole array because a key's tangents depend on the keys beside it.
    static void FillDerived(TcbFloatKey* keys, uint32_t count) { FillTcbTangents(keys, count); }
};

void RegisterFloatKeyTypes()
{
    // Must stay below the two specialisations: C++ requires them to be declared before a use that
    // would instantiate the template.
    RegisterKeyTypeRows<FloatKey, LinearFloatKey, BezierFloatKey, TcbFloatKey, StepFloatKey>();
}
