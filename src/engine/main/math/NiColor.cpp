/*
 * Loads and saves a colour as three floats, in the same order.
 */
#include "engine/main/math/NiColor.h"

#include "engine/main/math/NiStreamFloats.h"

void NiColor::LoadBinary(NiSceneStream& stream)
{
    NiReadFloats(stream, {&r, &g, &b});
}

void NiColor::SaveBinary(NiSceneStream& stream) const
{
    NiWriteFloats(stream, {r, g, b});
}
