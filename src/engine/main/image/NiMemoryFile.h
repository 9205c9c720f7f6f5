#pragma once
// An engine file read from a block of memory, for images that do not come
// from disk (archives, generated data). The caller's block must outlive it.

#include "engine/system/NiBufferedFile.h"

#include <cstdint>

class NiMemoryFile : public NiBufferedFile
{
public:
    NiMemoryFile(const void* data, uint32_t size);

    bool IsGood() const override { return m_bGood; }
    uint32_t Read(void* buffer, uint32_t bytes) override;
    uint32_t Write(const void*, uint32_t) override { return 0; }
    // A position outside the block makes the file bad, as a failed seek does.
    void Seek(int32_t offset, int origin) override;

private:
    const uint8_t* m_pucData;
    uint32_t m_uiSize;
    uint32_t m_uiPos = 0;
    bool m_bGood = true;
};
