#pragma once
// The names by which shaders ask for engine-defined constant values
// ("WorldViewProj", "BoneMatrix3", "MaterialDiffuse", "time" ...), with the
// mapping ids of the vertex and pixel constant maps.

#include <cstdint>

class NiD3DPredefinedConstants
{
public:
    // Splits a trailing "_<digit>" register count (default 4) when the first
    // "_" of the name is that one, then looks the rest up case-insensitively.
    static bool LookUpVertexName(const char* name, uint32_t& id, uint32_t& registerCount);
    // 0 when absent.
    static uint32_t LookUpPixelName(const char* name);
    // The value type of a vertex mapping (attribute type numbering); 0 for an
    // invalid id.
    static uint32_t GetVertexValueType(uint32_t id, uint32_t registerCount);

    static constexpr uint32_t LastVertexId = 86;
};
