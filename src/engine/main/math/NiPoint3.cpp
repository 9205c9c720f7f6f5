/*
 * Implements normalising and streaming, with zero as the answer for vectors too short to have a
 * direction.
 */
#include "engine/main/math/NiPoint3.h"

#include "engine/main/math/NiStreamFloats.h"

const NiPoint3 NiPoint3::ZERO(0.0f, 0.0f, 0.0f);

float NiPoint3::Unitize()
{
    const float length = Length();
    // Keeps the division from blowing up; a NaN length fails the test too and gives zero.
    if (length > 0.000001f)
    {
        *this *= 1.0f / length;
        return length;
    }
    *this = ZERO;
    return 0.0f;
}

// Parallel or zero vectors give the zero point, not a unit one.
NiPoint3 NiPoint3::UnitCross(const NiPoint3& o) const
{
    NiPoint3 cross = Cross(o);
    cross.Unitize();
    return cross;
}

void NiPoint3::LoadBinary(NiSceneStream& stream)
{
    NiReadFloats(stream, {&x, &y, &z});
}

void NiPoint3::SaveBinary(NiSceneStream& stream) const
{
    NiWriteFloats(stream, {x, y, z});
}
