/*
 * Describes the plants, troughs, fences, blossoms and fruit as stacks of coloured boxes, and their
 * icons as a colour and a shape. NatureModels pairs each model path with a function that adds the
 * boxes to the ModelBuilder it is given, so no geometry exists until a caller runs that function.
 * The helpers append to the builder and clear nothing, so each model needs a fresh one. No piece
 * passes a texture coordinate, so the models stay untextured and show their vertex colours alone.
 * NatureIcons draws on the same colour constants but builds no geometry.
 */
#include "NatureAssets.h"

namespace gameassets {
namespace {

NiColorA Colour(float red, float green, float blue)
{
    return NiColorA(red, green, blue, 1.0f);
}

// These are set by calls to Colour, possibly only while the program starts up, so code that runs
// in another source file's static initialiser must not rely on them.
const NiColorA kWood = Colour(0.5f, 0.34f, 0.18f);
const NiColorA kBark = Colour(0.35f, 0.24f, 0.14f);
const NiColorA kLeaves = Colour(0.2f, 0.45f, 0.15f);
const NiColorA kDarkLeaves = Colour(0.12f, 0.35f, 0.12f);
const NiColorA kWater = Colour(0.3f, 0.5f, 0.85f);
const NiColorA kGrain = Colour(0.85f, 0.7f, 0.3f);
const NiColorA kGate = Colour(0.65f, 0.45f, 0.25f);

// A trough on two feet, filled with water or feed.
void AddTrough(ModelBuilder& model, const NiColorA& filling)
{
    model.AddBox({{-1.0f, -0.4f, 0.0f}, {-0.8f, 0.4f, 0.3f}, kBark});
    model.AddBox({{0.8f, -0.4f, 0.0f}, {1.0f, 0.4f, 0.3f}, kBark});
    model.AddBox({{-1.0f, -0.4f, 0.3f}, {1.0f, 0.4f, 0.6f}, kWood});
    // The trough below is a solid box, so the filling lies on top of it as a slab 0.02 high; flush
    // with the wood, the two faces would flicker. It is inset by 0.1 on each side, which leaves a
    // wooden rim.
    model.AddBox({{-0.9f, -0.3f, 0.6f}, {0.9f, 0.3f, 0.62f}, filling});
}

// Two rails along x, from -half to half.
void AddRails(ModelBuilder& model, float half, float height, const NiColorA& rails)
{
    // At height 1.2 the rails start at 0.42 and 0.96 and the upper one ends at 1.08, below the
    // post tops. The thickness does not scale, so a height under 0.6 would lift the upper rail
    // above the posts.
    for (const float railZ : {height * 0.35f, height * 0.8f})
    {
        model.AddBox({{-half, -0.05f, railZ}, {half, 0.05f, railZ + 0.12f}, rails});
    }
}

// Posts at both ends of a 4-unit piece along x and rails between them.
void AddFence(ModelBuilder& model, float height, const NiColorA& rails)
{
    // These are the posts' left edges: with a width of 0.15 they fill -2.0 to -1.85 and 1.85 to
    // 2.0, so the piece is exactly 4 long and the rails, 1.85 to each side, end at the posts'
    // inner faces.
    for (const float postX : {-2.0f, 1.85f})
    {
        model.AddBox({{postX, -0.1f, 0.0f}, {postX + 0.15f, 0.1f, height}, kBark});
    }
    AddRails(model, 1.85f, height, rails);
}

// A round-topped tree: a trunk and a crown of three boxes.
void AddTree(ModelBuilder& model, float trunk, float crown, float height, const NiColorA& leaves)
{
    model.AddBox({{-0.2f, -0.2f, 0.0f}, {0.2f, 0.2f, trunk}, kBark});
    // Two overlapping boxes, each narrowed to 0.7 on the other axis, make a cross-shaped outline
    // that reads as round.
    model.AddBox({{-crown, -crown * 0.7f, trunk}, {crown, crown * 0.7f, height}, leaves});
    // Needs height to exceed trunk by more than 0.6, or the box turns inside out. The apple tree,
    // 2.0 and 4.5, gets 2.3 to 4.2.
    model.AddBox(
        {{-crown * 0.7f, -crown, trunk + 0.3f}, {crown * 0.7f, crown, height - 0.3f}, leaves});
    // The cap goes on top of height, so an oak of height 7.0 ends at 7.5.
    model.AddBox({{-crown * 0.5f, -crown * 0.5f, height},
                  {crown * 0.5f, crown * 0.5f, height + 0.5f},
                  leaves});
}

// Small flowers or fruit scattered over a crown: a fixed pattern of cubes of
// the given size in the box from low to high.
void AddDots(ModelBuilder& model, const NiPoint3& low, const NiPoint3& high, float size,
             const NiColorA& colour)
{
    // 16 cubes of 24 vertices each make 384 vertices, counted against the builder's 16-bit
    // indices; the number grows with the square of this value.
    constexpr int kSide = 4;
    for (int i = 0; i < kSide; ++i)
    {
        for (int j = 0; j < kSide; ++j)
        {
            const float u = (i + 0.5f) / kSide;
            const float v = (j + 0.5f) / kSide;
            // Within each row and each column the four height layers occur once each, so the dots
            // look scattered yet come out the same on every run. For i = 1 and j = 2, 13 % 4 = 1
            // gives w = 0.375.
            const float w = ((i * 3 + j * 5) % kSide + 0.5f) / kSide;
            const NiPoint3 centre(low.x + (high.x - low.x) * u, low.y + (high.y - low.y) * v,
                                  low.z + (high.z - low.z) * w);
            const NiPoint3 half(size / 2, size / 2, size / 2);
            // Centres keep an eighth of the box's extent away from its sides, so a cube larger
            // than a quarter of an extent sticks out there.
            model.AddBox({centre - half, centre + half, colour});
        }
    }
}

} // namespace

std::vector<NatureModel> NatureModels()
{
    return {
        {"objects/animaldevice/watertrough", [](ModelBuilder& m) { AddTrough(m, kWater); }},
        {"objects/animaldevice/feedtrough", [](ModelBuilder& m) { AddTrough(m, kGrain); }},
        {"objects/fence/fencewood", [](ModelBuilder& m) { AddFence(m, 1.2f, kWood); }},
        // The fence tool's walls of 4, 2 and 1 units run between its posts and
        // have none of their own; its gate swings between two posts.
        {"objects/fence/fencewood_f", [](ModelBuilder& m) { AddRails(m, 2.0f, 1.2f, kWood); }},
        {"objects/fence/fencewood_fm", [](ModelBuilder& m) { AddRails(m, 1.0f, 1.2f, kWood); }},
        {"objects/fence/fencewood_fs", [](ModelBuilder& m) { AddRails(m, 0.5f, 1.2f, kWood); }},
        {"objects/fence/fencewood_j",
         [](ModelBuilder& m) {
             // At 1.3 the post stands above the 1.2 walls, and its 0.2 depth covers the ends of
             // their 0.1 deep rails.
             m.AddBox({{-0.1f, -0.1f, 0.0f}, {0.1f, 0.1f, 1.3f}, kBark});
         }},
        {"objects/fence/fencewoodgate",
         [](ModelBuilder& m) {
             AddRails(m, 1.0f, 1.3f, kGate);
             // The upright crosses both rails and is 0.01 deeper on each side, so its faces do not
             // coincide with theirs.
             m.AddBox({{-0.05f, -0.06f, 0.2f}, {0.05f, 0.06f, 1.2f}, kWood});
         }},
        {"objects/fence/fencegate",
         [](ModelBuilder& m) {
             AddFence(m, 1.4f, kGate);
             m.AddBox({{-0.05f, -0.06f, 0.2f}, {0.05f, 0.06f, 1.3f}, kWood});
         }},
        {"objects/plant/rose",
         [](ModelBuilder& m) {
             m.AddBox({{-0.4f, -0.4f, 0.0f}, {0.4f, 0.4f, 0.7f}, kDarkLeaves});
         }},
        {"objects/plant/tulip",
         [](ModelBuilder& m) {
             m.AddBox({{-0.4f, -0.4f, 0.0f}, {0.4f, 0.4f, 0.1f}, Colour(0.4f, 0.3f, 0.2f)});
             // The stems use the same x and y range as tulipblossom, and the pattern is fixed, so
             // every blossom stands straight above a stem. Change both ranges together.
             AddDots(m, {-0.3f, -0.3f, 0.1f}, {0.3f, 0.3f, 0.4f}, 0.05f, kLeaves);
         }},
        {"objects/plant/oak", [](ModelBuilder& m) { AddTree(m, 3.0f, 2.0f, 7.0f, kDarkLeaves); }},
        {"objects/plant/appletree", [](ModelBuilder& m) { AddTree(m, 2.0f, 1.5f, 4.5f, kLeaves); }},
        {"objects/plant/boxhedge",
         [](ModelBuilder& m) {
             m.AddBox({{-1.5f, -0.4f, 0.0f}, {1.5f, 0.4f, 1.1f}, kDarkLeaves});
         }},
        {"objects/plant/privethedge",
         [](ModelBuilder& m) {
             m.AddBox({{-1.5f, -0.45f, 0.0f}, {1.5f, 0.45f, 1.7f}, kLeaves});
         }},
        {"objects/blossom/roseblossom",
         [](ModelBuilder& m) {
             AddDots(m, {-0.35f, -0.35f, 0.6f}, {0.35f, 0.35f, 0.75f}, 0.12f,
                     Colour(0.85f, 0.1f, 0.15f));
         }},
        {"objects/blossom/tulipblossom",
         [](ModelBuilder& m) {
             AddDots(m, {-0.3f, -0.3f, 0.4f}, {0.3f, 0.3f, 0.5f}, 0.1f,
                     Colour(0.95f, 0.85f, 0.15f));
         }},
        {"objects/blossom/hedgeblossom",
         [](ModelBuilder& m) {
             AddDots(m, {-1.4f, -0.45f, 1.0f}, {1.4f, 0.45f, 1.2f}, 0.08f,
                     Colour(0.95f, 0.95f, 0.9f));
         }},
        {"objects/blossom/oakblossom",
         [](ModelBuilder& m) {
             AddDots(m, {-1.8f, -1.8f, 4.0f}, {1.8f, 1.8f, 7.2f}, 0.15f,
                     Colour(0.75f, 0.8f, 0.35f));
         }},
        {"objects/blossom/appleblossom",
         [](ModelBuilder& m) {
             AddDots(m, {-1.4f, -1.4f, 2.5f}, {1.4f, 1.4f, 4.7f}, 0.18f,
                     Colour(0.98f, 0.75f, 0.85f));
         }},
        {"objects/blossom/apples",
         [](ModelBuilder& m) {
             // Same box as appleblossom, so each apple is centred where a blossom was; at 0.22
             // against 0.18 it encloses it.
             AddDots(m, {-1.4f, -1.4f, 2.5f}, {1.4f, 1.4f, 4.7f}, 0.22f, Colour(0.8f, 0.12f, 0.1f));
         }},
        {"objects/blossom/acorns",
         [](ModelBuilder& m) {
             AddDots(m, {-1.8f, -1.8f, 4.0f}, {1.8f, 1.8f, 7.2f}, 0.15f,
                     Colour(0.5f, 0.35f, 0.15f));
         }},
    };
}

// Entries sharing a shape, such as the two troughs, are told apart by colour. The red of the rose,
// the yellow of the tulip and the pink of the apple tree repeat the literals of their blossom
// models, so a new blossom colour has to be entered here as well.
std::vector<NatureIcon> NatureIcons()
{
    return {
        {"animal/goat", Colour(0.85f, 0.82f, 0.75f), IconShape::Animal},
        {"animal/pony", Colour(0.55f, 0.35f, 0.2f), IconShape::Animal},
        {"animaldevice/watertrough", kWater, IconShape::Trough},
        {"animaldevice/feedtrough", kGrain, IconShape::Trough},
        {"guidance/fencewood", kWood, IconShape::Fence},
        {"guidance/fencewoodgate", kGate, IconShape::Gate},
        {"plant/rose", Colour(0.85f, 0.1f, 0.15f), IconShape::Flower},
        {"plant/tulip", Colour(0.95f, 0.85f, 0.15f), IconShape::Flower},
        {"plant/oak", kDarkLeaves, IconShape::Tree},
        {"plant/appletree", Colour(0.98f, 0.75f, 0.85f), IconShape::Tree},
        {"plant/boxhedge", kDarkLeaves, IconShape::Hedge},
        {"plant/privethedge", kLeaves, IconShape::Hedge},
        {"staff/mechanic", Colour(0.25f, 0.35f, 0.7f), IconShape::Person},
        {"staff/gardener", Colour(0.2f, 0.55f, 0.2f), IconShape::Person},
        {"staff/garbageman", Colour(0.85f, 0.55f, 0.1f), IconShape::Person},
        {"flower", Colour(0.85f, 0.1f, 0.15f), IconShape::Flower},
        {"tree", kLeaves, IconShape::Tree},
        {"hedge", kDarkLeaves, IconShape::Hedge},
        {"fence", kWood, IconShape::Fence},
    };
}

} // namespace gameassets
