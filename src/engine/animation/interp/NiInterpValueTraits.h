#pragma once
// What the single-channel interpolators need of their value types.

#include "engine/animation/interp/NiValueKinds.h"
#include "engine/animation/keys/NiKeyEvaluation.h"

// The float-based kinds evaluate their keys directly; a false update leaves
// the output alone.
template <class Kind> struct NiFloatBasedInterpTraits : Kind
{
    using KeyValue = typename Kind::Stored;
    static bool InvalidOutput(typename Kind::Output&) { return false; }
    static constexpr auto Evaluate = &EvaluateKeysWithHint<KeyValue>;
};

struct NiFloatInterpTraits : NiFloatBasedInterpTraits<NiFloatKind>
{
    static constexpr KeyValueType Type = KEY_FLOAT;
    static constexpr const char* DataLabel = "m_spFloatData";
};

struct NiPoint3InterpTraits : NiFloatBasedInterpTraits<NiPoint3Kind>
{
    static constexpr KeyValueType Type = KEY_POINT3;
    static constexpr const char* DataLabel = "m_spPoint3Data";
};

struct NiRotationInterpTraits : NiFloatBasedInterpTraits<NiRotationKind>
{
    static constexpr KeyValueType Type = KEY_ROTATION;
    static constexpr const char* DataLabel = "m_spQuaternionData";
};

struct NiColorInterpTraits : NiFloatBasedInterpTraits<NiColorKind>
{
    static constexpr KeyValueType Type = KEY_COLOR;
    static constexpr const char* DataLabel = "m_spColorData";
};

// Bool keys evaluate to a bool; a false update also clears the output.
struct NiBoolInterpTraits : NiBoolKind
{
    using KeyValue = bool;
    static constexpr KeyValueType Type = KEY_BOOL;
    static constexpr const char* DataLabel = "m_spBoolData";
    static bool InvalidOutput(bool& value)
    {
        value = false;
        return false;
    }
    static constexpr auto Evaluate = &EvaluateKeysWithHint<bool>;
};
