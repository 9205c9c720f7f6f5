/*
 * Gives each value kind one set of static functions with the same names, so that templates can
 * handle floats, points, rotations, colours and bools alike. The float-based kinds share a base
 * that forwards to the interpolator's validity test and the key value stream code, and add only
 * their invalid value and debug label. Bools stand apart because their stored type differs from
 * their output type.
 */
#pragma once
// How each animated value kind is held, compared, streamed and listed: the
// part the interpolators and the blend interpolators of a kind share.

#include "engine/animation/interp/NiInterpolator.h"
#include "engine/animation/keys/KeyValueIO.h"
#include "engine/main/object/NiDebugText.h"

#include <cfloat>
#include <cstdint>
#include <string>

// The float-based kinds: invalid when every component is the lowest float.
template <class T> struct NiFloatBasedKind
{
    using Stored = T;
    using Output = T;
    static bool IsValid(const T& value) { return NiInterpolator::IsValid(value); }
    // Stored and output types are the same here, so the reference passes straight through without
    // a copy.
    static const T& ToOutput(const T& value) { return value; }
    static bool Same(const T& a, const T& b) { return KeyValueIO::Same(a, b); }
    static void Read(NiSceneStream& stream, T& value) { KeyValueIO::Read(stream, value); }
    static void Write(NiSceneStream& stream, const T& value) { KeyValueIO::Write(stream, value); }
};

struct NiFloatKind : NiFloatBasedKind<float>
{
    // Zero stays an ordinary animated value, because the mark for no value lies at the far end of
    // the float range.
    static float Invalid() { return -FLT_MAX; }
    static std::string DebugValue(float value) { return NiDebugString("m_fFloatValue", value); }
};

struct NiPoint3Kind : NiFloatBasedKind<NiPoint3>
{
    static NiPoint3 Invalid() { return NiPoint3(-FLT_MAX, -FLT_MAX, -FLT_MAX); }
    static std::string DebugValue(const NiPoint3& value)
    {
        return NiDebugString("m_kPoint3Value", value);
    }
};

struct NiRotationKind : NiFloatBasedKind<NiRotQuat>
{
    static NiRotQuat Invalid() { return NiRotQuat(-FLT_MAX, -FLT_MAX, -FLT_MAX, -FLT_MAX); }
    static std::string DebugValue(const NiRotQuat& value)
    {
        return NiDebugString("m_kQuaternionValue", value);
    }
};

struct NiColorKind : NiFloatBasedKind<NiColorA>
{
    static NiColorA Invalid() { return NiColorA(-FLT_MAX, -FLT_MAX, -FLT_MAX, -FLT_MAX); }
    static std::string DebugValue(const NiColorA& value)
    {
        return NiDebugString("m_kColorValue", value);
    }
};

// Bools are held in a byte: 0 false, 1 true, 2 no value.
struct NiBoolKind
{
    using Stored = uint8_t;
    using Output = bool;
    static uint8_t Invalid() { return NiInterpolator::InvalidBool; }
    // Must be asked before ToOutput, whose bool result has no room for the third state.
    static bool IsValid(uint8_t value) { return value != NiInterpolator::InvalidBool; }
    // Only 1 reads as true: 0 gives false, and so does 2, which means no value.
    static bool ToOutput(uint8_t value) { return value == 1; }
    static bool Same(uint8_t a, uint8_t b) { return a == b; }
    static void Read(NiSceneStream& stream, uint8_t& value) { value = stream.ReadU8(); }
    // The byte is written as it is, so the state without a value survives saving and loading.
    static void Write(NiSceneStream& stream, uint8_t value) { stream.WriteU8(value); }
    static std::string DebugValue(uint8_t value) { return NiDebugString("m_bBoolValue", value); }
};
