// Writes the grass atlas of the environment cast:
//   tolvenar_environment_assets <data folder>
// "cast/environment/decals.tga" is 256 x 256 pixels: four rows of grass kinds
// (fresh, dry, lush, flowering), each of four 64 x 64 tiles of blades that
// stand on the tile's bottom edge on a transparent background. The ground
// records name a row with "decalindex"; the "decals" record's "texturesize"
// is the tile size.
#include "CursorWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {
namespace fs = std::filesystem;

constexpr uint32_t kTile = 64;
constexpr uint32_t kTilesAcross = 4;
constexpr uint32_t kRows = 4;
constexpr uint32_t kBladesPerTile = 22;

// A small fixed generator: the atlas is the same on every build.
class AtlasRandom
{
public:
    float Next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<float>(m_state >> 8) / static_cast<float>(1u << 24);
    }

private:
    uint32_t m_state = 0x2545F491u;
};

struct RowLook
{
    uint8_t red;
    uint8_t green;
    uint8_t blue;
    bool flowers;
};

constexpr RowLook kRowLooks[kRows] = {
    {86, 150, 48, false}, {170, 160, 84, false}, {46, 110, 36, false}, {80, 142, 52, true}};

uint32_t Argb(uint32_t alpha, uint32_t red, uint32_t green, uint32_t blue)
{
    return alpha << 24 | std::min(red, 255u) << 16 | std::min(green, 255u) << 8 |
           std::min(blue, 255u);
}

// One blade: a stroke from the tile's bottom up to its tip, narrowing and
// bending as it rises, lighter towards the tip.
void DrawBlade(cursorwriter::Image& atlas, uint32_t left, uint32_t bottom, const RowLook& look,
               AtlasRandom& random)
{
    const float rootX = static_cast<float>(left) + 2.0f + random.Next() * (kTile - 4.0f);
    const float height = kTile * (0.45f + 0.53f * random.Next());
    const float bend = (random.Next() - 0.5f) * 14.0f;
    const float width = 1.2f + random.Next() * 1.6f;
    for (uint32_t step = 0; step < static_cast<uint32_t>(height); ++step)
    {
        const float t = static_cast<float>(step) / height;
        const float x = rootX + bend * t * t;
        const float half = width * (1.0f - t) * 0.5f + 0.3f;
        const uint32_t y = bottom - step;
        const float light = 0.75f + 0.45f * t;
        for (int32_t px = static_cast<int32_t>(std::floor(x - half));
             px <= static_cast<int32_t>(std::ceil(x + half)); ++px)
        {
            if (px < static_cast<int32_t>(left) || px >= static_cast<int32_t>(left + kTile))
            {
                continue;
            }
            const float cover =
                std::clamp(half + 0.5f - std::fabs(static_cast<float>(px) - x), 0.0f, 1.0f);
            uint32_t& pixel = atlas.pixels[y * atlas.width + static_cast<uint32_t>(px)];
            const uint32_t alpha = std::max(pixel >> 24, static_cast<uint32_t>(cover * 255.0f));
            pixel = Argb(alpha, static_cast<uint32_t>(look.red * light),
                         static_cast<uint32_t>(look.green * light),
                         static_cast<uint32_t>(look.blue * light));
        }
    }
    if (look.flowers && random.Next() < 0.35f)
    {
        const uint32_t tipX = static_cast<uint32_t>(std::clamp(
            rootX + bend, static_cast<float>(left + 1), static_cast<float>(left + kTile - 2)));
        const uint32_t tipY = bottom - static_cast<uint32_t>(height) + 1;
        const uint32_t petal =
            random.Next() < 0.5f ? Argb(255, 250, 240, 90) : Argb(255, 235, 120, 190);
        for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
        {
            atlas.pixels[(tipY + dy) * atlas.width + tipX + dx] = petal;
        }
    }
}

cursorwriter::Image GrassAtlas()
{
    cursorwriter::Image atlas;
    atlas.width = kTile * kTilesAcross;
    atlas.height = kTile * kRows;
    atlas.pixels.assign(size_t(atlas.width) * atlas.height, 0);
    AtlasRandom random;
    for (uint32_t row = 0; row < kRows; ++row)
    {
        for (uint32_t column = 0; column < kTilesAcross; ++column)
        {
            for (uint32_t blade = 0; blade < kBladesPerTile; ++blade)
            {
                DrawBlade(atlas, column * kTile, (row + 1) * kTile - 1, kRowLooks[row], random);
            }
        }
    }
    return atlas;
}

bool WriteAsset(const fs::path& path, const cursorwriter::Bytes& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
        return 2;
    }
    const fs::path data(argv[1]);
    if (!WriteAsset(data / "cast" / "environment" / "decals.tga",
                    cursorwriter::TgaBytes(GrassAtlas())))
    {
        std::fprintf(stderr, "cannot write the grass atlas under %s\n", argv[1]);
        return 1;
    }
    return 0;
}
