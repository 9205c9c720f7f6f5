#pragma once
// What the blend interpolators of each value kind need of their values.

#include "engine/animation/blend/NiBlendValueInterpolator.h"

// Float, point and colour: the invalid value is the lowest float in every
// component, the blend a weighted mean.
template <class T> struct NiAveragedBlendTraits
{
    using Value = T;
    using Output = T;
    using Sum = T;
    static constexpr NiBlendKind Blend = NiBlendKind::Average;
    static bool IsValid(const T& value) { return NiInterpolator::IsValid(value); }
    static const T& ToOutput(const T& value) { return value; }
    static const T& FromOutput(const T& value) { return value; }
    static bool Same(const T& a, const T& b) { return KeyValueIO::Same(a, b); }
    static void Read(NiSceneStream& stream, T& value) { KeyValueIO::Read(stream, value); }
    static void Write(NiSceneStream& stream, const T& value) { KeyValueIO::Write(stream, value); }
};

struct NiFloatBlendTraits : NiAveragedBlendTraits<float>
{
    static float Invalid() { return -FLT_MAX; }
    static float Zero() { return 0.0f; }
    static bool Supports(NiInterpolator& interpolator)
    {
        return interpolator.IsFloatValueSupported();
    }
    static void Accumulate(float& sum, float&, float value, float weight) { sum += value * weight; }
    static float Finish(float sum, float total) { return total != 0.0f ? sum / total : sum; }
    static std::string DebugValue(float value) { return NiDebugString("m_fFloatValue", value); }
};

struct NiPoint3BlendTraits : NiAveragedBlendTraits<NiPoint3>
{
    static NiPoint3 Invalid() { return NiPoint3(-FLT_MAX, -FLT_MAX, -FLT_MAX); }
    static NiPoint3 Zero() { return NiPoint3(0.0f, 0.0f, 0.0f); }
    static bool Supports(NiInterpolator& interpolator)
    {
        return interpolator.IsPoint3ValueSupported();
    }
    static void Accumulate(NiPoint3& sum, float&, const NiPoint3& value, float weight)
    {
        sum += value * weight;
    }
    static NiPoint3 Finish(const NiPoint3& sum, float total)
    {
        return total != 0.0f ? sum * (1.0f / total) : sum;
    }
    static std::string DebugValue(const NiPoint3& value)
    {
        return NiDebugString("m_kPoint3Value", value);
    }
};

struct NiColorBlendTraits : NiAveragedBlendTraits<NiColorA>
{
    static NiColorA Invalid() { return NiColorA(-FLT_MAX, -FLT_MAX, -FLT_MAX, -FLT_MAX); }
    static NiColorA Zero() { return NiColorA(0.0f, 0.0f, 0.0f, 0.0f); }
    static bool Supports(NiInterpolator& interpolator)
    {
        return interpolator.IsColorAValueSupported();
    }
    static void Accumulate(NiColorA& sum, float&, const NiColorA& value, float weight)
    {
        sum.r += value.r * weight;
        sum.g += value.g * weight;
        sum.b += value.b * weight;
        sum.a += value.a * weight;
    }
    static NiColorA Finish(const NiColorA& sum, float total)
    {
        const float scale = total != 0.0f ? 1.0f / total : 1.0f;
        return NiColorA(sum.r * scale, sum.g * scale, sum.b * scale, sum.a * scale);
    }
    static std::string DebugValue(const NiColorA& value)
    {
        return NiDebugString("m_kColorValue", value);
    }
};

// Bools are held in a byte: 0 false, 1 true, 2 no value.
struct NiBoolBlendTraits
{
    using Value = uint8_t;
    using Output = bool;
    using Sum = float;
    static constexpr NiBlendKind Blend = NiBlendKind::Vote;
    static uint8_t Invalid() { return NiInterpolator::InvalidBool; }
    static float Zero() { return 0.0f; }
    static bool ToOutput(uint8_t value) { return value == 1; }
    static uint8_t FromOutput(bool value) { return value ? 1 : 0; }
    static bool Supports(NiInterpolator& interpolator)
    {
        return interpolator.IsBoolValueSupported();
    }
    static void Accumulate(float& sum, float&, bool value, float weight)
    {
        sum += value ? weight : 0.0f;
    }
    static uint8_t Finish(float sum, float total)
    {
        return (total != 0.0f ? sum / total : sum) >= 0.5f ? 1 : 0;
    }
    static bool Same(uint8_t a, uint8_t b) { return a == b; }
    static void Read(NiSceneStream& stream, uint8_t& value) { value = stream.ReadU8(); }
    static void Write(NiSceneStream& stream, uint8_t value) { stream.WriteU8(value); }
    static std::string DebugValue(uint8_t value) { return NiDebugString("m_bBoolValue", value); }
};

struct NiQuaternionBlendTraits
{
    using Value = NiRotQuat;
    using Output = NiRotQuat;
    using Sum = NiRotQuat;
    static constexpr NiBlendKind Blend = NiBlendKind::Spherical;
    static NiRotQuat Invalid() { return NiRotQuat(-FLT_MAX, -FLT_MAX, -FLT_MAX, -FLT_MAX); }
    static NiRotQuat Zero() { return NiRotQuat(0.0f, 0.0f, 0.0f, 0.0f); }
    static const NiRotQuat& ToOutput(const NiRotQuat& value) { return value; }
    static const NiRotQuat& FromOutput(const NiRotQuat& value) { return value; }
    static bool Supports(NiInterpolator& interpolator)
    {
        return interpolator.IsQuaternionValueSupported();
    }
    // total is the weight gathered so far.
    static void Accumulate(NiRotQuat& sum, float& total, NiRotQuat value, float weight)
    {
        if (total > 0.0f && NiRotQuat::Dot(value, sum) < 0.0f)
        {
            value = -value;
        }
        sum = sum * total + value * weight;
        sum.Normalize();
        total += weight;
    }
    static const NiRotQuat& Finish(const NiRotQuat& sum, float) { return sum; }
    static bool Same(const NiRotQuat& a, const NiRotQuat& b) { return KeyValueIO::Same(a, b); }
    static void Read(NiSceneStream& stream, NiRotQuat& value) { value.LoadBinary(stream); }
    static void Write(NiSceneStream& stream, NiRotQuat value) { value.SaveBinary(stream); }
    static std::string DebugValue(const NiRotQuat& value)
    {
        return NiDebugString("m_kQuaternionValue", value);
    }
};
