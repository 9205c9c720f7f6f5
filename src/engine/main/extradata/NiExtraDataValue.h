#pragma once
// How the value types of the typed extra data are read from and written to a
// scene file: floats and 32-bit integers as four bytes, booleans as one.

#include "engine/main/stream/NiSceneStream.h"

#include <cstdint>
#include <type_traits>

template <class T> T ReadExtraDataValue(NiSceneStream& stream)
{
    if constexpr (std::is_same_v<T, float>)
    {
        return stream.ReadFloat();
    }
    else if constexpr (std::is_same_v<T, int32_t>)
    {
        return stream.ReadS32();
    }
    else
    {
        static_assert(std::is_same_v<T, bool>, "extra data holds floats, integers or booleans");
        return stream.ReadBool();
    }
}

template <class T> void WriteExtraDataValue(NiSceneStream& stream, T value)
{
    if constexpr (std::is_same_v<T, float>)
    {
        stream.WriteFloat(value);
    }
    else if constexpr (std::is_same_v<T, int32_t>)
    {
        stream.WriteS32(value);
    }
    else
    {
        static_assert(std::is_same_v<T, bool>, "extra data holds floats, integers or booleans");
        stream.WriteBool(value);
    }
}
