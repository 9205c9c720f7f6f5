#pragma once
// Reads a shader comment block's payload field by field, little-endian; a
// read past the end fails and keeps failing.

#include <cstdint>
#include <string>
#include <vector>

class ShaderPayloadReader
{
public:
    explicit ShaderPayloadReader(const std::vector<uint8_t>& bytes) : m_kBytes(bytes) {}

    bool U32(uint32_t& value)
    {
        if (!m_bGood || m_kBytes.size() - m_uiPos < 4)
        {
            m_bGood = false;
            return false;
        }
        value = 0;
        for (int i = 0; i < 4; ++i)
        {
            value |= uint32_t(m_kBytes[m_uiPos++]) << (8 * i);
        }
        return true;
    }
    bool Text(std::string& text)
    {
        uint32_t size = 0;
        if (!U32(size) || m_kBytes.size() - m_uiPos < size)
        {
            m_bGood = false;
            return false;
        }
        text.assign(m_kBytes.begin() + m_uiPos, m_kBytes.begin() + m_uiPos + size);
        m_uiPos += size;
        return true;
    }
    // A count of records, each at least minBytes long, that the rest can hold.
    bool Count(uint32_t& count, uint32_t minBytes)
    {
        if (!U32(count) || count > (m_kBytes.size() - m_uiPos) / minBytes)
        {
            m_bGood = false;
            return false;
        }
        return true;
    }
    bool IsGood() const { return m_bGood; }

private:
    const std::vector<uint8_t>& m_kBytes;
    size_t m_uiPos = 0;
    bool m_bGood = true;
};
