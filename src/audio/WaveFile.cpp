/*
 * Parses a RIFF WAVE file chunk by chunk and then serves the bytes of its data chunk. Open records
 * the format and the place and size of the data; the format then decides the OpenAL format and the
 * streaming chunk size. Open leaves the file position wherever its chunk walk ended, so SeekToData
 * has to come before the first ReadData. ReadAllData does that seek itself.
 */
#include "audio/WaveFile.h"

#include "audio/SoundRefusal.h"
#include "platform/win32/FileSystem.h"

#include <AL/al.h>

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace {
constexpr uint32_t kPcmFormatSize = 16;
constexpr uint32_t kExtensibleFormatSize = 40;
constexpr uint16_t kTagPcm = 1;
constexpr uint16_t kTagExtensible = 0xFFFE;

uint16_t ReadU16(const uint8_t* bytes)
{
    // Little-endian whatever the host's byte order: the bytes 0x44 0xAC give 0xAC44, or 44100.
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

uint32_t ReadU32(const uint8_t* bytes)
{
    // Each byte is widened to unsigned first, because shifting a high byte by 24 as a signed int
    // could reach the sign bit.
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

bool SameId(const uint8_t* bytes, const char* id)
{
    // Compares exactly four bytes without regard to case; the blank in "fmt " counts.
    return ::strncasecmp(reinterpret_cast<const char*>(bytes), id, 4) == 0;
}

long FileLength(std::FILE* file)
{
    const long here = std::ftell(file);
    std::fseek(file, 0, SEEK_END);
    const long length = std::ftell(file);
    // Puts the position back, so the caller's next read is unaffected.
    std::fseek(file, here, SEEK_SET);
    return length;
}

// Moves over a chunk's body and its padding byte; false when that runs past the end.
bool SkipChunk(std::FILE* file, uint32_t length, long fileLength)
{
    // Chunk bodies are padded to an even length: a length of 5 moves 6 bytes on, a length of 6
    // moves 6.
    const long target = std::ftell(file) + static_cast<long>(length) + (length & 1);
    if (target > fileLength)
    {
        return false;
    }
    return std::fseek(file, target, SEEK_SET) == 0;
}
} // namespace

WaveFile::~WaveFile()
{
    Close();
}

void WaveFile::Close()
{
    if (m_file)
    {
        std::fclose(m_file);
        m_file = nullptr;
    }
}

bool WaveFile::Open(const WString& path)
{
    Close();
    // Clears the results of an earlier file, so a failed Open cannot leave its format or data
    // position behind.
    m_kind = kNoFormat;
    m_format = Format{};
    m_dataSize = 0;
    m_dataOffset = 0;
    m_readPosition = 0;
    if (path.empty() || !(m_file = _wfopen(path.c_str(), u"rb")))
    {
        return RefuseSoundFile(path, u"it cannot be opened");
    }
    const long fileLength = FileLength(m_file);
    uint8_t header[12];
    if (std::fread(header, 1, sizeof(header), m_file) != sizeof(header) ||
        !SameId(header, "riff") || !SameId(header + 8, "wave"))
    {
        return RefuseSoundFile(path, u"it is not a RIFF WAVE file");
    }
    // Once set, it ends the chunk loop and becomes the reason that is logged if no data was found.
    const char16_t* damage = nullptr;
    uint8_t chunk[8];
    while (!damage && std::fread(chunk, 1, sizeof(chunk), m_file) == sizeof(chunk))
    {
        const uint32_t length = ReadU32(chunk + 4);
        // A format chunk longer than 40 bytes is not parsed but skipped like an unknown chunk,
        // which also bounds the allocation below.
        if (SameId(chunk, "fmt ") && length <= kExtensibleFormatSize)
        {
            std::vector<uint8_t> body(length);
            if (std::fread(body.data(), 1, length, m_file) != length ||
                ((length & 1) && std::fseek(m_file, 1, SEEK_CUR) != 0))
            {
                damage = u"its format chunk is cut short";
                continue;
            }
            ReadFormat(body);
            continue;
        }
        if (SameId(chunk, "data"))
        {
            const long offset = std::ftell(m_file);
            // A length past the end of the file is damage, not data to trust.
            if (offset <= 0 ||
                static_cast<uint64_t>(offset) + length > static_cast<uint64_t>(fileLength))
            {
                m_dataSize = 0;
                m_dataOffset = 0;
                damage = u"its data chunk runs past the end of the file";
                continue;
            }
            // The walk goes on after the data, so the format chunk may come later; if there are
            // several data chunks, the last one counts.
            m_dataSize = length;
            m_dataOffset = static_cast<uint32_t>(offset);
        }
        if (!SkipChunk(m_file, length, fileLength))
        {
            damage = u"a chunk runs past the end of the file";
        }
    }
    // Damage alone does not refuse the file. If a good data chunk was found before it, for example
    // with its final padding byte missing, the sound is still accepted.
    if (m_dataSize == 0 || m_dataOffset == 0)
    {
        return RefuseSoundFile(path, damage ? damage : u"it has no sound data");
    }
    if (m_kind == kNoFormat)
    {
        return RefuseSoundFile(path, u"it has no PCM format chunk");
    }
    return true;
}

void WaveFile::ReadFormat(const std::vector<uint8_t>& chunk)
{
    // Leaving early keeps m_kind as it was, so a file without any usable format chunk ends up
    // refused by Open.
    if (chunk.size() < kPcmFormatSize)
    {
        return; // too short for any format: no format
    }
    const uint8_t* bytes = chunk.data();
    const uint16_t tag = ReadU16(bytes);
    if (tag == kTagExtensible && chunk.size() < kExtensibleFormatSize)
    {
        return;
    }
    if (tag != kTagPcm && tag != kTagExtensible)
    {
        return;
    }
    Format format;
    format.formatTag = tag;
    format.channels = ReadU16(bytes + 2);
    format.sampleRate = ReadU32(bytes + 4);
    format.averageBytesPerSecond = ReadU32(bytes + 8);
    format.blockAlignment = ReadU16(bytes + 12);
    format.bitsPerSample = ReadU16(bytes + 14);
    if (tag == kTagExtensible)
    {
        format.extensionSize = ReadU16(bytes + 16);
        format.validBits = ReadU16(bytes + 18);
        format.channelMask = ReadU32(bytes + 20);
        // Reads bytes 24 to 39, the last of the 40 that the size check above requires.
        std::memcpy(format.subFormat.data(), bytes + 24, format.subFormat.size());
    }
    m_format = format;
    m_kind = tag == kTagPcm ? kPcm : kExtensible;
}

const char* WaveFile::FindALFormatName() const
{
    const bool bits16 = m_format.bitsPerSample == 16;
    const uint16_t channels = m_format.channels;
    // Plain PCM carries no channel mask, so the channel count alone picks the format.
    if (m_kind == kPcm)
    {
        switch (channels)
        {
        case 1:
            return bits16 ? "AL_FORMAT_MONO16" : "AL_FORMAT_MONO8";
        case 2:
            return bits16 ? "AL_FORMAT_STEREO16" : "AL_FORMAT_STEREO8";
        case 4:
            return bits16 ? "AL_FORMAT_QUAD16" : nullptr;
        default:
            return nullptr;
        }
    }
    if (m_kind != kExtensible)
    {
        return nullptr;
    }
    struct Layout
    {
        uint16_t channels;
        uint32_t mask;
        const char* name16;
        const char* name8;
    };
    static constexpr Layout kLayouts[] = {
        {1, 4, "AL_FORMAT_MONO16", "AL_FORMAT_MONO8"},
        {2, 3, "AL_FORMAT_STEREO16", "AL_FORMAT_STEREO8"},
        {2, 48, "AL_FORMAT_REAR16", nullptr},
        {4, 51, "AL_FORMAT_QUAD16", nullptr},
        {6, 63, "AL_FORMAT_51CHN16", nullptr},
        {7, 319, "AL_FORMAT_61CHN16", nullptr},
        {8, 1599, "AL_FORMAT_71CHN16", nullptr},
    };
    // Both count and mask must match: two channels with mask 3 are stereo, with mask 48 rear, and
    // with any other mask have no format.
    for (const Layout& layout : kLayouts)
    {
        if (layout.channels == channels && layout.mask == m_format.channelMask)
        {
            return bits16 ? layout.name16 : layout.name8;
        }
    }
    return nullptr;
}

bool WaveFile::FindALFormat(int32_t& format) const
{
    const char* name = FindALFormatName();
    // alGetEnumValue returns 0 for an unknown name, so a missing name and an unsupported format
    // take the same way out.
    const ALenum value = name ? alGetEnumValue(name) : 0;
    if (value == 0)
    {
        return false;
    }
    format = value;
    return true;
}

uint32_t WaveFile::QuarterSecondChunk() const
{
    const uint32_t block = m_format.blockAlignment;
    if (block == 0)
    {
        return 0;
    }
    // For 44100 bytes per second and blocks of 2, a quarter is 11025, cut to 11024. If the header
    // claims 0 bytes per second, the result is one block. A block is at most 65535 bytes, so the
    // final max cannot exceed the limit.
    uint32_t chunk = std::min(m_format.averageBytesPerSecond / 4, kMaxChunkSize);
    chunk -= chunk % block;
    return std::max(chunk, block);
}

bool WaveFile::SeekToData()
{
    if (!m_file || m_dataOffset == 0)
    {
        return false;
    }
    // Must be reset together with the file position, as ReadData works out the remaining bytes
    // from it.
    m_readPosition = 0;
    return std::fseek(m_file, static_cast<long>(m_dataOffset), SEEK_SET) == 0;
}

uint32_t WaveFile::ReadData(uint8_t* destination, uint32_t count)
{
    if (!m_file || !destination)
    {
        return 0;
    }
    // m_readPosition never passes m_dataSize, so the subtraction cannot wrap; at the end of the
    // data it gives 0 and nothing is read.
    const uint32_t wanted = std::min(count, m_dataSize - m_readPosition);
    const auto read = static_cast<uint32_t>(std::fread(destination, 1, wanted, m_file));
    m_readPosition += read;
    return read;
}

bool WaveFile::ReadAllData(std::vector<uint8_t>& data)
{
    if (!SeekToData())
    {
        return false;
    }
    data.resize(m_dataSize);
    // A short read fails, though data then keeps its full size with only the first part filled.
    return ReadData(data.data(), m_dataSize) == m_dataSize && m_dataSize != 0;
}
