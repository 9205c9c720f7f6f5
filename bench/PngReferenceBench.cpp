// Reading a 2048 x 2048 RGB PNG file through the image handler (the engine's
// PNG reader), against libpng reading the same file directly into rows
// (ratio = our speed / libpng's).
#include "engine/main/image/NiFullImageHandler.h"
#include "engine/main/image/NiPixelData.h"
#include "engine/main/image/NiPngFileReader.h"

#include "ReferenceTiming.h"

#include <benchmark/benchmark.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
// Writes a synthetic image to the temporary folder, has it decoded by two callables that
// MeasureAgainstReference receives, and deletes it afterwards. Both callables read the same file
// and report success only if the image has the expected size. The two libpng helpers share one
// shape: the calls that may fail run inside a lambda guarded by setjmp, and the cleanup after it
// runs on success and failure alike.
constexpr uint32_t kPngSide = 2048;

// A gradient with some noise, so that the filters and deflate see realistic data.
bool WriteTestPng(const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
    {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Declared outside the lambda on purpose: a libpng error jumps back to setjmp, and such a jump
    // must not skip the destructor of a local object.
    std::vector<uint8_t> row(kPngSide * 3);
    const bool written = [&] {
        if (setjmp(png_jmpbuf(png)))
        {
            return false;
        }
        png_init_io(png, file);
        png_set_IHDR(png, info, kPngSide, kPngSide, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (uint32_t y = 0; y < kPngSide; ++y)
        {
            for (uint32_t i = 0; i < row.size(); ++i)
            {
                // Red, green and blue rise by 1, 2 and 3 per pixel and by 3 per row, plus noise of
                // 0 to 7, wrapping at 256. For y = 0 and i = 3 that is 1 * 1 + 0 + (23757 >> 9 &
                // 7) = 1 + 6 = 7.
                row[i] =
                    uint8_t(i / 3 * (i % 3 + 1) + y * 3 + ((i * 7919u + y * 104729u) >> 9 & 7));
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        return true;
    }();
    png_destroy_write_struct(&png, &info);
    // The close comes first in the condition, so it happens even after a failed write, and an
    // error in flushing the last bytes counts as failure too.
    return std::fclose(file) == 0 && written;
}

// The whole image as 8-bit RGB rows.
bool ReadWithLibpng(const std::string& path, std::vector<uint8_t>& pixels)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
    {
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<png_bytep> rows;
    const bool read = [&] {
        if (setjmp(png_jmpbuf(png)))
        {
            return false;
        }
        png_init_io(png, file);
        png_read_info(png, info);
        const size_t rowBytes = png_get_rowbytes(png, info);
        const uint32_t height = png_get_image_height(png, info);
        // For the test image this is 6144 bytes a row times 2048 rows, or 12,582,912 bytes. The
        // caller passes the same vector each time, so later reads find it already at that size.
        pixels.resize(rowBytes * height);
        rows.resize(height);
        for (uint32_t y = 0; y < height; ++y)
        {
            // libpng wants one pointer per row; these all point into the single block, so the rows
            // lie there without gaps.
            rows[y] = pixels.data() + y * rowBytes;
        }
        png_read_image(png, rows.data());
        png_read_end(png, nullptr);
        return true;
    }();
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return read;
}

void PngAgainstLibpng(benchmark::State& state)
{
    // The process id keeps two runs at the same time from writing to one another's file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("tolvenar-bench-" + std::to_string(getpid()) + ".png"))
                                 .string();
    if (!WriteTestPng(path))
    {
        state.SkipWithError("the test image cannot be written");
        return;
    }
    // The handler reads PNG files once it is given the PNG reader.
    NiFullImageHandlerPtr handler = new NiFullImageHandler;
    handler->AddReader(new NiPngFileReader);
    std::vector<uint8_t> pixels;
    MeasureAgainstReference(
        state,
        [&] {
            NiPixelDataPtr data = handler->ReadImage(path.c_str(), nullptr);
            return data && data->GetWidth() == kPngSide && data->GetHeight() == kPngSide;
        },
        [&] { return ReadWithLibpng(path, pixels) && pixels.size() == kPngSide * kPngSide * 3; });
    std::filesystem::remove(path);
}
BENCHMARK(PngAgainstLibpng)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
