#pragma once
// Writes the payload of a shader comment block field by field, little-endian.

#include <cstdint>
#include <string_view>
#include <vector>

class ShaderPayloadWriter
{
public:
    void U32(uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
        {
            m_kBytes.push_back(static_cast<uint8_t>(value >> shift));
        }
    }
    void Text(std::string_view text)
    {
        U32(static_cast<uint32_t>(text.size()));
        m_kBytes.insert(m_kBytes.end(), text.begin(), text.end());
    }
    const std::vector<uint8_t>& GetBytes() const { return m_kBytes; }

private:
    std::vector<uint8_t> m_kBytes;
};
