#pragma once
// The field encodings of binary shader files over a byte stream: 32-bit
// little-endian words, floats, length-prefixed strings and data blocks. Every
// length read comes from outside data, so reads grow their result in bounded
// steps instead of allocating what the file claims.

#include <cstdint>
#include <string>
#include <vector>

class NiByteStream;

class NiBinaryShaderStream
{
public:
    static constexpr uint32_t CurrentVersion = 0x00010007;
    // No string or data block of a shader file comes near this size.
    static constexpr uint32_t MaxBlockSize = 16u << 20;

    NiBinaryShaderStream(NiByteStream& stream, uint32_t version = CurrentVersion)
        : m_kStream(stream), m_uiVersion(version)
    {
    }

    // The version of the file being read; writers always use the current one.
    uint32_t GetVersion() const { return m_uiVersion; }
    void SetVersion(uint32_t version) { m_uiVersion = version; }

    bool ReadU32(uint32_t& value);
    bool WriteU32(uint32_t value);
    // Any non-zero word is true.
    bool ReadBool(bool& value);
    bool WriteBool(bool value);
    bool ReadFloats(float* values, uint32_t count);
    bool WriteFloats(const float* values, uint32_t count);
    // A length of 0 leaves the string as it was.
    bool ReadString(std::string& text);
    bool WriteString(const std::string& text);
    bool ReadBytes(std::vector<uint8_t>& data, uint32_t size);
    bool WriteBytes(const void* data, uint32_t size);

    // A count-prefixed list: the count, then one record a readOne() call
    // until one fails. The count comes from the file, so readers grow their
    // lists per record read rather than by the count.
    template <class ReadOne> bool ReadList(ReadOne readOne)
    {
        uint32_t count = 0;
        if (!ReadU32(count))
        {
            return false;
        }
        for (uint32_t i = 0; i < count; ++i)
        {
            if (!readOne())
            {
                return false;
            }
        }
        return true;
    }
    // The list's size, then writeOne(item) for each item until one fails.
    template <class List, class WriteOne> bool WriteList(const List& list, WriteOne writeOne)
    {
        if (!WriteU32(static_cast<uint32_t>(list.size())))
        {
            return false;
        }
        for (const auto& item : list)
        {
            if (!writeOne(item))
            {
                return false;
            }
        }
        return true;
    }

private:
    NiByteStream& m_kStream;
    uint32_t m_uiVersion;
};
