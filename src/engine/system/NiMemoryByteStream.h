#pragma once
// A byte stream over a block of memory: a caller's block to read, or a block
// of its own that grows while it is written.

#include "engine/system/NiByteStream.h"

#include <cstdint>
#include <memory>

class NiMemoryByteStream : public NiByteStream
{
public:
    // Reads the caller's block, which the stream neither owns nor grows.
    NiMemoryByteStream(const void* data, uint32_t size);
    // Writes into a block of its own, starting at 1024 bytes.
    NiMemoryByteStream();
    ~NiMemoryByteStream() override = default;
    NiMemoryByteStream(const NiMemoryByteStream&) = delete;
    NiMemoryByteStream& operator=(const NiMemoryByteStream&) = delete;

    bool IsGood() const override { return true; }
    uint32_t Read(void* buffer, uint32_t bytes) override;
    uint32_t Write(const void* buffer, uint32_t bytes) override;

    // Hands the written block to the caller; the stream no longer frees it.
    std::unique_ptr<char[]> Detach();
    const char* GetData() const { return m_pData; }
    uint32_t GetSize() const { return m_uiSize; }
    uint32_t GetCapacity() const { return m_uiCapacity; }

private:
    std::unique_ptr<char[]> m_pOwned; // null when reading a caller's block or detached
    char* m_pData = nullptr;
    uint32_t m_uiReadPos = 0;
    uint32_t m_uiSize = 0;
    uint32_t m_uiCapacity = 0;
    bool m_bDetached = false;
};
