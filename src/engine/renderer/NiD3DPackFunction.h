#pragma once
// The conversion routines that write one vertex parameter of engine geometry
// into a declaration's stream: a table indexed by the Direct3D declaration
// type written and the engine's vertex data code read.

#include <cstdint>

class NiD3DPackFunction
{
public:
    // Engine vertex data codes: 1-4 floats with 1-4 components; then groups of
    // four (1-4 components) of signed and unsigned normalised 32-bit, 16-bit
    // and 8-bit integers (5-28); 29-32 floats read as a colour.
    enum SourceType : uint32_t
    {
        SOURCE_FLOAT1 = 1,
        SOURCE_FLOAT2 = 2,
        SOURCE_FLOAT3 = 3,
        SOURCE_FLOAT4 = 4,
        SOURCE_UBYTE1 = 25,
        SOURCE_COLOR1 = 29,
        SOURCE_TYPE_COUNT = 33
    };
    static constexpr uint32_t DEST_TYPE_COUNT = 18;

    // Where a parameter's values lie: element v at data + stride x v, or at
    // data + stride x map[v] when a vertex map is given. Null data packs the
    // routine's fill value.
    struct Source
    {
        const uint8_t* m_pucData = nullptr;
        uint32_t m_uiStride = 0;
        const uint16_t* m_pusMap = nullptr;
    };

    // Writes count elements stride bytes apart and answers the bytes written
    // (count x the declaration type's size).
    using Routine = uint32_t (*)(const Source& source, uint8_t* destination, uint32_t stride,
                                 uint32_t count);

    // Null where no conversion exists (or a code lies outside the table).
    static Routine Get(uint32_t declarationType, uint32_t sourceType);
    // Byte size of a Direct3D declaration type; 0 for unused and unknown.
    static uint32_t GetTypeSize(uint32_t declarationType);
    // Byte size of one element of an engine vertex data code; 0 for unknown.
    static uint32_t GetSourceSize(uint32_t sourceType);
};
