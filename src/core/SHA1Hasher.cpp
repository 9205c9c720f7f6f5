#include "core/SHA1Hasher.h"

#include "platform/win32/FileSystem.h"

#include <cstdio>
#include <algorithm>
#include <cstring>

namespace
{
uint32_t Rotate(uint32_t value, int bits)
{
    return (value << bits) | (value >> (32 - bits));
}

constexpr size_t kFilePiece = 8000;
} // namespace

void SHA1Hasher::Reset()
{
    m_state[0] = 0x67452301;
    m_state[1] = 0xEFCDAB89;
    m_state[2] = 0x98BADCFE;
    m_state[3] = 0x10325476;
    m_state[4] = 0xC3D2E1F0;
    m_bitCount[0] = m_bitCount[1] = 0;
}

void SHA1Hasher::Update(const void* bytes, size_t length)
{
    const auto* data = static_cast<const uint8_t*>(bytes);
    size_t used = (m_bitCount[0] >> 3) & 63;
    const uint64_t bits = (uint64_t{m_bitCount[1]} << 32 | m_bitCount[0]) + uint64_t{length} * 8;
    m_bitCount[0] = static_cast<uint32_t>(bits);
    m_bitCount[1] = static_cast<uint32_t>(bits >> 32);

    while (length > 0)
    {
        const size_t take = std::min(length, 64 - used);
        std::memcpy(m_block + used, data, take);
        used += take;
        data += take;
        length -= take;
        if (used == 64)
        {
            Transform(m_block);
            used = 0;
        }
    }
}

bool SHA1Hasher::HashOpenFile(FILE* file)
{
    if (!file)
    {
        return false;
    }
    std::fseek(file, 0, SEEK_END);
    long remaining = std::ftell(file);
    std::fseek(file, 0, SEEK_SET);
    uint8_t piece[kFilePiece];
    while (remaining > 0)
    {
        const size_t want = std::min<size_t>(kFilePiece, static_cast<size_t>(remaining));
        const size_t got = std::fread(piece, 1, want, file);
        Update(piece, got);
        if (got < want)
        {
            break;
        }
        remaining -= static_cast<long>(got);
    }
    std::fclose(file);
    return true;
}

bool SHA1Hasher::HashFile(LPCWSTR path)
{
    return path && HashOpenFile(_wfopen(path, u"rb"));
}

bool SHA1Hasher::HashFile(const char* path)
{
    return path && HashOpenFile(std::fopen(path, "rb"));
}

void SHA1Hasher::Final()
{
    uint8_t length[8];
    for (int i = 0; i < 8; ++i)
    {
        length[i] = static_cast<uint8_t>(m_bitCount[i < 4 ? 1 : 0] >> ((3 - (i & 3)) * 8));
    }
    const uint8_t marker = 0x80;
    const uint8_t zero = 0;
    Update(&marker, 1);
    while ((m_bitCount[0] & 511) != 448)
    {
        Update(&zero, 1);
    }
    Update(length, 8);
    for (size_t i = 0; i < kDigestSize; ++i)
    {
        m_digest[i] = static_cast<uint8_t>(m_state[i >> 2] >> ((3 - (i & 3)) * 8));
    }
    // Wipe the intermediate values, working area included.
    std::memset(m_block, 0, sizeof(m_block));
    std::memset(m_state, 0, sizeof(m_state));
    m_bitCount[0] = m_bitCount[1] = 0;
    Transform(m_block);
}

void SHA1Hasher::FormatDigest(char* text) const
{
    char* end = text + std::strlen(text);
    for (size_t i = 0; i < kDigestSize; ++i)
    {
        end += std::snprintf(end, 4, i == 0 ? "%02X" : " %02X", m_digest[i]);
    }
}

void SHA1Hasher::Transform(const uint8_t* block)
{
    uint32_t* w = m_work;
    for (int i = 0; i < 16; ++i)
    {
        w[i] = uint32_t{block[i * 4]} << 24 | uint32_t{block[i * 4 + 1]} << 16 |
               uint32_t{block[i * 4 + 2]} << 8 | block[i * 4 + 3];
    }
    uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3], e = m_state[4];
    for (int i = 0; i < 80; ++i)
    {
        // The schedule is kept in a 16-word ring.
        if (i >= 16)
        {
            w[i & 15] = Rotate(w[(i + 13) & 15] ^ w[(i + 8) & 15] ^ w[(i + 2) & 15] ^ w[i & 15], 1);
        }
        uint32_t f, k;
        if (i < 20)
        {
            f = (b & c) | (~b & d);
            k = 0x5A827999;
        }
        else if (i < 40)
        {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1;
        }
        else if (i < 60)
        {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDC;
        }
        else
        {
            f = b ^ c ^ d;
            k = 0xCA62C1D6;
        }
        const uint32_t t = Rotate(a, 5) + f + e + k + w[i & 15];
        e = d;
        d = c;
        c = Rotate(b, 30);
        b = a;
        a = t;
    }
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
    m_state[4] += e;
}
