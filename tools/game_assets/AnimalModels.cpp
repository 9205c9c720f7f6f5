#include "AnimalModels.h"

#include "CursorWriter.h"
#include "EmbeddedTexture.h"
#include "ModelBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace gameassets {
// Named, so that a unity build beside the people's generator keeps the two
// skeletons and their poses apart.
namespace quadruped {

using cursorwriter::Image;

constexpr float kTwoPi = 6.28318531f;

// ------------------------------------------------------------ skeleton

enum Bone : uint32_t
{
    kBody,
    kNeck,
    kFrontLeft,
    kFrontRight,
    kHindLeft,
    kHindRight,
    kTail,
};

// A four-legged animal facing +x, its left towards +y, in metres.
struct AnimalShape
{
    const char* name;
    float length;
    float width;
    float legHeight;
    float bodyHeight;
    NiColorA coat;
};

NiColorA Rgb(float red, float green, float blue)
{
    return NiColorA(red, green, blue, 1.0f);
}

const std::array<AnimalShape, 2> kAnimals = {{
    {"goat", 1.2f, 0.45f, 0.45f, 0.45f, Rgb(0.85f, 0.82f, 0.75f)},
    {"pony", 1.8f, 0.6f, 0.7f, 0.6f, Rgb(0.55f, 0.35f, 0.2f)},
}};

const AnimalShape* FindAnimal(const std::string& name)
{
    for (const AnimalShape& shape : kAnimals)
    {
        if (name == shape.name)
        {
            return &shape;
        }
    }
    return nullptr;
}

// The measures the skeleton and the boxes share.
struct Measures
{
    float halfLength;
    float halfWidth;
    float leg;
    float top;
    float frontLegX;
    float hindLegX;
    float legY;
};

Measures MeasuresOf(const AnimalShape& shape)
{
    const float halfLength = shape.length / 2;
    const float halfWidth = shape.width / 2;
    const float leg = shape.width * 0.15f;
    return {halfLength,
            halfWidth,
            leg,
            shape.legHeight + shape.bodyHeight,
            halfLength * 0.8f - leg,
            -halfLength + leg,
            halfWidth - leg};
}

// The legs hang from the body at the top of each leg, the neck from the
// body's front top and the tail from its back.
Skeleton AnimalSkeleton(const AnimalShape& shape)
{
    const Measures m = MeasuresOf(shape);
    const float hip = shape.legHeight;
    return {
        {"Body", -1, {0.0f, 0.0f, hip + shape.bodyHeight / 2}},
        {"Neck", kBody, {m.halfLength * 0.7f, 0.0f, m.top - shape.bodyHeight * 0.2f}},
        {"FrontLeftLeg", kBody, {m.frontLegX, m.legY, hip}},
        {"FrontRightLeg", kBody, {m.frontLegX, -m.legY, hip}},
        {"HindLeftLeg", kBody, {m.hindLegX, m.legY, hip}},
        {"HindRightLeg", kBody, {m.hindLegX, -m.legY, hip}},
        {"Tail", kBody, {-m.halfLength, 0.0f, m.top - shape.bodyHeight * 0.1f}},
    };
}

// How often the coat and the fur's strands repeat, in metres.
constexpr float kCoatRepeat = 0.25f;

SkinnedBody AnimalBody(const AnimalShape& shape)
{
    const Measures m = MeasuresOf(shape);
    const float bodyHeight = shape.bodyHeight;
    SkinnedBody body;
    const auto add = [&body](uint32_t bone, const NiPoint3& min, const NiPoint3& max) {
        body.Add(bone, [&](ModelBuilder& model) { model.AddTiledBox(min, max, kCoatRepeat); });
    };
    const float half = m.leg / 2;
    for (const auto& [bone, x, y] :
         {std::tuple{kFrontLeft, m.frontLegX, m.legY},
          std::tuple{kFrontRight, m.frontLegX, -m.legY}, std::tuple{kHindLeft, m.hindLegX, m.legY},
          std::tuple{kHindRight, m.hindLegX, -m.legY}})
    {
        add(bone, {x - half, y - half, 0.0f}, {x + half, y + half, shape.legHeight});
    }
    add(kBody, {-m.halfLength, -m.halfWidth, shape.legHeight},
        {m.halfLength * 0.8f, m.halfWidth, m.top});
    add(kNeck, {m.halfLength * 0.6f, -m.halfWidth * 0.4f, m.top - bodyHeight * 0.3f},
        {m.halfLength * 0.85f, m.halfWidth * 0.4f, m.top + bodyHeight * 0.6f});
    add(kNeck, {m.halfLength * 0.75f, -m.halfWidth * 0.45f, m.top + bodyHeight * 0.4f},
        {m.halfLength * 1.2f, m.halfWidth * 0.45f, m.top + bodyHeight * 0.9f});
    add(kTail, {-m.halfLength - 2 * m.leg, -half, m.top - bodyHeight * 0.5f},
        {-m.halfLength, half, m.top - bodyHeight * 0.1f});
    return body;
}

// ------------------------------------------------------------ textures

// A value from 0 to 1 that looks random but is the same every run.
float Scatter(uint32_t x, uint32_t y, uint32_t seed)
{
    uint32_t h = x * 73856093u ^ y * 19349663u ^ seed * 83492791u;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

uint32_t Grey(float value)
{
    const auto level = static_cast<uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
    return 0xFF000000u | level << 16 | level << 8 | level;
}

constexpr uint32_t kCoatSize = 32;
constexpr uint32_t kStrandsSize = 64;

// The coat: its colour, a little lighter or darker from texel to texel.
Image CoatImage(const AnimalShape& shape)
{
    Image image;
    image.width = kCoatSize;
    image.height = kCoatSize;
    for (uint32_t y = 0; y < kCoatSize; ++y)
    {
        for (uint32_t x = 0; x < kCoatSize; ++x)
        {
            const float shade = 0.92f + 0.16f * Scatter(x, y, 1);
            const auto channel = [shade](float value) {
                return static_cast<uint32_t>(std::clamp(value * shade, 0.0f, 1.0f) * 255.0f);
            };
            image.pixels.push_back(0xFF000000u | channel(shape.coat.r) << 16 |
                                   channel(shape.coat.g) << 8 | channel(shape.coat.b));
        }
    }
    return image;
}

// The fur's strands: each texel is one strand, its grey its height as a
// fraction of the fur's length, so that the outer shells keep fewer strands.
Image StrandImage(uint32_t seed)
{
    Image image;
    image.width = kStrandsSize;
    image.height = kStrandsSize;
    for (uint32_t y = 0; y < kStrandsSize; ++y)
    {
        for (uint32_t x = 0; x < kStrandsSize; ++x)
        {
            image.pixels.push_back(Grey(Scatter(x, y, seed)));
        }
    }
    return image;
}

// ------------------------------------------------------------ animations

void Stand(float phase, ActorPose& pose)
{
    pose.yaw[kTail] = 0.3f * std::sin(kTwoPi * phase);
    pose.pitch[kNeck] = 0.05f * std::sin(kTwoPi * phase);
}

// The diagonal legs move together: front left with hind right.
void Gait(float phase, float swing, ActorPose& pose)
{
    const float step = swing * std::sin(kTwoPi * phase);
    pose.pitch[kFrontLeft] = -step;
    pose.pitch[kHindRight] = -step;
    pose.pitch[kFrontRight] = step;
    pose.pitch[kHindLeft] = step;
    pose.pitch[kNeck] = 0.06f * std::sin(2.0f * kTwoPi * phase);
    pose.yaw[kTail] = 0.2f * std::sin(kTwoPi * phase);
    pose.drop = 0.015f * std::fabs(std::cos(kTwoPi * phase));
}

void Walk(float phase, ActorPose& pose)
{
    Gait(phase, 0.4f, pose);
}

void Run(float phase, ActorPose& pose)
{
    Gait(phase, 0.7f, pose);
}

void TurnLeft(float phase, ActorPose& pose)
{
    Gait(phase, 0.2f, pose);
    pose.yaw[kNeck] = 0.3f;
}

void TurnRight(float phase, ActorPose& pose)
{
    Gait(phase, 0.2f, pose);
    pose.yaw[kNeck] = -0.3f;
}

void LookAround(float phase, ActorPose& pose)
{
    Stand(phase, pose);
    pose.yaw[kNeck] = 0.6f * std::sin(kTwoPi * phase);
}

// The head down in the trough, lapping.
void Drink(float phase, ActorPose& pose)
{
    Stand(phase, pose);
    pose.pitch[kNeck] = 1.0f + 0.08f * std::sin(2.0f * kTwoPi * phase);
}

// The head down in the trough, chewing.
void Graze(float phase, ActorPose& pose)
{
    Stand(phase, pose);
    pose.pitch[kNeck] = 1.1f + 0.12f * std::sin(kTwoPi * phase);
    pose.yaw[kNeck] = 0.08f * std::sin(2.0f * kTwoPi * phase);
}

// Every other code the animals play falls back to standing.
const std::vector<AnimationRecipe>& AnimationRecipes()
{
    static const std::vector<AnimationRecipe> recipes = {
        {{110, "stand", 3.0f}, Stand},
        {{114, "walk", 1.0f}, Walk},
        {{121, "run", 0.6f}, Run},
        {{111, "turnleft", 0.8f}, TurnLeft},
        {{112, "turnright", 0.8f}, TurnRight},
        {{113, "wait", 4.0f}, LookAround},
        {{203, "drink", 2.0f}, Drink},
        {{176, "eatgrain", 2.0f}, Graze},
        {{174, "eatvegetable", 2.0f}, Graze},
        {{201, "eat", 2.0f}, Graze},
    };
    return recipes;
}

} // namespace quadruped

const std::vector<ActorAnimation>& AnimalAnimations()
{
    static const std::vector<ActorAnimation> animations =
        AnimationsOf(quadruped::AnimationRecipes());
    return animations;
}

NiNodePtr BuildAnimalModel(const std::string& name)
{
    const quadruped::AnimalShape* shape = quadruped::FindAnimal(name);
    if (!shape)
    {
        return nullptr;
    }
    SkinnedBody body = quadruped::AnimalBody(*shape);
    // The coat's file name lets the game find the maps beside the model.
    body.shape.SetBaseTexture(new EmbeddedTexture(name + ".tga", quadruped::CoatImage(*shape)));
    return BuildSkinnedModel(name, quadruped::AnimalSkeleton(*shape), body);
}

bool WriteAnimalModels(const std::filesystem::path& cast, const FileWriter& write)
{
    const std::filesystem::path folder = cast / "objects" / "animal";
    const std::filesystem::path fur = folder / "fur.tga";
    bool ok = ReportWritten(write(fur, TgaText(quadruped::StrandImage(7))), fur);
    uint32_t seed = 11;
    for (const quadruped::AnimalShape& shape : quadruped::kAnimals)
    {
        const std::string name = shape.name;
        // The bones' rest places differ from animal to animal, and so do
        // their animations' files.
        ok = WriteActorAnimations(folder, quadruped::AnimalSkeleton(shape),
                                  quadruped::AnimationRecipes(), name + "_", write) &&
             ok;
        const NiNodePtr model = BuildAnimalModel(name);
        const std::string bytes = model ? NifBytes(model) : std::string();
        const std::filesystem::path nif = folder / (name + ".nif");
        const std::filesystem::path kfm = folder / (name + ".kfm");
        const std::filesystem::path strands = folder / (name + "_f.tga");
        const std::filesystem::path normals = folder / (name + "_n.tga");
        ok = ReportWritten(!bytes.empty() && write(nif, bytes), nif) &&
             ReportWritten(
                 write(kfm, ActorKfmText(name, quadruped::AnimationRecipes(), name + "_")), kfm) &&
             ReportWritten(write(strands, TgaText(quadruped::StrandImage(seed++))), strands) &&
             ReportWritten(write(normals, TgaText(FlatNormalImage(quadruped::kCoatSize,
                                                                  quadruped::kCoatSize))),
                           normals) &&
             ok;
    }
    return ok;
}

} // namespace gameassets
