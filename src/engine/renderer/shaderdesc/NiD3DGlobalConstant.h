#pragma once
// A named block of shader data (light directions, colours, matrices …) that
// the graphics code updates every frame and that constant maps and texture
// stages read. The shader factory owns the registered ones.

#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"

#include <cstdint>
#include <memory>

class NiD3DGlobalConstant : public NiRefObject
{
public:
    NiD3DGlobalConstant(const char* name, uint32_t type, uint32_t size, const void* data);

    const char* GetName() const;
    uint32_t GetType() const;
    uint32_t GetDataSize() const;
    const void* GetData() const;
    // Copies size bytes; a buffer smaller than size is replaced. Null data
    // only sizes the buffer.
    void SetData(uint32_t size, const void* data);

private:
    std::unique_ptr<char[]> m_pcName;
    uint32_t m_uiType = 0;
    uint32_t m_uiDataSize = 0;
    std::unique_ptr<uint8_t[]> m_pucData;
};

using NiD3DGlobalConstantPtr = NiRefPtr<NiD3DGlobalConstant>;
