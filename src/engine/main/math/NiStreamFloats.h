#pragma once
// Reads and writes a maths type's float members in the order the file holds
// them.

#include "engine/main/stream/NiSceneStream.h"

#include <initializer_list>

inline void NiReadFloats(NiSceneStream& stream, std::initializer_list<float*> members)
{
    for (float* member : members)
    {
        *member = stream.ReadFloat();
    }
}

inline void NiWriteFloats(NiSceneStream& stream, std::initializer_list<float> members)
{
    for (float member : members)
    {
        stream.WriteFloat(member);
    }
}
