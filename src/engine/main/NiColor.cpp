/*
 * Loads and saves a colour as three floats; both methods must keep the order r, g, b.
 */
#include "engine/main/NiColor.h"

#include "engine/main/NiSceneStream.h"

void NiColor::LoadBinary(NiSceneStream& stream)
{
    r = stream.ReadFloat();
    g = stream.ReadFloat();
    b = stream.ReadFloat();
}

void NiColor::SaveBinary(NiSceneStream& stream) const
{
    stream.WriteFloat(r);
    stream.WriteFloat(g);
    stream.WriteFloat(b);
}
