#pragma once
// SHA-1 digests (FIPS 180-1) of byte strings and files, and their report text:
// twenty upper-case hexadecimal pairs joined by single spaces.

#include "platform/win32/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

class SHA1Hasher
{
public:
    static constexpr size_t kDigestSize = 20;
    static constexpr size_t kReportLength = 59;

    SHA1Hasher() { Reset(); }
    // Nothing of a finished digest stays in memory.
    ~SHA1Hasher() { Reset(); }

    SHA1Hasher(const SHA1Hasher&) = delete;
    SHA1Hasher& operator=(const SHA1Hasher&) = delete;

    void Reset();
    void Update(const void* bytes, size_t length);
    // Adds a file's whole content; false (and nothing added) when it cannot be opened.
    bool HashFile(LPCWSTR path);
    bool HashFile(const char* path);
    void Final();
    // Appends the report text of the digest to a zero-terminated buffer that has
    // room for kReportLength more characters.
    void FormatDigest(char* text) const;

    const uint8_t* Digest() const { return m_digest; }

private:
    // The SHA-1 compression function over count consecutive 64-byte blocks.
    void Transform(const uint8_t* blocks, size_t count);
    bool HashOpenFile(std::FILE* file);

    uint32_t m_state[5];
    uint32_t m_bitCount[2]; // low and high word
    uint8_t m_block[64];
    uint8_t m_digest[kDigestSize];
};
