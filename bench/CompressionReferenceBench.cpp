// Expanding a "COMP" payload of about 16 MB of save text with Compression,
// against liblzma's raw decoder called directly on the same payload with the
// same filters (ratio = our speed / liblzma's).
#include "core/files/Compression.h"

#include "ReferenceTiming.h"

#include <benchmark/benchmark.h>
#include <lzma.h>

#include <cstring>
#include <memory>
#include <string>

namespace {
// Save text as the game writes it: one typed element per line.
std::string SaveText()
{
    std::string text = "<park>\n";
    for (int i = 0; text.size() < (16u << 20); ++i)
    {
        text += " <object" + std::to_string(i) + ">\n  <name.st>visitor_" + std::to_string(i) +
                "</name.st>\n  <id.l>" + std::to_string(i * 7919) + "</id.l>\n  <x.f>" +
                std::to_string(i % 512) + ".5</x.f>\n </object" + std::to_string(i) + ">\n";
    }
    return text + "</park>\n";
}

uint32_t Little32(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
           uint32_t(bytes[3]) << 24;
}

// The payload's stream decoded by liblzma alone: x86 filter and LZMA1 with
// the header's properties and size.
bool DecodeWithLiblzma(const uint8_t* payload, size_t length, uint8_t* output, uint32_t expanded)
{
    lzma_options_lzma lzma{};
    const uint32_t properties = payload[1];
    lzma.lc = properties % 9;
    lzma.lp = properties / 9 % 5;
    lzma.pb = properties / 45;
    lzma.dict_size = Little32(payload + 2);
    lzma.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
    lzma_set_ext_size(lzma, expanded);
    lzma_options_bcj bcj{};
    const lzma_filter filters[] = {
        {LZMA_FILTER_X86, &bcj}, {LZMA_FILTER_LZMA1EXT, &lzma}, {LZMA_VLI_UNKNOWN, nullptr}};
    size_t in = Compression::kHeaderSize;
    size_t out = 0;
    return lzma_raw_buffer_decode(filters, nullptr, payload, &in, length, output, &out, expanded) ==
               LZMA_OK &&
           out == expanded;
}

void CompAgainstLiblzma(benchmark::State& state)
{
    const std::string text = SaveText();
    Compression packer;
    if (!packer.Compress(text.data(), text.size()))
    {
        state.SkipWithError("compression failed");
        return;
    }
    auto reference = std::make_unique<uint8_t[]>(text.size());
    Compression check;
    if (!check.Decompress(packer.GetData(), packer.GetSize()) || check.GetSize() != text.size() ||
        std::memcmp(check.GetData(), text.data(), text.size()) != 0 ||
        !DecodeWithLiblzma(packer.GetData(), packer.GetSize(), reference.get(),
                           uint32_t(text.size())) ||
        std::memcmp(reference.get(), text.data(), text.size()) != 0)
    {
        state.SkipWithError("the payload does not expand to the text");
        return;
    }
    MeasureAgainstReference(
        state,
        [&] {
            Compression unpacker;
            return unpacker.Decompress(packer.GetData(), packer.GetSize());
        },
        [&] {
            return DecodeWithLiblzma(packer.GetData(), packer.GetSize(), reference.get(),
                                     uint32_t(text.size()));
        });
    state.counters["text_MB"] = double(text.size()) / 1e6;
}
BENCHMARK(CompAgainstLiblzma)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
