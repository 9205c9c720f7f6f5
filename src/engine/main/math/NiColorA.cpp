#include "engine/main/math/NiColorA.h"

#include "engine/main/stream/NiSceneStream.h"

void NiColorA::LoadBinary(NiSceneStream& stream)
{
    r = stream.ReadFloat();
    g = stream.ReadFloat();
    b = stream.ReadFloat();
    a = stream.ReadFloat();
}

void NiColorA::SaveBinary(NiSceneStream& stream) const
{
    stream.WriteFloat(r);
    stream.WriteFloat(g);
    stream.WriteFloat(b);
    stream.WriteFloat(a);
}
