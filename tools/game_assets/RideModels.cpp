/*
 * Turns tables of boxes, moving parts and seats into model files for the rides, and tables of
 * coloured rectangles into their menu icons. BuildModel makes one scene from a row: the body's
 * shapes in the root node, a child node with a looping rotation for a moving part, an empty node
 * for a seat. RideModelFiles writes the scene to bytes and has ReadsBackAnimated load them again
 * before keeping them. The icons go a separate way, painted by IconPicture and encoded as PNG
 * without such a check. Both tables are built anew on a call, and nothing is carried over between
 * calls.
 */
#include "RideModels.h"

#include "ModelBuilder.h"
#include "PictureWriter.h"
#include "WorldUnits.h"

#include "engine/animation/controllers/NiTransformController.h"
#include "engine/animation/data/NiTransformData.h"
#include "engine/animation/interp/NiTransformInterpolator.h"
#include "engine/animation/keys/NiAnimationKey.h"
#include "engine/main/math/NiRotQuat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace gameassets {
namespace {

NiColorA Rgb(float red, float green, float blue)
{
    return NiColorA(red, green, blue, 1.0f);
}

// The palette is set up when the program starts, so a static initialiser in another file must not
// ask for the tables below: it could run before these colours have their values.
const NiColorA kRail = Rgb(0.45f, 0.45f, 0.48f);
const NiColorA kSleeper = Rgb(0.4f, 0.28f, 0.18f);
const NiColorA kEngine = Rgb(0.2f, 0.45f, 0.25f);
const NiColorA kCar = Rgb(0.75f, 0.25f, 0.2f);
const NiColorA kCoaster = Rgb(0.8f, 0.1f, 0.12f);
const NiColorA kIron = Rgb(0.15f, 0.15f, 0.17f);
const NiColorA kWhite = Rgb(0.95f, 0.95f, 0.92f);

// A part that turns about its pivot: its shapes are built around the
// origin, and its node stands at the pivot.
struct MovingPart
{
    // Has to be unique among the model's parts and places, because ReadsBackAnimated finds the
    // node by it; with a duplicate, one node could stand in for another that lost its controller.
    std::string name;
    // In metres in the model's frame. Only the node is moved here, not the shapes, so a shape that
    // should swing about its end has to start at the origin, as the signal's arm does.
    NiPoint3 pivot;
    NiPoint3 axis;
    // One full turn over this many seconds of the object's animation time;
    // a negative turn runs the other way.
    float period;
    // In radians, covered once per period and not necessarily a whole circle: a wheel makes 2 pi
    // in 0.05 seconds, the signal's arm a quarter of that in 2.5 seconds.
    float turn;
    // Called by BuildModel after the function that filled the table has returned, so a lambda
    // stored here has to capture by value, as the one in Wheels does with its radius.
    std::function<void(ModelBuilder&)> build;
};

// An empty node where a person sits: a seat of a vehicle, which the records
// name in their mount-node lists. A sitting person's hips are 0.45 above the node.
struct Place
{
    std::string name;
    // The node's position, not the seat's surface: for a bench top at 0.95 the node belongs at
    // 0.95 - 0.45 = 0.5.
    NiPoint3 at;
};

struct RideModel
{
    const char* path; // below the cast folder, without ".nif"
    std::function<void(ModelBuilder&)> body;
    std::vector<MovingPart> parts;
    std::vector<Place> places = {};
};

// Places named prefix1, prefix2, ... at the points, in order.
std::vector<Place> Places(const std::string& prefix, std::initializer_list<NiPoint3> points)
{
    std::vector<Place> places;
    for (const NiPoint3& at : points)
    {
        // The size is read before the entry goes in, hence the + 1: the first point becomes seat1,
        // the second seat2. A point inserted in the middle renumbers those after it.
        places.push_back({prefix + std::to_string(places.size() + 1), at});
    }
    return places;
}

// Linear rotation keys from 0 to the turn over the period, a key every
// quarter of it so that each step is the short way round.
NiRefPtr<NiTransformController> TurnController(const MovingPart& part)
{
    // Five keys make four steps, 90 degrees apart for a full turn. Two keys at 0 and 360 degrees
    // would hold the same orientation, and the part would stand still. A turn of two circles would
    // need more keys, since a step of 180 degrees no longer has a short way round.
    constexpr uint32_t kKeys = 5;
    auto* keys = new LinearRotationKey[kKeys];
    for (uint32_t i = 0; i < kKeys; ++i)
    {
        const float fraction = static_cast<float>(i) / static_cast<float>(kKeys - 1);
        // The last fraction is exactly 1, so the final key lies on the end time given to
        // SetKeyTimes. The arm's keys fall at 0, 0.625, 1.25, 1.875 and 2.5 seconds, at 0, 22.5,
        // 45, 67.5 and 90 degrees.
        keys[i].m_fTime = fraction * part.period;
        keys[i].m_kValue.FromAngleAxis(fraction * part.turn, part.axis);
    }
    NiRefPtr<NiTransformData> data = new NiTransformData;
    data->GetRotations().ReplaceKeys(keys, kKeys, KEY_LINEAR);
    NiRefPtr<NiTransformController> controller = new NiTransformController;
    controller->SetInterpolator(NiInterpolatorPtr(new NiTransformInterpolator(data)), 0);
    // After a whole circle the last and first orientations agree, so the loop has no seam. A part
    // with a smaller turn, like the arm, jumps back to its start if the time runs past the period.
    controller->SetCycleType(NiTimeController::LOOP);
    controller->SetKeyTimes(0.0f, part.period);
    return controller;
}

NiNodePtr BuildModel(const RideModel& model, const std::string& name)
{
    ModelBuilder body;
    model.body(body);
    NiNodePtr root = body.Build(name);
    for (const MovingPart& part : model.parts)
    {
        ModelBuilder shapes;
        part.build(shapes);
        NiNodePtr node = shapes.Build(part.name);
        node->SetTranslate(WorldPoint(part.pivot));
        // SetTarget enters the controller in the node's own list, which keeps it alive after the
        // temporary pointer is gone at the end of this statement.
        TurnController(part)->SetTarget(node);
        root->AttachChild(node);
    }
    for (const Place& place : model.places)
    {
        NiNodePtr node = new NiNode;
        node->SetName(place.name.c_str());
        node->SetTranslate(WorldPoint(place.at));
        root->AttachChild(node);
    }
    return root;
}

// Whether the bytes read back as one scene of that name whose moving parts
// kept their controllers and whose places are there.
bool ReadsBackAnimated(const std::string& bytes, const RideModel& model, const std::string& name)
{
    // The root below is a bare pointer to what this stream loaded, so the stream has to live until
    // the last check is done.
    NiSceneStream stream;
    if (bytes.empty() ||
        !stream.LoadFromBuffer(bytes.data(), static_cast<uint32_t>(bytes.size())) ||
        stream.GetRootCount() != 1)
    {
        return false;
    }
    NiNode* root = NiDynamicCast<NiNode>(stream.GetRootAt(0));
    // A root of another kind comes out of the cast as null, and a nameless one is turned away
    // before the comparison, because a std::string must not be compared with a null pointer.
    if (!root || !root->GetName() || name != root->GetName())
    {
        return false;
    }
    return std::all_of(model.parts.begin(), model.parts.end(),
                       [root](const MovingPart& part) {
                           // Only the head of the controller list is examined, which is enough
                           // while BuildModel gives a part a single controller. With no parts and
                           // no places both all_of calls are true, and the root alone decides.
                           const NiAVObject* node = root->FindChildByName(part.name.c_str());
                           return node &&
                                  NiDynamicCast<NiTransformController>(node->GetControllers());
                       }) &&
           std::all_of(model.places.begin(), model.places.end(), [root](const Place& place) {
               return root->FindChildByName(place.name.c_str()) != nullptr;
           });
}

// Two rails with sleepers under them along x, from -half to half.
void AddTrack(ModelBuilder& m, float half)
{
    // The first sleeper sits a quarter metre from the end and the spacing is half a metre, so the
    // rhythm carries on across the joint of two pieces. With half at 1.5 the centres run from
    // -1.25 to 1.25, six to a piece of three metres, the layout's kPieceLength.
    for (float x = -half + 0.25f; x < half; x += 0.5f)
    {
        m.AddBox({{x - 0.12f, -0.6f, 0.0f}, {x + 0.12f, 0.6f, 0.08f}, kSleeper});
    }
    for (const float y : {-0.4f, 0.4f})
    {
        m.AddBox({{-half, y - 0.04f, 0.08f}, {half, y + 0.04f, 0.18f}, kRail});
    }
}

// A wheel of the radius across y, centred on the origin.
void AddWheel(ModelBuilder& m, float radius)
{
    // Two crossed bars, whose turning shows where a disc of one colour would seem to stand still.
    m.AddBox({{-radius, -0.05f, -0.08f}, {radius, 0.05f, 0.08f}, kIron});
    m.AddBox({{-0.08f, -0.05f, -radius}, {0.08f, 0.05f, radius}, kIron});
}

// The wheels of a vehicle along x at the positions, on both sides.
std::vector<MovingPart> Wheels(std::initializer_list<float> positions, float radius)
{
    std::vector<MovingPart> wheels;
    // Counts on across both loops to keep the names distinct: three positions give wheel0 to
    // wheel5, the even numbers on the -y side.
    int index = 0;
    for (const float x : positions)
    {
        // The centres lie just outside the vehicles' lowest box, which reaches 0.55 to a side.
        // Their height equals the radius, which brings the foot of the wheel to the model's height
        // 0.
        for (const float y : {-0.62f, 0.62f})
        {
            // The animation time runs 0.05 seconds for one turn (see the
            // engine's record): a forward roll turns about -y.
            wheels.push_back({"wheel" + std::to_string(index++), NiPoint3(x, y, radius),
                              NiPoint3(0.0f, 1.0f, 0.0f), 0.05f, 2.0f * std::numbers::pi_v<float>,
                              [radius](ModelBuilder& m) { AddWheel(m, radius); }});
        }
    }
    return wheels;
}

std::vector<RideModel> RideModels()
{
    constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
    return {
        {"objects/ride/railstation",
         [](ModelBuilder& m) {
             m.AddBox({{-3.0f, -1.2f, 0.0f}, {3.0f, 1.2f, 0.5f}, Rgb(0.7f, 0.7f, 0.68f)});
             m.AddBox({{-2.0f, -0.2f, 0.5f}, {2.0f, 1.2f, 2.6f}, Rgb(0.9f, 0.85f, 0.7f)});
             m.AddBox({{-3.2f, -1.3f, 2.6f}, {3.2f, 1.4f, 2.9f}, Rgb(0.55f, 0.2f, 0.15f)});
             for (const float x : {-2.8f, 2.8f})
             {
                 m.AddBox({{x - 0.1f, -1.1f, 0.5f}, {x + 0.1f, -0.9f, 2.6f}, kIron});
             }
             // The clock face on the front wall, facing the track (-y).
             m.AddBox({{-0.45f, -0.26f, 1.65f}, {0.45f, -0.2f, 2.55f}, kWhite});
             // The door in the back wall, through which visitors come in.
             m.AddBox({{-0.5f, 1.2f, 0.5f}, {0.5f, 1.26f, 2.4f}, kSleeper});
             // The benches on the platform where visitors wait for the train.
             for (const float x : {-2.1f, 1.3f})
             {
                 // The bench tops at 0.95 fit the waiting nodes at 0.5 plus the 0.45 up to the
                 // hips, and the nodes lie two to a bench, so a bench and its nodes have to be
                 // moved together.
                 m.AddBox({{x, -0.95f, 0.5f}, {x + 0.8f, -0.6f, 0.95f}, kSleeper});
             }
         },
         // The hour hand: once round in twelve hours, which the clock's
         // animation time spans from 0 to 1.
         {{"clockhand", NiPoint3(0.0f, -0.28f, 2.1f), NiPoint3(0.0f, 1.0f, 0.0f), 1.0f, kTurn,
           [](ModelBuilder& m) {
               // Built pointing straight up from the pivot, which is the centre of the clock face
               // (1.65 to 2.55 high, middle 2.1). Around the pivot's y of -0.28 it spans -0.29 to
               // -0.27 and so clears the face, whose front is at -0.26.
               m.AddBox({{-0.03f, -0.01f, 0.0f}, {0.03f, 0.01f, 0.38f}, kIron});
           }}},
         // The waiting places on the benches, in the order they fill.
         Places("wait", {{-1.9f, -0.78f, 0.5f},
                         {-1.5f, -0.78f, 0.5f},
                         {1.5f, -0.78f, 0.5f},
                         {1.9f, -0.78f, 0.5f}})},
        {"objects/ride/railtrack", [](ModelBuilder& m) { AddTrack(m, 1.5f); }, {}},
        {"objects/ride/railsignal",
         [](ModelBuilder& m) {
             m.AddBox({{-0.07f, -0.07f, 0.0f}, {0.07f, 0.07f, 2.8f}, kWhite});
             m.AddBox({{-0.2f, -0.2f, 0.0f}, {0.2f, 0.2f, 0.2f}, kIron});
         },
         // The arm drops a quarter turn over the two and a half seconds the
         // signal plays.
         {{"arm", NiPoint3(0.0f, -0.1f, 2.6f), NiPoint3(0.0f, 1.0f, 0.0f), 2.5f, 0.25f * kTurn,
           [](ModelBuilder& m) {
               // Starts at x 0, so the arm swings about its end and not its middle. Its back, at y
               // -0.1 + 0.03 = -0.07, just meets the front of the post.
               m.AddBox({{0.0f, -0.03f, -0.08f}, {1.0f, 0.03f, 0.08f}, Rgb(0.85f, 0.15f, 0.1f)});
           }}}},
        {"objects/vehicle/railtrain",
         [](ModelBuilder& m) {
             m.AddBox({{-1.5f, -0.55f, 0.35f}, {1.5f, 0.55f, 0.6f}, kIron});
             m.AddBox({{-0.4f, -0.45f, 0.6f}, {1.4f, 0.45f, 1.3f}, kEngine});
             m.AddBox({{0.9f, -0.12f, 1.3f}, {1.15f, 0.12f, 1.75f}, kIron});
             m.AddBox({{-1.5f, -0.6f, 0.6f}, {-0.4f, 0.6f, 1.6f}, kEngine});
             m.AddBox({{-1.6f, -0.7f, 1.6f}, {-0.3f, 0.7f, 1.75f}, kIron});
         },
         Wheels({-1.0f, 0.0f, 1.0f}, 0.3f),
         // Two seats side by side in the cab.
         Places("seat", {{-0.95f, -0.25f, 0.6f}, {-0.95f, 0.25f, 0.6f}})},
        {"objects/vehicle/railcar",
         [](ModelBuilder& m) {
             m.AddBox({{-1.2f, -0.55f, 0.3f}, {1.2f, 0.55f, 0.5f}, kIron});
             m.AddBox({{-1.2f, -0.6f, 0.5f}, {1.2f, 0.6f, 0.95f}, kCar});
             for (const float x : {-0.55f, 0.55f})
             {
                 m.AddBox({{x - 0.35f, -0.45f, 0.95f}, {x + 0.35f, 0.45f, 1.05f}, kSleeper});
             }
             for (const float x : {-1.15f, 1.15f})
             {
                 for (const float y : {-0.55f, 0.55f})
                 {
                     m.AddBox({{x - 0.05f, y - 0.05f, 0.95f}, {x + 0.05f, y + 0.05f, 1.6f}, kIron});
                 }
             }
             m.AddBox({{-1.25f, -0.65f, 1.6f}, {1.25f, 0.65f, 1.68f}, Rgb(0.95f, 0.9f, 0.6f)});
             for (const float x : {-0.8f, 0.8f})
             {
                 for (const float y : {-0.62f, 0.62f})
                 {
                     // These wheels are plain boxes of the body and do not turn: the car's list of
                     // parts is empty, so the check after writing asks only for its name and its
                     // seats.
                     m.AddBox({{x - 0.25f, y - 0.05f, 0.0f}, {x + 0.25f, y + 0.05f, 0.5f}, kIron});
                 }
             }
         },
         {},
         // Two to each of its benches, front bench first.
         Places("seat", {{0.55f, -0.25f, 0.6f},
                         {0.55f, 0.25f, 0.6f},
                         {-0.55f, -0.25f, 0.6f},
                         {-0.55f, 0.25f, 0.6f}})},
        {"objects/ride/coasterstation",
         [](ModelBuilder& m) {
             m.AddBox({{-2.0f, -1.0f, 0.0f}, {2.0f, 1.0f, 0.45f}, Rgb(0.7f, 0.7f, 0.68f)});
             for (const float x : {-1.8f, 1.8f})
             {
                 m.AddBox({{x - 0.08f, 0.7f, 0.45f}, {x + 0.08f, 0.86f, 2.4f}, kIron});
             }
             m.AddBox({{-2.1f, -1.0f, 2.4f}, {2.1f, 1.1f, 2.55f}, kCoaster});
         },
         {}},
        {"objects/ride/coastertrack",
         [](ModelBuilder& m) {
             m.AddBox({{-1.5f, -0.15f, 0.0f}, {1.5f, 0.15f, 0.16f}, kCoaster});
             for (const float y : {-0.4f, 0.4f})
             {
                 m.AddBox({{-1.5f, y - 0.05f, 0.16f}, {1.5f, y + 0.05f, 0.26f}, kRail});
             }
             for (const float x : {-1.0f, 0.0f, 1.0f})
             {
                 // The ties are a metre apart with half a metre left at the ends, which keeps
                 // their spacing even from one piece to the next.
                 m.AddBox({{x - 0.06f, -0.45f, 0.1f}, {x + 0.06f, 0.45f, 0.16f}, kCoaster});
             }
         },
         {}},
        {"objects/vehicle/coastercar",
         [](ModelBuilder& m) {
             m.AddBox({{-1.2f, -0.55f, 0.3f}, {1.2f, 0.55f, 0.8f}, kCoaster});
             m.AddBox({{-0.9f, -0.45f, 0.8f}, {0.9f, 0.45f, 0.9f}, kIron});
             m.AddBox({{0.9f, -0.55f, 0.8f}, {1.2f, 0.55f, 1.2f}, Rgb(0.95f, 0.8f, 0.2f)});
         },
         Wheels({-0.7f, 0.7f}, 0.22f)},
        {"objects/ride/balloonfield",
         [](ModelBuilder& m) {
             // The disc lies 0.02 above the top of the platform at 0.28; at the same height the
             // two faces would flicker through each other.
             m.AddDisc(NiPoint3(0.0f, 0.0f, 0.3f), 2.0f, 24, true, Rgb(0.85f, 0.8f, 0.55f));
             m.AddBox({{-2.0f, -2.0f, 0.0f}, {2.0f, 2.0f, 0.28f}, Rgb(0.6f, 0.6f, 0.58f)});
             for (const float x : {-1.9f, 1.9f})
             {
                 for (const float y : {-1.9f, 1.9f})
                 {
                     m.AddBox(
                         {{x - 0.05f, y - 0.05f, 0.3f}, {x + 0.05f, y + 0.05f, 1.0f}, kSleeper});
                 }
             }
         },
         {}},
        {"objects/vehicle/balloon",
         [](ModelBuilder& m) {
             m.AddBox({{-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.7f}, kSleeper});
             for (const float x : {-0.45f, 0.45f})
             {
                 for (const float y : {-0.45f, 0.45f})
                 {
                     m.AddBox({{x - 0.02f, y - 0.02f, 0.7f}, {x + 0.02f, y + 0.02f, 1.8f}, kIron});
                 }
             }
             // The envelope: slices widening to the middle, in stripes.
             const float slices[][2] = {{1.8f, 0.5f}, {2.2f, 0.9f}, {2.6f, 1.2f}, {3.0f, 1.3f},
                                        {3.4f, 1.3f}, {3.8f, 1.2f}, {4.2f, 0.9f}, {4.6f, 0.5f}};
             // Eight slices of 0.4 stacked without gaps from 1.8, where the ropes end, up to 5.0.
             // The count starts at 0, so the lowest slice has the coaster's red and the topmost,
             // number 7, is yellow.
             int stripe = 0;
             for (const auto& slice : slices)
             {
                 const float r = slice[1];
                 m.AddBox({{-r, -r, slice[0]},
                           {r, r, slice[0] + 0.4f},
                           stripe++ % 2 ? Rgb(0.95f, 0.75f, 0.15f) : kCoaster});
             }
         },
         {}},
        {"objects/ride/boathouse",
         [](ModelBuilder& m) {
             for (const float x : {-1.4f, 1.4f})
             {
                 for (const float y : {-1.4f, 1.4f})
                 {
                     // The posts reach 1.5 below the model's base, which lets the deck stand where
                     // the shore falls away.
                     m.AddBox({{x - 0.1f, y - 0.1f, -1.5f}, {x + 0.1f, y + 0.1f, 0.3f}, kSleeper});
                 }
             }
             m.AddBox({{-1.5f, -1.5f, 0.3f}, {1.5f, 1.5f, 0.45f}, kSleeper});
             m.AddBox({{-1.2f, 0.0f, 0.45f}, {1.2f, 1.3f, 2.0f}, Rgb(0.4f, 0.6f, 0.75f)});
             m.AddBox({{-1.5f, -0.2f, 2.0f}, {1.5f, 1.5f, 2.2f}, Rgb(0.2f, 0.3f, 0.45f)});
         },
         {}},
        {"objects/vehicle/swanboat",
         [](ModelBuilder& m) {
             m.AddBox({{-1.1f, -0.6f, 0.0f}, {1.0f, 0.6f, 0.5f}, kWhite});
             m.AddBox({{-0.9f, -0.5f, 0.5f}, {0.2f, 0.5f, 0.6f}, Rgb(0.3f, 0.45f, 0.7f)});
             m.AddBox({{0.7f, -0.12f, 0.5f}, {0.95f, 0.12f, 1.5f}, kWhite});
             m.AddBox({{0.95f, -0.08f, 1.3f}, {1.25f, 0.08f, 1.42f}, Rgb(0.95f, 0.55f, 0.1f)});
         },
         {}},
    };
}

// ------------------------------------------------------------ icons

struct IconRect
{
    // Measured from the top left corner, so top has to be smaller than bottom; a rectangle the
    // other way round paints nothing.
    float left, top, right, bottom; // fractions of the icon
    uint32_t argb;
};

struct RideIcon
{
    // Unlike a model's path, this one carries its extension.
    const char* path; // below the cast folder
    std::vector<IconRect> rects;
};

// Written as alpha, red, green, blue. The coaster's value is kCoaster in bytes: 0.8 of 255 is 204,
// or cc.
constexpr uint32_t kIconRail = 0xff707078;
constexpr uint32_t kIconWood = 0xff6b4a2e;
constexpr uint32_t kIconIron = 0xff26262b;
constexpr uint32_t kIconCoaster = 0xffcc1a1f;

Image IconPicture(const std::vector<IconRect>& rects)
{
    constexpr uint32_t kSize = 64;
    Image image;
    image.width = kSize;
    image.height = kSize;
    // Zero is fully transparent, and stays so wherever no rectangle paints. Later rectangles cover
    // earlier ones, so the order in the tables is the order from back to front.
    image.pixels.assign(size_t{kSize} * kSize, 0u);
    for (const IconRect& rect : rects)
    {
        const auto pixel = [](float fraction) {
            // Rounds to the nearest pixel edge, and the clamp keeps the edges within 0 to 64, so
            // the loops cannot leave the picture. The signal's post from 0.46 to 0.54 gives 29.44
            // and 34.56, hence edges 29 and 35 and columns 29 to 34. Rectangles that share an edge
            // round it alike and meet without a gap.
            return static_cast<uint32_t>(std::clamp(fraction, 0.0f, 1.0f) * kSize + 0.5f);
        };
        for (uint32_t y = pixel(rect.top); y < pixel(rect.bottom); ++y)
        {
            for (uint32_t x = pixel(rect.left); x < pixel(rect.right); ++x)
            {
                image.pixels[size_t{y} * kSize + x] = rect.argb;
            }
        }
    }
    return image;
}

std::vector<IconRect> TrackRects()
{
    std::vector<IconRect> rects;
    // Six sleepers, starting at 0.08, 0.24 and so on to 0.88. They go in before the rails, which
    // would otherwise be painted over.
    for (float x = 0.08f; x < 0.9f; x += 0.16f)
    {
        rects.push_back({x, 0.62f, x + 0.08f, 0.9f, kIconWood});
    }
    rects.push_back({0.02f, 0.66f, 0.98f, 0.7f, kIconRail});
    rects.push_back({0.02f, 0.82f, 0.98f, 0.86f, kIconRail});
    return rects;
}

std::vector<RideIcon> RideIcons()
{
    std::vector<IconRect> station = TrackRects();
    station.insert(station.end(), {{0.15f, 0.3f, 0.85f, 0.62f, 0xffe6d9b3},
                                   {0.08f, 0.2f, 0.92f, 0.3f, 0xff8c3326},
                                   {0.42f, 0.36f, 0.58f, 0.5f, 0xfff2f2eb}});
    std::vector<IconRect> train = TrackRects();
    // The wheels follow the bodies so that they stay visible, and end at 0.66, where the upper
    // rail begins.
    train.insert(train.end(), {{0.1f, 0.2f, 0.4f, 0.6f, 0xff33733f},
                               {0.4f, 0.35f, 0.9f, 0.6f, 0xff33733f},
                               {0.72f, 0.2f, 0.8f, 0.35f, kIconIron},
                               {0.15f, 0.56f, 0.3f, 0.66f, kIconIron},
                               {0.6f, 0.56f, 0.75f, 0.66f, kIconIron}});
    std::vector<IconRect> car = TrackRects();
    car.insert(car.end(), {{0.1f, 0.35f, 0.9f, 0.6f, 0xffbf4033},
                           {0.08f, 0.18f, 0.92f, 0.23f, 0xfff2e699},
                           {0.12f, 0.23f, 0.15f, 0.35f, kIconIron},
                           {0.85f, 0.23f, 0.88f, 0.35f, kIconIron}});
    return {
        {"menu/icon/ride/railstation.png", station},
        {"menu/icon/ride/railtrack.png", TrackRects()},
        {"menu/icon/ride/railsignal.png",
         {{0.46f, 0.1f, 0.54f, 0.95f, 0xfff2f2eb},
          {0.54f, 0.14f, 0.92f, 0.24f, 0xffd92619},
          {0.38f, 0.88f, 0.62f, 0.95f, kIconIron}}},
        {"menu/icon/vehicle/railtrain.png", train},
        {"menu/icon/vehicle/railcar.png", car},
        {"menu/icon/ride/coasterstation.png",
         {{0.0f, 0.7f, 1.0f, 0.8f, kIconCoaster},
          {0.1f, 0.55f, 0.9f, 0.7f, 0xffb3b3ad},
          {0.15f, 0.2f, 0.2f, 0.55f, kIconIron},
          {0.8f, 0.2f, 0.85f, 0.55f, kIconIron},
          {0.08f, 0.14f, 0.92f, 0.2f, kIconCoaster}}},
        {"menu/icon/ride/coastertrack.png",
         {{0.05f, 0.7f, 0.35f, 0.78f, kIconCoaster},
          {0.3f, 0.45f, 0.6f, 0.53f, kIconCoaster},
          {0.55f, 0.2f, 0.95f, 0.28f, kIconCoaster},
          {0.2f, 0.78f, 0.24f, 0.95f, kIconIron},
          {0.45f, 0.53f, 0.49f, 0.95f, kIconIron},
          {0.75f, 0.28f, 0.79f, 0.95f, kIconIron}}},
        {"menu/icon/vehicle/coastercar.png",
         {{0.1f, 0.35f, 0.9f, 0.65f, kIconCoaster},
          {0.72f, 0.2f, 0.9f, 0.35f, 0xfff2cc33},
          {0.2f, 0.62f, 0.35f, 0.75f, kIconIron},
          {0.65f, 0.62f, 0.8f, 0.75f, kIconIron}}},
        {"menu/icon/ride/balloonfield.png",
         {{0.1f, 0.7f, 0.9f, 0.8f, 0xffd9cc8c},
          {0.15f, 0.55f, 0.2f, 0.7f, kIconWood},
          {0.8f, 0.55f, 0.85f, 0.7f, kIconWood},
          {0.35f, 0.1f, 0.65f, 0.4f, kIconCoaster},
          {0.42f, 0.45f, 0.58f, 0.55f, kIconWood}}},
        {"menu/icon/vehicle/balloon.png",
         {{0.3f, 0.05f, 0.7f, 0.15f, kIconCoaster},
          {0.2f, 0.15f, 0.8f, 0.45f, 0xfff2bf26},
          {0.3f, 0.45f, 0.7f, 0.6f, kIconCoaster},
          {0.4f, 0.75f, 0.6f, 0.9f, kIconWood}}},
        {"menu/icon/ride/boathouse.png",
         {{0.0f, 0.7f, 1.0f, 1.0f, 0xff4d80bf},
          {0.1f, 0.55f, 0.9f, 0.65f, kIconWood},
          {0.2f, 0.3f, 0.8f, 0.55f, 0xff6699bf},
          {0.12f, 0.22f, 0.88f, 0.3f, 0xff334d73}}},
        {"menu/icon/vehicle/swanboat.png",
         {{0.0f, 0.75f, 1.0f, 1.0f, 0xff4d80bf},
          {0.1f, 0.55f, 0.8f, 0.78f, 0xfff2f2eb},
          {0.66f, 0.2f, 0.76f, 0.55f, 0xfff2f2eb},
          {0.76f, 0.22f, 0.9f, 0.28f, 0xfff28c19}}},
    };
}

} // namespace

std::vector<GeneratedFile> RideModelFiles()
{
    std::vector<GeneratedFile> files;
    for (const RideModel& model : RideModels())
    {
        const std::string path = model.path;
        // The part after the last slash names the root node: objects/ride/railtrack gives
        // railtrack. A path without a slash would be used whole, since npos + 1 is 0.
        const std::string name = path.substr(path.rfind('/') + 1);
        const std::string bytes = NifBytes(BuildModel(model, name));
        if (!ReadsBackAnimated(bytes, model, name))
        {
            return {};
        }
        files.push_back({"cast/" + path + ".nif", bytes});
    }
    return files;
}

std::vector<GeneratedFile> RideIconFiles()
{
    std::vector<GeneratedFile> files;
    for (const RideIcon& icon : RideIcons())
    {
        const Bytes bytes = PngBytes(IconPicture(icon.rects));
        // The string is made from a range, not from a pointer, because PNG data contains zero
        // bytes that would cut it short.
        files.push_back(
            {std::string("cast/") + icon.path, std::string(bytes.begin(), bytes.end())});
    }
    return files;
}

} // namespace gameassets
