#pragma once
// One entry of a shader constant map: the names its value is found under,
// where the value comes from (the kind in the top four bits of its flags) and
// what it is (an NiShaderAttributeDesc::AttributeType in the low byte), the
// registers it fills and its data. The data comes from shader files, so its
// size travels with it and nothing is read beyond it.

#include "engine/renderer/shaderdesc/NiD3DGlobalConstant.h"
#include "engine/renderer/shaderdesc/NiShaderAttributeDesc.h"

#include <cstdint>
#include <string>
#include <vector>

struct NiD3DShaderConstantEntry
{
    enum Kind : uint32_t
    {
        KIND_CONSTANT = 0x10000000,
        KIND_DEFINED = 0x20000000,
        KIND_ATTRIBUTE = 0x30000000,
        KIND_GLOBAL = 0x40000000,
        KIND_OPERATOR = 0x50000000,
        KIND_MASK = 0xF0000000,
        TYPE_MASK = 0x000000FF
    };
    // Not bound to a register: set by variable name only.
    static constexpr uint32_t NO_REGISTER = 0xFFFFFFFF;
    // Mapping codes of matrix arrays that vertex programs set transposed.
    static constexpr uint32_t FIRST_TRANSPOSED_MAPPING = 33;
    static constexpr uint32_t LAST_TRANSPOSED_MAPPING = 36;

    // Null for an entry without a key.
    const char* GetKey() const { return m_kKey.empty() ? nullptr : m_kKey.c_str(); }
    const char* GetVariableName() const
    {
        return m_kVariableName.empty() ? GetKey() : m_kVariableName.c_str();
    }
    bool HasVariableName() const { return !m_kVariableName.empty(); }
    uint32_t GetKind() const { return m_uiFlags & KIND_MASK; }
    uint32_t GetValueType() const { return m_uiFlags & TYPE_MASK; }
    void SetValueType(uint32_t type) { m_uiFlags = (m_uiFlags & ~TYPE_MASK) | (type & TYPE_MASK); }
    bool IsMatrix() const
    {
        return GetValueType() == NiShaderAttributeDesc::ATTRIB_TYPE_MATRIX3 ||
               GetValueType() == NiShaderAttributeDesc::ATTRIB_TYPE_MATRIX4;
    }
    // Registers one element takes: 3 for 3x3 matrices, 4 for 4x4, else 1.
    uint32_t GetRegistersPerElement() const
    {
        return GetValueType() == NiShaderAttributeDesc::ATTRIB_TYPE_MATRIX3   ? 3
               : GetValueType() == NiShaderAttributeDesc::ATTRIB_TYPE_MATRIX4 ? 4
                                                                              : 1;
    }
    bool IsTransposedMapping() const
    {
        return m_uiMapping >= FIRST_TRANSPOSED_MAPPING && m_uiMapping <= LAST_TRANSPOSED_MAPPING;
    }

    // The entry's own value: a global's current storage, the entry's copy,
    // or the data it was given.
    const void* GetData() const
    {
        if (m_spGlobal)
            return m_spGlobal->GetData();
        return m_kOwnedData.empty() ? m_pvData : m_kOwnedData.data();
    }
    uint32_t GetDataSize() const
    {
        if (m_spGlobal)
            return m_spGlobal->GetData() ? m_spGlobal->GetDataSize() : 0;
        return GetData() ? m_uiDataSize : 0;
    }
    // Data given this way stays the caller's; with copy the entry keeps its
    // own bytes.
    void SetData(const void* data, uint32_t size, bool copy)
    {
        m_uiDataSize = data ? size : 0;
        m_kOwnedData.clear();
        m_pvData = copy ? nullptr : data;
        if (copy && data && size)
        {
            const auto* bytes = static_cast<const uint8_t*>(data);
            m_kOwnedData.assign(bytes, bytes + size);
        }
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
        return {static_cast<const uint8_t*>(GetData()), GetDataSize()};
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

    std::string m_kKey;
    std::string m_kVariableName; // the key when empty
    uint32_t m_uiMapping = 0;
    uint32_t m_uiFlags = 0;
    // Defined entries: bone count or map number in bits 16 to 31. Operators:
    // operand indices in bits 0 to 11 and 12 to 23, invert (bit 24),
    // transpose (bit 25), operation in bits 28 to 31.
    uint32_t m_uiExtra = 0;
    uint32_t m_uiRegister = 0;
    uint32_t m_uiRegisterCount = 0;
    uint32_t m_uiElementSize = 0; // bytes per element of the own data
    const void* m_pvData = nullptr;
    uint32_t m_uiDataSize = 0; // bytes
    std::vector<uint8_t> m_kOwnedData;
    // Global entries read the global constant's storage.
    NiD3DGlobalConstantPtr m_spGlobal;
};
