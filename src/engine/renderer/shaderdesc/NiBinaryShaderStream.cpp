/*
 * Encodes and decodes shader file fields, with ReadU32 and WriteU32 as the base for flags, floats
 * and length prefixes. All calls move the one underlying stream forward, so fields must be read in
 * the order they were written. A false result means a field was incomplete or refused; nothing
 * rewinds the stream, so the caller should give up the record.
 */
#include "engine/renderer/shaderdesc/NiBinaryShaderStream.h"

#include "engine/system/NiByteStream.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr uint32_t kShaderStreamChunk = 4096;
}

bool NiBinaryShaderStream::ReadU32(uint32_t& value)
{
    uint8_t bytes[4];
    if (m_kStream.Read(bytes, 4) != 4)
    {
        return false;
    }
    // Built byte by byte, so the host's byte order does not matter: 07 00 01 00 reads as
    // 0x00010007. Each byte is widened first, since shifting a promoted int by 24 could reach its
    // sign bit.
    value = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
            static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    return true;
}

bool NiBinaryShaderStream::WriteU32(uint32_t value)
{
    const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                              static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    return m_kStream.Write(bytes, 4) == 4;
}

bool NiBinaryShaderStream::ReadBool(bool& value)
{
    uint32_t word = 0;
    if (!ReadU32(word))
    {
        return false;
    }
    value = word != 0;
    return true;
}

bool NiBinaryShaderStream::WriteBool(bool value)
{
    return WriteU32(value ? 1 : 0);
}

bool NiBinaryShaderStream::ReadFloats(float* values, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
    {
        uint32_t bits = 0;
        if (!ReadU32(bits))
        {
            return false;
        }
        // Copies the bit pattern rather than converting the number. If a later word fails, the
        // values before it stay written.
        std::memcpy(&values[i], &bits, 4);
    }
    return true;
}

bool NiBinaryShaderStream::WriteFloats(const float* values, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
    {
        uint32_t bits = 0;
        std::memcpy(&bits, &values[i], 4);
        if (!WriteU32(bits))
        {
            return false;
        }
    }
    return true;
}

bool NiBinaryShaderStream::ReadString(std::string& text)
{
    uint32_t length = 0;
    if (!ReadU32(length))
    {
        return false;
    }
    if (length == 0)
    {
        return true;
    }
    std::vector<uint8_t> bytes;
    if (!ReadBytes(bytes, length))
    {
        return false;
    }
    text.assign(bytes.begin(), bytes.end());
    return true;
}

bool NiBinaryShaderStream::WriteString(const std::string& text)
{
    const uint32_t length = static_cast<uint32_t>(text.size());
    return WriteU32(length) && WriteBytes(text.data(), length);
}

// Reads exactly size bytes or leaves the data empty and fails. A size of 10000 arrives in steps of
// 4096, 4096 and 1808, so a false length in a short file costs at most one step beyond the bytes
// present. Size 0 succeeds with empty data.
bool NiBinaryShaderStream::ReadBytes(std::vector<uint8_t>& data, uint32_t size)
{
    data.clear();
    if (size > MaxBlockSize)
    {
        return false;
    }
    // The buffer only grows by what actually arrived.
    while (data.size() < size)
    {
        const uint32_t chunk =
            std::min<uint32_t>(kShaderStreamChunk, size - static_cast<uint32_t>(data.size()));
        const size_t at = data.size();
        data.resize(at + chunk);
        if (m_kStream.Read(data.data() + at, chunk) != chunk)
        {
            data.clear();
            return false;
        }
    }
    return true;
}

bool NiBinaryShaderStream::WriteBytes(const void* data, uint32_t size)
{
    // An empty block never reaches the stream, so its data pointer may be null.
    return size == 0 || m_kStream.Write(data, size) == size;
}
