#pragma once
// Builds rail rides out of registered game objects for the rail tests, the
// rides soak, the rail benchmark and the rail fuzz target: track pieces
// linked into chains and loops, stations, trains and trailers, each with the
// variables the rail controllers read.

#include "ai/codes/NeedCodes.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "platform/pathfinding/PathEngineInterface.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace railtest {
// A registered object of the fixture record actor\plain with links and a place.
inline GameObjectPtr MakePlaced(uint32_t id, const NiPoint3& at, float heading)
{
    GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(u"actor", u"plain", id);
    if (!object)
    {
        return object;
    }
    object->AddVariable<NiPoint3>("translation", at);
    object->AddVariable<NiPoint3>("rotation", NiPoint3(0.0f, 0.0f, heading));
    object->AddVariable<cPosition>(
        "position", cPosition{static_cast<int32_t>(at.x), static_cast<int32_t>(at.y), -1});
    object->AddVariable<float>("fineposx", 0.0f);
    object->AddVariable<float>("fineposy", 0.0f);
    object->AddVariable<GameInt>("cell", -1);
    object->AddVariable<STDvector<uint32_t>>("linkedobjects", {});
    object->AddVariable<STDvector<bool>>("linkeddirections", {});
    object->AddVariable<bool>("active", true);
    return object;
}

// A piece whose axis runs from back to front.
inline GameObjectPtr MakePiece(uint32_t id, const NiPoint3& back, const NiPoint3& front)
{
    const NiPoint3 along = front - back;
    GameObjectPtr piece =
        MakePlaced(id, (front + back) * 0.5f, std::atan2(along.x, along.y) - 1.5707964f);
    piece->AddVariable<bool>("jamblessrail", true);
    piece->AddVariable<NiPoint3>("fronttranslation", front);
    piece->AddVariable<NiPoint3>("backtranslation", back);
    piece->AddVariable<NiPoint3>("dimension", NiPoint3(0.5f * along.Length(), 50.0f, 10.0f));
    piece->AddVariable<uint32_t>("railvehicleid", 0);
    return piece;
}

// The next piece follows the piece: forward from the piece leads to it.
inline void LinkForward(uint32_t piece, uint32_t next)
{
    LinkObjectsById(next, piece);
}

// Pieces of the length along x from x0 at height 0, ids from firstId, linked in order.
inline std::vector<uint32_t> MakeStraightTrack(uint32_t firstId, int32_t count, float length,
                                               float x0 = 0.0f)
{
    std::vector<uint32_t> ids;
    for (int32_t i = 0; i < count; ++i)
    {
        const float from = x0 + static_cast<float>(i) * length;
        MakePiece(firstId + static_cast<uint32_t>(i), NiPoint3(from, 0.0f, 0.0f),
                  NiPoint3(from + length, 0.0f, 0.0f));
        ids.push_back(firstId + static_cast<uint32_t>(i));
        if (i > 0)
        {
            LinkForward(ids[ids.size() - 2], ids.back());
        }
    }
    return ids;
}

// A closed rectangle of count pieces (a multiple of 4), each of the length
// across the ground, running anticlockwise from (x0, y0); with a hill the
// track climbs to that height half way round and comes down again.
inline std::vector<uint32_t> MakeLoopTrack(uint32_t firstId, int32_t count, float length, float x0,
                                           float y0, float hill = 0.0f)
{
    const int32_t side = count / 4;
    const NiPoint3 steps[4] = {NiPoint3(length, 0.0f, 0.0f), NiPoint3(0.0f, length, 0.0f),
                               NiPoint3(-length, 0.0f, 0.0f), NiPoint3(0.0f, -length, 0.0f)};
    const auto height = [&](int32_t vertex) {
        return hill * 0.5f *
               (1.0f -
                std::cos(6.2831853f * static_cast<float>(vertex) / static_cast<float>(count)));
    };
    std::vector<uint32_t> ids;
    NiPoint3 at(x0, y0, 0.0f);
    for (int32_t i = 0; i < 4 * side; ++i)
    {
        NiPoint3 next = at + steps[i / side];
        next.z = height(i + 1);
        MakePiece(firstId + static_cast<uint32_t>(i), at, next);
        ids.push_back(firstId + static_cast<uint32_t>(i));
        if (i > 0)
        {
            LinkForward(ids[ids.size() - 2], ids.back());
        }
        at = next;
    }
    LinkForward(ids.back(), ids.front());
    return ids;
}

// A station (a building) beside its start piece, with the maxima a ride
// records; its vehicles are the items of its inventory.
inline GameObjectPtr MakeStation(uint32_t id, uint32_t startPiece, float halfLength = 400.0f)
{
    const GameObjectPtr piece = GAMEOBJECTMANAGER().FindObject(startPiece);
    GameObjectPtr station =
        MakePlaced(id, piece ? piece->GetVariable<NiPoint3>(TRANSLATION) : NiPoint3(0, 0, 0), 0.0f);
    station->AddVariable<bool>("building", true);
    station->AddVariable<bool>("open", true);
    station->AddVariable<NiPoint3>("dimension", NiPoint3(halfLength, 200.0f, 100.0f));
    station->AddVariable<float>("scaleminspeed", 1.0f);
    station->AddVariable<float>("maxmountedvelocity", 0.0f);
    station->AddVariable<float>("maxmountedacceleration", 0.0f);
    station->AddVariable<WString>("indicationobjectvisualisation", WString());
    if (piece)
    {
        LinkObjectsById(startPiece, id);
    }
    return station;
}

// A train of the half length on the piece, its middle at the point, heading
// along x; parked (state 0), fully charged.
inline GameObjectPtr MakeTrain(uint32_t id, uint32_t pieceId, const NiPoint3& at,
                               float halfLength = 100.0f, float heading = 0.0f)
{
    GameObjectPtr train = MakePlaced(id, at, heading);
    const NiPoint3 reach(std::cos(heading) * 0.8f * halfLength,
                         -std::sin(heading) * 0.8f * halfLength, 0.0f);
    train->AddVariable<bool>("vehicle", true);
    train->AddVariable<bool>("railvehicle", true);
    train->AddVariable<bool>("open", true);
    train->AddVariable<int32_t>("movestate", 0);
    train->AddVariable<NiPoint3>("movetranslation", NiPoint3(0.0f, 0.0f, 0.0f));
    train->AddVariable<float>("movetime", 0.0f);
    train->AddVariable<AnimCode>("targetanim", ANIM_STAND);
    train->AddVariable<AnimCode>("animation", ANIM_STAND);
    train->AddVariable<uint32_t>("frontinteractor", pieceId);
    train->AddVariable<uint32_t>("backinteractor", pieceId);
    train->AddVariable<NiPoint3>("fronttranslation", at + reach);
    train->AddVariable<NiPoint3>("backtranslation", at - reach);
    train->AddVariable<NiPoint3>("dimension", NiPoint3(halfLength, 60.0f, 80.0f));
    // Activation takes DIMENSION from the full size.
    train->AddVariable<NiPoint3>("size", NiPoint3(2.0f * halfLength, 120.0f, 160.0f));
    train->AddVariable<NiPoint3>("standspace", NiPoint3(1.6f * halfLength, 0.0f, 0.0f));
    train->AddVariable<uint32_t>("railvehicleid", 0);
    train->AddVariable<uint32_t>("interactorid", 0);
    train->AddVariable<float>(MakeSatName(NEED_ENERGY), 1.0f);
    return train;
}

// A trailer following the tractor.
inline GameObjectPtr MakeTrailer(uint32_t id, uint32_t tractor, float halfLength = 80.0f)
{
    GameObjectPtr trailer = MakePlaced(id, NiPoint3(0.0f, 0.0f, 0.0f), 0.0f);
    trailer->AddVariable<bool>("trailer", true);
    trailer->AddVariable<uint32_t>("tractorid", tractor);
    trailer->AddVariable<NiPoint3>("dimension", NiPoint3(halfLength, 60.0f, 80.0f));
    trailer->AddVariable<uint32_t>("frontinteractor", 0);
    trailer->AddVariable<uint32_t>("backinteractor", 0);
    trailer->AddVariable<NiPoint3>("fronttranslation", NiPoint3(0.0f, 0.0f, 0.0f));
    trailer->AddVariable<NiPoint3>("backtranslation", NiPoint3(0.0f, 0.0f, 0.0f));
    trailer->AddVariable<NiPoint3>("movetranslation", NiPoint3(0.0f, 0.0f, 0.0f));
    trailer->AddVariable<AnimCode>("animation", ANIM_STAND);
    return trailer;
}
} // namespace railtest
