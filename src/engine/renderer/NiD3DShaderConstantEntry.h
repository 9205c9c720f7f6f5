#pragma once
// One entry of a shader constant map: the names its value is found under,
// what kind of value it holds (an NiShaderAttributeDesc::AttributeType), the
// registers it fills and its data. The data comes from shader files, so its
// size travels with it and nothing is read beyond it.

#include "engine/renderer/NiShaderAttributeDesc.h"

#include <cstdint>

struct NiD3DShaderConstantEntry
{
    // Mapping codes of matrix arrays that vertex programs set transposed.
    static constexpr uint32_t FIRST_TRANSPOSED_MAPPING = 33;
    static constexpr uint32_t LAST_TRANSPOSED_MAPPING = 36;

    const char* GetVariableName() const { return m_pcVariableName ? m_pcVariableName : m_pcKey; }
    bool IsMatrix() const
    {
        return m_uiAttributeType == NiShaderAttributeDesc::ATTRIB_TYPE_MATRIX3 ||
               m_uiAttributeType == NiShaderAttributeDesc::ATTRIB_TYPE_MATRIX4;
    }
    // Registers one element takes: 3 for 3x3 matrices, 4 for 4x4, else 1.
    uint32_t GetRegistersPerElement() const
    {
        return m_uiAttributeType == NiShaderAttributeDesc::ATTRIB_TYPE_MATRIX3   ? 3
               : m_uiAttributeType == NiShaderAttributeDesc::ATTRIB_TYPE_MATRIX4 ? 4
                                                                                 : 1;
    }
    bool IsTransposedMapping() const
    {
        return m_uiMapping >= FIRST_TRANSPOSED_MAPPING && m_uiMapping <= LAST_TRANSPOSED_MAPPING;
    }

    // The bytes a constant is set from.
    struct Data
    {
        const uint8_t* m_pucData = nullptr;
        uint32_t m_uiSize = 0;
    };
    // The given data, else the entry's own.
    Data ChooseData(const void* data, uint32_t dataSize) const
    {
        if (data)
        {
            return {static_cast<const uint8_t*>(data), dataSize};
        }
        return {static_cast<const uint8_t*>(m_pvData), m_pvData ? m_uiDataSize : 0};
    }
    // Whether every element (elementBytes each) at the listed positions, or
    // at 0 to count - 1 without a list, lies inside the data.
    static bool ElementsInside(const Data& data, uint32_t count, uint64_t elementBytes,
                               const uint32_t* indices)
    {
        if (!data.m_pucData || elementBytes == 0)
        {
            return false;
        }
        const uint64_t fitting = data.m_uiSize / elementBytes;
        for (uint32_t i = 0; i < count; ++i)
        {
            if ((indices ? indices[i] : i) >= fitting)
            {
                return false;
            }
        }
        return true;
    }
    static const uint8_t* Element(const Data& data, uint64_t elementBytes, const uint32_t* indices,
                                  uint32_t i)
    {
        return data.m_pucData + elementBytes * (indices ? indices[i] : i);
    }

    const char* m_pcKey = nullptr;
    const char* m_pcVariableName = nullptr; // the key when null
    uint32_t m_uiAttributeType = 0;
    uint32_t m_uiRegister = 0;
    uint32_t m_uiRegisterCount = 0;
    const void* m_pvData = nullptr;
    uint32_t m_uiDataSize = 0; // bytes
    uint32_t m_uiMapping = 0;
};
