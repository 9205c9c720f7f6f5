// Writes the generated part of the game's data tree:
//   tolvenar_game_assets <data folder> <layout folder> <record folder>
//                        [<fuzz corpus root>]
// The data folder gets the models of the object records (the boulder's and
// the wooden arch's covered by rock and wood with their normal and height
// maps beside them), the sky dome,
// panorama and placeholder models, the rain, snow and bubble particle scenes,
// the ground, water, cloud and caustics textures, the lens flare, light-ray
// and lightning pictures, the GUI pictures (every one the layouts of the layout
// folder name), the splash pictures, the program icon and the shipped levels with their level
// shots; the levels' objects are made from the records of the record folder. Every picture is drawn
// by a fixed generator, so two runs write the same bytes. With a corpus root, a few of the files
// also seed the NIF and image fuzz targets.
#include "AnimalModels.h"
#include "EffectScenes.h"
#include "EmbeddedTexture.h"
#include "IconLetters.h"
#include "LevelShot.h"
#include "LevelWriter.h"
#include "Levels.h"
#include "ModelBuilder.h"
#include "NatureAssets.h"
#include "PeopleModels.h"
#include "PictureWriter.h"
#include "RecordFolder.h"
#include "RideModels.h"
#include "ShopModels.h"

#include "core/SingletonRegistry.h"
#include "engine/animation/NiAnimationLibrary.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/particle/NiParticleLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace {
namespace fs = std::filesystem;
using gameassets::Box;
using gameassets::Bytes;
using gameassets::Image;
using gameassets::ModelBuilder;

// ------------------------------------------------------------ files

bool WriteBytes(const fs::path& path, const void* data, size_t size)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    return size != 0 && static_cast<bool>(out);
}

bool WriteFile(const fs::path& path, const Bytes& bytes)
{
    return WriteBytes(path, bytes.data(), bytes.size());
}

bool WriteFile(const fs::path& path, const std::string& bytes)
{
    return WriteBytes(path, bytes.data(), bytes.size());
}

// ------------------------------------------------------------ pictures

// A small fixed generator: the pictures are the same on every build.
class AssetRandom
{
public:
    explicit AssetRandom(uint32_t seed) : m_state(seed * 2654435761u + 1u) {}
    float Next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<float>(m_state >> 8) / static_cast<float>(1u << 24);
    }

private:
    uint32_t m_state;
};

uint32_t Argb(float alpha, float red, float green, float blue)
{
    const auto channel = [](float value) {
        return static_cast<uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return channel(alpha) << 24 | channel(red) << 16 | channel(green) << 8 | channel(blue);
}

// Tileable value noise: a lattice of random values of the given cells a
// side, blended smoothly; 0 to 1.
class TileNoise
{
public:
    TileNoise(uint32_t cells, uint32_t seed) : m_cells(cells), m_values(size_t{cells} * cells)
    {
        AssetRandom random(seed);
        for (float& value : m_values)
        {
            value = random.Next();
        }
    }
    // u and v from 0 to 1 over the picture.
    float At(float u, float v) const
    {
        const float x = u * m_cells;
        const float y = v * m_cells;
        const uint32_t x0 = static_cast<uint32_t>(x) % m_cells;
        const uint32_t y0 = static_cast<uint32_t>(y) % m_cells;
        const uint32_t x1 = (x0 + 1) % m_cells;
        const uint32_t y1 = (y0 + 1) % m_cells;
        const float fx = Smooth(x - std::floor(x));
        const float fy = Smooth(y - std::floor(y));
        const float top = Value(x0, y0) + (Value(x1, y0) - Value(x0, y0)) * fx;
        const float bottom = Value(x0, y1) + (Value(x1, y1) - Value(x0, y1)) * fx;
        return top + (bottom - top) * fy;
    }

private:
    static float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }
    float Value(uint32_t x, uint32_t y) const { return m_values[size_t{y} * m_cells + x]; }

    uint32_t m_cells;
    std::vector<float> m_values;
};

// Two octaves of tileable noise, 0 to 1.
float Octaves(const TileNoise& coarse, const TileNoise& fine, float u, float v)
{
    return 0.65f * coarse.At(u, v) + 0.35f * fine.At(u, v);
}

Image Picture(uint32_t width, uint32_t height, const std::function<uint32_t(float, float)>& pixel)
{
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.resize(size_t{width} * height);
    for (uint32_t y = 0; y < height; ++y)
    {
        for (uint32_t x = 0; x < width; ++x)
        {
            image.pixels[size_t{y} * width + x] = pixel((x + 0.5f) / static_cast<float>(width),
                                                        (y + 0.5f) / static_cast<float>(height));
        }
    }
    return image;
}

struct Colour
{
    float red;
    float green;
    float blue;
};

// A ground surface: its colour varied by noise, opaque.
Image SurfacePicture(const Colour& colour, float variation, uint32_t seed)
{
    const TileNoise coarse(8, seed);
    const TileNoise fine(32, seed + 1);
    return Picture(128, 128, [&](float u, float v) {
        const float shade = 1.0f + variation * (Octaves(coarse, fine, u, v) - 0.5f) * 2.0f;
        return Argb(1.0f, colour.red * shade, colour.green * shade, colour.blue * shade);
    });
}

// The normal map of a relief (heights 0 to 1 over u and v, tileable): its
// slope along u and v as the normal's x and y, packed as colour 0.5 + n / 2.
Image ReliefNormalPicture(uint32_t size, float strength,
                          const std::function<float(float, float)>& height)
{
    const float step = 1.0f / static_cast<float>(size);
    return Picture(size, size, [&](float u, float v) {
        const float dx = height(u + step, v) - height(u - step, v);
        const float dy = height(u, v + step) - height(u, v - step);
        const float nx = -dx * strength;
        const float ny = -dy * strength;
        const float length = std::sqrt(nx * nx + ny * ny + 1.0f);
        return Argb(1.0f, 0.5f + 0.5f * nx / length, 0.5f + 0.5f * ny / length,
                    0.5f + 0.5f / length);
    });
}

// A normal map of gentle bumps over two octaves of tileable noise.
Image NormalPicture(uint32_t size, float strength, uint32_t seed)
{
    const TileNoise coarse(8, seed);
    const TileNoise fine(16, seed + 1);
    return ReliefNormalPicture(size, strength,
                               [&](float u, float v) { return Octaves(coarse, fine, u, v); });
}

// The pictures of a model's surface material: its colours, the normal map of
// its relief and, for a material the game draws with parallax, the relief as
// a height map (grey, 0 low to 1 high). Models made of boxes repeat it every
// given metres.
struct SurfaceMaterial
{
    Image colour;
    Image normal;
    Image height; // empty: no parallax
    float repeat;
};

constexpr uint32_t kMaterialSide = 128;

Image HeightPicture(const std::function<float(float, float)>& height)
{
    return Picture(kMaterialSide, kMaterialSide, [&](float u, float v) {
        const float h = std::clamp(height(u, v), 0.0f, 1.0f);
        return Argb(1.0f, h, h, h);
    });
}

// Weathered rock: rounded lumps cut by narrow cracks (where a fine noise
// crosses its middle), darker down in the cracks; drawn with parallax.
SurfaceMaterial RockMaterial()
{
    const TileNoise lumps(6, 301);
    const TileNoise cracks(12, 303);
    const TileNoise grain(32, 305);
    const auto height = [&](float u, float v) {
        const float crack = std::min(1.0f, std::fabs(cracks.At(u, v) - 0.5f) * 8.0f);
        return (0.55f * lumps.At(u, v) + 0.2f * grain.At(u, v) + 0.25f) * (0.35f + 0.65f * crack);
    };
    const Image colour = Picture(kMaterialSide, kMaterialSide, [&](float u, float v) {
        const float shade = 0.7f + 0.45f * height(u, v);
        const float moss = std::max(0.0f, lumps.At(v, u) - 0.7f);
        return Argb(1.0f, 0.5f * shade - moss * 0.2f, 0.49f * shade + moss * 0.1f,
                    0.46f * shade - moss * 0.2f);
    });
    return {colour, ReliefNormalPicture(kMaterialSide, 6.0f, height), HeightPicture(height), 1.2f};
}

// Wood: grain running along v, its stripes bent by a slow noise, with fine
// fibres; the late wood of each year ring lies lower and darker.
SurfaceMaterial WoodMaterial()
{
    const TileNoise bend(4, 311);
    const TileNoise fibres(64, 313);
    const auto height = [&](float u, float v) {
        const float ring = 0.5f + 0.5f * std::sin(6.28318531f * (7.0f * u + 1.5f * bend.At(u, v)));
        return 0.75f * ring + 0.25f * fibres.At(u, v);
    };
    const Image colour = Picture(kMaterialSide, kMaterialSide, [&](float u, float v) {
        const float h = height(u, v);
        return Argb(1.0f, 0.36f + 0.24f * h, 0.23f + 0.18f * h, 0.13f + 0.11f * h);
    });
    return {colour, ReliefNormalPicture(kMaterialSide, 4.0f, height), Image(), 1.0f};
}

// The surface material of the name a model gives; null for an unknown name.
const SurfaceMaterial* FindMaterial(const std::string& name)
{
    static const SurfaceMaterial rock = RockMaterial();
    static const SurfaceMaterial wood = WoodMaterial();
    return name == "rock" ? &rock : name == "wood" ? &wood : nullptr;
}

// White cloud puffs whose alpha follows the noise above a threshold.
Image CloudPicture(float threshold, uint32_t seed)
{
    const TileNoise coarse(6, seed);
    const TileNoise fine(24, seed + 1);
    return Picture(128, 128, [&](float u, float v) {
        const float cover =
            std::clamp((Octaves(coarse, fine, u, v) - threshold) * 3.0f, 0.0f, 1.0f);
        return Argb(cover, 1.0f, 1.0f, 1.0f);
    });
}

// Hazy hills against a clear sky for the panorama band: the hills' outline
// follows tileable noise across the picture, opaque below it and clear above
// it, and the hills darken and turn greener towards their foot.
Image PanoramaPicture()
{
    const TileNoise coarse(5, 61);
    const TileNoise fine(23, 67);
    constexpr float kEdge = 0.02f;
    return Picture(512, 64, [&](float u, float v) {
        const float ridge = 0.25f + 0.55f * Octaves(coarse, fine, u, 0.5f);
        const float height = 1.0f - v;
        const float cover = std::clamp((ridge - height) / kEdge, 0.0f, 1.0f);
        return Argb(cover, 0.32f - 0.12f * v, 0.45f - 0.08f * v, 0.42f - 0.2f * v);
    });
}

// Bright rippled lines of light on black: one frame of the caustics, the
// noise shifted a little from frame to frame.
Image CausticsPicture(uint32_t frame, uint32_t frames)
{
    const TileNoise coarse(8, 17);
    const TileNoise fine(8, 23);
    const float phase = static_cast<float>(frame) / static_cast<float>(frames);
    return Picture(64, 64, [&](float u, float v) {
        const float a = coarse.At(u + phase, v);
        const float b = fine.At(u, v + phase);
        const float light = std::pow(1.0f - std::fabs(a - b), 8.0f);
        return Argb(1.0f, light, light, light);
    });
}

// The effects' pictures, white so the effect tints them: a round glow that
// fades from the centre (the lens flare's sun and its small discs), a thin
// ring (the flare's halo), a soft vertical beam (a light ray under water)
// and the cross-section of a lightning bolt, brightest along its middle.
Image GlowPicture(float falloff)
{
    return Picture(64, 64, [falloff](float u, float v) {
        const float d = std::min(1.0f, std::hypot(u - 0.5f, v - 0.5f) * 2.0f);
        return Argb(std::pow(1.0f - d, falloff), 1.0f, 1.0f, 1.0f);
    });
}

Image RingPicture()
{
    return Picture(64, 64, [](float u, float v) {
        const float d = std::hypot(u - 0.5f, v - 0.5f) * 2.0f;
        const float band = (d - 0.8f) / 0.12f;
        return Argb(std::exp(-band * band), 1.0f, 1.0f, 1.0f);
    });
}

Image LightRayPicture()
{
    return Picture(32, 128, [](float u, float v) {
        const float across = std::sin(u * 3.14159265f);
        const float along = std::sin(v * 3.14159265f);
        return Argb(0.6f * across * across * along, 1.0f, 1.0f, 1.0f);
    });
}

Image BoltPicture()
{
    return Picture(16, 32, [](float, float v) {
        const float off = (v - 0.5f) / 0.18f;
        return Argb(std::exp(-off * off), 1.0f, 1.0f, 1.0f);
    });
}

// The focus signs are projected onto every ground triangle that reaches into
// the sign's square, so the ground beyond the square samples the picture's
// outermost texels (the texture clamps): they stay clear, or an opaque frame
// would spread out over the neighbouring cells.
constexpr uint32_t kFocusSignSide = 64;
constexpr float kFocusSignClearEdge = 1.0f / kFocusSignSide;

// The focus footprint of a cell or a square object: a bright frame over a faint fill.
Image FocusSquarePicture(const Colour& colour)
{
    return Picture(kFocusSignSide, kFocusSignSide, [colour](float u, float v) {
        const float edge = std::min({u, 1.0f - u, v, 1.0f - v});
        const float alpha = edge < kFocusSignClearEdge ? 0.0f : edge < 0.08f ? 1.0f : 0.25f;
        return Argb(alpha, colour.red, colour.green, colour.blue);
    });
}

// The sign under an actor or a round object: a bright ring over a faint disc, clear outside it.
Image FocusRingPicture(const Colour& colour)
{
    return Picture(kFocusSignSide, kFocusSignSide, [colour](float u, float v) {
        const float d = std::hypot(u - 0.5f, v - 0.5f) * 2.0f;
        const float edge = std::min({u, 1.0f - u, v, 1.0f - v});
        const float alpha = edge < kFocusSignClearEdge || d > 1.0f ? 0.0f
                            : d > 0.84f                            ? 1.0f
                                                                   : 0.25f;
        return Argb(alpha, colour.red, colour.green, colour.blue);
    });
}

// A panel of the GUI: a vertical gradient in the colour with a lighter
// border, or a transparent picture with a filled shape for buttons.
Image PanelPicture(uint32_t width, uint32_t height, const Colour& colour, float alpha)
{
    return Picture(width, height, [&](float u, float v) {
        const float border = std::min(std::min(u * width, (1.0f - u) * width),
                                      std::min(v * height, (1.0f - v) * height));
        const float shade = border < 2.0f ? 1.4f : 1.1f - 0.3f * v;
        return Argb(alpha, colour.red * shade, colour.green * shade, colour.blue * shade);
    });
}

// The shapes of a nature icon, in the unit square with v downwards.
bool InEllipse(float u, float v, float cu, float cv, float ru, float rv)
{
    const float du = (u - cu) / ru;
    const float dv = (v - cv) / rv;
    return du * du + dv * dv <= 1.0f;
}

bool InRect(float u, float v, float left, float top, float right, float bottom)
{
    return u >= left && u <= right && v >= top && v <= bottom;
}

// The colour of a nature icon at (u, v): its outline's part there, or none (alpha 0).
std::optional<Colour> NatureIconPart(gameassets::IconShape shape, const Colour& colour, float u,
                                     float v)
{
    using gameassets::IconShape;
    const Colour stem{0.2f, 0.5f, 0.15f};
    const Colour bark{0.45f, 0.3f, 0.15f};
    const Colour dark{colour.red * 0.6f, colour.green * 0.6f, colour.blue * 0.6f};
    switch (shape)
    {
    case IconShape::Animal:
        if (InEllipse(u, v, 0.47f, 0.48f, 0.3f, 0.17f) || InEllipse(u, v, 0.8f, 0.32f, 0.11f, 0.1f))
        {
            return colour;
        }
        for (const float leg : {0.27f, 0.37f, 0.57f, 0.67f})
        {
            if (InRect(u, v, leg, 0.55f, leg + 0.06f, 0.85f))
            {
                return dark;
            }
        }
        return std::nullopt;
    case IconShape::Trough:
        if (InRect(u, v, 0.17f, 0.5f, 0.83f, 0.56f))
        {
            return colour;
        }
        if (InRect(u, v, 0.12f, 0.5f, 0.88f, 0.72f) || InRect(u, v, 0.18f, 0.72f, 0.24f, 0.82f) ||
            InRect(u, v, 0.76f, 0.72f, 0.82f, 0.82f))
        {
            return Colour{0.5f, 0.34f, 0.18f};
        }
        return std::nullopt;
    case IconShape::Fence:
    case IconShape::Gate:
        if (InRect(u, v, 0.12f, 0.25f, 0.2f, 0.9f) || InRect(u, v, 0.8f, 0.25f, 0.88f, 0.9f))
        {
            return dark;
        }
        if (InRect(u, v, 0.12f, 0.38f, 0.88f, 0.46f) || InRect(u, v, 0.12f, 0.64f, 0.88f, 0.72f) ||
            (shape == IconShape::Gate && std::abs((v - 0.42f) - (u - 0.2f) * 0.43f) < 0.04f &&
             u > 0.2f && u < 0.8f))
        {
            return colour;
        }
        return std::nullopt;
    case IconShape::Flower:
        for (const auto& [cu, cv] : {std::pair{0.33f, 0.36f}, {0.5f, 0.24f}, {0.67f, 0.36f}})
        {
            if (InEllipse(u, v, cu, cv, 0.12f, 0.12f))
            {
                return InEllipse(u, v, cu, cv, 0.04f, 0.04f) ? Colour{1.0f, 0.9f, 0.3f} : colour;
            }
        }
        if (InRect(u, v, 0.47f, 0.36f, 0.53f, 0.92f) || InEllipse(u, v, 0.38f, 0.7f, 0.1f, 0.05f) ||
            InEllipse(u, v, 0.62f, 0.62f, 0.1f, 0.05f))
        {
            return stem;
        }
        return std::nullopt;
    case IconShape::Tree:
        if (InEllipse(u, v, 0.5f, 0.38f, 0.33f, 0.3f))
        {
            return colour;
        }
        if (InRect(u, v, 0.44f, 0.55f, 0.56f, 0.93f))
        {
            return bark;
        }
        return std::nullopt;
    case IconShape::Hedge:
        for (const float cu : {0.25f, 0.5f, 0.75f})
        {
            if (InEllipse(u, v, cu, 0.42f, 0.17f, 0.14f))
            {
                return colour;
            }
        }
        if (InRect(u, v, 0.1f, 0.42f, 0.9f, 0.82f))
        {
            return colour;
        }
        return std::nullopt;
    case IconShape::Person:
        if (InEllipse(u, v, 0.5f, 0.2f, 0.1f, 0.1f))
        {
            return Colour{0.95f, 0.78f, 0.62f};
        }
        if (InRect(u, v, 0.36f, 0.32f, 0.64f, 0.64f))
        {
            return colour;
        }
        if (InRect(u, v, 0.39f, 0.64f, 0.48f, 0.93f) || InRect(u, v, 0.52f, 0.64f, 0.61f, 0.93f))
        {
            return Colour{0.2f, 0.2f, 0.25f};
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// A nature icon: the outline of the animal, plant, enclosure piece or person in
// its colour on a clear ground, lit from above as the model icons are.
Image NatureIconPicture(uint32_t side, gameassets::IconShape shape, const Colour& colour)
{
    return Picture(side, side, [&](float u, float v) {
        const std::optional<Colour> part = NatureIconPart(shape, colour, u, v);
        if (!part)
        {
            return Argb(0.0f, 0.0f, 0.0f, 0.0f);
        }
        const float shade = 1.15f - 0.3f * v;
        return Argb(1.0f, part->red * shade, part->green * shade, part->blue * shade);
    });
}

// A button's icon: the button's panel with the word of its order lettered across it in
// white, as large as whole texels allow.
Image IconPicture(uint32_t width, uint32_t height, const Colour& colour, std::string_view word)
{
    Image icon = PanelPicture(width, height, colour, 1.0f);
    const int margin = 3;
    const int columns = gameassets::WordColumns(word);
    const int scale =
        std::max(1, std::min((static_cast<int>(width) - 2 * margin) / columns,
                             (static_cast<int>(height) - 2 * margin) / gameassets::kLetterRows));
    const int left = (static_cast<int>(width) - columns * scale) / 2;
    const int top = (static_cast<int>(height) - gameassets::kLetterRows * scale) / 2;
    for (uint32_t y = 0; y < height; ++y)
    {
        for (uint32_t x = 0; x < width; ++x)
        {
            const int column = static_cast<int>(x) - left;
            const int row = static_cast<int>(y) - top;
            if (column >= 0 && row >= 0 && gameassets::WordInk(word, column / scale, row / scale))
            {
                icon.pixels[size_t{y} * width + x] = Argb(1.0f, 1.0f, 1.0f, 1.0f);
            }
        }
    }
    return icon;
}

// A square button with an arrow pointing up (direction 1), down (-1) or
// none (0, the thumb).
Image ScrollButton(int direction)
{
    return Picture(20, 20, [direction](float u, float v) {
        const float rim = std::min(std::min(u, 1.0f - u), std::min(v, 1.0f - v));
        if (rim < 0.08f)
        {
            return Argb(1.0f, 0.85f, 0.85f, 0.9f);
        }
        const float along = direction > 0 ? v : 1.0f - v;
        const bool arrow =
            direction != 0 && along > 0.3f && along < 0.7f && std::fabs(u - 0.5f) < (along - 0.3f);
        return arrow ? Argb(1.0f, 1.0f, 1.0f, 1.0f) : Argb(1.0f, 0.25f, 0.3f, 0.45f);
    });
}

// The splash: a sky gradient over a green hill with the name's initial
// drawn as a block letter "T".
Image SplashPicture(uint32_t width, uint32_t height)
{
    return Picture(width, height, [](float u, float v) {
        const float hill = 0.72f - 0.08f * std::sin(u * 3.14159265f);
        if (v > hill)
        {
            return Argb(1.0f, 0.3f, 0.6f - 0.2f * (v - hill), 0.25f);
        }
        const bool bar = v > 0.25f && v < 0.33f && u > 0.38f && u < 0.62f;
        const bool stem = v >= 0.33f && v < 0.62f && u > 0.46f && u < 0.54f;
        if (bar || stem)
        {
            return Argb(1.0f, 0.98f, 0.92f, 0.55f);
        }
        return Argb(1.0f, 0.45f + 0.3f * v, 0.65f + 0.2f * v, 0.95f);
    });
}

struct Surface
{
    const char* name;
    Colour colour;
    float variation;
};

// Every surface of the ground records, coloured by its kind.
constexpr Colour kGrass{0.33f, 0.55f, 0.2f};
constexpr Colour kLawn{0.3f, 0.62f, 0.22f};
constexpr Colour kRock{0.5f, 0.49f, 0.47f};
constexpr Colour kSoil{0.45f, 0.33f, 0.2f};
constexpr Colour kWay{0.62f, 0.6f, 0.55f};
constexpr Surface kSurfaces[] = {
    {"rocksoutheast", kRock, 0.3f},
    {"rockeast", kRock, 0.3f},
    {"rocknortheast", kRock, 0.3f},
    {"rocknorth", kRock, 0.3f},
    {"rock", kRock, 0.3f},
    {"gras", kGrass, 0.2f},
    {"gras01", {0.4f, 0.55f, 0.22f}, 0.22f},
    {"gras02", {0.48f, 0.52f, 0.25f}, 0.25f},
    {"lawn", kLawn, 0.12f},
    {"lawn01", {0.36f, 0.6f, 0.24f}, 0.14f},
    {"lawnflowers", kLawn, 0.3f},
    {"lawnclover", {0.26f, 0.58f, 0.24f}, 0.15f},
    {"lawnshort", {0.34f, 0.66f, 0.25f}, 0.08f},
    {"forestfloor", {0.3f, 0.35f, 0.18f}, 0.3f},
    {"soil", kSoil, 0.2f},
    {"wetsoil", {0.34f, 0.25f, 0.16f}, 0.2f},
    {"mud", {0.3f, 0.24f, 0.16f}, 0.25f},
    {"sand", {0.82f, 0.74f, 0.5f}, 0.12f},
    {"snow", {0.94f, 0.95f, 0.98f}, 0.05f},
    {"ice", {0.75f, 0.86f, 0.95f}, 0.1f},
    {"waygravel", kWay, 0.25f},
    {"waystone", {0.55f, 0.55f, 0.56f}, 0.2f},
    {"waypaved", {0.45f, 0.45f, 0.47f}, 0.08f},
    {"waywood", {0.55f, 0.38f, 0.22f}, 0.15f},
    {"waysand", {0.76f, 0.68f, 0.48f}, 0.12f},
};

// As many as the ground viewer record plays.
constexpr uint32_t kCausticsFrames = 8;

// The GUI layers' background pictures: each layer's folder and its panels.
struct GuiPicture
{
    const char* path;
    uint32_t width;
    uint32_t height;
    Colour colour;
    float alpha;
    // The word a button's icon is lettered with; none for a plain picture.
    const char* word = nullptr;
};

constexpr Colour kDialog{0.2f, 0.28f, 0.42f};
constexpr Colour kButton{0.35f, 0.45f, 0.65f};
constexpr GuiPicture kGuiPictures[] = {
    {"menu/loadscreen/loadscreenback.png", 256, 256, {0.18f, 0.32f, 0.22f}, 1.0f},
    {"menu/loadscreen/initial_left.png", 64, 64, {0.9f, 0.75f, 0.3f}, 1.0f},
    {"menu/loadscreen/initial_right.png", 64, 64, {0.3f, 0.6f, 0.9f}, 1.0f},
    {"menu/loadscreen/loadscreenbar.png", 256, 16, {0.9f, 0.75f, 0.3f}, 1.0f},
    {"menu/messagebox/messageboxback.png", 256, 128, kDialog, 0.9f},
    {"menu/messagebox/button.png", 128, 32, kButton, 1.0f},
    {"menu/loadsavemenu/loadsaveback.png", 256, 256, kDialog, 0.9f},
    {"menu/loadsavemenu/button.png", 128, 32, kButton, 1.0f},
    {"menu/texteditdialog/texteditdialogback.png", 256, 128, kDialog, 0.9f},
    {"menu/texteditdialog/button.png", 128, 32, kButton, 1.0f},
    {"menu/console/back.png", 256, 256, {0.05f, 0.05f, 0.1f}, 0.75f},
    {"menu/mainmenu/background.png", 256, 256, {0.12f, 0.3f, 0.2f}, 1.0f},
    {"menu/mainmenu/button.png", 128, 32, kButton, 1.0f},
    {"menu/login/background.png", 256, 256, kDialog, 0.9f},
    {"menu/login/button.png", 128, 32, kButton, 1.0f},
    {"menu/avatarcreate/background.png", 256, 128, kDialog, 0.9f},
    {"menu/avatarcreate/button.png", 128, 32, kButton, 1.0f},
    {"menu/avatarselection/background.png", 256, 256, kDialog, 0.9f},
    {"menu/avatarselection/button.png", 128, 32, kButton, 1.0f},
    {"menu/gallery/background.png", 256, 256, kDialog, 0.9f},
    {"menu/gallery/button.png", 128, 32, kButton, 1.0f},
    {"menu/pictureview/button.png", 128, 32, kButton, 1.0f},
    {"menu/settings/background.png", 256, 256, kDialog, 1.0f},
    {"menu/settings/button.png", 128, 32, kButton, 1.0f},
    {"menu/settings/on.png", 64, 32, kButton, 1.0f, "ON"},
    {"menu/settings/off.png", 64, 32, kButton, 1.0f, "OFF"},
    {"menu/settings/more.png", 64, 32, kButton, 1.0f, "MORE"},
    {"menu/settings/less.png", 64, 32, kButton, 1.0f, "LESS"},
    {"menu/settings/popup.png", 32, 32, kButton, 1.0f, "V"},
    {"menu/notice/noticeback.png", 256, 64, kDialog, 0.85f},
    {"menu/notice/exit.png", 16, 16, kButton, 1.0f},
    {"menu/frontend_buildoptions/button.png", 64, 64, kButton, 1.0f},
    {"menu/frontend_buildoptions/button_selected.png", 64, 64, {0.9f, 0.75f, 0.3f}, 1.0f},
    {"menu/piemenu/piemenuback.png", 128, 128, kDialog, 0.85f},
    {"menu/piemenu/button.png", 32, 32, kButton, 1.0f},
    {"menu/piemenu/stamp.png", 64, 64, kButton, 1.0f, "COPY"},
    {"menu/piemenu/observe.png", 64, 64, kButton, 1.0f, "LOOK"},
    {"menu/piemenu/open.png", 64, 64, kButton, 1.0f, "OPEN"},
    {"menu/piemenu/close.png", 64, 64, kButton, 1.0f, "SHUT"},
    {"menu/piemenu/take.png", 64, 64, kButton, 1.0f, "TAKE"},
    {"menu/piemenu/customize.png", 64, 64, kButton, 1.0f, "EDIT"},
    {"menu/piemenu/educate.png", 64, 64, kButton, 1.0f, "TEACH"},
    {"menu/piemenu/addrail.png", 64, 64, kButton, 1.0f, "RAIL"},
    {"menu/piemenu/increasefield.png", 64, 64, kButton, 1.0f, "MORE"},
    {"menu/piemenu/goods.png", 64, 64, kButton, 1.0f, "GOODS"},
    {"menu/piemenu/clean.png", 64, 64, kButton, 1.0f, "CLEAN"},
    {"menu/piemenu/water.png", 64, 64, kButton, 1.0f, "WATER"},
    {"menu/piemenu/upgrade.png", 64, 64, kButton, 1.0f, "UP"},
    {"menu/piemenu/decreasefield.png", 64, 64, kButton, 1.0f, "LESS"},
    {"menu/piemenu/sell.png", 64, 64, kButton, 1.0f, "SELL"},
    {"menu/piemenu/layoff.png", 64, 64, kButton, 1.0f, "OUT"},
    {"menu/command/commandback.png", 256, 64, kDialog, 0.85f},
    {"menu/command/button.png", 32, 32, kButton, 1.0f},
    {"menu/command/take.png", 64, 64, kButton, 1.0f, "TAKE"},
    {"menu/command/operate.png", 64, 64, kButton, 1.0f, "USE"},
    {"menu/command/talk.png", 64, 64, kButton, 1.0f, "TALK"},
    {"menu/credits/creditsback.png", 256, 256, {0.02f, 0.02f, 0.05f}, 1.0f},
    {"menu/instructionpanel/panelback.png", 256, 256, kDialog, 0.85f},
    {"menu/instructionpanel/button.png", 64, 32, kButton, 1.0f},
    {"menu/objectinfo/background.png", 256, 256, kDialog, 0.85f},
    {"menu/objectinfo/columns.png", 256, 16, kButton, 0.8f},
    {"menu/objectinfo/button.png", 32, 32, kButton, 1.0f},
    {"menu/objectinfo/tab.png", 32, 32, kButton, 0.8f},
    {"menu/objectinfo/tabselected.png", 32, 32, {0.55f, 0.65f, 0.85f}, 1.0f},
    {"menu/objectinfo/barback.png", 128, 16, {0.1f, 0.1f, 0.12f}, 0.9f},
    {"menu/objectinfo/barred.png", 128, 16, {0.8f, 0.2f, 0.15f}, 1.0f},
    {"menu/objectinfo/bargreen.png", 128, 16, {0.25f, 0.7f, 0.3f}, 1.0f},
    {"menu/modalback/modalback.png", 64, 64, {0.0f, 0.0f, 0.0f}, 0.5f},
    {"menu/mousegesture/mousegestureback.png", 256, 64, kDialog, 0.85f},
    {"menu/mousegesture/arrow.png", 32, 32, {0.9f, 0.75f, 0.3f}, 1.0f},
    {"menu/mousegesture/any_direction_0001.png", 32, 32, {0.9f, 0.75f, 0.3f}, 1.0f},
    {"menu/mousegesture/any_direction_0002.png", 32, 32, {0.3f, 0.6f, 0.9f}, 1.0f},
    {"menu/icon/message/notice.png", 64, 64, {0.9f, 0.75f, 0.3f}, 1.0f},
    // The build menu's ways and their category, in the colour of the ground each way lays.
    {"menu/icon/guidance/waygravel.png", 64, 64, {0.72f, 0.66f, 0.52f}, 1.0f},
    {"menu/icon/guidance/waystone.png", 64, 64, {0.55f, 0.55f, 0.58f}, 1.0f},
    {"menu/icon/way.png", 64, 64, {0.72f, 0.66f, 0.52f}, 1.0f},
    // The build menu's ground tools: the raising and lowering brushes, and the sand brush
    // in the colour of the sand it paints.
    {"menu/icon/terraform/raise.png", 64, 64, {0.45f, 0.38f, 0.28f}, 1.0f, "UP"},
    {"menu/icon/terraform/lower.png", 64, 64, {0.45f, 0.38f, 0.28f}, 1.0f, "DOWN"},
    {"menu/icon/terrain/sand.png", 64, 64, {0.86f, 0.78f, 0.55f}, 1.0f},
    {"menu/deposit/background.png", 256, 128, kDialog, 0.85f},
    {"menu/deposit/button.png", 32, 32, kButton, 1.0f},
    {"menu/deposit/button_selected.png", 32, 32, {0.9f, 0.75f, 0.3f}, 1.0f},
    {"menu/frontmenu/button.png", 64, 64, kButton, 1.0f},
    {"menu/frontmenu/button_selected.png", 64, 64, {0.9f, 0.75f, 0.3f}, 1.0f},
    {"menu/frontmenu/bar_empty.png", 128, 16, {0.1f, 0.1f, 0.15f}, 0.8f},
    {"menu/frontmenu/bar_full.png", 128, 16, {0.3f, 0.8f, 0.35f}, 1.0f},
    {"menu/buildoptions/background.png", 256, 256, kDialog, 0.9f},
    {"menu/buildoptions/button.png", 64, 64, kButton, 1.0f},
    {"menu/buildoptions/selected.png", 64, 64, {0.9f, 0.75f, 0.3f}, 0.5f},
    {"menu/buildoptions/bar_back.png", 64, 8, {0.1f, 0.1f, 0.1f}, 0.8f},
    {"menu/buildoptions/bar_empty.png", 64, 8, {0.3f, 0.3f, 0.3f}, 1.0f},
    {"menu/buildoptions/bar_full.png", 64, 8, {0.3f, 0.8f, 0.3f}, 1.0f},
    {"menu/buildoptionssub/background.png", 256, 256, kDialog, 0.9f},
    {"menu/buildoptionssub/button.png", 64, 64, kButton, 1.0f},
    {"menu/buildoptionssub/selected.png", 64, 64, {0.9f, 0.75f, 0.3f}, 0.5f},
    {"menu/buildoptionssub/bar_back.png", 64, 8, {0.1f, 0.1f, 0.1f}, 0.8f},
    {"menu/buildoptionssub/bar_empty.png", 64, 8, {0.3f, 0.3f, 0.3f}, 1.0f},
    {"menu/buildoptionssub/bar_full.png", 64, 8, {0.3f, 0.8f, 0.3f}, 1.0f},
    {"menu/buildoptions/button_selected.png", 64, 64, {0.9f, 0.75f, 0.3f}, 1.0f},
    {"menu/buildoptions/group.png", 16, 16, {0.9f, 0.75f, 0.3f}, 1.0f},
    {"menu/frontmenu_buildoptions/button.png", 64, 64, kButton, 1.0f},
    {"menu/frontmenu_buildoptions/button_selected.png", 64, 64, {0.9f, 0.75f, 0.3f}, 1.0f},
    {"menu/frontmenu_inventory/button.png", 64, 64, kButton, 1.0f},
    {"menu/inventory/background.png", 256, 128, kDialog, 0.9f},
    {"menu/shop/background.png", 128, 64, kDialog, 0.9f},
    {"menu/shop/button.png", 64, 64, kButton, 1.0f},
    {"menu/shop/button_selected.png", 64, 64, {0.9f, 0.75f, 0.3f}, 1.0f},
    {"menu/colorsetting/background.png", 256, 128, kDialog, 0.9f},
    {"menu/colorsetting/scroll_left.png", 16, 16, kButton, 1.0f},
    {"menu/colorsetting/scroll_right.png", 16, 16, kButton, 1.0f},
    {"menu/colorsetting/scroll_thumb.png", 16, 16, {0.9f, 0.9f, 0.9f}, 1.0f},
    {"menu/colorsetting/scroll_back_red.png", 128, 16, {0.8f, 0.15f, 0.15f}, 1.0f},
    {"menu/colorsetting/scroll_back_green.png", 128, 16, {0.15f, 0.7f, 0.2f}, 1.0f},
    {"menu/colorsetting/scroll_back_blue.png", 128, 16, {0.15f, 0.3f, 0.85f}, 1.0f},
    {"menu/colorsetting/button.png", 128, 32, kButton, 1.0f},
    {"menu/inventory/background.png", 256, 256, kDialog, 0.9f},
    {"menu/inventory/button.png", 128, 32, kButton, 1.0f},
    {"menu/inventory/selected.png", 64, 64, {0.9f, 0.75f, 0.3f}, 0.5f},
    {"menu/inventory/attached.png", 16, 16, {0.3f, 0.8f, 0.3f}, 1.0f},
    {"menu/customize/background.png", 256, 256, kDialog, 0.9f},
    {"menu/customize/button.png", 64, 64, kButton, 1.0f},
    {"menu/customize/selected.png", 64, 64, {0.9f, 0.75f, 0.3f}, 0.5f},
    {"menu/customize/attached.png", 16, 16, {0.3f, 0.8f, 0.3f}, 1.0f},
    {"menu/customize/customize.png", 16, 16, {0.9f, 0.75f, 0.3f}, 1.0f},
    {"menu/customize/bar_back.png", 64, 8, {0.1f, 0.1f, 0.1f}, 0.8f},
    {"menu/shopping/background.png", 256, 256, kDialog, 0.9f},
    {"menu/shopping/button.png", 128, 32, kButton, 1.0f},
    {"menu/shopping/selected.png", 64, 64, {0.9f, 0.75f, 0.3f}, 0.5f},
};

// The texture cells of a GUI layout table: UTF-16 (the shipped tables) or
// plain text, "|" between cells, the first row naming the columns.
std::vector<std::string> LayoutTextures(const fs::path& table)
{
    std::ifstream in(table, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string text;
    const bool wide = bytes.size() >= 2 && bytes[0] == '\xff' && bytes[1] == '\xfe';
    for (size_t i = wide ? 2 : 0; i < bytes.size(); i += wide ? 2 : 1)
    {
        text += bytes[i];
    }
    std::vector<std::string> textures;
    std::istringstream lines(text);
    size_t column = std::string::npos;
    for (std::string line; std::getline(lines, line);)
    {
        std::erase(line, '\r');
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, '|');)
        {
            cells.push_back(cell);
        }
        if (column == std::string::npos)
        {
            column = static_cast<size_t>(std::find(cells.begin(), cells.end(), "Texture") -
                                         cells.begin());
        }
        else if (column < cells.size() && !cells[column].empty())
        {
            textures.push_back(cells[column]);
        }
    }
    return textures;
}

// A picture a layout names that the table above does not give looks like
// others of its name: bars, selections, close buttons, backgrounds, buttons.
GuiPicture LayoutPicture(const std::string& name)
{
    const auto has = [&name](const char* part) { return name.find(part) != std::string::npos; };
    if (has("selected"))
    {
        return {"", 64, 64, {0.9f, 0.75f, 0.3f}, 1.0f};
    }
    if (has("full") || has("green"))
    {
        return {"", 128, 16, {0.3f, 0.8f, 0.35f}, 1.0f};
    }
    if (has("red"))
    {
        return {"", 128, 16, {0.8f, 0.2f, 0.15f}, 1.0f};
    }
    if (has("bar"))
    {
        return {"", 128, 16, {0.1f, 0.1f, 0.12f}, 0.9f};
    }
    if (has("exit") || has("close"))
    {
        return {"", 16, 16, {0.75f, 0.25f, 0.2f}, 1.0f};
    }
    if (has("back"))
    {
        return {"", 256, 256, kDialog, 1.0f};
    }
    return {"", 64, 32, kButton, 1.0f};
}

// The face of a spin or switch button: a button with a white sign on it,
// "plus", "minus", "switch_on" (a tick) or "switch_off" (an empty ring).
Image SignPicture(const std::string& sign)
{
    return Picture(32, 32, [&sign](float u, float v) {
        const float x = std::fabs(u - 0.5f);
        const float y = std::fabs(v - 0.5f);
        bool white = false;
        if (sign == "plus" || sign == "minus")
        {
            white = (y < 0.08f && x < 0.3f) || (sign == "plus" && x < 0.08f && y < 0.3f);
        }
        else if (sign == "switch_on")
        {
            // Two strokes of a tick: down to the lower left third, then up to the right.
            const float down = std::fabs((v - 0.55f) - (u - 0.3f));
            const float up = std::fabs((v - 0.75f) + (u - 0.4f) * 1.2f);
            white =
                (u > 0.2f && u < 0.42f && down < 0.07f) || (u > 0.38f && u < 0.8f && up < 0.08f);
        }
        else
        {
            const float ring = std::hypot(x, y);
            white = ring > 0.22f && ring < 0.3f;
        }
        const float border = std::min(std::min(u, 1.0f - u), std::min(v, 1.0f - v)) * 32.0f;
        const float shade = border < 2.0f ? 1.4f : 1.1f - 0.3f * v;
        return white ? Argb(1.0f, 1.0f, 1.0f, 1.0f)
                     : Argb(1.0f, kButton.red * shade, kButton.green * shade, kButton.blue * shade);
    });
}

// Every picture the shipped layouts name, in their layer's folder, that no
// entry of the table made.
bool WriteLayoutPictures(const fs::path& cast, const fs::path& layouts)
{
    bool ok = true;
    for (const auto& entry : fs::directory_iterator(layouts))
    {
        if (entry.path().extension() != ".txt")
        {
            continue;
        }
        const fs::path folder = cast / "menu" / entry.path().stem();
        for (const std::string& texture : LayoutTextures(entry.path()))
        {
            const fs::path path = folder / texture;
            if (fs::exists(path) || texture.find_first_of("/\\") != std::string::npos)
            {
                continue;
            }
            const std::string stem = fs::path(texture).stem().string();
            const GuiPicture look = LayoutPicture(texture);
            const bool sign = stem == "plus" || stem == "minus" || stem.starts_with("switch_");
            ok = WriteFile(path,
                           gameassets::PngBytes(sign ? SignPicture(stem)
                                                     : PanelPicture(look.width, look.height,
                                                                    look.colour, look.alpha))) &&
                 ok;
        }
    }
    return ok;
}

bool WritePictures(const fs::path& cast, const fs::path& data)
{
    bool ok = true;
    uint32_t seed = 1;
    for (const Surface& surface : kSurfaces)
    {
        const std::string name = surface.name;
        ok = WriteFile(
                 cast / "ground" / (name + ".dds"),
                 gameassets::DdsBytes(SurfacePicture(surface.colour, surface.variation, seed))) &&
             WriteFile(cast / "ground" / (name + "_n.dds"),
                       gameassets::DdsBytes(NormalPicture(128, 2.0f, seed + 100))) &&
             ok;
        seed += 2;
    }
    const fs::path environment = cast / "environment";
    ok = WriteFile(environment / "water_n1.png",
                   gameassets::PngBytes(NormalPicture(128, 3.0f, 41))) &&
         WriteFile(environment / "water_n2.png",
                   gameassets::PngBytes(NormalPicture(128, 3.0f, 43))) &&
         WriteFile(environment / "cloud1.png", gameassets::PngBytes(CloudPicture(0.45f, 51))) &&
         WriteFile(environment / "cloud2.png", gameassets::PngBytes(CloudPicture(0.55f, 53))) &&
         WriteFile(environment / "cloudmask.png",
                   gameassets::PngBytes(Picture(64, 64,
                                                [](float u, float v) {
                                                    const float edge =
                                                        std::min(std::min(u, 1.0f - u),
                                                                 std::min(v, 1.0f - v));
                                                    const float fade =
                                                        std::clamp(edge * 4.0f, 0.0f, 1.0f);
                                                    return Argb(1.0f, fade, fade, fade);
                                                }))) &&
         ok;
    // The picture shares its name with the panorama model of the same
    // folder, so it lies in each texture-quality folder, where a texture
    // lookup looks when the name belongs to a model.
    for (const char* quality : {"low", "medium", "high"})
    {
        ok = WriteFile(environment / quality / "panorama.png",
                       gameassets::PngBytes(PanoramaPicture())) &&
             ok;
    }
    for (uint32_t frame = 0; frame < kCausticsFrames; ++frame)
    {
        char name[16];
        std::snprintf(name, sizeof name, "caust%02u.png", frame);
        ok = WriteFile(environment / name,
                       gameassets::PngBytes(CausticsPicture(frame, kCausticsFrames))) &&
             ok;
    }
    // The blend mask of the ground layers: a soft circle in the alpha channel.
    ok = WriteFile(environment / "Flare0.png", gameassets::PngBytes(GlowPicture(2.0f))) &&
         WriteFile(environment / "Flare1.png", gameassets::PngBytes(RingPicture())) &&
         WriteFile(environment / "Flare2.png", gameassets::PngBytes(GlowPicture(0.5f))) &&
         WriteFile(environment / "lightray.png", gameassets::PngBytes(LightRayPicture())) &&
         // The indication types' light rays are looked up in the indications' own cast.
         WriteFile(cast / "indicationobject" / "lightray.png",
                   gameassets::PngBytes(LightRayPicture())) &&
         WriteFile(cast / "particle" / "bolt.png", gameassets::PngBytes(BoltPicture())) && ok;
    ok = WriteFile(cast / "special" / "layer_mask.tga",
                   cursorwriter::TgaBytes(Picture(64, 64,
                                                  [](float u, float v) {
                                                      const float d =
                                                          std::hypot(u - 0.5f, v - 0.5f) * 2.0f;
                                                      return Argb(std::clamp(1.0f - d, 0.0f, 1.0f),
                                                                  1.0f, 1.0f, 1.0f);
                                                  }))) &&
         ok;
    // The focus signs: "<name>_q" under a cell or an object that is not an
    // actor nor collides round, "<name>" under the others. White marks a
    // selection; green and red show whether the object in hand may be placed;
    // sand yellow marks where the way tool lays the next way; light blue marks
    // the terrain brushes.
    struct FocusSign
    {
        const char* name;
        Colour colour;
    };
    for (const FocusSign& sign :
         {FocusSign{"mselected", {1.0f, 1.0f, 1.0f}}, FocusSign{"mfree", {0.4f, 1.0f, 0.4f}},
          FocusSign{"mlocked", {1.0f, 0.25f, 0.2f}}, FocusSign{"waytool", {0.95f, 0.8f, 0.45f}},
          FocusSign{"raise", {0.6f, 0.85f, 1.0f}}, FocusSign{"lower", {0.6f, 0.85f, 1.0f}}})
    {
        const fs::path folder = cast / "cursor";
        ok = WriteFile(folder / (std::string(sign.name) + "_q.tga"),
                       cursorwriter::TgaBytes(FocusSquarePicture(sign.colour))) &&
             WriteFile(folder / (std::string(sign.name) + ".tga"),
                       cursorwriter::TgaBytes(FocusRingPicture(sign.colour))) &&
             ok;
    }
    for (const GuiPicture& picture : kGuiPictures)
    {
        const Image image =
            picture.word
                ? IconPicture(picture.width, picture.height, picture.colour, picture.word)
                : PanelPicture(picture.width, picture.height, picture.colour, picture.alpha);
        ok = WriteFile(cast / picture.path, gameassets::PngBytes(image)) && ok;
    }
    // The build menu's icons of the animals, enclosures, plants and staff.
    for (const gameassets::NatureIcon& icon : gameassets::NatureIcons())
    {
        const Colour colour{icon.colour.r, icon.colour.g, icon.colour.b};
        ok = WriteFile(cast / "menu" / "icon" / (icon.path + ".png"),
                       gameassets::PngBytes(NatureIconPicture(64, icon.shape, colour))) &&
             ok;
    }
    // The scroll buttons of the console and of the load and save menu.
    for (const char* layer : {"console", "loadsavemenu"})
    {
        const fs::path folder = cast / "menu" / layer;
        ok =
            WriteFile(folder / "scroll_top_tsb.tga", cursorwriter::TgaBytes(ScrollButton(1))) &&
            WriteFile(folder / "scroll_bottom_tsb.tga", cursorwriter::TgaBytes(ScrollButton(-1))) &&
            WriteFile(folder / "scroll_thumb_tsb.tga", cursorwriter::TgaBytes(ScrollButton(0))) &&
            ok;
    }
    ok = WriteFile(data / "introextro" / "splash.bmp",
                   gameassets::BmpBytes(SplashPicture(640, 480))) &&
         WriteFile(data / "introextro" / "800" / "splash.bmp",
                   gameassets::BmpBytes(SplashPicture(400, 300))) &&
         ok;
    Image icon = SplashPicture(32, 32);
    return WriteFile(data / "tolvenar.ico", cursorwriter::IconFileBytes({icon})) && ok;
}

// ------------------------------------------------------------ models

NiColorA Rgb(float red, float green, float blue)
{
    return NiColorA(red, green, blue, 1.0f);
}

struct ModelRecipe
{
    std::string path; // below the cast root, without ".nif"
    std::function<void(ModelBuilder&)> build;
};

std::vector<ModelRecipe> ModelRecipes()
{
    std::vector<ModelRecipe> recipes = {
        // The focus arrow floating above the focused object, pointing down.
        {"arrow",
         [](ModelBuilder& m) {
             const NiColorA colour = Rgb(0.0f, 1.0f, 1.0f);
             m.AddBox({{-0.15f, -0.15f, 0.8f}, {0.15f, 0.15f, 2.0f}, colour});
             m.AddBox({{-0.5f, -0.5f, 0.4f}, {0.5f, 0.5f, 0.8f}, colour});
             m.AddBox({{-0.25f, -0.25f, 0.0f}, {0.25f, 0.25f, 0.4f}, colour});
         }},
        // The placeholder shown for an object whose model is missing.
        {"special/dummy",
         [](ModelBuilder& m) {
             m.AddBox({{-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 1.0f}, Rgb(1.0f, 0.0f, 1.0f)});
         }},
        // The sky dome: a half sphere the sky shader colours.
        {"environment/skydome",
         [](ModelBuilder& m) {
             m.AddDome(1000.0f, 8, 32, Rgb(0.75f, 0.85f, 0.95f), Rgb(0.3f, 0.5f, 0.85f));
         }},
        // The panorama: a low band around the horizon, sized 1 and scaled by
        // the exterior area, on which the panorama picture draws the hills.
        {"environment/panorama", [](ModelBuilder& m) { m.AddBand(1.0f, 0.08f, 48, 4.0f); }},
    };
    for (const gameassets::BoxModel& model : gameassets::ShopModels())
    {
        recipes.push_back({model.path, [&model](ModelBuilder& m) {
                               const SurfaceMaterial* material =
                                   model.surface ? FindMaterial(model.surface) : nullptr;
                               for (const Box& box : model.boxes)
                               {
                                   if (material)
                                   {
                                       m.AddTiledBox(box.min, box.max, material->repeat);
                                   }
                                   else
                                   {
                                       m.AddBox(box);
                                   }
                               }
                               if (material)
                               {
                                   const std::string name =
                                       fs::path(model.path).filename().string();
                                   m.SetBaseTexture(new gameassets::EmbeddedTexture(
                                       name + ".dds", material->colour));
                               }
                           }});
    }
    for (gameassets::NatureModel& model : gameassets::NatureModels())
    {
        recipes.push_back({std::move(model.path), std::move(model.build)});
    }
    return recipes;
}

bool WriteModels(const fs::path& cast)
{
    bool ok = true;
    for (const ModelRecipe& recipe : ModelRecipes())
    {
        ModelBuilder model;
        recipe.build(model);
        const fs::path path = cast / (std::string(recipe.path) + ".nif");
        const std::string name = fs::path(recipe.path).filename().string();
        NiNodePtr root = model.Build(name);
        const std::string bytes = gameassets::NifBytes(root);
        if (!gameassets::ReadsBack(bytes, name) || !WriteFile(path, bytes))
        {
            std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
            ok = false;
        }
    }
    for (const gameassets::EffectScene& effect : gameassets::kEffectScenes)
    {
        const fs::path path = cast / (std::string(effect.path) + ".nif");
        const std::string name = fs::path(effect.path).filename().string();
        const std::string bytes =
            gameassets::NifBytes(gameassets::BuildEffectScene(name, effect.maxParticles));
        if (!gameassets::ReadsBack(bytes, name) || !WriteFile(path, bytes))
        {
            std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
            ok = false;
        }
    }
    return ok;
}

// Beside each model covered by a surface material, the maps the game finds by
// the name of its base texture: "<model>_n" (normal mapping) and, for a
// material with parallax, "<model>_h".
bool WriteSurfaceMaps(const fs::path& cast)
{
    bool ok = true;
    for (const gameassets::BoxModel& model : gameassets::ShopModels())
    {
        if (!model.surface)
        {
            continue;
        }
        const SurfaceMaterial* material = FindMaterial(model.surface);
        if (!material)
        {
            std::fprintf(stderr, "no surface material %s for %s\n", model.surface, model.path);
            ok = false;
            continue;
        }
        const std::string base = (cast / model.path).string();
        ok = WriteFile(base + "_n.dds", gameassets::DdsBytes(material->normal)) &&
             (material->height.pixels.empty() ||
              WriteFile(base + "_h.dds", gameassets::DdsBytes(material->height))) &&
             ok;
    }
    return ok;
}

// The build menu icon of each shop, facility and decoration, its model's boxes
// drawn as the icon "menu/icon/<data folder>/<record>" (doors are never
// offered), of each of their build categories, "menu/icon/<category>", and of
// the goods they sell, "menu/icon/item/<record>"; and of the visitors and staff.
bool WriteShopIcons(const fs::path& cast)
{
    const fs::path icons = cast / "menu" / "icon";
    const auto writeIcon = [](const fs::path& file, const gameassets::BoxModel& model) {
        return WriteFile(file, gameassets::PngBytes(gameassets::BoxIcon(model.boxes, 64)));
    };
    bool ok = true;
    for (const gameassets::BoxModel& model : gameassets::ShopModels())
    {
        const fs::path path(model.path);
        const std::string folder = path.parent_path().filename().string();
        if (folder != "door")
        {
            ok = writeIcon(icons / folder / (path.filename().string() + ".png"), model) && ok;
        }
        for (const gameassets::CategoryIcon& icon : gameassets::ShopCategoryIcons())
        {
            if (std::string(icon.model) == model.path)
            {
                ok = writeIcon(icons / (std::string(icon.category) + ".png"), model) && ok;
            }
        }
    }
    for (const gameassets::BoxModel& goods : gameassets::ShopGoods())
    {
        ok = writeIcon(icons / (std::string(goods.path) + ".png"), goods) && ok;
    }
    // The visitors and staff, as the park's lists show them.
    for (const gameassets::PersonIcon& person : gameassets::PeopleIcons())
    {
        ok = WriteFile(icons / (person.path + ".png"),
                       gameassets::PngBytes(gameassets::BoxIcon(person.boxes, 64))) &&
             ok;
    }
    return ok;
}

// The files of one family's generator; an empty list is its refusal.
bool WriteGenerated(const fs::path& data, const std::vector<gameassets::GeneratedFile>& files)
{
    bool ok = !files.empty();
    for (const gameassets::GeneratedFile& file : files)
    {
        ok = WriteFile(data / file.path, file.bytes) && ok;
    }
    if (!ok)
    {
        std::fprintf(stderr, "cannot write the generated files under %s\n", data.string().c_str());
    }
    return ok;
}

// Every shipped level and its shot.
bool WriteLevels(const fs::path& data)
{
    fs::create_directories(data / "level");
    bool ok = true;
    for (const gameassets::LevelDescription& level : gameassets::ShippedLevels())
    {
        const fs::path path = data / "level" / (level.name + ".loc");
        if (!gameassets::LevelWriter::Write(level, path.string()) ||
            !WriteFile(data / "cast" / "levelshots" / (level.name + ".png"),
                       gameassets::PngBytes(gameassets::LevelShotPicture(level, 128, 96))))
        {
            std::fprintf(stderr, "cannot write the level %s\n", path.string().c_str());
            ok = false;
        }
    }
    return ok;
}

// Copies a few generated files into the fuzz targets' seed folders.
bool WriteSeeds(const fs::path& data, const fs::path& corpus)
{
    const struct
    {
        const char* file;
        const char* target;
    } seeds[] = {
        {"cast/objects/service/kiosk.nif", "nif_stream"},
        {"cast/objects/decoration/fountain.nif", "nif_stream"},
        {"cast/ground/sand.dds", "engine_images_dds"},
        {"cast/environment/cloud1.png", "engine_images_png"},
        {"cast/menu/console/scroll_top_tsb.tga", "engine_images_tga"},
        {"introextro/800/splash.bmp", "engine_images_bmp"},
        {"introextro/800/splash.bmp", "window_splash"},
        {"tolvenar.ico", "window_images"},
        {"level/small.loc", "core_xml"},
    };
    bool ok = true;
    for (const auto& seed : seeds)
    {
        const fs::path target =
            corpus / seed.target / ("generated_" + fs::path(seed.file).filename().string());
        fs::create_directories(target.parent_path());
        std::error_code error;
        fs::copy_file(data / seed.file, target, fs::copy_options::overwrite_existing, error);
        ok = !error && ok;
    }
    return ok;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || argc > 5)
    {
        std::fprintf(stderr,
                     "usage: %s <data folder> <layout folder> <record folder> "
                     "[<fuzz corpus root>]\n",
                     argv[0]);
        return 2;
    }
    const fs::path data(argv[1]);
    NiMainLibrary::Startup();
    NiAnimationLibrary::Startup();
    NiParticleLibrary::Startup();
    bool ok = WriteModels(data / "cast");
    const gameassets::FileWriter writer = [](const fs::path& path, const std::string& bytes) {
        return WriteFile(path, bytes);
    };
    ok = gameassets::WritePeopleModels(data / "cast", writer) && ok;
    ok = gameassets::WriteAnimalModels(data / "cast", writer) && ok;
    ok = WritePictures(data / "cast", data) && ok;
    ok = WriteShopIcons(data / "cast") && ok;
    ok = WriteSurfaceMaps(data / "cast") && ok;
    ok = WriteGenerated(data, gameassets::RideModelFiles()) && ok;
    ok = WriteGenerated(data, gameassets::RideIconFiles()) && ok;
    if (gameassets::UseRecordFolder(argv[3]))
    {
        ok = WriteLevels(data) && ok;
    }
    else
    {
        std::fprintf(stderr, "cannot read the records under %s\n", argv[3]);
        ok = false;
    }
    // Last: it draws only the pictures the layouts name that nothing above made.
    ok = WriteLayoutPictures(data / "cast", argv[2]) && ok;
    if (ok && argc == 5 && !WriteSeeds(data, argv[4]))
    {
        std::fprintf(stderr, "cannot write the fuzz seeds under %s\n", argv[4]);
        ok = false;
    }
    NiParticleLibrary::Shutdown();
    NiAnimationLibrary::Shutdown();
    NiMainLibrary::Shutdown();
    SingletonRegistry::Instance().DestroyAll();
    if (!ok)
    {
        std::fprintf(stderr, "tolvenar_game_assets: some files could not be written\n");
        return 1;
    }
    return 0;
}
