#include "engine/main/math/NiColor.h"

#include "engine/main/stream/NiSceneStream.h"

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
