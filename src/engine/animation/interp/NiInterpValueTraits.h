#pragma once
// What the single-channel interpolators need of their value types.

#include "engine/animation/interp/NiInterpolator.h"
#include "engine/animation/keys/KeyValueIO.h"
#include "engine/animation/keys/NiKeyEvaluation.h"
#include "engine/main/object/NiDebugText.h"

// The common parts of the float-based kinds: invalid when every component
// is the lowest float; a false update leaves the output alone.
template <class Value> struct NiFloatBasedInterpTraits
{
    using Stored = Value;
    using Output = Value;
    using KeyValue = Value;
    static bool IsValid(const Value& value) { return NiInterpolator::IsValid(value); }
    static bool InvalidOutput(Output&) { return false; }
    static const Value& ToOutput(const Value& value) { return value; }
    static bool Same(const Value& a, const Value& b) { return KeyValueIO::Same(a, b); }
    static void Read(NiSceneStream& stream, Value& value) { KeyValueIO::Read(stream, value); }
    static void Write(NiSceneStream& stream, const Value& value)
    {
        KeyValueIO::Write(stream, value);
    }
};

struct NiFloatInterpTraits : NiFloatBasedInterpTraits<float>
{
    static constexpr KeyValueType Type = KEY_FLOAT;
    static constexpr const char* DataLabel = "m_spFloatData";
    static float Invalid() { return -FLT_MAX; }
    static constexpr auto Evaluate = &EvaluateKeysWithHint<float>;
    static std::string DebugValue(float value) { return NiDebugString("m_fFloatValue", value); }
};

struct NiPoint3InterpTraits : NiFloatBasedInterpTraits<NiPoint3>
{
    static constexpr KeyValueType Type = KEY_POINT3;
    static constexpr const char* DataLabel = "m_spPoint3Data";
    static NiPoint3 Invalid() { return NiPoint3(-FLT_MAX, -FLT_MAX, -FLT_MAX); }
    static constexpr auto Evaluate = &EvaluateKeysWithHint<NiPoint3>;
    static std::string DebugValue(const NiPoint3& value)
    {
        return NiDebugString("m_kPoint3Value", value);
    }
};

struct NiRotationInterpTraits : NiFloatBasedInterpTraits<NiRotQuat>
{
    static constexpr KeyValueType Type = KEY_ROTATION;
    static constexpr const char* DataLabel = "m_spQuaternionData";
    static NiRotQuat Invalid() { return NiRotQuat(-FLT_MAX, -FLT_MAX, -FLT_MAX, -FLT_MAX); }
    static constexpr auto Evaluate = &EvaluateKeysWithHint<NiRotQuat>;
    static std::string DebugValue(const NiRotQuat& value)
    {
        return NiDebugString("m_kQuaternionValue", value);
    }
};

struct NiColorInterpTraits : NiFloatBasedInterpTraits<NiColorA>
{
    static constexpr KeyValueType Type = KEY_COLOR;
    static constexpr const char* DataLabel = "m_spColorData";
    static NiColorA Invalid() { return NiColorA(-FLT_MAX, -FLT_MAX, -FLT_MAX, -FLT_MAX); }
    static constexpr auto Evaluate = &EvaluateKeysWithHint<NiColorA>;
    static std::string DebugValue(const NiColorA& value)
    {
        return NiDebugString("m_kColorValue", value);
    }
};

// Bools are stored as a byte: 0 false, 1 true, 2 no value.
struct NiBoolInterpTraits
{
    using Stored = uint8_t;
    using Output = bool;
    using KeyValue = bool;
    static constexpr KeyValueType Type = KEY_BOOL;
    static constexpr const char* DataLabel = "m_spBoolData";
    static uint8_t Invalid() { return NiInterpolator::InvalidBool; }
    static bool IsValid(uint8_t value) { return value != NiInterpolator::InvalidBool; }
    static bool InvalidOutput(bool& value)
    {
        value = false;
        return false;
    }
    static bool ToOutput(uint8_t value) { return value == 1; }
    static bool Same(uint8_t a, uint8_t b) { return a == b; }
    static constexpr auto Evaluate = &EvaluateKeysWithHint<bool>;
    static void Read(NiSceneStream& stream, uint8_t& value) { value = stream.ReadU8(); }
    static void Write(NiSceneStream& stream, uint8_t value) { stream.WriteU8(value); }
    static std::string DebugValue(uint8_t value) { return NiDebugString("m_bBoolValue", value); }
};
