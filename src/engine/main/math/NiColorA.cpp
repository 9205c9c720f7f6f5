/*
 * Loads and saves the four channels as floats, in the same order both ways.
 */
#include "engine/main/math/NiColorA.h"

#include "engine/main/math/NiStreamFloats.h"

void NiColorA::LoadBinary(NiSceneStream& stream)
{
    NiReadFloats(stream, {&r, &g, &b, &a});
}

void NiColorA::SaveBinary(NiSceneStream& stream) const
{
    NiWriteFloats(stream, {r, g, b, a});
}
