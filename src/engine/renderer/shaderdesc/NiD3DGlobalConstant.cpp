/*
 * Stores a named block of bytes whose buffer and recorded size are set together in SetData, by the
 * constructor as well as by later updates.
 */
#include "engine/renderer/shaderdesc/NiD3DGlobalConstant.h"

#include "engine/main/object/NiOwnedText.h"

#include <cstring>

NiD3DGlobalConstant::NiD3DGlobalConstant(const char* name, uint32_t type, uint32_t size,
                                         const void* data)
    : m_pcName(NiCopyText(name)), m_uiType(type)
{
    SetData(size, data);
}

const char* NiD3DGlobalConstant::GetName() const
{
    return m_pcName.get();
}

uint32_t NiD3DGlobalConstant::GetType() const
{
    return m_uiType;
}

uint32_t NiD3DGlobalConstant::GetDataSize() const
{
    return m_uiDataSize;
}

const void* NiD3DGlobalConstant::GetData() const
{
    return m_pucData.get();
}

void NiD3DGlobalConstant::SetData(uint32_t size, const void* data)
{
    // Compares with the current size, not the allocation: going from 64 to 16 bytes keeps the
    // buffer, then 32 replaces it and ends pointers from GetData.
    if (size > m_uiDataSize || !m_pucData)
    {
        m_pucData = std::make_unique<uint8_t[]>(size);
    }
    m_uiDataSize = size;
    if (data && size > 0)
    {
        std::memcpy(m_pucData.get(), data, size);
    }
}
