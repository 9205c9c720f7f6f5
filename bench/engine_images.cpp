// Megapixels per second of every image reader on a 1024 x 1024 image, of the
// DXT decoder, of building a mipmap chain and of a 16-bit conversion. The
// TGA run-length and DDS A8R8G8B8 decoders also print their speed as a ratio
// to a plain byte loop on the same data.
#include "engine/main/image/NiBmpFileReader.h"
#include "engine/main/image/NiDdsFileReader.h"
#include "engine/main/image/NiFullImageHandler.h"
#include "engine/main/image/NiMemoryFile.h"
#include "engine/main/image/NiPngFileReader.h"
#include "engine/main/image/NiSgiFileReader.h"
#include "engine/main/image/NiTgaFileReader.h"

#include "ReferenceTiming.h"

#include <benchmark/benchmark.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {
// Builds image files in memory, byte by byte or through libpng, and times the engine's readers and
// pixel conversions on them. Small writers for both byte orders and one pixel formula feed the
// file builders. Most readers go through a template that allocates a new image per pass; two go
// through a template that reuses one image and checks the result against a plain loop. The
// conversion benchmarks read their source image once, before timing. The image builders, loops and
// rates share this side length, so changing it also means changing the SGI packet layout.
constexpr uint32_t Side = 1024;
constexpr double MegaPixels = Side * Side / 1.0e6;

using Bytes = std::vector<uint8_t>;

// Writes the low 16 bits, low byte first, and drops the rest, so U32 can pass its value unmasked.
// U32 turns 0x20534444 into 44 44 53 20, the text "DDS ".
void U16(Bytes& b, uint32_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void U32(Bytes& b, uint32_t v)
{
    U16(b, v);
    U16(b, v >> 16);
}
// High byte first, as SGI files store their numbers: 474, which is 0x01DA, becomes 01 DA.
void BigU16(Bytes& b, uint32_t v)
{
    b.push_back(uint8_t(v >> 8));
    b.push_back(uint8_t(v));
}
void BigU32(Bytes& b, uint32_t v)
{
    BigU16(b, v >> 16);
    BigU16(b, v);
}

// A smooth gradient with some noise, so that run-length and deflate coders
// see realistic data.
uint8_t Sample(uint32_t x, uint32_t y, uint32_t c)
{
    // The shift binds tighter than the mask, so the noise term is a number from 0 to 7. For x = 3,
    // y = 2, c = 1 the gradient gives 6 + 6 = 12 and the noise is 233215 >> 9 & 7 = 7, which makes
    // 19. Sums above 255 wrap round.
    return static_cast<uint8_t>((x * (c + 1) + y * 3 + ((x * 7919u + y * 104729u) >> 9 & 7)) &
                                0xFF);
}

Bytes Tga(bool rle)
{
    Bytes b(12, 0);
    // Type 10 is run-length coded true colour and type 2 is the plain form. The zero in byte 0
    // means no ID field, so pixel data starts right after the 18-byte header.
    b[2] = rle ? 10 : 2;
    U16(b, Side);
    U16(b, Side);
    b.push_back(24);
    // Bit 5 puts the first row at the top, so the rows in the file are in the order of the decoded
    // image.
    b.push_back(0x20);
    // RLE: runs of four pixels take turns with raw packets of four.
    for (uint32_t y = 0; y < Side; ++y)
    {
        for (uint32_t x = 0; x < Side; x += rle ? 4 : 1)
        {
            const bool run = rle && (x / 4) % 2 == 0;
            if (rle)
            {
                // Bit 7 marks a run and the low seven bits hold the pixel count less one, so 0x83
                // is a run of four and 0x03 is four raw pixels. Packets do not cross rows, because
                // 1024 is a multiple of four.
                b.push_back(run ? 0x83 : 0x03);
            }
            // A raw packet carries four pixels. A run carries the one pixel it repeats, and the
            // uncompressed form writes one pixel per step of x.
            for (uint32_t k = 0; k < (rle && !run ? 4u : 1u); ++k)
            {
                for (uint32_t c = 0; c < 3; ++c)
                {
                    b.push_back(Sample(x + k, y, c));
                }
            }
        }
    }
    return b;
}

// The references: plain byte loops that make the same pixels from the same
// file bytes, without checks.
void TgaRleByLoop(const Bytes& file, uint8_t* out)
{
    const uint8_t* in = file.data() + 18;
    const uint8_t* const end = out + Side * Side * 3;
    // The end is tested between packets, not inside them, so the packets must add up to exactly
    // Side x Side pixels, as those from Tga(true) do.
    while (out < end)
    {
        const uint8_t packet = *in++;
        const uint32_t count = (packet & 0x7F) + 1u;
        for (uint32_t i = 0; i < count; ++i)
        {
            // The file stores blue, green, red and the output is red, green, blue. For a raw
            // packet the input moves on with each pixel; for a run it stays on the one stored
            // pixel and moves past it after the packet.
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out += 3;
            in += packet & 0x80 ? 0 : 3;
        }
        in += packet & 0x80 ? 3 : 0;
    }
}

void DdsArgb8888ByLoop(const Bytes& file, uint8_t* out)
{
    // Pixels follow the 4-byte magic and the 124-byte header. The masks that Dds(false) writes put
    // blue in the lowest byte, so file bytes 10 20 30 FF come out as 30 20 10 FF.
    const uint8_t* in = file.data() + 128;
    for (uint32_t i = 0; i < Side * Side; ++i)
    {
        out[4 * i] = in[4 * i + 2];
        out[4 * i + 1] = in[4 * i + 1];
        out[4 * i + 2] = in[4 * i];
        out[4 * i + 3] = in[4 * i + 3];
    }
}

Bytes SgiRle()
{
    Bytes b;
    BigU16(b, 474);
    b.push_back(1);
    b.push_back(1);
    BigU16(b, 3);
    BigU16(b, Side);
    BigU16(b, Side);
    BigU16(b, 3);
    b.resize(512, 0);
    // Each row: 8 literal packets of 127 values and one of 8, then the end.
    const uint32_t rows = 3 * Side;
    // Eight packets of one count byte and 127 values, one packet of one count byte and 8 values,
    // and a closing zero: 1,034 bytes for 1,024 values. The offset and length tables rely on this
    // number, so it must change together with the packet loop.
    const uint32_t rowBytes = 8 * 128 + 9 + 1;
    for (uint32_t i = 0; i < rows; ++i)
    {
        // Row data starts after the 512-byte header and two tables of four bytes per row. With
        // 3,072 rows the first offset is 25,088 and the second 26,122.
        BigU32(b, 512 + 8 * rows + i * rowBytes);
    }
    for (uint32_t i = 0; i < rows; ++i)
    {
        BigU32(b, rowBytes);
    }
    for (uint32_t i = 0; i < rows; ++i)
    {
        uint32_t x = 0;
        for (uint32_t packet = 0; packet < 9; ++packet)
        {
            const uint32_t n = packet < 8 ? 127 : 8;
            // In SGI coding the high bit means that literal values follow, and the low seven bits
            // count them, hence the limit of 127 per packet.
            b.push_back(uint8_t(0x80 | n));
            for (uint32_t k = 0; k < n; ++k, ++x)
            {
                // Channels are stored as separate planes, one after the other. Row 1500 of the
                // file is row 476 of channel 1.
                b.push_back(Sample(x, i % Side, i / Side));
            }
        }
        b.push_back(0);
    }
    return b;
}

Bytes Dds(bool dxt1)
{
    Bytes b;
    b.reserve(128 + Side * Side * 4);
    U32(b, 0x20534444); // "DDS "
    U32(b, 124);
    U32(b, 0x1007);
    U32(b, Side);
    U32(b, Side);
    // Zeroes the unused header fields up to offset 76, where the pixel format block must begin.
    // Both branches below end at offset 108, where the caps field goes.
    b.resize(76, 0);
    U32(b, 32);
    // 0x4 says that a four-character code names the format; 0x41 says RGB with alpha, described by
    // the bit count and the four masks.
    U32(b, dxt1 ? 0x4 : 0x41);
    if (dxt1)
    {
        b.insert(b.end(), {'D', 'X', 'T', '1'});
        b.resize(108, 0);
    }
    else
    {
        U32(b, 0);
        U32(b, 32);
        U32(b, 0xFF0000);
        U32(b, 0xFF00);
        U32(b, 0xFF);
        U32(b, 0xFF000000);
    }
    U32(b, 0x1000);
    b.resize(128, 0);
    const uint32_t pixels = Side * Side;
    // DXT1 packs 4 x 4 pixels into 8 bytes, half a byte per pixel, which gives 524,288 bytes
    // against 4,194,304 for the uncompressed form. The sample coordinates count bytes here, not
    // pixels.
    for (uint32_t i = 0; i < (dxt1 ? pixels / 2 : pixels * 4); ++i)
    {
        b.push_back(Sample(i % Side, i / Side, i & 3));
    }
    return b;
}

Bytes Bmp()
{
    Bytes b;
    b.reserve(54 + Side * Side * 3);
    U16(b, 0x4D42); // "BM"
    // The 14-byte file header and the 40-byte info header make 54. A row has 3,072 bytes, a
    // multiple of four, so BMP needs no row padding at this side length.
    U32(b, 54 + Side * Side * 3);
    U32(b, 0);
    U32(b, 54);
    U32(b, 40);
    U32(b, Side);
    U32(b, Side);
    U16(b, 1);
    U16(b, 24);
    b.resize(54, 0);
    for (uint32_t i = 0; i < Side * Side * 3; ++i)
    {
        b.push_back(Sample((i / 3) % Side, i / 3 / Side, i % 3));
    }
    return b;
}

void AppendPng(png_structp png, png_bytep data, png_size_t size)
{
    // libpng hands over its output piece by piece, so each piece is appended to the vector that
    // png_set_write_fn registered.
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

Bytes Png()
{
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // On an error libpng jumps back to this point and setjmp returns nonzero; the caller then gets
    // an empty file.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, &AppendPng, nullptr);
    png_set_IHDR(png, info, Side, Side, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    Bytes row(Side * 3);
    for (uint32_t y = 0; y < Side; ++y)
    {
        for (uint32_t i = 0; i < row.size(); ++i)
        {
            row[i] = Sample(i / 3, y, i % 3);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

template <class Reader> void Decode(benchmark::State& state, const Bytes& bytes)
{
    Reader reader;
    for (auto _ : state)
    {
        // The file object is made anew per pass so that reading starts at the first byte. With no
        // image passed in, the reader's allocation of pixel memory is timed as well.
        NiMemoryFile file(bytes.data(), static_cast<uint32_t>(bytes.size()));
        NiPixelDataPtr data = reader.ReadFile(file, nullptr);
        if (!data)
        {
            state.SkipWithError("decode failed");
            return;
        }
        benchmark::DoNotOptimize(data->GetPixels());
    }
    // This counter kind multiplies the value by the iterations and divides by the time: 100 passes
    // in 0.5 s give about 210 MP/s.
    state.counters["MP/s"] =
        benchmark::Counter(MegaPixels, benchmark::Counter::kIsIterationInvariantRate);
}

NiPixelDataPtr ReadWith(NiImageFileReader& reader, const Bytes& bytes)
{
    NiMemoryFile file(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return reader.ReadFile(file, nullptr);
}

// Times the reader against its byte loop on the same file and prints the
// ratio of their speeds (the reader's ÷ the loop's). Both write into an image
// made beforehand (the reader reuses pixel data of the file's size, as when a
// texture is read again): fresh memory would cost both the same, and on some
// machines more than the decoding, which the ratio is to compare.
template <class Reader>
void DecodeAgainstLoop(benchmark::State& state, const Bytes& bytes, uint32_t outBytes,
                       void (*loop)(const Bytes&, uint8_t*))
{
    Reader reader;
    Bytes reference(size_t(Side) * Side * outBytes);
    const NiPixelDataPtr image = ReadWith(reader, bytes);
    // The equal size is also what keeps the comparison in the loop below from running past the end
    // of the image.
    if (!image || image->GetSizeInBytes(0) != reference.size())
    {
        state.SkipWithError("decode failed");
        return;
    }
    ReferenceTiming timing;
    for (auto _ : state)
    {
        NiPixelData* data = nullptr;
        timing.TimeMeasured([&] {
            NiMemoryFile file(bytes.data(), static_cast<uint32_t>(bytes.size()));
            data = reader.ReadFile(file, image);
        });
        timing.TimeReference([&] { loop(bytes, reference.data()); });
        // Getting the same object back proves that the reader reused the image, as the timing
        // assumes. The comparison lies outside both timed calls.
        if (data != image || !std::equal(reference.begin(), reference.end(), image->GetPixels()))
        {
            state.SkipWithError("the reader and the byte loop disagree");
            return;
        }
    }
    // A pass also contains the byte loop and the comparison, so the speeds come from the medians
    // and not from the benchmark's own clock. With 2 ms for the reader and 3 ms for the loop, the
    // ratio is 1.5.
    state.counters["MP/s"] = MegaPixels / timing.MeasuredMedian();
    state.counters["loop_MP/s"] = MegaPixels / timing.ReferenceMedian();
    state.counters["ratio"] = timing.ReferenceMedian() / timing.MeasuredMedian();
}

void BM_DecodeTga(benchmark::State& state)
{
    // A static file is built on the first call and kept, so repeated calls of the benchmark do not
    // build it again.
    static const Bytes bytes = Tga(false);
    Decode<NiTgaFileReader>(state, bytes);
}
void BM_DecodeTgaRle(benchmark::State& state)
{
    static const Bytes bytes = Tga(true);
    DecodeAgainstLoop<NiTgaFileReader>(state, bytes, 3, &TgaRleByLoop);
}
void BM_DecodeSgiRle(benchmark::State& state)
{
    static const Bytes bytes = SgiRle();
    Decode<NiSgiFileReader>(state, bytes);
}
void BM_DecodeDdsDxt1(benchmark::State& state)
{
    static const Bytes bytes = Dds(true);
    Decode<NiDdsFileReader>(state, bytes);
}
void BM_DecodeDdsArgb8888(benchmark::State& state)
{
    static const Bytes bytes = Dds(false);
    DecodeAgainstLoop<NiDdsFileReader>(state, bytes, 4, &DdsArgb8888ByLoop);
}
void BM_DecodeBmp(benchmark::State& state)
{
    static const Bytes bytes = Bmp();
    Decode<NiBmpFileReader>(state, bytes);
}
void BM_DecodePng(benchmark::State& state)
{
    static const Bytes bytes = Png();
    Decode<NiPngFileReader>(state, bytes);
}

void BM_DxtDecode(benchmark::State& state)
{
    NiDdsFileReader reader;
    // The file is read once here, so the loop times the conversion of the compressed blocks
    // without the file parsing that BM_DecodeDdsDxt1 includes.
    NiPixelDataPtr dxt = ReadWith(reader, Dds(true));
    NiFullImageHandlerPtr handler = new NiFullImageHandler;
    for (auto _ : state)
    {
        NiPixelDataPtr rgba = handler->ConvertImage(dxt, NiPixelLayout::RGBA32, nullptr, false);
        benchmark::DoNotOptimize(rgba.Get());
    }
    state.counters["MP/s"] =
        benchmark::Counter(MegaPixels, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_MipmapChain(benchmark::State& state)
{
    NiTgaFileReader reader;
    NiPixelDataPtr image = ReadWith(reader, Tga(false));
    NiFullImageHandlerPtr handler = new NiFullImageHandler;
    for (auto _ : state)
    {
        NiPixelDataPtr chain = handler->BuildMipmapChain(image, nullptr);
        benchmark::DoNotOptimize(chain.Get());
    }
    // The rate counts the pixels of the source image, not those of the smaller levels made from
    // it.
    state.counters["MP/s"] =
        benchmark::Counter(MegaPixels, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ConvertRgb24ToRgb565(benchmark::State& state)
{
    NiTgaFileReader reader;
    NiPixelDataPtr image = ReadWith(reader, Tga(false));
    NiFullImageHandlerPtr handler = new NiFullImageHandler;
    for (auto _ : state)
    {
        NiPixelDataPtr converted =
            handler->ConvertImage(image, NiFullImageHandler::RGB565, nullptr, false);
        benchmark::DoNotOptimize(converted.Get());
    }
    state.counters["MP/s"] =
        benchmark::Counter(MegaPixels, benchmark::Counter::kIsIterationInvariantRate);
}
} // namespace

BENCHMARK(BM_DecodeTga)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeTgaRle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeSgiRle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeDdsDxt1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeDdsArgb8888)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeBmp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodePng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DxtDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MipmapChain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertRgb24ToRgb565)->Unit(benchmark::kMillisecond);
