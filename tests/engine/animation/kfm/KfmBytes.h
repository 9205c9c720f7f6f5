#pragma once
// Builds KFM files in memory for the tests: a header line, then text lines
// or little-endian binary fields.

#include "engine/animation/NiKfmData.h"
#include "engine/system/NiMemoryByteStream.h"

#include <cstring>
#include <string>
#include <vector>

class KfmBytes
{
public:
    explicit KfmBytes(const std::string& header) : m_kBytes(header + "\n") {}

    KfmBytes& Line(const std::string& line)
    {
        m_kBytes += line + "\n";
        return *this;
    }
    KfmBytes& S32(int32_t value)
    {
        for (int i = 0; i < 4; ++i)
        {
            m_kBytes.push_back(char((uint32_t(value) >> (8 * i)) & 0xFF));
        }
        return *this;
    }
    KfmBytes& Float(float value)
    {
        int32_t bits = 0;
        std::memcpy(&bits, &value, 4);
        return S32(bits);
    }
    KfmBytes& U8(uint8_t value)
    {
        m_kBytes.push_back(char(value));
        return *this;
    }
    // A length, then the characters; "" is stored as no string.
    KfmBytes& String(const std::string& text)
    {
        S32(int32_t(text.size()));
        m_kBytes += text;
        return *this;
    }
    const std::string& Bytes() const { return m_kBytes; }

    NiKfmData::KFM_RC Load(NiKfmData& data, const char* path = "C:\\data\\actors\\a.kfm") const
    {
        NiMemoryByteStream stream(m_kBytes.data(), uint32_t(m_kBytes.size()));
        return data.LoadFromStream(stream, path);
    }

private:
    std::string m_kBytes;
};
