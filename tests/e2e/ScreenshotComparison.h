#pragma once
// Loose comparison of a screenshot with a reference picture: both are cut
// into 40 x 30 blocks and a block matches when its mean red, green and blue
// each lie within 16 of the reference block's; 95 % of the blocks must
// match. A frame of one colour never matches: it shows nothing was drawn.

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

struct RgbPicture
{
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> rgb; // top row first, 3 bytes a pixel

    // False when the file is not a readable PNG.
    bool Read(const std::string& path)
    {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, path.c_str()))
        {
            return false;
        }
        image.format = PNG_FORMAT_RGB;
        rgb.assign(PNG_IMAGE_SIZE(image), 0);
        if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr))
        {
            png_image_free(&image);
            return false;
        }
        width = image.width;
        height = image.height;
        return true;
    }
};

class ScreenshotComparison
{
public:
    static constexpr uint32_t kBlocksAcross = 40;
    static constexpr uint32_t kBlocksDown = 30;
    static constexpr double kTolerance = 16.0;
    static constexpr double kRequiredShare = 0.95;

    // The share of matching blocks; 0 when the sizes differ or the shot is
    // too small to be cut into blocks.
    static double MatchingShare(const RgbPicture& shot, const RgbPicture& reference)
    {
        if (shot.width != reference.width || shot.height != reference.height ||
            shot.width < kBlocksAcross || shot.height < kBlocksDown)
        {
            return 0.0;
        }
        const std::vector<std::array<double, 3>> a = BlockMeans(shot);
        const std::vector<std::array<double, 3>> b = BlockMeans(reference);
        size_t matching = 0;
        for (size_t i = 0; i < a.size(); ++i)
        {
            bool close = true;
            for (size_t c = 0; c < 3; ++c)
            {
                close = close && std::fabs(a[i][c] - b[i][c]) <= kTolerance;
            }
            matching += close ? 1 : 0;
        }
        return static_cast<double>(matching) / static_cast<double>(a.size());
    }

    static bool IsUniform(const RgbPicture& picture)
    {
        for (size_t i = 3; i < picture.rgb.size(); ++i)
        {
            if (picture.rgb[i] != picture.rgb[i % 3])
            {
                return false;
            }
        }
        return true;
    }

    static bool Matches(const RgbPicture& shot, const RgbPicture& reference)
    {
        return !IsUniform(shot) && MatchingShare(shot, reference) >= kRequiredShare;
    }

private:
    static std::vector<std::array<double, 3>> BlockMeans(const RgbPicture& picture)
    {
        std::vector<std::array<double, 3>> sums(kBlocksAcross * kBlocksDown, {0.0, 0.0, 0.0});
        std::vector<uint32_t> counts(sums.size(), 0);
        for (uint32_t y = 0; y < picture.height; ++y)
        {
            const uint32_t row = y * kBlocksDown / picture.height;
            for (uint32_t x = 0; x < picture.width; ++x)
            {
                const size_t block = row * kBlocksAcross + x * kBlocksAcross / picture.width;
                const size_t pixel = (size_t{y} * picture.width + x) * 3;
                for (size_t c = 0; c < 3; ++c)
                {
                    sums[block][c] += picture.rgb[pixel + c];
                }
                ++counts[block];
            }
        }
        for (size_t i = 0; i < sums.size(); ++i)
        {
            for (double& sum : sums[i])
            {
                sum /= counts[i];
            }
        }
        return sums;
    }
};
