// Writes the small image files the image reader tests and fuzz targets use:
//   tolvenar_image_fixtures <test data folder> [<fuzz corpus root>]
// Each file shows one case of a reader; the tests name the bytes they expect.
#include "engine/main/image/NiPixelData.h"
#include "engine/main/stream/NiSceneStream.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
using Bytes = std::vector<uint8_t>;

// Keeps the low eight bits and drops the rest, which lets the wider writers pass shifted values
// without masking them.
void U8(Bytes& b, uint32_t v)
{
    b.push_back(static_cast<uint8_t>(v));
}
// Low byte first, as TGA, DDS and BMP store numbers: 0x1234 becomes 34 12.
void U16(Bytes& b, uint32_t v)
{
    U8(b, v);
    U8(b, v >> 8);
}
void U32(Bytes& b, uint32_t v)
{
    U16(b, v);
    U16(b, v >> 16);
}
// High byte first, as SGI files store numbers: 0x1234 becomes 12 34.
void BigU16(Bytes& b, uint32_t v)
{
    U8(b, v >> 8);
    U8(b, v);
}
void BigU32(Bytes& b, uint32_t v)
{
    BigU16(b, v >> 16);
    BigU16(b, v);
}
void Append(Bytes& b, std::initializer_list<uint8_t> values)
{
    b.insert(b.end(), values);
}

// ---------------------------------------------------------------- TGA
Bytes TgaHeader(uint8_t mapType, uint8_t imageType, uint16_t first, uint16_t mapLength,
                uint8_t entrySize, uint16_t width, uint16_t height, uint8_t depth,
                uint8_t descriptor)
{
    Bytes b;
    // The header comes to 18 bytes. The zero in front is the length of the image ID, so the colour
    // map or the pixels follow the header directly.
    Append(b, {0, mapType, imageType});
    U16(b, first);
    U16(b, mapLength);
    U8(b, entrySize);
    // The two zeros are the picture's x and y origin.
    U16(b, 0);
    U16(b, 0);
    U16(b, width);
    U16(b, height);
    Append(b, {depth, descriptor});
    return b;
}

// Descriptor 0 puts the bottom row first, so a reader has to flip the rows: the top left pixel is
// 7, 8, 9.
Bytes TgaBottomUp()
{
    Bytes b = TgaHeader(0, 2, 0, 0, 0, 2, 2, 24, 0);
    Append(b, {1, 2, 3, 4, 5, 6});    // bottom row, B G R
    Append(b, {7, 8, 9, 10, 11, 12}); // top row
    return b;
}

// A packet's high bit marks a run and its low seven bits hold the count less one, so 0x83 means
// four copies. On rows of three pixels the run crosses into the second row, and the two raw pixels
// complete the six.
Bytes TgaRleAcrossRows()
{
    Bytes b = TgaHeader(0, 10, 0, 0, 0, 3, 2, 24, 0x20);
    Append(b, {0x83, 10, 20, 30});       // four copies: a whole row and one more
    Append(b, {0x01, 1, 2, 3, 4, 5, 6}); // two raw pixels
    return b;
}

// The indices run from the top left: red and green above, blue and green below.
Bytes TgaPalette8()
{
    Bytes b = TgaHeader(1, 1, 0, 3, 24, 2, 2, 8, 0x20);
    Append(b, {0, 0, 255, 0, 255, 0, 255, 0, 0}); // red, green, blue as B G R
    Append(b, {0, 1, 2, 1});
    return b;
}

// Four-bit indices put two pixels in a byte, so the row of four takes two bytes with the nibbles
// 1, 2, 3 and F. Entry 15 is 15, 30, 45 with alpha 240, which tells the four channels apart.
Bytes TgaPaletteAlpha4()
{
    Bytes b = TgaHeader(1, 1, 0, 16, 32, 4, 1, 4, 0x20);
    for (uint32_t i = 0; i < 16; ++i)
    {
        Append(b, {uint8_t(i), uint8_t(2 * i), uint8_t(3 * i), uint8_t(16 * i)});
    }
    Append(b, {0x12, 0x3F});
    return b;
}

// Header, map and data length agree with each other, so the bad index shows up when the pixels are
// looked up and not before.
Bytes TgaBadIndex()
{
    Bytes b = TgaHeader(1, 1, 0, 2, 24, 2, 1, 8, 0x20);
    Append(b, {0, 0, 0, 255, 255, 255});
    Append(b, {1, 5}); // 5 is outside the two-entry map
    return b;
}

// Type 3 is plain greyscale: one byte per pixel and no colour map.
Bytes TgaGrey()
{
    Bytes b = TgaHeader(0, 3, 0, 0, 0, 2, 1, 8, 0x20);
    Append(b, {40, 200});
    return b;
}

// ---------------------------------------------------------------- SGI
Bytes SgiHeader(uint8_t storage, uint8_t bytesPerChannel, uint16_t width, uint16_t height,
                uint16_t channels)
{
    Bytes b;
    BigU16(b, 474);
    Append(b, {storage, bytesPerChannel});
    BigU16(b, 3);
    BigU16(b, width);
    BigU16(b, height);
    BigU16(b, channels);
    // The header has a fixed size of 512 bytes; the fields not set here stay zero.
    b.resize(512, 0);
    return b;
}

Bytes SgiGreyRle()
{
    // One row of 255 values from repeat packets of 127, 127 and 1.
    Bytes b = SgiHeader(1, 1, 255, 1, 1);
    const Bytes row = {0x7F, 7, 0x7F, 8, 0x01, 9, 0x00};
    // The table for one row of one channel is a start and a length of four bytes each, so the row
    // begins at 520. The start counts from the beginning of the file.
    BigU32(b, 512 + 8);
    BigU32(b, static_cast<uint32_t>(row.size()));
    b.insert(b.end(), row.begin(), row.end());
    return b;
}

// The channels are stored one whole plane after the other, not pixel by pixel. The top left pixel
// is therefore grey 30 with alpha 3, taken from two distant places.
Bytes SgiGreyAlpha()
{
    // Planes bottom row first: grey 10, 20 / 30, 40; alpha 1, 2 / 3, 4.
    Bytes b = SgiHeader(0, 1, 2, 2, 2);
    Append(b, {10, 20, 30, 40, 1, 2, 3, 4});
    return b;
}

// One pixel of three planes, high byte first: red 0x1234, green 0x5678, blue 0x9ABC.
Bytes SgiRgbTwoByte()
{
    Bytes b = SgiHeader(0, 2, 1, 1, 3);
    Append(b, {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC});
    return b;
}

// The length of 2 matches the bytes that do follow, so it is the start alone that points outside
// the file.
Bytes SgiBadOffset()
{
    Bytes b = SgiHeader(1, 1, 4, 1, 1);
    BigU32(b, 0x7FFFFFF0); // far beyond the row data
    BigU32(b, 2);
    Append(b, {0x84, 1});
    return b;
}

// ---------------------------------------------------------------- DDS
Bytes DdsHeader(uint32_t width, uint32_t height, uint32_t mipCount, uint32_t formatFlags,
                const char* fourCC, uint32_t bits, uint32_t r, uint32_t g, uint32_t bl, uint32_t a,
                uint32_t caps1, uint32_t caps2)
{
    Bytes b;
    Append(b, {'D', 'D', 'S', ' '});
    // The size leaves out the four magic bytes: 4 + 124 gives the 128 at which the pixel data
    // starts.
    U32(b, 124);
    // The flag for the mipmap count is set just when there is more than one level.
    U32(b, 0x1007 | (mipCount > 1 ? 0x20000 : 0));
    // DDS stores the height before the width, the reverse of this function's parameters.
    U32(b, height);
    U32(b, width);
    U32(b, 0);
    U32(b, 0);
    U32(b, mipCount);
    // Skips the reserved words, from byte 32 to byte 76 where the pixel format begins. Its size of
    // 32 covers the eight words from here to the alpha mask.
    b.resize(76, 0);
    U32(b, 32);
    U32(b, formatFlags);
    for (int i = 0; i < 4; ++i)
    {
        // Without a code the four bytes are zero, and the bit count and masks describe the pixels
        // instead.
        U8(b, fourCC ? uint8_t(fourCC[i]) : 0);
    }
    U32(b, bits);
    U32(b, r);
    U32(b, g);
    U32(b, bl);
    U32(b, a);
    U32(b, caps1);
    U32(b, caps2);
    b.resize(128, 0);
    return b;
}

// A DXT1 block of two 565 colours and all indices 0.
void Dxt1Block(Bytes& b, uint16_t c0, uint16_t c1, uint32_t indices)
{
    U16(b, c0);
    U16(b, c1);
    // Two bits for each of the sixteen pixels. Index 0 picks c0, so with the zeros passed here a
    // block is one flat colour and c1 does not show.
    U32(b, indices);
}

Bytes DdsDxt1Mips()
{
    Bytes b = DdsHeader(8, 8, 4, 0x4, "DXT1", 0, 0, 0, 0, 0, 0x401008, 0);
    // The 8x8 level takes four blocks. The 4x4, 2x2 and 1x1 levels take one each, since a block is
    // the smallest unit: 7 blocks, 56 bytes.
    for (int i = 0; i < 4 + 1 + 1 + 1; ++i)
    {
        Dxt1Block(b, 0xF800, 0x001F, 0); // red blocks
    }
    return b;
}

// DXT3 puts eight bytes of alpha, four bits per pixel, before the colour block. The low nibble
// comes first, so pixel 0 has alpha 0 and pixel 1 has 15; the colour is green.
Bytes DdsDxt3()
{
    Bytes b = DdsHeader(4, 4, 1, 0x4, "DXT3", 0, 0, 0, 0, 0, 0x1000, 0);
    for (int i = 0; i < 8; ++i)
    {
        U8(b, 0xF0); // alphas 0, 15 alternating
    }
    Dxt1Block(b, 0x07E0, 0x0000, 0);
    return b;
}

// Two alpha end values come first, then three-bit indices from the lowest bit up. 0x08 sets bit 3,
// the lowest bit of pixel 1, so that pixel gets alpha 100 and the others 200.
Bytes DdsDxt5()
{
    Bytes b = DdsHeader(4, 4, 1, 0x4, "DXT5", 0, 0, 0, 0, 0, 0x1000, 0);
    Append(b, {200, 100});
    Append(b, {0x08, 0, 0, 0, 0, 0}); // pixel 0 index 0, pixel 1 index 1, rest 0
    Dxt1Block(b, 0x001F, 0x0000, 0);
    return b;
}

// Sixteen bytes are a complete 4x4 block, so the data is not short and the format code alone sets
// this case apart.
Bytes DdsDxt2()
{
    Bytes b = DdsHeader(4, 4, 1, 0x4, "DXT2", 0, 0, 0, 0, 0, 0x1000, 0);
    b.resize(b.size() + 16, 0);
    return b;
}

// The last header argument carries the cube map flag; the rest describes an ordinary DXT1 picture.
Bytes DdsCube()
{
    Bytes b = DdsHeader(4, 4, 1, 0x4, "DXT1", 0, 0, 0, 0, 0, 0x1008, 0x200);
    b.resize(b.size() + 8, 0);
    return b;
}

Bytes Dds565()
{
    // Mipmap caps with a count of 1: one level.
    Bytes b = DdsHeader(2, 1, 1, 0x40, nullptr, 16, 0xF800, 0x7E0, 0x1F, 0, 0x401008, 0);
    U16(b, 0xF800); // red 31
    U16(b, 0x07E0); // green 63
    return b;
}

// ---------------------------------------------------------------- BMP
Bytes BmpHeader(int32_t width, int32_t height, uint16_t bits, uint32_t colors, uint32_t dataSize)
{
    // Pictures of up to 8 bits have a palette of four-byte entries, and a count of 0 stands for
    // the full 2 to the power of bits. Sixteen colours take 64 bytes, which moves the pixels from
    // 54 to 118.
    const uint32_t paletteBytes = (bits <= 8 ? (colors ? colors : 1u << bits) : 0) * 4;
    Bytes b;
    Append(b, {'B', 'M'});
    U32(b, 54 + paletteBytes + dataSize);
    U32(b, 0);
    U32(b, 54 + paletteBytes);
    U32(b, 40);
    U32(b, static_cast<uint32_t>(width));
    U32(b, static_cast<uint32_t>(height));
    U16(b, 1);
    U16(b, bits);
    U32(b, 0);
    U32(b, dataSize);
    U32(b, 2835);
    U32(b, 2835);
    U32(b, colors);
    U32(b, 0);
    return b;
}

// BMP rows are padded to a multiple of four bytes: three pixels take 9, so 3 are added. The
// padding is 0xEE and not zero, so it stands out if it is read as pixels.
Bytes Bmp24()
{
    Bytes b = BmpHeader(3, 2, 24, 0, 24);
    Append(b, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0xEE, 0xEE, 0xEE});          // bottom row
    Append(b, {10, 11, 12, 13, 14, 15, 16, 17, 18, 0xEE, 0xEE, 0xEE}); // top row
    return b;
}

// Three four-bit pixels fill one and a half bytes, and the row is padded to four. Palette entry 15
// is blue 15, green 30, red 45.
Bytes Bmp4()
{
    Bytes b = BmpHeader(3, 1, 4, 16, 4);
    for (uint32_t i = 0; i < 16; ++i)
    {
        Append(b, {uint8_t(i), uint8_t(i * 2), uint8_t(i * 3), 0});
    }
    Append(b, {0x1F, 0x2A, 0, 0}); // indices 1, 15, 2; padding nibble A ignored
    return b;
}

// An 8-bit index reaches 256 entries at most. All 300 are present in the data, so the count is the
// odd part and not the file's length.
Bytes BmpTooManyColors()
{
    Bytes b = BmpHeader(1, 1, 8, 300, 4);
    b.resize(b.size() + 300 * 4 + 4, 0);
    return b;
}

// ---------------------------------------------------------------- PNG
void WriteToBytes(png_structp png, png_bytep data, png_size_t size)
{
    // The pointer is the vector given to png_set_write_fn; libpng calls this many times, and each
    // call adds to the end.
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// Must be given although it does nothing: with a null flush function libpng falls back to its own,
// which treats the output pointer as a FILE.
void FlushNothing(png_structp) {}

Bytes Png(uint32_t width, uint32_t height, int depth, int colorType, const Bytes& pixels,
          const std::vector<png_color>& palette = {}, const Bytes& trns = {})
{
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here. The empty result makes main stop with a
    // message.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, &WriteToBytes, &FlushNothing);
    png_set_IHDR(png, info, width, height, depth, colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The palette and the transparency must be set before png_write_info, which writes them out
    // ahead of the pixels.
    if (!palette.empty())
    {
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    }
    if (!trns.empty())
    {
        png_set_tRNS(png, info, trns.data(), static_cast<int>(trns.size()), nullptr);
    }
    png_write_info(png, info);
    // Rows are packed, so the size follows from the data: 4 bytes over 2 rows give 2 bytes for
    // four 4-bit pixels. The height must not be zero.
    const size_t rowBytes = pixels.size() / height;
    for (uint32_t y = 0; y < height; ++y)
    {
        png_write_row(png, pixels.data() + y * rowBytes);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

Bytes PngBadCrc()
{
    Bytes b = Png(2, 1, 8, PNG_COLOR_TYPE_RGB, {1, 2, 3, 4, 5, 6});
    // Walks the chunks after the 8-byte signature. Each has a length, a type, its data and a CRC,
    // 12 bytes beside the data: a 13-byte IHDR at 8 puts the next chunk at 33.
    for (size_t i = 8; i + 8 <= b.size();)
    {
        const uint32_t length =
            (uint32_t(b[i]) << 24) | (b[i + 1] << 16) | (b[i + 2] << 8) | b[i + 3];
        if (std::memcmp(&b[i + 4], "IDAT", 4) == 0)
        {
            // Flipping all bits of the byte is sure to change it, while the chunk's length and
            // data stay intact.
            b[i + 8 + length] ^= 0xFF; // first CRC byte
            break;
        }
        i += 12 + length;
    }
    return b;
}

// ---------------------------------------------------------------- NIF
Bytes NifPixelData()
{
    NiPixelDataPtr data = new NiPixelData(2, 2, NiPixelLayout::RGBA32, 0);
    for (uint32_t i = 0; i < data->GetTotalSizeInBytes(); ++i)
    {
        // Neighbouring bytes differ, so swapped channels or pixels can be seen: the second pixel
        // starts with 28.
        data->GetPixels()[i] = static_cast<uint8_t>(i * 7);
    }
    NiSceneStream stream;
    stream.AddRoot(data);
    std::unique_ptr<char[]> buffer;
    uint32_t size = 0;
    if (!stream.SaveToBuffer(buffer, size))
    {
        return {};
    }
    // Copies the bytes out, as the buffer is freed on return.
    return Bytes(buffer.get(), buffer.get() + size);
}

// One file to write: its name, the ending of its corpus folder and the function that makes its
// bytes. An empty result from that function means failure.
struct Fixture
{
    const char* m_pcName;
    const char* m_pcCorpus;
    Bytes (*m_pfnMake)();
};

Bytes PngRgb()
{
    return Png(2, 2, 8, PNG_COLOR_TYPE_RGB, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120});
}
Bytes PngRgba()
{
    return Png(2, 1, 8, PNG_COLOR_TYPE_RGB_ALPHA, {1, 2, 3, 4, 5, 6, 7, 8});
}
// Three alphas for four palette entries: PNG treats entries without one as opaque, so the last
// pixel has alpha 255.
Bytes PngPalette8Trns()
{
    return Png(4, 1, 8, PNG_COLOR_TYPE_PALETTE, {0, 1, 2, 3},
               {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {9, 9, 9}}, {10, 20, 30});
}
// The high nibble is the left pixel: the rows read 0, 1, 2, 3 and 3, 2, 1, 0.
Bytes PngPalette4()
{
    return Png(4, 2, 4, PNG_COLOR_TYPE_PALETTE, {0x01, 0x23, 0x32, 0x10},
               {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}});
}
Bytes PngGrey()
{
    return Png(3, 1, 8, PNG_COLOR_TYPE_GRAY, {0, 128, 255});
}

const Fixture Fixtures[] = {
    {"tga_bottomup_24.tga", "tga", &TgaBottomUp},
    {"tga_rle_rows.tga", "tga", &TgaRleAcrossRows},
    {"tga_pal8.tga", "tga", &TgaPalette8},
    {"tga_pala4.tga", "tga", &TgaPaletteAlpha4},
    {"tga_bad_index.tga", "tga", &TgaBadIndex},
    {"tga_grey.tga", "tga", &TgaGrey},
    {"sgi_grey_rle.sgi", "sgi", &SgiGreyRle},
    {"sgi_grey_alpha.sgi", "sgi", &SgiGreyAlpha},
    {"sgi_rgb16.rgb", "sgi", &SgiRgbTwoByte},
    {"sgi_bad_offset.sgi", "sgi", &SgiBadOffset},
    {"dds_dxt1_mips.dds", "dds", &DdsDxt1Mips},
    {"dds_dxt3.dds", "dds", &DdsDxt3},
    {"dds_dxt5.dds", "dds", &DdsDxt5},
    {"dds_dxt2.dds", "dds", &DdsDxt2},
    {"dds_cube.dds", "dds", &DdsCube},
    {"dds_565.dds", "dds", &Dds565},
    {"bmp_24.bmp", "bmp", &Bmp24},
    {"bmp_4bit.bmp", "bmp", &Bmp4},
    {"bmp_too_many_colors.bmp", "bmp", &BmpTooManyColors},
    {"png_rgb.png", "png", &PngRgb},
    {"png_rgba.png", "png", &PngRgba},
    {"png_pal8_trns.png", "png", &PngPalette8Trns},
    {"png_pal4.png", "png", &PngPalette4},
    {"png_grey.png", "png", &PngGrey},
    {"png_bad_crc.png", "png", &PngBadCrc},
    {"nif_pixeldata.nif", "nif", &NifPixelData},
};

bool Write(const std::filesystem::path& path, const Bytes& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A file that did not open also ends up here as false, because the write on it fails.
    return static_cast<bool>(out);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s <test data folder> [<fuzz corpus root>]\n", argv[0]);
        return 2;
    }
    for (const Fixture& fixture : Fixtures)
    {
        const Bytes bytes = fixture.m_pfnMake();
        // The first failure ends the run with 1, and files already written stay; 2 is kept for a
        // missing argument.
        if (bytes.empty() || !Write(std::filesystem::path(argv[1]) / fixture.m_pcName, bytes))
        {
            std::fprintf(stderr, "could not write %s\n", fixture.m_pcName);
            return 1;
        }
        // The corpus copy is made when a second folder is given; a TGA case lands in its subfolder
        // engine_images_tga.
        if (argc > 2 &&
            !Write(std::filesystem::path(argv[2]) /
                       (std::string("engine_images_") + fixture.m_pcCorpus) / fixture.m_pcName,
                   bytes))
        {
            return 1;
        }
    }
    return 0;
}
