#pragma once
// Many strings packed end to end in one buffer and named by the byte offset
// of their first character, so that a sequence can store names as offsets.

#include "engine/main/object/NiObject.h"

#include <cstdint>
#include <vector>

class NiStringPalette : public NiObject
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    static constexpr uint32_t NoOffset = 0xFFFFFFFF;

    explicit NiStringPalette(uint32_t allocatedSize = 0);

    uint32_t GetAllocatedSize() const { return m_uiAllocatedSize; }
    uint32_t GetUsedLength() const { return m_uiUsedLength; }

    // Searches the strings in use, exactly (case counts).
    bool FindString(const char* text, uint32_t& offset) const;
    // The offset of an equal string, or of the text appended.
    uint32_t AddString(const char* text);
    // The string at an offset inside the used part; null outside it.
    const char* GetString(uint32_t offset) const;

    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;

private:
    void Grow(uint32_t required);

    // One byte longer than the allocated size and zero there, so a string
    // read at any offset ends inside the buffer.
    std::vector<char> m_kBuffer;
    uint32_t m_uiAllocatedSize = 0;
    uint32_t m_uiUsedLength = 0;
};

using NiStringPalettePtr = NiRefPtr<NiStringPalette>;
