#include "core/files/Compression.h"

#include "core/ErrorImpl.h"

#include <lzma.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace {
constexpr uint8_t kFilterFlagX86 = 1;
constexpr uint32_t kDictionarySize = 4096;
constexpr uint32_t kFastBytes = 64;
constexpr uint32_t kLiteralContextBits = 3;
constexpr uint32_t kLiteralPositionBits = 0;
constexpr uint32_t kPositionBits = 2;
constexpr size_t kStreamOffset = Compression::kHeaderSize;

// No LZMA1 stream expands by more than about 7,000 to 1 (a longest repeated
// match costs a fraction of a bit); a stated size beyond this many bytes per
// stream byte cannot be produced and is refused before anything is allocated.
constexpr uint64_t kMaxExpansionPerStreamByte = 32768;

// Faults of a damaged payload that more than one check finds.
constexpr char kFaultShortHeader[] = "header cut short";
constexpr char kFaultSize[] = "stated size too large";
constexpr char kFaultProperties[] = "invalid coder properties";

// The output limit of a compression: 105 % of the input with the factor in
// single precision, as the container has always used.
uint64_t OutputLimit(size_t length)
{
    return static_cast<uint64_t>(static_cast<double>(length) * static_cast<double>(1.05f));
}

void WriteLittleEndian(uint8_t* out, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
    {
        out[i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

uint32_t ReadLittleEndian32(const uint8_t* in)
{
    return static_cast<uint32_t>(in[0]) | static_cast<uint32_t>(in[1]) << 8 |
           static_cast<uint32_t>(in[2]) << 16 | static_cast<uint32_t>(in[3]) << 24;
}

// Fills the filter chain: the x86 branch-call filter from position 0 when
// asked for, then raw LZMA1 without an end marker.
void BuildFilters(bool x86, lzma_options_bcj& bcj, lzma_options_lzma& lzma, lzma_filter* filters)
{
    bcj = lzma_options_bcj{};
    bcj.start_offset = 0;
    int count = 0;
    if (x86)
    {
        filters[count++] = lzma_filter{LZMA_FILTER_X86, &bcj};
    }
    filters[count++] = lzma_filter{LZMA_FILTER_LZMA1EXT, &lzma};
    filters[count] = lzma_filter{LZMA_VLI_UNKNOWN, nullptr};
}
} // namespace

Compression::~Compression() = default;

bool Compression::HasPrefix(const void* bytes, size_t length)
{
    return length >= kPrefixSize && std::memcmp(bytes, kPrefix, kPrefixSize) == 0;
}

bool Compression::Compress(const void* input, size_t length)
{
    size = 0;
    const uint64_t limit = OutputLimit(length);
    if (limit < kHeaderSize || limit > UINT32_MAX)
    {
        return false;
    }
    data.reset(new uint8_t[limit]);

    lzma_options_lzma lzma{};
    lzma.dict_size = kDictionarySize;
    lzma.lc = kLiteralContextBits;
    lzma.lp = kLiteralPositionBits;
    lzma.pb = kPositionBits;
    lzma.mode = LZMA_MODE_NORMAL;
    lzma.nice_len = kFastBytes;
    lzma.mf = LZMA_MF_BT4;
    lzma.depth = 0;
    lzma.ext_flags = 0; // no end marker: the header states the size
    lzma_options_bcj bcj;
    lzma_filter filters[3];
    BuildFilters(true, bcj, lzma, filters);

    uint8_t* header = data.get();
    header[0] = kFilterFlagX86;
    header[1] =
        static_cast<uint8_t>((kPositionBits * 5 + kLiteralPositionBits) * 9 + kLiteralContextBits);
    WriteLittleEndian(header + 2, kDictionarySize, 4);
    WriteLittleEndian(header + 6, length, 8);

    size_t written = kStreamOffset;
    const lzma_ret result =
        lzma_raw_buffer_encode(filters, nullptr, static_cast<const uint8_t*>(input), length,
                               data.get(), &written, static_cast<size_t>(limit));
    if (result == LZMA_MEM_ERROR)
    {
        throw std::bad_alloc();
    }
    if (result != LZMA_OK)
    {
        data.reset();
        return false;
    }
    size = static_cast<uint32_t>(written);
    return true;
}

bool Compression::Decompress(const void* payload, size_t length)
{
    size = 0;
    const char* fault = Expand(static_cast<const uint8_t*>(payload), length);
    failure = fault ? fault : "";
    return fault == nullptr;
}

bool Compression::ExpandFile(const void* bytes, size_t length, std::u16string_view source)
{
    // Callers test the prefix first; anything shorter has no header either.
    const size_t skipped = std::min(length, kPrefixSize);
    const bool expanded =
        Decompress(static_cast<const uint8_t*>(bytes) + skipped, length - skipped);
    ERRORLOG()
        .At(u"Source\\Compression.cpp", __LINE__)
        .Console(expanded, u"Compressed file \"#\" cannot be expanded (#)", source, failure);
    return expanded;
}

const char* Compression::Expand(const uint8_t* payload, size_t length)
{
    if (length < kHeaderSize)
    {
        return kFaultShortHeader;
    }
    if (ReadLittleEndian32(payload + 10) != 0)
    {
        return kFaultSize;
    }
    const uint8_t filterFlag = payload[0];
    if (filterFlag > kFilterFlagX86)
    {
        return "unknown filter";
    }
    lzma_options_lzma lzma{};
    uint32_t properties = payload[1];
    if (properties >= 9 * 5 * 5)
    {
        return kFaultProperties;
    }
    lzma.lc = properties % 9;
    properties /= 9;
    lzma.lp = properties % 5;
    lzma.pb = properties / 5;
    if (lzma.lc + lzma.lp > LZMA_LCLP_MAX)
    {
        return kFaultProperties;
    }

    const uint32_t expanded = ReadLittleEndian32(payload + 6);
    const uint64_t streamLength = length - kStreamOffset;
    if (expanded > kMaxExpandedSize || expanded > streamLength * kMaxExpansionPerStreamByte)
    {
        return kFaultSize;
    }
    // The decoder never looks further back than the output is long, so a
    // larger stated dictionary is not allocated.
    const uint32_t statedDictionary = ReadLittleEndian32(payload + 2);
    lzma.dict_size =
        std::max<uint32_t>(LZMA_DICT_SIZE_MIN, std::min<uint32_t>(statedDictionary, expanded));
    // An end marker right after the stated size is accepted: other encoders write one.
    lzma.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
    lzma_set_ext_size(lzma, expanded);
    lzma_options_bcj bcj;
    lzma_filter filters[3];
    BuildFilters(filterFlag == kFilterFlagX86, bcj, lzma, filters);

    std::unique_ptr<uint8_t[]> output(new uint8_t[expanded == 0 ? 1 : expanded]);
    size_t inPosition = kStreamOffset;
    size_t outPosition = 0;
    const lzma_ret result = lzma_raw_buffer_decode(filters, nullptr, payload, &inPosition, length,
                                                   output.get(), &outPosition, expanded);
    if (result == LZMA_MEM_ERROR)
    {
        throw std::bad_alloc();
    }
    if (result != LZMA_OK || outPosition != expanded)
    {
        // The coder tells a cut stream from a corrupt one only by the same error.
        return "damaged stream";
    }
    data = std::move(output);
    size = expanded;
    return nullptr;
}
