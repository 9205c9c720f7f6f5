/*
 * Keeps an entry's value source, registers and raw data as public fields and packs kind and value
 * type into one flag word, which two getters take apart.
 */
#pragma once
// One entry of a shader constant map: a value source (constant, engine-defined
// value, attribute, global or operator) and the registers it fills.

#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"

#include <cstdint>
#include <string>
#include <vector>

class NiBinaryShaderStream;

class NSBConstantMapEntry : public NiRefObject
{
public:
    // Kinds are numbers in the top four bits, not single flags: 0x30000000 shares bits with
    // 0x10000000 and 0x20000000, so compare GetKind() for equality. Flags 0x50000003 give
    // SCM_OPERATOR and value type 3.
    enum Kind : uint32_t
    {
        SCM_CONSTANT = 0x10000000,
        SCM_DEFINED = 0x20000000,
        SCM_ATTRIBUTE = 0x30000000,
        SCM_GLOBAL = 0x40000000,
        SCM_OPERATOR = 0x50000000,
        SCM_KIND_MASK = 0xF0000000,
        SCM_TYPE_MASK = 0x000000FF
    };

    uint32_t GetKind() const { return m_uiFlags & SCM_KIND_MASK; }
    uint32_t GetValueType() const { return m_uiFlags & SCM_TYPE_MASK; }

    bool SaveBinary(NiBinaryShaderStream& stream) const;
    bool LoadBinary(NiBinaryShaderStream& stream);

    std::string m_kKey;
    // Neither saved nor loaded, so it is 0 in an entry newly made and read from a stream.
    uint32_t m_uiMappingId = 0;
    uint32_t m_uiFlags = 0;
    uint32_t m_uiExtra = 0;
    uint32_t m_uiShaderRegister = 0;
    uint32_t m_uiRegisterCount = 0;
    std::string m_kVariableName;
    uint32_t m_uiDataSize = 0;
    uint32_t m_uiDataStride = 0;
    std::vector<uint8_t> m_kData;
};

using NSBConstantMapEntryPtr = NiRefPtr<NSBConstantMapEntry>;
