#pragma once
// The "COMP" container of compressed text files: the four bytes "COMP" followed
// by a payload of a 14-byte header and a raw LZMA1 stream of the data after the
// x86 branch-call filter.
//
// Payload layout (little-endian):
//   0      filter flag: 1 when the x86 filter was applied, 0 when not
//   1      LZMA properties byte (pb * 5 + lp) * 9 + lc
//   2..5   dictionary size
//   6..13  uncompressed size, 64-bit; the upper four bytes must be zero
//   14..   LZMA1 stream without an end marker
//
// One object serves one operation and owns its output buffer.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

class Compression
{
public:
    static constexpr char kPrefix[4] = {'C', 'O', 'M', 'P'};
    static constexpr size_t kPrefixSize = 4;
    static constexpr size_t kHeaderSize = 14;

    Compression() = default;
    Compression(const Compression&) = delete;
    Compression& operator=(const Compression&) = delete;
    virtual ~Compression();

    // True when bytes begin with the "COMP" prefix.
    static bool HasPrefix(const void* bytes, size_t length);

    // On true, GetData() holds the payload (header and stream, without the
    // prefix) and GetSize() its length; the caller writes "COMP" and then the
    // payload. Fails when the payload would exceed 105 % of the input, so an
    // empty or incompressible short input is refused.
    bool Compress(const void* input, size_t length);

    // Expands a payload (the bytes after "COMP"). On true, GetData() holds
    // exactly GetSize() uncompressed bytes, not terminated. A damaged header, a
    // size the stream cannot produce or a corrupt stream gives false, and
    // GetFailure() names the fault. Logs nothing.
    bool Decompress(const void* payload, size_t length);

    // Expands the bytes of a whole file that begins with the prefix, as
    // Decompress does; a refusal is logged with the file's name and the fault.
    bool ExpandFile(const void* bytes, size_t length, std::u16string_view source);

    // Why the last Decompress failed; empty after a success.
    std::string_view GetFailure() const { return failure; }

    const uint8_t* GetData() const { return data.get(); }
    uint32_t GetSize() const { return size; }

    // Refused stated sizes: no text file of the program comes near this.
    static constexpr uint32_t kMaxExpandedSize = 512u * 1024u * 1024u;

private:
    // The fault of a damaged payload, or null when it expanded.
    const char* Expand(const uint8_t* payload, size_t length);

    std::unique_ptr<uint8_t[]> data;
    uint32_t size = 0;
    std::string_view failure;
};
