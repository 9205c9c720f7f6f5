// Runs 100 updates of a rail ride whose track, stations, vehicles, trailers
// and trigger come from the input as raw values (saves and peers set them):
// pieces of any length, zero included, linked in any pattern (rings, lassos,
// self-links, dangling ids), trains and coaster cars with any move state and
// speed settings, trailer chains that loop or name nothing. Nothing may
// crash, hang or read past a list.
#include "FuzzPark.h"

#include "ai/AITime.h"
#include "ai/codes/NeedCodes.h"
#include "controllers/RailTrackBuilder.h"
#include "controllers/rails/RailAIController.h"
#include "controllers/rails/RailHomeController.h"
#include "controllers/rails/RailMeasure.h"
#include "controllers/rails/RailTriggerAnimController.h"
#include "controllers/vehicles/CoasterAIController.h"
#include "controllers/vehicles/TrailerAiController.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "objects/links/ObjectSubordinator.h"
#include "support/FakeParkServices.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {
using RailInput = fuzzing::ByteReader;

// The ranges leave room between kinds, so ids never collide: 24 pieces end at 123, stations at
// 301, vehicles at 402 and trailers at 503. An id past the last object built in its range names
// nothing, and the builders use that for dangling references.
constexpr uint32_t kFirstPiece = 100;
constexpr uint32_t kFirstStation = 300;
constexpr uint32_t kFirstVehicle = 400;
constexpr uint32_t kFirstTrailer = 500;
constexpr uint32_t kTrigger = 600;
constexpr int kUpdates = 100;

// The inventory is built from a reference to the log, and members are built in declaration order,
// so the log has to stay first.
struct RailControllers
{
    ParkCallLog log;
    FakeInventory inventory{log};
    RailAIController rail;
    CoasterAIController coaster;
    RailHomeController home;
    TrailerAiController trailers;
    RailTriggerAnimController trigger;
};

// Built on the first call and kept for the whole process. The object is never deleted, so the
// inventory pointer left in the park services stays valid through exit. Controllers therefore
// carry over from one input to the next.
RailControllers& Controllers()
{
    static RailControllers* controllers = [] {
        NeedCodes::Build();
        auto* made = new RailControllers;
        PARKSERVICES().inventory = &made->inventory;
        return made;
    }();
    return *controllers;
}

// Everything starts at the middle of the coordinate grid. Pieces, vehicles and the trigger get a
// translation of their own afterwards, while stations and trailers keep this one.
GameObjectPtr MakeRailObject(uint32_t id)
{
    return railtest::MakePlaced(id, NiPoint3(800.0f, 800.0f, 0.0f), 0.0f);
}

// A coordinate on a 10-unit grid across the park, or now and then one that is not finite.
float Coordinate(RailInput& in)
{
    const uint8_t pick = in.Raw<uint8_t>();
    // A first byte of 255 gives NaN and takes no second byte. Otherwise the second byte picks the
    // grid step: 200 % 160 = 40 gives 400, and the largest value is 1590.
    if (pick == 255)
    {
        return std::numeric_limits<float>::quiet_NaN();
    }
    return 10.0f * static_cast<float>(in.Raw<uint8_t>() % 160);
}

NiPoint3 GridPoint(RailInput& in)
{
    // Only x and y can be NaN; the height is a whole number from -128 to 127.
    return NiPoint3(Coordinate(in), Coordinate(in), static_cast<float>(in.Raw<int8_t>()));
}

// A speed setting of any sign and a realistic size: a per-step move over
// pieces of at least 10 stays short.
float Setting(RailInput& in)
{
    // The range is -3276.8 to 3276.7, so a raw -250 becomes -25. The value is always finite.
    return static_cast<float>(in.Raw<int16_t>()) * 0.1f;
}

void BuildTrack(RailInput& in, uint32_t pieces)
{
    for (uint32_t i = 0; i < pieces; ++i)
    {
        GameObjectPtr piece = MakeRailObject(kFirstPiece + i);
        piece->AddVariable<bool>("jamblessrail", true);
        const NiPoint3 back = GridPoint(in);
        const NiPoint3 front = GridPoint(in);
        piece->AddVariable<NiPoint3>("backtranslation", back);
        piece->AddVariable<NiPoint3>("fronttranslation", front);
        // The centre has to agree with the two ends, so it replaces the common start position. A
        // NaN in either end carries into both the centre and the length.
        piece->GetVariable<NiPoint3>(TRANSLATION) = (front + back) * 0.5f;
        // The x dimension is half the length: ends at (0, 0, 0) and (300, 400, 0) are 500 apart
        // and give 250. Equal ends give a piece of length zero.
        piece->AddVariable<NiPoint3>("dimension",
                                     NiPoint3(0.5f * (front - back).Length(), 50.0f, 10.0f));
        if (in.Flag())
        {
            // A piece is either free (0) or, for one byte in four, claimed by an id from 400 to
            // 403. At most three vehicles are built, so the claim may name nobody.
            piece->AddVariable<uint32_t>(
                "railvehicleid",
                in.Raw<uint8_t>() % 4 == 0 ? kFirstVehicle + in.Raw<uint8_t>() % 4 : 0);
        }
    }
    // Links between pieces, ids that name nothing among them.
    const uint8_t links = in.Raw<uint8_t>() % 48;
    // Links come after all pieces exist, so a piece can link to a later one as well as an earlier
    // one.
    for (uint8_t i = 0; i < links; ++i)
    {
        // The modulus reaches two ids past the last piece: with 3 pieces the ids run from 100 to
        // 104, and 103 and 104 name nothing. Equal picks for both ends make a self-link.
        const uint32_t a = kFirstPiece + in.Raw<uint8_t>() % (pieces + 2);
        const uint32_t b = kFirstPiece + in.Raw<uint8_t>() % (pieces + 2);
        LinkObjectsById(a, b);
    }
}

void BuildStations(RailInput& in, uint32_t pieces, uint32_t vehicles)
{
    // At most two stations are built, so id 302 never exists, although vehicles may link to it and
    // the update loop asks for it.
    const uint32_t stations = in.Raw<uint8_t>() % 3;
    for (uint32_t i = 0; i < stations; ++i)
    {
        GameObjectPtr station = MakeRailObject(kFirstStation + i);
        station->AddVariable<bool>("building", true);
        station->AddVariable<bool>("open", in.Flag());
        station->AddVariable<bool>("catwalk", in.Flag());
        station->AddVariable<NiPoint3>("dimension", NiPoint3(Setting(in), 100.0f, 100.0f));
        station->AddVariable<float>("scaleminspeed", static_cast<float>(in.Raw<uint8_t>() % 4));
        station->AddVariable<WString>("indicationobjectvisualisation", WString());
        if (in.Flag())
        {
            station->AddVariable<float>("decay", in.Flag() ? 1.0f : 0.5f);
        }
        LinkObjectsById(kFirstPiece + in.Raw<uint8_t>() % (pieces + 1), station->id);
        // The vehicles listed here are built only later; the ids match because BuildVehicles
        // numbers them the same way. One vehicle may be listed in both stations.
        auto& items = Controllers().inventory.items[station->id];
        for (uint32_t v = 0; v < vehicles; ++v)
        {
            if (in.Flag())
            {
                items.push_back(kFirstVehicle + v);
            }
        }
    }
}

void BuildVehicles(RailInput& in, uint32_t pieces, uint32_t vehicles)
{
    for (uint32_t i = 0; i < vehicles; ++i)
    {
        GameObjectPtr train = MakeRailObject(kFirstVehicle + i);
        train->AddVariable<bool>("vehicle", true);
        train->AddVariable<bool>("railvehicle", true);
        train->AddVariable<bool>("open", in.Flag());
        train->AddVariable<bool>("coaster", in.Flag());
        train->GetVariable<bool>(ACTIVE) = in.Flag();
        // The remainder keeps the sign of the byte, so states run from -5 to 5: -128 % 6 gives -2.
        train->AddVariable<int32_t>("movestate", in.Raw<int8_t>() % 6);
        train->AddVariable<NiPoint3>("movetranslation", NiPoint3(Setting(in), 0.0f, 0.0f));
        train->AddVariable<float>("movetime", 0.0f);
        train->AddVariable<AnimCode>("targetanim", ANIM_WALK);
        train->AddVariable<AnimCode>("animation", ANIM_STAND);
        const uint32_t piece = kFirstPiece + in.Raw<uint8_t>() % (pieces + 1);
        train->AddVariable<uint32_t>("frontinteractor", piece);
        // The back end is on the same piece or on the next id, whether or not the two are linked.
        // Past the last piece, one or both ends name nothing.
        train->AddVariable<uint32_t>("backinteractor", in.Flag() ? piece : piece + 1);
        train->GetVariable<NiPoint3>(TRANSLATION) = GridPoint(in);
        train->AddVariable<NiPoint3>("fronttranslation", GridPoint(in));
        train->AddVariable<NiPoint3>("backtranslation", GridPoint(in));
        train->AddVariable<NiPoint3>("dimension", NiPoint3(Setting(in), 50.0f, 50.0f));
        train->AddVariable<NiPoint3>("standspace", NiPoint3(Setting(in), 0.0f, 0.0f));
        train->AddVariable<uint32_t>("railvehicleid", 0);
        train->AddVariable<uint32_t>("interactorid", 0);
        // Energy runs from 0 to 1.275, so it can go above 1.
        train->AddVariable<float>(MakeSatName(NEED_ENERGY),
                                  static_cast<float>(in.Raw<uint8_t>()) / 200.0f);
        // Each setting may be missing altogether, which is a different case from one that is zero
        // or negative.
        for (const char* setting : {"minspeed", "acceleration", "deceleration", "friction",
                                    "maxspeed", "mindistance", "gravityscale"})
        {
            if (in.Flag())
            {
                train->AddVariable<float>(setting, Setting(in));
            }
        }
        if (in.Flag())
        {
            train->AddVariable<float>("scaleminspeed", static_cast<float>(in.Raw<uint8_t>() % 4));
        }
        if (in.Flag())
        {
            LinkObjectsById(train->id, kFirstStation + in.Raw<uint8_t>() % 3);
        }
    }
}

// Trailers following any object of the ride, themselves included.
void BuildTrailers(RailInput& in, uint32_t vehicles)
{
    const uint32_t trailers = in.Raw<uint8_t>() % 5;
    for (uint32_t i = 0; i < trailers; ++i)
    {
        GameObjectPtr trailer = MakeRailObject(kFirstTrailer + i);
        trailer->AddVariable<bool>("trailer", true);
        // The modulus allows one id past the last object. With two trailers the pick is 500, 501
        // or 502, so a trailer can follow itself, the other one or nothing. Without vehicles the
        // second branch always gives 400, which names nothing.
        const uint32_t tractor = in.Flag() ? kFirstTrailer + in.Raw<uint8_t>() % (trailers + 1)
                                           : kFirstVehicle + in.Raw<uint8_t>() % (vehicles + 1);
        trailer->AddVariable<uint32_t>("tractorid", tractor);
        if (in.Flag())
        {
            trailer->AddVariable<float>("traileroffset", Setting(in));
        }
        trailer->AddVariable<NiPoint3>("dimension", NiPoint3(Setting(in), 50.0f, 50.0f));
        trailer->AddVariable<uint32_t>("frontinteractor", 0);
        trailer->AddVariable<uint32_t>("backinteractor", 0);
        trailer->AddVariable<NiPoint3>("fronttranslation", NiPoint3(0.0f, 0.0f, 0.0f));
        trailer->AddVariable<NiPoint3>("backtranslation", NiPoint3(0.0f, 0.0f, 0.0f));
        trailer->AddVariable<NiPoint3>("movetranslation", NiPoint3(0.0f, 0.0f, 0.0f));
        trailer->AddVariable<AnimCode>("animation", ANIM_STAND);
        // The link is drawn apart from the tractor id, so a trailer can name a tractor it is not
        // linked to.
        if (in.Flag())
        {
            LinkObjectsById(tractor, trailer->id);
        }
    }
}

void BuildTrigger(RailInput& in, uint32_t pieces)
{
    GameObjectPtr trigger = MakeRailObject(kTrigger);
    trigger->GetVariable<NiPoint3>(TRANSLATION) = GridPoint(in);
    // The factor undoes the scaling in Setting, so the distance covers about -32768 to 32767,
    // wider than the grid.
    trigger->AddVariable<float>("triggerdistance", Setting(in) * 10.0f);
    trigger->AddVariable<bool>("animated", in.Flag());
    trigger->AddVariable<bool>("started", in.Flag());
    trigger->AddVariable<AnimCode>("animation", ANIM_STAND);
    trigger->AddVariable<float>("animtime", 0.0f);
    if (in.Flag())
    {
        trigger->AddVariable<bool>("open", in.Flag());
    }
    LinkObjectsById(kTrigger, kFirstPiece + in.Raw<uint8_t>() % (pieces + 1));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The park is loaded once per process. If that fails, every input returns here before anything
    // is built.
    static const bool loaded = fuzzing::LoadFlatPark<AITime, ObjectSubordinator>();
    if (!loaded)
    {
        return 0;
    }
    RailControllers& controllers = Controllers();
    // The lists outlive an input while station ids repeat, so old entries would otherwise show up
    // in the new ride.
    controllers.inventory.items.clear();
    RailInput in(data, size);
    // At least one piece is built, so the first piece id is valid when the updates start.
    const uint32_t pieces = 1 + in.Raw<uint8_t>() % 24;
    const uint32_t vehicles = in.Raw<uint8_t>() % 4;
    // All builders draw from one reader, so their order decides what each byte means. An added or
    // removed read shifts the meaning of all later bytes in saved inputs.
    BuildTrack(in, pieces);
    BuildStations(in, pieces, vehicles);
    BuildVehicles(in, pieces, vehicles);
    BuildTrailers(in, vehicles);
    BuildTrigger(in, pieces);

    const GameObjectManager& manager = GAMEOBJECTMANAGER();
    // Objects are looked up by id again in each update, so no pointer is held from one update to
    // the next. Trailers run after the vehicles and work on what those have just written.
    for (int update = 0; update < kUpdates; ++update)
    {
        for (uint32_t id = kFirstStation; id < kFirstStation + 3; ++id)
        {
            controllers.home.Update(manager.FindObject(id));
        }
        for (uint32_t id = kFirstVehicle; id < kFirstVehicle + vehicles; ++id)
        {
            const GameObjectPtr vehicle = manager.FindObject(id);
            if (vehicle && vehicle->GetFlag(COASTER))
            {
                controllers.coaster.Update(vehicle);
            }
            else
            {
                // A vehicle that is no longer found also comes here, as a null pointer.
                controllers.rail.Update(vehicle);
            }
        }
        // At most four trailers are built, so the last id always tests the lookup of a missing
        // one.
        for (uint32_t id = kFirstTrailer; id < kFirstTrailer + 5; ++id)
        {
            controllers.trailers.Update(manager.FindObject(id));
        }
        controllers.trigger.Update(manager.FindObject(kTrigger));
    }
    float required = 0.0f;
    // These queries run on whatever state the updates left, and their results are ignored. The
    // station and both vehicles they name may not exist.
    IsTrackLongEnough(manager.FindObject(kFirstStation), 2, required);
    CanOpenVehicles(manager.FindObject(kFirstStation), {false, true}, {true, true},
                    {kFirstVehicle, kFirstVehicle + 1});
    TrackLengthOfObject(kFirstPiece);
    FindTrackGap(manager.FindObject(kFirstPiece), false);
    ResetTrackMaxima(manager.FindObject(kFirstPiece));
    // The next input uses the same ids again, so no object may remain.
    GAMEOBJECTMANAGER().RemoveAllObjects();
    return 0;
}
