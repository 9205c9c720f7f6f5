/*
 * Turns one table of looks into the actors' files: for each look a skinned model, its KFM text and
 * a flat normal map, plus coloured boxes for its icon. The looks share one skeleton, one list of
 * body boxes and one table of poses, so they differ only in names, colours and the cap. BodyParts
 * ties each box to a single bone, and the pose functions turn those bones for a phase of the
 * cycle. Bone and Swatch values serve as array indices, so their order is bound to the tables
 * beside them. The hut and the litter go through the same writer.
 */
#include "PeopleModels.h"

#include "CursorWriter.h"
#include "EmbeddedTexture.h"
#include "ModelBuilder.h"
#include "SkinnedActor.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gameassets {
namespace {

using cursorwriter::Image;

// The poses multiply their phase by this, so a phase of 1 is one full turn and a pose at phase 1
// equals the one at phase 0, which lets an animation loop without a jump.
constexpr float kTwoPi = 6.28318531f;

// ------------------------------------------------------------ skeleton

enum Bone : uint32_t
{
    // The values index the rows of kSkeleton and the arrays of a pose, so both lists must keep the
    // same order. A parent comes before its children.
    kPelvis,
    kSpine,
    kHead,
    kLeftArm,
    kRightArm,
    kLeftLeg,
    kRightLeg,
};

// The people face +x, so their left lies towards +y; pivots in metres.
const Skeleton kSkeleton = {
    {"Pelvis", -1, {0.0f, 0.0f, 0.95f}},         {"Spine", kPelvis, {0.0f, 0.0f, 1.0f}},
    {"Head", kSpine, {0.0f, 0.0f, 1.5f}},        {"LeftArm", kSpine, {0.0f, 0.25f, 1.44f}},
    {"RightArm", kSpine, {0.0f, -0.25f, 1.44f}}, {"LeftLeg", kPelvis, {0.0f, 0.1f, 0.92f}},
    {"RightLeg", kPelvis, {0.0f, -0.1f, 0.92f}},
};

// ------------------------------------------------------------ looks

NiColorA Rgb(float red, float green, float blue)
{
    return NiColorA(red, green, blue, 1.0f);
}

// The colours of one person; staff wear a cap in their colour.
struct Look
{
    const char* folder;
    // Key for FindLook, root name of the model and stem of the look's files.
    const char* name;
    NiColorA shirt;
    NiColorA trousers;
    NiColorA skin;
    NiColorA hair;
    // Adds one more box to the head, in the shirt's colour.
    bool cap;
};

// The array's size must match the number of rows: a spare row would hold null names, which the
// string comparison in FindLook cannot take.
const std::array<Look, 6> kLooks = {{
    {"visitor", "visitor01", Rgb(0.8f, 0.15f, 0.15f), Rgb(0.2f, 0.25f, 0.55f),
     Rgb(0.93f, 0.76f, 0.62f), Rgb(0.35f, 0.22f, 0.1f), false},
    {"visitor", "visitor02", Rgb(0.2f, 0.6f, 0.3f), Rgb(0.45f, 0.45f, 0.48f),
     Rgb(0.55f, 0.38f, 0.26f), Rgb(0.1f, 0.08f, 0.06f), false},
    {"visitor", "visitor03", Rgb(0.95f, 0.8f, 0.2f), Rgb(0.4f, 0.28f, 0.16f),
     Rgb(0.98f, 0.84f, 0.72f), Rgb(0.85f, 0.7f, 0.35f), false},
    {"staff", "mechanic", Rgb(0.2f, 0.3f, 0.7f), Rgb(0.2f, 0.3f, 0.7f), Rgb(0.9f, 0.72f, 0.58f),
     Rgb(0.3f, 0.2f, 0.1f), true},
    {"staff", "gardener", Rgb(0.25f, 0.5f, 0.2f), Rgb(0.35f, 0.3f, 0.2f), Rgb(0.75f, 0.55f, 0.4f),
     Rgb(0.5f, 0.5f, 0.5f), true},
    {"staff", "garbageman", Rgb(0.95f, 0.5f, 0.1f), Rgb(0.95f, 0.5f, 0.1f),
     Rgb(0.95f, 0.78f, 0.65f), Rgb(0.2f, 0.15f, 0.1f), true},
}};

// Compares the whole name, case included. The result points into kLooks and so stays valid; null
// means that no look has the name.
const Look* FindLook(const std::string& name)
{
    for (const Look& look : kLooks)
    {
        if (name == look.name)
        {
            return &look;
        }
    }
    return nullptr;
}

// The colours of a look, one texel each of the look's palette texture.
enum Swatch : uint32_t
{
    // The order must match the list that Palette returns, and the value is also the texel's column
    // in the palette texture.
    kShirt,
    kTrousers,
    kSkin,
    kHair,
    kShoes,
    kSwatchCount
};

// Must be at least kSwatchCount, since PaletteImage writes one texel per swatch without a check.
// With five swatches, texels 5 to 7 stay unused.
constexpr uint32_t kPaletteWidth = 8;
constexpr uint32_t kPaletteHeight = 1;

// The shoes have the same colour in every look, so Look has no field for them.
std::array<NiColorA, kSwatchCount> Palette(const Look& look)
{
    return {look.shirt, look.trousers, look.skin, look.hair, Rgb(0.15f, 0.12f, 0.1f)};
}

// The middle of the swatch's texel.
NiTexCoordPair SwatchCoordinates(Swatch swatch)
{
    // For example kSkin is 2, which gives (2 + 0.5) / 8 = 0.3125. Aiming at the centre keeps the
    // neighbouring swatches from bleeding in when the texture is filtered.
    return NiTexCoordPair((static_cast<float>(swatch) + 0.5f) / kPaletteWidth, 0.5f);
}

// A box of the body, its colour and the bone that moves it.
struct BodyPart
{
    // The corners are in metres from the ground up, in the standing pose, the same space as the
    // bone pivots.
    NiPoint3 min;
    NiPoint3 max;
    Swatch swatch;
    Bone bone;
};

std::vector<BodyPart> BodyParts(const Look& look)
{
    std::vector<BodyPart> parts = {
        {{-0.08f, 0.02f, 0.08f}, {0.08f, 0.18f, 0.95f}, kTrousers, kLeftLeg},
        {{-0.08f, -0.18f, 0.08f}, {0.08f, -0.02f, 0.95f}, kTrousers, kRightLeg},
        {{-0.09f, 0.02f, 0.0f}, {0.15f, 0.18f, 0.08f}, kShoes, kLeftLeg},
        {{-0.09f, -0.18f, 0.0f}, {0.15f, -0.02f, 0.08f}, kShoes, kRightLeg},
        {{-0.1f, -0.19f, 0.88f}, {0.1f, 0.19f, 1.02f}, kTrousers, kPelvis},
        {{-0.11f, -0.2f, 1.02f}, {0.11f, 0.2f, 1.48f}, kShirt, kSpine},
        {{-0.05f, 0.2f, 0.9f}, {0.05f, 0.29f, 1.47f}, kShirt, kLeftArm},
        {{-0.05f, -0.29f, 0.9f}, {0.05f, -0.2f, 1.47f}, kShirt, kRightArm},
        {{-0.05f, 0.2f, 0.78f}, {0.05f, 0.29f, 0.9f}, kSkin, kLeftArm},
        {{-0.05f, -0.29f, 0.78f}, {0.05f, -0.2f, 0.9f}, kSkin, kRightArm},
        {{-0.04f, -0.05f, 1.48f}, {0.04f, 0.05f, 1.54f}, kSkin, kHead},
        {{-0.1f, -0.1f, 1.54f}, {0.11f, 0.1f, 1.76f}, kSkin, kHead},
        {{-0.11f, -0.11f, 1.72f}, {0.08f, 0.11f, 1.8f}, kHair, kHead},
    };
    if (look.cap)
    {
        // The cap covers the top of the hair (1.82 against 1.8) and reaches x = 0.2, past the face
        // at 0.11, as a peak.
        parts.push_back({{-0.12f, -0.12f, 1.76f}, {0.2f, 0.12f, 1.82f}, kShirt, kHead});
    }
    return parts;
}

// The body's boxes in the look's colours, standing still.
std::vector<Box> PersonBoxes(const Look& look)
{
    const std::array<NiColorA, kSwatchCount> palette = Palette(look);
    std::vector<Box> boxes;
    for (const BodyPart& part : BodyParts(look))
    {
        // The icon's boxes carry the colour itself instead of a texture coordinate, and the bone
        // is dropped because nothing moves.
        boxes.push_back({part.min, part.max, palette[part.swatch]});
    }
    return boxes;
}

// The look's palette: one texel per swatch, opaque.
Image PaletteImage(const Look& look)
{
    const std::array<NiColorA, kSwatchCount> palette = Palette(look);
    Image image;
    image.width = kPaletteWidth;
    image.height = kPaletteHeight;
    // Opaque grey fills the texels that no swatch uses.
    image.pixels.assign(size_t{kPaletteWidth} * kPaletteHeight, 0xFF808080u);
    for (uint32_t i = 0; i < kSwatchCount; ++i)
    {
        const auto channel = [](float value) {
            // The clamp keeps an out-of-range colour from spilling into the next channel, and
            // adding 0.5 rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
            return static_cast<uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
        };
        image.pixels[i] = 0xFF000000u | channel(palette[i].r) << 16 | channel(palette[i].g) << 8 |
                          channel(palette[i].b);
    }
    return image;
}

// ------------------------------------------------------------ animations

using Pose = ActorPose;

// Legs swing against each other and each arm against the leg on its side. A negative pitch brings
// a hanging limb forward, so Walk at phase 0.25 has the left leg back (0.5) and the right leg
// forward (-0.5), the left arm forward (-0.4) and the right arm back (0.4). The absolute value
// makes the body dip twice per cycle, once a step.
void Striding(float phase, float legs, float arms, Pose& pose)
{
    const float swing = std::sin(kTwoPi * phase);
    pose.pitch[kLeftLeg] = legs * swing;
    pose.pitch[kRightLeg] = -legs * swing;
    pose.pitch[kLeftArm] = -arms * swing;
    pose.pitch[kRightArm] = arms * swing;
    pose.drop = 0.02f * std::fabs(std::cos(kTwoPi * phase));
}

// Also the base of other poses, which call it first and then overwrite single joints. Joints that
// a pose function does not set keep the value they came in with, so it needs a fresh pose.
void Stand(float phase, Pose& pose)
{
    const float breath = 0.04f * std::sin(kTwoPi * phase);
    pose.pitch[kLeftArm] = breath;
    pose.pitch[kRightArm] = -breath;
    pose.roll[kSpine] = 0.5f * breath;
}

void Walk(float phase, Pose& pose)
{
    Striding(phase, 0.5f, 0.4f, pose);
}

void Run(float phase, Pose& pose)
{
    Striding(phase, 0.8f, 0.7f, pose);
    // The spine points up from its pivot, so here a positive pitch leans forward, the opposite of
    // a hanging limb.
    pose.pitch[kSpine] = 0.2f;
}

// The twist goes equally to both sides, so one pose serves the left and the right turn.
void Step(float phase, Pose& pose)
{
    Striding(phase, 0.2f, 0.1f, pose);
    pose.yaw[kSpine] = 0.15f * std::sin(kTwoPi * phase);
}

// The legs have no knee and stretch forward whole, 1.5 radians being about 86 degrees. The drop
// brings the hips from 0.92 to 0.47 metres.
void Sit(float phase, Pose& pose)
{
    pose.drop = 0.45f;
    pose.pitch[kLeftLeg] = -1.5f;
    pose.pitch[kRightLeg] = -1.5f;
    pose.pitch[kLeftArm] = -0.4f;
    pose.pitch[kRightArm] = -0.4f;
    pose.yaw[kHead] = 0.3f * std::sin(kTwoPi * phase);
}

void Relax(float phase, Pose& pose)
{
    // Sit must come first: it sets the arms too and would undo the raised ones below. Its drop,
    // legs and turning head are kept.
    Sit(phase, pose);
    pose.pitch[kSpine] = -0.25f;
    pose.pitch[kLeftArm] = -2.6f;
    pose.pitch[kRightArm] = -2.6f;
}

// Seated on a ride, cheering: both arms wave above the head.
void RideCheer(float phase, Pose& pose)
{
    Sit(phase, pose);
    // The arms wave in opposite phase between -2.5 and -3.1, just short of pi, so they do not
    // swing past the vertical.
    pose.pitch[kLeftArm] = -2.8f + 0.3f * std::sin(kTwoPi * phase);
    pose.pitch[kRightArm] = -2.8f - 0.3f * std::sin(kTwoPi * phase);
}

// Seated on a ride, scared: it leans back and holds on in front.
void RideScary(float phase, Pose& pose)
{
    Sit(phase, pose);
    pose.pitch[kSpine] = -0.3f;
    pose.pitch[kLeftArm] = -1.2f;
    pose.pitch[kRightArm] = -1.2f;
    // Cancels the head turn that Sit has just set, so the gaze stays ahead.
    pose.yaw[kHead] = 0.0f;
}

// Seated on the ground, watching: the legs stretched out in front, leaning
// back on the arms, the head following what goes on.
void WatchGround(float phase, Pose& pose)
{
    // Leaves the hips at 0.12 metres, just above half the thickness of a leg (0.08), so the
    // stretched legs lie close to the ground.
    pose.drop = 0.8f;
    pose.pitch[kLeftLeg] = -1.45f;
    pose.pitch[kRightLeg] = -1.45f;
    pose.pitch[kSpine] = -0.2f;
    pose.pitch[kLeftArm] = 0.6f;
    pose.pitch[kRightArm] = 0.6f;
    pose.yaw[kHead] = 0.5f * std::sin(kTwoPi * phase);
}

// Only the right arm moves to the mouth, between -1.5 and -2.3; the left keeps the breathing of
// Stand.
void Eat(float phase, Pose& pose)
{
    Stand(phase, pose);
    pose.pitch[kRightArm] = -1.9f - 0.4f * std::sin(kTwoPi * phase);
    pose.yaw[kRightArm] = 0.4f;
}

void Drink(float phase, Pose& pose)
{
    Eat(phase, pose);
    // Runs from 0 to -0.3 at mid-cycle and back to 0, so the head tips back once and never
    // forward.
    pose.pitch[kHead] = -0.3f * (0.5f - 0.5f * std::cos(kTwoPi * phase));
}

void LookAround(float phase, Pose& pose)
{
    Stand(phase, pose);
    // About 40 degrees to each side.
    pose.yaw[kHead] = 0.7f * std::sin(kTwoPi * phase);
}

void Read(float phase, Pose& pose)
{
    Stand(phase, pose);
    pose.pitch[kLeftArm] = -1.0f;
    pose.pitch[kRightArm] = -1.0f;
    // A positive pitch bends the head down towards the hands, with a slight nod around 0.35.
    pose.pitch[kHead] = 0.35f + 0.05f * std::sin(kTwoPi * phase);
}

void Stretch(float phase, Pose& pose)
{
    // Rises from 0 to 1 at phase 0.5 and falls back to 0. The cycle therefore starts and ends with
    // the arms hanging.
    const float up = 0.5f - 0.5f * std::cos(kTwoPi * phase);
    pose.pitch[kLeftArm] = -2.8f * up;
    pose.pitch[kRightArm] = -2.8f * up;
    pose.pitch[kSpine] = -0.15f * up;
}

void ShiftWeight(float phase, Pose& pose)
{
    const float side = std::sin(kTwoPi * phase);
    pose.roll[kSpine] = 0.08f * side;
    // Both legs lean the other way from the spine, by a smaller angle.
    pose.roll[kLeftLeg] = -0.05f * side;
    pose.roll[kRightLeg] = -0.05f * side;
}

void Repair(float phase, Pose& pose)
{
    // Two beats per cycle; the factor must stay a whole number for the loop to close. At phase
    // 0.125 the beat is 1 and the arms stand at -0.7 and -1.2.
    const float beat = std::sin(2.0f * kTwoPi * phase);
    pose.pitch[kSpine] = 0.6f;
    pose.pitch[kLeftArm] = -0.9f + 0.2f * beat;
    pose.pitch[kRightArm] = -0.9f - 0.3f * beat;
    pose.pitch[kHead] = 0.2f;
}

void Irrigate(float phase, Pose& pose)
{
    Stand(phase, pose);
    // Replaces the arm's breathing from Stand with a small sway of the outstretched arm.
    pose.pitch[kRightArm] = -1.1f + 0.1f * std::sin(kTwoPi * phase);
    pose.pitch[kSpine] = 0.1f;
    pose.pitch[kHead] = 0.25f;
}

void Clean(float phase, Pose& pose)
{
    pose.pitch[kSpine] = 0.5f;
    // Sweeps between -0.2 and -1.0 while the rest of the bent body holds still.
    pose.pitch[kRightArm] = -0.6f + 0.4f * std::sin(kTwoPi * phase);
    pose.pitch[kLeftArm] = -0.3f;
    pose.pitch[kHead] = 0.3f;
}

void Empty(float phase, Pose& pose)
{
    // The same rise and fall as in Stretch: the arms go up to -2.2 at mid-cycle and come down
    // again.
    const float lift = 0.5f - 0.5f * std::cos(kTwoPi * phase);
    pose.pitch[kLeftArm] = -2.2f * lift;
    pose.pitch[kRightArm] = -2.2f * lift;
}

// Every other code the people play falls back to standing.
const std::vector<AnimationRecipe>& AnimationRecipes()
{
    // Built on the first call and then shared. The animation files, the KFM texts and
    // PeopleAnimations all take this list, so a new row reaches them together.
    static const std::vector<AnimationRecipe> recipes = {
        {{110, "stand", 3.0f}, Stand},
        {{114, "walk", 1.0f}, Walk},
        {{121, "run", 0.6f}, Run},
        {{111, "turnleft", 0.8f}, Step},
        {{112, "turnright", 0.8f}, Step},
        {{113, "wait", 4.0f}, LookAround},
        {{107, "godoor", 1.0f}, Walk},
        {{108, "gooutdoor", 1.0f}, Walk},
        {{129, "sit", 4.0f}, Sit},
        {{202, "rest", 4.0f}, Sit},
        {{215, "relax", 4.0f}, Relax},
        // Seated on a ride, as its passengers take it.
        {{411, "ride", 4.0f}, Sit},
        {{542, "rideserious", 4.0f}, Sit},
        {{377, "ridecheer", 2.0f}, RideCheer},
        {{376, "rideapplause", 2.0f}, RideCheer},
        {{544, "ridescary", 2.0f}, RideScary},
        {{548, "ridesicken", 3.0f}, RideScary},
        // Seated at a waiting place or on a seat that is no ride's: at rest,
        // scared when it is shaken, and watching from the ground.
        {{532, "sserious", 4.0f}, Sit},
        {{534, "sscary", 2.0f}, RideScary},
        {{354, "watchground", 4.0f}, WatchGround},
        {{201, "eat", 2.0f}, Eat},
        {{203, "drink", 2.0f}, Drink},
        {{406, "toilet", 3.0f}, Stand},
        {{407, "garbage", 1.5f}, Clean},
        {{436, "read", 3.0f}, Read},
        {{417, "shopping", 3.0f}, LookAround},
        {{414, "watch", 4.0f}, LookAround},
        {{440, "idle1", 2.5f}, Stretch},
        {{441, "idle2", 3.0f}, LookAround},
        {{442, "idle3", 2.0f}, ShiftWeight},
        {{307, "repair", 1.0f}, Repair},
        {{305, "irrigate", 2.0f}, Irrigate},
        {{301, "clean", 1.5f}, Clean},
        {{308, "empty", 2.0f}, Empty},
    };
    return recipes;
}

// ------------------------------------------------------------ files

bool WriteStaticModel(const std::filesystem::path& path, const ModelBuilder& model,
                      const FileWriter& write)
{
    // The file's stem names the root node, so "staffhut.nif" gets the root "staffhut".
    const std::string name = path.stem().string();
    const std::string bytes = NifBytes(model.Build(name));
    // The bytes are checked before the write, so a model that does not read back leaves no file,
    // yet the failure is still reported.
    return ReportWritten(ReadsBack(bytes, name) && write(path, bytes), path);
}

} // namespace

const std::vector<ActorAnimation>& PeopleAnimations()
{
    // Derived from the recipes once, so callers may keep the reference.
    static const std::vector<ActorAnimation> animations = AnimationsOf(AnimationRecipes());
    return animations;
}

NiNodePtr BuildPersonModel(const std::string& name)
{
    const Look* look = FindLook(name);
    if (!look)
    {
        return nullptr;
    }
    const std::array<NiColorA, kSwatchCount> palette = Palette(*look);
    SkinnedBody body;
    for (const BodyPart& part : BodyParts(*look))
    {
        const NiTexCoordPair uv = SwatchCoordinates(part.swatch);
        // The callback refers to the loop's locals, so it must run before Add returns and must not
        // be stored.
        body.Add(part.bone, [&](ModelBuilder& shape) {
            shape.AddBox({part.min, part.max, palette[part.swatch]}, &uv);
        });
    }
    // The palette's file name lets the game find the flat normal map beside
    // the model, which gives the actor its skinning shader.
    body.shape.SetBaseTexture(new EmbeddedTexture(name + ".tga", PaletteImage(*look)));
    return BuildSkinnedModel(name, kSkeleton, body);
}

bool WritePeopleModels(const std::filesystem::path& cast, const FileWriter& write)
{
    const std::filesystem::path objects = cast / "objects";
    // The animations are written once per folder and shared by its looks. If the visitors' set
    // fails, the staff's set is not tried, but the models below still are.
    bool ok = WriteActorAnimations(objects / "visitor", kSkeleton, AnimationRecipes(), "", write) &&
              WriteActorAnimations(objects / "staff", kSkeleton, AnimationRecipes(), "", write);
    for (const Look& look : kLooks)
    {
        const std::filesystem::path folder = objects / look.folder;
        const NiNodePtr model = BuildPersonModel(look.name);
        // A missing model becomes empty bytes, which the check below reports as a failed file.
        const std::string bytes = model ? NifBytes(model) : std::string();
        const std::filesystem::path nif = folder / (std::string(look.name) + ".nif");
        const std::filesystem::path kfm = folder / (std::string(look.name) + ".kfm");
        // The stem matches the texture name set in BuildPersonModel: "visitor01.tga" goes with
        // "visitor01_n.tga".
        const std::filesystem::path normals = folder / (std::string(look.name) + "_n.tga");
        // The earlier result stands last, so one failed look does not stop the next. Within a
        // look, a failed file skips those after it.
        ok = ReportWritten(!bytes.empty() && write(nif, bytes), nif) &&
             ReportWritten(write(kfm, ActorKfmText(look.name, AnimationRecipes())), kfm) &&
             ReportWritten(write(normals, TgaText(FlatNormalImage(kPaletteWidth, kPaletteHeight))),
                           normals) &&
             ok;
    }
    // The staff hut: a small wooden house with a green door.
    ModelBuilder hut;
    hut.AddBox({{-1.5f, -1.25f, 0.0f}, {1.5f, 1.25f, 2.2f}, Rgb(0.55f, 0.4f, 0.25f)});
    // The roof overhangs the walls by 0.3 metres on each side.
    hut.AddBox({{-1.8f, -1.55f, 2.2f}, {1.8f, 1.55f, 2.6f}, Rgb(0.3f, 0.3f, 0.32f)});
    // The door stands 0.05 metres out from the wall at y = -1.25; a door flush with it would
    // flicker against the wall.
    hut.AddBox({{-0.45f, -1.3f, 0.0f}, {0.45f, -1.25f, 1.9f}, Rgb(0.2f, 0.45f, 0.25f)});
    // The write stands before the flag, so it runs even after an earlier failure.
    ok = WriteStaticModel(objects / "staffhome" / "staffhut.nif", hut, write) && ok;
    // Litter: a crumpled paper and a can.
    ModelBuilder litter;
    litter.AddBox({{-0.12f, -0.1f, 0.0f}, {0.1f, 0.12f, 0.08f}, Rgb(0.92f, 0.92f, 0.88f)});
    litter.AddBox({{0.08f, -0.04f, 0.0f}, {0.2f, 0.04f, 0.06f}, Rgb(0.8f, 0.1f, 0.1f)});
    return WriteStaticModel(objects / "waste" / "litter.nif", litter, write) && ok;
}

// Keeps the order of kLooks, with paths such as "visitor/visitor01".
std::vector<PersonIcon> PeopleIcons()
{
    std::vector<PersonIcon> icons;
    for (const Look& look : kLooks)
    {
        icons.push_back({std::string(look.folder) + "/" + look.name, PersonBoxes(look)});
    }
    return icons;
}

} // namespace gameassets
