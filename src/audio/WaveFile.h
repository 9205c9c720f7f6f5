#pragma once
// The RIFF/WAVE reader of a sound: finds the "fmt " and "data" chunks, keeps
// the file open at the data and reads it whole or piece by piece, never past
// the data chunk's end. A data chunk that claims more bytes than the file
// holds is refused when the file is opened.

#include "core/Strings.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

class WaveFile
{
public:
    static constexpr int32_t kNoFormat = 0;
    static constexpr int32_t kPcm = 1;
    static constexpr int32_t kExtensible = 2;

    struct Format
    {
        uint16_t formatTag = 0;
        uint16_t channels = 0;
        uint32_t sampleRate = 0;
        uint32_t averageBytesPerSecond = 0;
        uint16_t blockAlignment = 0;
        uint16_t bitsPerSample = 0;
        // The extensible format's fields.
        uint16_t extensionSize = 0;
        uint16_t validBits = 0;
        uint32_t channelMask = 0;
        std::array<uint8_t, 16> subFormat{};
    };

    WaveFile() = default;
    ~WaveFile();
    WaveFile(const WaveFile&) = delete;
    WaveFile& operator=(const WaveFile&) = delete;

    // Parses the chunks; true with a usable format and a data chunk inside the
    // file. The file stays open either way until Close.
    bool Open(const WString& path);
    void Close();

    // The OpenAL format's name for the channel layout, or null when OpenAL has none.
    const char* FindALFormatName() const;
    // The OpenAL format's value looked up by that name; false when there is none.
    bool FindALFormat(int32_t& format) const;
    // A quarter second of data rounded down to whole blocks, at least one block
    // and at most kMaxChunkSize; 0 without a block alignment.
    uint32_t QuarterSecondChunk() const;

    bool SeekToData();
    // Reads up to count bytes of the data chunk from the current position.
    uint32_t ReadData(uint8_t* destination, uint32_t count);
    // The whole data chunk; false when it could not be read completely.
    bool ReadAllData(std::vector<uint8_t>& data);

    int32_t GetKind() const { return m_kind; }
    const Format& GetFormat() const { return m_format; }
    uint32_t GetDataSize() const { return m_dataSize; }
    uint32_t GetDataOffset() const { return m_dataOffset; }

    // Streams stage at most this many bytes per buffer, whatever the header claims.
    static constexpr uint32_t kMaxChunkSize = 1u << 20;

private:
    void ReadFormat(const std::vector<uint8_t>& chunk);

    std::FILE* m_file = nullptr;
    int32_t m_kind = kNoFormat;
    Format m_format;
    uint32_t m_dataSize = 0;
    uint32_t m_dataOffset = 0;
    uint32_t m_readPosition = 0; // bytes of the data chunk read so far
};
