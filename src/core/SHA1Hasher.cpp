// The compression function is libcrypto's, which uses the processor's SHA
// instructions where present.
#include "core/SHA1Hasher.h"

#include "platform/win32/FileSystem.h"

#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
constexpr size_t kBlockSize = 64;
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
    size_t used = (m_bitCount[0] >> 3) & (kBlockSize - 1);
    const uint64_t bits = (uint64_t{m_bitCount[1]} << 32 | m_bitCount[0]) + uint64_t{length} * 8;
    m_bitCount[0] = static_cast<uint32_t>(bits);
    m_bitCount[1] = static_cast<uint32_t>(bits >> 32);

    if (used > 0)
    {
        const size_t take = std::min(length, kBlockSize - used);
        std::memcpy(m_block + used, data, take);
        data += take;
        length -= take;
        if (used + take < kBlockSize)
        {
            return;
        }
        Transform(m_block, 1);
    }
    // Whole blocks are hashed where they lie; only the tail is buffered.
    const size_t whole = length / kBlockSize;
    if (whole > 0)
    {
        Transform(data, whole);
        data += whole * kBlockSize;
        length -= whole * kBlockSize;
    }
    std::memcpy(m_block, data, length);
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
    // 0x80, then zeros up to 56 bytes into a block, then the length.
    const size_t used = (m_bitCount[0] >> 3) & (kBlockSize - 1);
    uint8_t padding[kBlockSize * 2] = {0x80};
    Update(padding, used < 56 ? 56 - used : 120 - used);
    Update(length, 8);
    for (size_t i = 0; i < kDigestSize; ++i)
    {
        m_digest[i] = static_cast<uint8_t>(m_state[i >> 2] >> ((3 - (i & 3)) * 8));
    }
    // Wipe the intermediate values; a transform of the cleared block overwrites
    // what the last one left in its working area.
    std::memset(m_block, 0, sizeof(m_block));
    std::memset(m_state, 0, sizeof(m_state));
    m_bitCount[0] = m_bitCount[1] = 0;
    Transform(m_block, 1);
}

void SHA1Hasher::FormatDigest(char* text) const
{
    char* end = text + std::strlen(text);
    for (size_t i = 0; i < kDigestSize; ++i)
    {
        end += std::snprintf(end, 4, i == 0 ? "%02X" : " %02X", m_digest[i]);
    }
}

void SHA1Hasher::Transform(const uint8_t* blocks, size_t count)
{
    // With an empty buffer and whole blocks, SHA1_Update runs the compression
    // function over all of them at once, straight from the caller's bytes.
    // This block-level interface is deprecated in favour of EVP, but EVP does
    // not let a caller run the compression function on its own state words.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    SHA_CTX context{};
    context.h0 = m_state[0];
    context.h1 = m_state[1];
    context.h2 = m_state[2];
    context.h3 = m_state[3];
    context.h4 = m_state[4];
    SHA1_Update(&context, blocks, count * kBlockSize);
#pragma GCC diagnostic pop
    m_state[0] = context.h0;
    m_state[1] = context.h1;
    m_state[2] = context.h2;
    m_state[3] = context.h3;
    m_state[4] = context.h4;
    OPENSSL_cleanse(&context, sizeof(context));
}
