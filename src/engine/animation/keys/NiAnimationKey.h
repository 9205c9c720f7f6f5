#pragma once
// The records of animation key arrays: one plain structure per (value type,
// kind), each starting with its key time. Arrays of one record type are
// created, read, evaluated and released only through the rows of KeyTypeOps,
// so an owner handles every kind through a base pointer, a count and a kind.

#include "engine/main/math/NiColorA.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiRotQuat.h"

#include <cstdint>

enum KeyValueType : uint32_t
{
    KEY_FLOAT = 0,
    KEY_POINT3 = 1,
    KEY_ROTATION = 2,
    KEY_COLOR = 3,
    KEY_BOOL = 5,
    KEY_VALUE_TYPE_COUNT = 6
};

enum KeyKind : uint32_t
{
    KEY_NONE = 0,
    KEY_LINEAR = 1,
    KEY_BEZIER = 2,
    KEY_TCB = 3,
    KEY_EULER = 4,
    KEY_STEP = 5,
    KEY_KIND_COUNT = 6
};

struct NiAnimationKey
{
    float m_fTime = 0.0f;
};

// Time and value: the start of every record.
template <class Value> struct NiValueKey : NiAnimationKey
{
    using ValueType = Value;
    Value m_kValue{};
};

// The tension, continuity and bias of a TCB key.
struct NiTcbParameters
{
    float m_fTension = 0.0f;
    float m_fContinuity = 0.0f;
    float m_fBias = 0.0f;

    bool operator==(const NiTcbParameters&) const = default;
};

// A record of one value type and kind; the None, Linear and Step kinds add
// nothing to it, the curved kinds add their tangents or controls.
template <class Value, KeyValueType Type, KeyKind Kind> struct NiTypedKey : NiValueKey<Value>
{
    static constexpr KeyValueType ValueTypeId = Type;
    static constexpr KeyKind KindId = Kind;
};

using FloatKey = NiTypedKey<float, KEY_FLOAT, KEY_NONE>;
using LinearFloatKey = NiTypedKey<float, KEY_FLOAT, KEY_LINEAR>;
using StepFloatKey = NiTypedKey<float, KEY_FLOAT, KEY_STEP>;
using Point3Key = NiTypedKey<NiPoint3, KEY_POINT3, KEY_NONE>;
using LinearPoint3Key = NiTypedKey<NiPoint3, KEY_POINT3, KEY_LINEAR>;
using StepPoint3Key = NiTypedKey<NiPoint3, KEY_POINT3, KEY_STEP>;
using RotationKey = NiTypedKey<NiRotQuat, KEY_ROTATION, KEY_NONE>;
using LinearRotationKey = NiTypedKey<NiRotQuat, KEY_ROTATION, KEY_LINEAR>;
using StepRotationKey = NiTypedKey<NiRotQuat, KEY_ROTATION, KEY_STEP>;
using ColorKey = NiTypedKey<NiColorA, KEY_COLOR, KEY_NONE>;
using LinearColorKey = NiTypedKey<NiColorA, KEY_COLOR, KEY_LINEAR>;
using StepColorKey = NiTypedKey<NiColorA, KEY_COLOR, KEY_STEP>;
using BoolKey = NiTypedKey<bool, KEY_BOOL, KEY_NONE>;
using StepBoolKey = NiTypedKey<bool, KEY_BOOL, KEY_STEP>;

struct BezierFloatKey : NiTypedKey<float, KEY_FLOAT, KEY_BEZIER>
{
    // Named as the Point3 tangents, so that one spline helper serves both.
    float m_kInTangent = 0.0f;
    float m_kOutTangent = 0.0f;
};

struct TcbFloatKey : NiTypedKey<float, KEY_FLOAT, KEY_TCB>
{
    NiTcbParameters m_kTcb;
    // Derived from the neighbours; never streamed.
    float m_kInTangent = 0.0f;
    float m_kOutTangent = 0.0f;
};

// The polynomial of the segment that starts at a curved Point3 key:
// p + u·out + u²·B + u³·C.
struct NiPoint3Segment
{
    NiPoint3 m_kB;
    NiPoint3 m_kC;
};

struct BezierPoint3Key : NiTypedKey<NiPoint3, KEY_POINT3, KEY_BEZIER>
{
    NiPoint3 m_kInTangent;
    NiPoint3 m_kOutTangent;
    NiPoint3Segment m_kSegment;
};

struct TcbPoint3Key : NiTypedKey<NiPoint3, KEY_POINT3, KEY_TCB>
{
    NiTcbParameters m_kTcb;
    NiPoint3 m_kInTangent;
    NiPoint3 m_kOutTangent;
    NiPoint3Segment m_kSegment;
};

struct BezierRotationKey : NiTypedKey<NiRotQuat, KEY_ROTATION, KEY_BEZIER>
{
    NiRotQuat m_kIntermediate;
};

struct TcbRotationKey : NiTypedKey<NiRotQuat, KEY_ROTATION, KEY_TCB>
{
    NiTcbParameters m_kTcb;
    NiRotQuat m_kOutControl;
    NiRotQuat m_kInControl;
};
