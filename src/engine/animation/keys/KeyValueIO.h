/*
 * Gives key code one set of overloaded names for handling a value, so the record templates can
 * stay the same for float, point, rotation, colour and bool. Read and Write pass single values
 * through the scene stream, Same compares them and Default supplies a starting value. Each pair of
 * Read and Write must keep the same stream layout.
 */
#pragma once
// Reading, writing, blending and defaults of the five key value types.

#include "engine/main/math/NiColorA.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiRotQuat.h"
#include "engine/main/stream/NiSceneStream.h"

namespace KeyValueIO {
inline void Read(NiSceneStream& stream, float& value)
{
    value = stream.ReadFloat();
}
inline void Read(NiSceneStream& stream, NiPoint3& value)
{
    value.LoadBinary(stream);
}
inline void Read(NiSceneStream& stream, NiRotQuat& value)
{
    value.LoadBinary(stream);
}
inline void Read(NiSceneStream& stream, NiColorA& value)
{
    value.LoadBinary(stream);
}
inline void Read(NiSceneStream& stream, bool& value)
{
    // Any byte other than 0 reads as true, while Write stores just 0 or 1.
    value = stream.ReadU8() != 0;
}

inline void Write(NiSceneStream& stream, float value)
{
    stream.WriteFloat(value);
}
inline void Write(NiSceneStream& stream, const NiPoint3& value)
{
    value.SaveBinary(stream);
}
inline void Write(NiSceneStream& stream, NiRotQuat value)
{
    value.SaveBinary(stream);
}
inline void Write(NiSceneStream& stream, const NiColorA& value)
{
    value.SaveBinary(stream);
}
inline void Write(NiSceneStream& stream, bool value)
{
    stream.WriteU8(value ? 1 : 0);
}

inline bool Same(float a, float b)
{
    return a == b;
}
inline bool Same(const NiPoint3& a, const NiPoint3& b)
{
    return a == b;
}
// Compares components exactly, without a tolerance. A quaternion and its negation count as
// different, although they describe the same rotation.
inline bool Same(const NiRotQuat& a, const NiRotQuat& b)
{
    return a.m_fW == b.m_fW && a.m_fX == b.m_fX && a.m_fY == b.m_fY && a.m_fZ == b.m_fZ;
}
inline bool Same(const NiColorA& a, const NiColorA& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
inline bool Same(bool a, bool b)
{
    return a == b;
}

// What an empty channel evaluates to.
template <class Value> Value Default()
{
    return Value{};
}
// The identity rotation, since a value-initialised quaternion need not be one.
template <> inline NiRotQuat Default<NiRotQuat>()
{
    return NiRotQuat(1.0f, 0.0f, 0.0f, 0.0f);
}
// Black with alpha 1, so the default colour is opaque.
template <> inline NiColorA Default<NiColorA>()
{
    return NiColorA(0.0f, 0.0f, 0.0f, 1.0f);
}
} // namespace KeyValueIO
