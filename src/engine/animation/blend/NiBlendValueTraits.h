/*
 * Supplies the arithmetic that NiBlendValueInterpolator leaves open for each value kind. Its Blend
 * starts from Zero, passes each value obtained to Accumulate and calls Finish once at least one
 * value was added. For means and votes the total starts at 1 and loses the weight of failed
 * entries; for rotations it starts at 0 and Accumulate raises it.
 */
#pragma once
// What the blend interpolators of each value kind need of their values.

#include "engine/animation/blend/NiBlendValueInterpolator.h"
#include "engine/animation/interp/NiValueKinds.h"

// Float, point and colour: the blend is a weighted mean.
template <class Kind> struct NiAveragedBlendTraits : Kind
{
    using Sum = typename Kind::Stored;
    static constexpr NiBlendKind Blend = NiBlendKind::Average;
    static const Sum& FromOutput(const Sum& value) { return value; }
};

struct NiFloatBlendTraits : NiAveragedBlendTraits<NiFloatKind>
{
    static float Zero() { return 0.0f; }
    static bool Supports(NiInterpolator& interpolator)
    {
        return interpolator.IsFloatValueSupported();
    }
    // The total is unnamed because a mean does not change it here; the caller lowers it for
    // entries without a value.
    static void Accumulate(float& sum, float&, float value, float weight) { sum += value * weight; }
    // Weights 0.5, 0.3 and 0.2 with the last entry missing, and values 2 and 4, give sum 2.2 and
    // total 0.8, hence 2.75. With a zero total the sum is returned undivided.
    static float Finish(float sum, float total) { return total != 0.0f ? sum / total : sum; }
};

struct NiPoint3BlendTraits : NiAveragedBlendTraits<NiPoint3Kind>
{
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
};

struct NiColorBlendTraits : NiAveragedBlendTraits<NiColorKind>
{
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
        // A scale of 1 passes the sum through when the total is zero.
        const float scale = total != 0.0f ? 1.0f / total : 1.0f;
        return NiColorA(sum.r * scale, sum.g * scale, sum.b * scale, sum.a * scale);
    }
};

// Bools are blended by a weighted vote.
struct NiBoolBlendTraits : NiBoolKind
{
    using Sum = float;
    static constexpr NiBlendKind Blend = NiBlendKind::Vote;
    static float Zero() { return 0.0f; }
    static uint8_t FromOutput(bool value) { return value ? 1 : 0; }
    static bool Supports(NiInterpolator& interpolator)
    {
        return interpolator.IsBoolValueSupported();
    }
    static void Accumulate(float& sum, float&, bool value, float weight)
    {
        // A false entry adds nothing here, yet its weight stays in the total and so counts against
        // true.
        sum += value ? weight : 0.0f;
    }
    static uint8_t Finish(float sum, float total)
    {
        // With true at 0.5, false at 0.3 and a missing entry at 0.2, the share is 0.5 / 0.8 =
        // 0.625, so the result is 1. An exact tie also gives 1.
        return (total != 0.0f ? sum / total : sum) >= 0.5f ? 1 : 0;
    }
};

// Rotations are blended along the sphere.
struct NiQuaternionBlendTraits : NiRotationKind
{
    using Sum = NiRotQuat;
    static constexpr NiBlendKind Blend = NiBlendKind::Spherical;
    // This is an empty sum, not a rotation; the first Accumulate replaces it.
    static NiRotQuat Zero() { return NiRotQuat(0.0f, 0.0f, 0.0f, 0.0f); }
    static const NiRotQuat& FromOutput(const NiRotQuat& value) { return value; }
    static bool Supports(NiInterpolator& interpolator)
    {
        return interpolator.IsQuaternionValueSupported();
    }
    // total is the weight gathered so far.
    static void Accumulate(NiRotQuat& sum, float& total, NiRotQuat value, float weight)
    {
        // q and -q are the same rotation, but adding opposite signs would cancel them out. The
        // first value has no sum to compare with, hence the test on total.
        if (total > 0.0f && NiRotQuat::Dot(value, sum) < 0.0f)
        {
            value = -value;
        }
        // The sum has unit length after each step, so multiplying by total gives it back its
        // gathered weight: with weights 0.5 then 0.3, the second step mixes 0.5 of the first with
        // 0.3 of the second.
        sum = sum * total + value * weight;
        sum.Normalize();
        total += weight;
    }
    // Accumulate has already normalised the sum, so the total is not needed.
    static const NiRotQuat& Finish(const NiRotQuat& sum, float) { return sum; }
};
