/*
 * Describes buildings, decorations and goods as lists of coloured boxes, and draws such a list as
 * a square picture. House and Stall give the common shapes, and Joined adds the extras that set
 * one model apart. BoxIcon looks at the boxes along parallel rays, one to a pixel: it fits the
 * view to their corners, asks HitBox for the nearest face and colours it through Shade. The lists
 * are built on first use and then handed out by reference, while a picture is computed afresh on
 * every call.
 */
#include "ShopModels.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gameassets {
namespace {

NiColorA Rgb(float red, float green, float blue)
{
    return NiColorA(red, green, blue, 1.0f);
}

const NiColorA kDoor = Rgb(0.35f, 0.22f, 0.12f);
const NiColorA kWood = Rgb(0.55f, 0.35f, 0.2f);
const NiColorA kDarkWood = Rgb(0.4f, 0.26f, 0.15f);
const NiColorA kStone = Rgb(0.62f, 0.62f, 0.64f);
const NiColorA kIron = Rgb(0.18f, 0.18f, 0.2f);
const NiColorA kWater = Rgb(0.3f, 0.5f, 0.85f);

// A house: walls, a darker door on the front (-y) and a flat overhanging roof.
std::vector<Box> House(float width, float depth, float height, const NiColorA& walls,
                       const NiColorA& roof)
{
    // The door is a fixed 1 wide and 2 high, so the walls have to be larger than that. For the
    // gatehouse, 6 by 4 and 3.5 high, the walls reach 3 and 2 from the middle, the roof 3.3 and
    // 2.3, and the door stands 0.05 proud of the front, from -2.05 to -2.
    const float w = width / 2;
    const float d = depth / 2;
    return {{{-w, -d, 0.0f}, {w, d, height}, walls},
            {{-w - 0.3f, -d - 0.3f, height}, {w + 0.3f, d + 0.3f, height + 0.4f}, roof},
            {{-0.5f, -d - 0.05f, 0.0f}, {0.5f, -d, 2.0f}, kDoor}};
}

// A stall: a counter with a sign board above it on two posts.
std::vector<Box> Stall(float width, const NiColorA& counter, const NiColorA& sign)
{
    // The posts stand at the back, y 0.5 to 0.62, leaving the front open. The counter's top
    // surface is at 1.2, the height at which extras such as the juice bar's fruit have to start.
    const float w = width / 2;
    return {{{-w, -0.6f, 0.0f}, {w, 0.6f, 1.1f}, counter},
            {{-w, -0.7f, 1.1f}, {w, 0.7f, 1.2f}, kWood},
            {{-w, 0.5f, 1.2f}, {-w + 0.12f, 0.62f, 2.4f}, kWood},
            {{w - 0.12f, 0.5f, 1.2f}, {w, 0.62f, 2.4f}, kWood},
            {{-w - 0.1f, -0.8f, 2.4f}, {w + 0.1f, 0.7f, 2.6f}, sign}};
}

std::vector<Box> Joined(std::vector<Box> first, const std::vector<Box>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::vector<BoxModel> MakeModels()
{
    // Boxes that touch are given different extents or a small step, so that two colours do not
    // share one face: the fountain's water, for example, rises 0.02 above the basin's rim at 0.6.
    // The gatehouse's pillars start 3.4 from the middle, just clear of the roof's edge at 3.3.
    return {
        {"objects/service/gatehouse",
         Joined(House(6.0f, 4.0f, 3.5f, Rgb(0.85f, 0.8f, 0.7f), Rgb(0.6f, 0.2f, 0.15f)),
                {{{-4.0f, -0.3f, 0.0f}, {-3.4f, 0.3f, 4.5f}, Rgb(0.7f, 0.7f, 0.72f)},
                 {{3.4f, -0.3f, 0.0f}, {4.0f, 0.3f, 4.5f}, Rgb(0.7f, 0.7f, 0.72f)}})},
        {"objects/service/kiosk",
         House(3.0f, 3.0f, 2.6f, Rgb(0.95f, 0.85f, 0.4f), Rgb(0.85f, 0.3f, 0.25f))},
        {"objects/service/icecreamcart",
         Joined(Stall(2.0f, Rgb(0.95f, 0.95f, 0.9f), Rgb(0.95f, 0.6f, 0.75f)),
                {{{-1.1f, -0.7f, 0.0f}, {-0.9f, -0.3f, 0.4f}, kIron},
                 {{0.9f, -0.7f, 0.0f}, {1.1f, -0.3f, 0.4f}, kIron}})},
        {"objects/service/drinkstand", Stall(2.6f, Rgb(0.3f, 0.6f, 0.85f), Rgb(0.95f, 0.9f, 0.3f))},
        {"objects/service/juicebar",
         Joined(Stall(3.2f, Rgb(0.95f, 0.6f, 0.2f), Rgb(0.4f, 0.75f, 0.3f)),
                {{{-0.9f, -0.4f, 1.2f}, {-0.5f, 0.0f, 1.6f}, Rgb(0.95f, 0.5f, 0.1f)},
                 {{0.5f, -0.4f, 1.2f}, {0.9f, 0.0f, 1.6f}, Rgb(0.9f, 0.85f, 0.2f)}})},
        {"objects/service/toilet",
         House(3.0f, 2.5f, 2.6f, Rgb(0.6f, 0.75f, 0.9f), Rgb(0.3f, 0.35f, 0.5f))},
        {"objects/service/toiletblock",
         House(4.4f, 3.0f, 2.8f, Rgb(0.85f, 0.9f, 0.95f), Rgb(0.25f, 0.4f, 0.6f))},
        {"objects/service/souvenirshop",
         Joined(House(3.4f, 2.8f, 2.8f, Rgb(0.9f, 0.7f, 0.85f), Rgb(0.45f, 0.2f, 0.5f)),
                {{{-1.6f, -1.55f, 2.2f}, {1.6f, -1.45f, 2.6f}, Rgb(0.95f, 0.95f, 0.5f)}})},
        {"objects/service/infohut",
         House(3.5f, 3.0f, 2.8f, Rgb(0.75f, 0.55f, 0.35f), Rgb(0.25f, 0.45f, 0.25f))},
        {"objects/decoration/fountain",
         {{{-2.0f, -2.0f, 0.0f}, {2.0f, 2.0f, 0.6f}, kStone},
          {{-1.7f, -1.7f, 0.6f}, {1.7f, 1.7f, 0.62f}, kWater},
          {{-0.25f, -0.25f, 0.6f}, {0.25f, 0.25f, 1.8f}, kStone}}},
        {"objects/decoration/waterspout",
         {{{-0.15f, -0.15f, 0.0f}, {0.15f, 0.15f, 1.4f}, Rgb(0.7f, 0.85f, 1.0f)},
          {{-0.5f, -0.5f, 1.2f}, {0.5f, 0.5f, 1.5f}, Rgb(0.8f, 0.9f, 1.0f)}}},
        {"objects/decoration/birdbath",
         {{{-0.2f, -0.2f, 0.0f}, {0.2f, 0.2f, 0.8f}, kStone},
          {{-0.6f, -0.6f, 0.8f}, {0.6f, 0.6f, 0.95f}, kStone},
          {{-0.5f, -0.5f, 0.95f}, {0.5f, 0.5f, 0.97f}, kWater}}},
        {"objects/decoration/bench",
         {{{-0.9f, -0.25f, 0.4f}, {0.9f, 0.25f, 0.5f}, kWood},
          {{-0.9f, 0.2f, 0.5f}, {0.9f, 0.28f, 0.95f}, kWood},
          {{-0.8f, -0.2f, 0.0f}, {-0.7f, 0.2f, 0.4f}, kIron},
          {{0.7f, -0.2f, 0.0f}, {0.8f, 0.2f, 0.4f}, kIron}}},
        {"objects/decoration/picnictable",
         {{{-1.0f, -0.4f, 0.7f}, {1.0f, 0.4f, 0.8f}, kWood},
          {{-0.8f, -0.1f, 0.0f}, {-0.65f, 0.1f, 0.7f}, kDarkWood},
          {{0.65f, -0.1f, 0.0f}, {0.8f, 0.1f, 0.7f}, kDarkWood},
          {{-1.0f, -0.9f, 0.4f}, {1.0f, -0.65f, 0.48f}, kWood},
          {{-1.0f, 0.65f, 0.4f}, {1.0f, 0.9f, 0.48f}, kWood}}},
        {"objects/decoration/lamppost",
         {{{-0.08f, -0.08f, 0.0f}, {0.08f, 0.08f, 3.2f}, Rgb(0.15f, 0.15f, 0.18f)},
          {{-0.25f, -0.25f, 3.2f}, {0.25f, 0.25f, 3.6f}, Rgb(1.0f, 0.95f, 0.7f)}}},
        {"objects/decoration/flowerbed",
         {{{-1.5f, -1.0f, 0.0f}, {1.5f, 1.0f, 0.4f}, Rgb(0.55f, 0.5f, 0.45f)},
          {{-1.3f, -0.8f, 0.4f}, {1.3f, 0.8f, 0.5f}, Rgb(0.85f, 0.3f, 0.55f)}}},
        {"objects/decoration/statue",
         {{{-0.8f, -0.8f, 0.0f}, {0.8f, 0.8f, 1.0f}, Rgb(0.6f, 0.6f, 0.62f)},
          {{-0.3f, -0.3f, 1.0f}, {0.3f, 0.3f, 2.6f}, Rgb(0.7f, 0.6f, 0.35f)}}},
        {"objects/decoration/boulder",
         {{{-1.0f, -0.8f, 0.0f}, {1.0f, 0.8f, 0.8f}, Rgb(0.5f, 0.49f, 0.47f)},
          {{-0.6f, -0.5f, 0.8f}, {0.7f, 0.5f, 1.2f}, Rgb(0.56f, 0.55f, 0.52f)}},
         "rock"},
        {"objects/decoration/signpost",
         {{{-0.06f, -0.06f, 0.0f}, {0.06f, 0.06f, 2.2f}, kDarkWood},
          {{-0.7f, -0.05f, 1.7f}, {0.7f, 0.05f, 2.1f}, kWood}}},
        {"objects/decoration/woodenarch",
         {{{-1.7f, -0.3f, 0.0f}, {-1.4f, 0.3f, 2.8f}, kDarkWood},
          {{1.4f, -0.3f, 0.0f}, {1.7f, 0.3f, 2.8f}, kDarkWood},
          {{-1.8f, -0.3f, 2.8f}, {1.8f, 0.3f, 3.2f}, kWood}},
         "wood"},
        // A door is passed through along its x: the leaf spans its y.
        {"objects/door/toiletblockdoor", {{{-0.1f, -0.6f, 0.0f}, {0.1f, 0.6f, 2.2f}, kDoor}}},
    };
}

// The nearest hit of the ray with the box: its distance and the normal of the face it enters.
bool HitBox(const NiPoint3& origin, const NiPoint3& direction, const Box& box, float& distance,
            NiPoint3& normal)
{
    const float from[] = {origin.x, origin.y, origin.z};
    const float along[] = {direction.x, direction.y, direction.z};
    const float low[] = {box.min.x, box.min.y, box.min.z};
    const float high[] = {box.max.x, box.max.y, box.max.z};
    // The ray is cut down to the stretch that lies within the box on x, y and z in turn: enter is
    // the latest entry so far, leave the earliest exit. The box's min must not exceed its max on
    // an axis.
    float enter = -std::numeric_limits<float>::max();
    float leave = std::numeric_limits<float>::max();
    int axis = 0;
    for (int i = 0; i < 3; ++i)
    {
        // A ray that runs along this pair of faces never crosses them, and dividing by its tiny
        // component would be meaningless. It either lies between them, and the axis sets no limit,
        // or misses the box altogether.
        if (std::fabs(along[i]) < 1e-6f)
        {
            if (from[i] < low[i] || from[i] > high[i])
            {
                return false;
            }
            continue;
        }
        const float a = (low[i] - from[i]) / along[i];
        const float b = (high[i] - from[i]) / along[i];
        // The last pair of faces to be entered is the one the ray hits, so its axis is kept for
        // the normal. From x 5 towards -x, a box from 0 to 1 gives a = 5 and b = 4: it enters at 4
        // and leaves at 5.
        if (std::min(a, b) > enter)
        {
            enter = std::min(a, b);
            axis = i;
        }
        leave = std::min(leave, std::max(a, b));
    }
    // Entering one pair of faces after leaving another is a miss. A negative entry means that the
    // box lies behind the origin or around it, which also counts as no hit; distance and normal
    // are then left untouched.
    if (enter > leave || enter < 0.0f)
    {
        return false;
    }
    distance = enter;
    float components[] = {0.0f, 0.0f, 0.0f};
    // The normal points against the ray: a ray going towards -x enters through the face that looks
    // to +x.
    components[axis] = along[axis] > 0.0f ? -1.0f : 1.0f;
    normal = NiPoint3(components[0], components[1], components[2]);
    return true;
}

NiPoint3 Unit(const NiPoint3& v)
{
    // The vector must not be zero, as the length is divided by unchecked.
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return NiPoint3(v.x / length, v.y / length, v.z / length);
}

float Dot(const NiPoint3& a, const NiPoint3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

uint32_t Shade(const NiColorA& colour, float light)
{
    const auto channel = [light](float value) {
        // The clamp comes before the scaling, so a bright channel cannot spill into its neighbour.
        // The stone's 0.62 in full light gives 158.1 + 0.5, cut to 158. The colour's own alpha is
        // ignored and the pixel is opaque.
        return static_cast<uint32_t>(std::clamp(value * light, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return 0xff000000u | channel(colour.r) << 16 | channel(colour.g) << 8 | channel(colour.b);
}

} // namespace

const std::vector<BoxModel>& ShopModels()
{
    // Built once, on the first call, so the reference stays valid for callers until the program
    // ends.
    static const std::vector<BoxModel> models = MakeModels();
    return models;
}

const std::vector<BoxModel>& ShopGoods()
{
    const NiColorA bread = Rgb(0.85f, 0.65f, 0.35f);
    const NiColorA cone = Rgb(0.8f, 0.6f, 0.3f);
    const NiColorA glass = Rgb(0.85f, 0.9f, 0.95f);
    // The sizes matter to BoxIcon only in proportion to one another, since it fits whatever it is
    // given to the picture: the hot dog may be 2.4 long beside a door 1 wide.
    static const std::vector<BoxModel> goods = {
        {"item/hotdog",
         {{{-1.0f, -0.3f, 0.0f}, {1.0f, 0.3f, 0.3f}, bread},
          {{-1.2f, -0.15f, 0.3f}, {1.2f, 0.15f, 0.5f}, Rgb(0.7f, 0.25f, 0.15f)}}},
        {"item/icecream",
         {{{-0.2f, -0.2f, 0.0f}, {0.2f, 0.2f, 1.0f}, cone},
          {{-0.4f, -0.4f, 1.0f}, {0.4f, 0.4f, 1.6f}, Rgb(0.95f, 0.75f, 0.8f)}}},
        {"item/waffle", {{{-0.8f, -0.8f, 0.0f}, {0.8f, 0.8f, 0.2f}, cone}}},
        {"item/lemonade",
         {{{-0.4f, -0.4f, 0.0f}, {0.4f, 0.4f, 1.2f}, Rgb(0.95f, 0.95f, 0.4f)},
          {{-0.05f, -0.05f, 1.2f}, {0.05f, 0.05f, 1.6f}, Rgb(0.9f, 0.3f, 0.3f)}}},
        {"item/cola",
         {{{-0.3f, -0.3f, 0.0f}, {0.3f, 0.3f, 1.2f}, Rgb(0.35f, 0.15f, 0.1f)},
          {{-0.15f, -0.15f, 1.2f}, {0.15f, 0.15f, 1.6f}, Rgb(0.8f, 0.1f, 0.1f)}}},
        {"item/juice", {{{-0.4f, -0.4f, 0.0f}, {0.4f, 0.4f, 1.2f}, Rgb(0.95f, 0.55f, 0.1f)}}},
        {"item/water",
         {{{-0.3f, -0.3f, 0.0f}, {0.3f, 0.3f, 1.3f}, glass},
          {{-0.15f, -0.15f, 1.3f}, {0.15f, 0.15f, 1.6f}, kWater}}},
        {"item/balloon",
         {{{-0.5f, -0.5f, 1.0f}, {0.5f, 0.5f, 2.0f}, Rgb(0.9f, 0.2f, 0.25f)},
          {{-0.02f, -0.02f, 0.0f}, {0.02f, 0.02f, 1.0f}, kIron}}},
        {"item/cap",
         {{{-0.6f, -0.6f, 0.0f}, {0.6f, 0.6f, 0.5f}, Rgb(0.2f, 0.4f, 0.8f)},
          {{-0.6f, -1.2f, 0.0f}, {0.6f, -0.6f, 0.1f}, Rgb(0.2f, 0.4f, 0.8f)}}},
        {"item/parkmap",
         {{{-1.0f, -0.7f, 0.0f}, {1.0f, 0.7f, 0.05f}, Rgb(0.9f, 0.88f, 0.75f)},
          {{-0.6f, -0.3f, 0.05f}, {0.2f, 0.4f, 0.08f}, Rgb(0.35f, 0.6f, 0.3f)}}},
    };
    return goods;
}

const std::vector<CategoryIcon>& ShopCategoryIcons()
{
    // The second entry is a path from MakeModels and has to be spelled as it is there, so renaming
    // a model means changing it here as well.
    static const std::vector<CategoryIcon> icons = {
        {"seat", "objects/decoration/bench"},     {"wood", "objects/decoration/woodenarch"},
        {"water", "objects/decoration/fountain"}, {"stone", "objects/decoration/statue"},
        {"food", "objects/service/kiosk"},        {"drink", "objects/service/drinkstand"},
        {"toilet", "objects/service/toilet"},     {"shop", "objects/service/souvenirshop"},
    };
    return icons;
}

Image BoxIcon(const std::vector<Box>& boxes, uint32_t side)
{
    // Looking from the front right and above; the screen's axes follow.
    const NiPoint3 view = Unit(NiPoint3(-1.0f, 1.0f, -0.8f));
    // Level and at right angles to the view, as -1 * 1 + 1 * 1 = 0. The cross product below
    // therefore has length 1 without a call to Unit, and its positive z makes it point upwards.
    const NiPoint3 right = Unit(NiPoint3(1.0f, 1.0f, 0.0f));
    const NiPoint3 up(right.y * view.z - right.z * view.y, right.z * view.x - right.x * view.z,
                      right.x * view.y - right.y * view.x);
    // Points towards the light. Of the three kinds of face in view, the top gets 0.55 + 0.45 *
    // 0.78 = 0.90 of its colour, the front (-y) about 0.80, and the right side, turned away, the
    // bare 0.55, which keeps the edges of a box of one colour visible.
    const NiPoint3 light = Unit(NiPoint3(-0.4f, -0.7f, 1.0f));
    // The screen extent of every corner fixes the scale and the centre.
    float low[] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    float high[] = {-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    for (const Box& box : boxes)
    {
        for (int corner = 0; corner < 8; ++corner)
        {
            // The three bits of the number choose min or max per axis: corner 5, binary 101, is
            // max x, min y, max z.
            const NiPoint3 p(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z);
            const float screen[] = {Dot(p, right), Dot(p, up)};
            for (int i = 0; i < 2; ++i)
            {
                low[i] = std::min(low[i], screen[i]);
                high[i] = std::max(high[i], screen[i]);
            }
        }
    }
    // The larger side decides for both directions, which keeps the proportions, and fills 84
    // percent of the picture, leaving 8 percent free at either edge.
    const float extent = std::max(high[0] - low[0], high[1] - low[1]) / 0.84f;
    const float centre[] = {(low[0] + high[0]) / 2, (low[1] + high[1]) / 2};
    Image image;
    image.width = side;
    image.height = side;
    image.pixels.assign(size_t{side} * side, 0u);
    for (uint32_t y = 0; y < side; ++y)
    {
        for (uint32_t x = 0; x < side; ++x)
        {
            const float u = centre[0] + ((x + 0.5f) / side - 0.5f) * extent;
            // Rays pass through the middle of the pixels, hence the 0.5. Row 0 is the top of the
            // picture, so v falls as y grows, whereas u rises with x.
            const float v = centre[1] + (0.5f - (y + 0.5f) / side) * extent;
            // The start is set back 1000 along the view to put the boxes in front of it, as HitBox
            // refuses those behind; a model reaching that far from the origin would lose parts.
            const NiPoint3 origin(right.x * u + up.x * v - view.x * 1000.0f,
                                  right.y * u + up.y * v - view.y * 1000.0f,
                                  right.z * u + up.z * v - view.z * 1000.0f);
            float nearest = std::numeric_limits<float>::max();
            for (const Box& box : boxes)
            {
                float distance = 0.0f;
                NiPoint3 normal;
                // The boxes may come in any order, as the nearest hit wins; at equal distance the
                // earlier box keeps the pixel. A pixel without a hit stays transparent, and so
                // does the whole picture for an empty list.
                if (HitBox(origin, view, box, distance, normal) && distance < nearest)
                {
                    nearest = distance;
                    image.pixels[size_t{y} * side + x] =
                        Shade(box.color, 0.55f + 0.45f * std::max(0.0f, Dot(normal, light)));
                }
            }
        }
    }
    return image;
}

} // namespace gameassets
