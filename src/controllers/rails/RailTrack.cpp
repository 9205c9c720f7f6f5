/*
 * Moves rail vehicles along linked track pieces and looks at the pieces ahead of them.
 * InitContactPoints has to give a vehicle usable contact points before MoveAlongTrack can carry
 * them forward; each move then derives position and heading from the two points, not the other way
 * round. FRONTINTERACTOR, which a move keeps up to date, is where IsWayAheadFree and
 * TriggerObjectsAhead begin. The last one also shares TARGETANIM with MoveAlongTrack: it sets
 * ANIM_PASSAGE, and a later move returns it to ANIM_WALK.
 */
#include "controllers/rails/RailTrack.h"

#include "actors/actor/ObjectStart.h"
#include "actors/candidates/Interactors.h"
#include "actors/motion/TransformHelpers.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "objects/links/LinkSearches.h"
#include "objects/links/ObjectLinks.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {
constexpr float kDefaultLookAhead = 1000.0f;
constexpr float kTriggerReach = 2000.0f;
constexpr float kPassageSeconds = 3.0f;

// Facing (cos a, -sin a, 0) for heading a.
NiPoint3 HeadingDirection(float heading)
{
    // Heading 0 faces along +x and HalfPi along -y; TurnAlongTrack computes the inverse, so both
    // must keep the same convention.
    return NiPoint3(std::cos(heading), -std::sin(heading), 0.0f);
}

// The length a walk ahead counts for the piece: from the vehicle's nose (or
// middle) to the piece's front on the vehicle's own front piece, else the
// whole piece.
float TrackPieceReach(GameObject& piece, GameObject& vehicle, const NiPoint3& from)
{
    if (piece.id == vehicle.GetVariable<uint32_t>(FRONTINTERACTOR))
    {
        return (piece.GetVariable<NiPoint3>(FRONTTRANSLATION) - from).Length();
    }
    // DIMENSION.x is half a length, so a piece with 100 there counts 200.
    return 2.0f * piece.GetVariable<NiPoint3>(DIMENSION).x;
}

// Whether the vehicle's contact points are those it stands on: their middle is
// its point and they run the way it faces, as a move along the track leaves
// them. A vehicle loaded, or started again where it stood, has such points; on
// a slope or a bend they differ from the level straight line its heading gives.
bool ContactPointsFitPlacement(GameObject& vehicle)
{
    constexpr float kMiddleTolerance = 0.5f;
    constexpr float kLeastAlignment = 0.99f;
    const NiPoint3 front = vehicle.GetVariable<NiPoint3>(FRONTTRANSLATION);
    const NiPoint3 back = vehicle.GetVariable<NiPoint3>(BACKTRANSLATION);
    const NiPoint3 middle = (front + back) * 0.5f;
    if ((middle - vehicle.GetVariable<NiPoint3>(TRANSLATION)).Length() > kMiddleTolerance)
    {
        return false;
    }
    NiPoint3 along = front - back;
    // Only the direction on the ground is compared, so a slope does not count as a mismatch.
    along.z = 0.0f;
    const float length = along.Length();
    const NiPoint3 facing = HeadingDirection(vehicle.GetVariable<NiPoint3>(ROTATION).z);
    // The dot product is the length times the cosine of the angle between the two, so 0.99 allows
    // about 8 degrees. Coinciding points have no direction and are rejected.
    return length > 0.0f && along * facing >= kLeastAlignment * length;
}

void StandStill(GameObject& vehicle)
{
    const NiPoint3 here = vehicle.GetVariable<NiPoint3>(TRANSLATION);
    UpdateMountedVelocity(GameObjectPtr(&vehicle), here, here);
    vehicle.GetVariable<AnimCode>(TARGETANIM) = ANIM_STAND;
    vehicle.GetVariable<float>(MOVETIME) = 0.0f;
}

// Advances the point from the piece with that id; the piece reached, 0 when
// the track ends first or the piece is gone.
uint32_t AdvanceContactPoint(uint32_t pieceId, float distance, NiPoint3& point)
{
    const GameObjectPtr piece = GAMEOBJECTMANAGER().FindObject(pieceId);
    return piece ? MoveAlongLinkedObjects(piece, JAMBLESSRAIL, distance, point, true) : 0;
}
} // namespace

void InitContactPoints(GameObjectPtr vehicle)
{
    if (!vehicle || ContactPointsFitPlacement(*vehicle))
    {
        return;
    }
    // With STANDSPACE.x 200 and heading 0 the points lie 100 before and behind the middle on x, at
    // the same height.
    const NiPoint3 reach = HeadingDirection(vehicle->GetVariable<NiPoint3>(ROTATION).z) *
                           (vehicle->GetVariable<NiPoint3>(STANDSPACE).x * 0.5f);
    const NiPoint3 middle = vehicle->GetVariable<NiPoint3>(TRANSLATION);
    vehicle->GetVariable<NiPoint3>(FRONTTRANSLATION) = middle + reach;
    vehicle->GetVariable<NiPoint3>(BACKTRANSLATION) = middle - reach;
}

void MoveAlongTrack(GameObjectPtr vehicle, float distance, bool hold)
{
    if (!vehicle)
    {
        return;
    }
    if (distance == 0.0f)
    {
        AnimCode& target = vehicle->GetVariable<AnimCode>(TARGETANIM);
        // MOVETIME restarts only on the change to standing, so repeated calls with distance 0
        // leave a stand animation already running alone.
        if (target != ANIM_STAND)
        {
            target = ANIM_STAND;
            vehicle->GetVariable<float>(MOVETIME) = 0.0f;
        }
        return;
    }
    // A speed that is not a number would carry the points nowhere sensible.
    if (!std::isfinite(distance))
    {
        StandStill(*vehicle);
        return;
    }
    const uint32_t frontId = vehicle->GetVariable<uint32_t>(FRONTINTERACTOR);
    const uint32_t backId = vehicle->GetVariable<uint32_t>(BACKINTERACTOR);
    // The points are advanced as local copies and stored only when both arrive, so a failed move
    // leaves the vehicle's points and pieces as they were.
    NiPoint3 front = vehicle->GetVariable<NiPoint3>(FRONTTRANSLATION);
    NiPoint3 back = vehicle->GetVariable<NiPoint3>(BACKTRANSLATION);
    const uint32_t newFront = AdvanceContactPoint(frontId, distance, front);
    const uint32_t newBack = newFront != 0 ? AdvanceContactPoint(backId, distance, back) : 0;
    // With hold, a step that would take either point onto another piece is refused as a whole, not
    // shortened to the piece's end.
    if (newFront == 0 || newBack == 0 || (hold && (newFront != frontId || newBack != backId)))
    {
        StandStill(*vehicle);
        return;
    }
    vehicle->GetVariable<uint32_t>(FRONTINTERACTOR) = newFront;
    vehicle->GetVariable<uint32_t>(BACKINTERACTOR) = newBack;
    vehicle->GetVariable<NiPoint3>(FRONTTRANSLATION) = front;
    vehicle->GetVariable<NiPoint3>(BACKTRANSLATION) = back;

    const NiPoint3 middle = (front + back) * 0.5f;
    // Needs the old TRANSLATION, so it has to run before the vehicle is moved to the new middle.
    UpdateMountedVelocity(vehicle, vehicle->GetVariable<NiPoint3>(TRANSLATION), middle);
    SetObjectTranslation(middle, vehicle);

    TurnAlongTrack(vehicle, front, back, !vehicle->GetFlag(BOAT));

    AnimCode& target = vehicle->GetVariable<AnimCode>(TARGETANIM);
    float& moveTime = vehicle->GetVariable<float>(MOVETIME);
    // A passage begun by TriggerObjectsAhead stays until MOVETIME reaches 3 seconds; without this
    // case the next step would replace it with ANIM_WALK.
    if (target == ANIM_PASSAGE)
    {
        if (moveTime >= kPassageSeconds)
        {
            target = ANIM_WALK;
            moveTime = 0.0f;
        }
    }
    else if (target != ANIM_WALK)
    {
        target = ANIM_WALK;
        moveTime = 0.0f;
    }
}

void TurnAlongTrack(GameObjectPtr object, const NiPoint3& front, const NiPoint3& back, bool pitch)
{
    if (!object)
    {
        return;
    }
    NiPoint3 along = front - back;
    // With x as the first argument atan2 measures from the y axis, and taking off HalfPi makes +x
    // heading 0. For along (0, -1, 0) the result is Pi - HalfPi = HalfPi.
    const float heading = std::atan2(along.x, along.y) - HalfPi;
    const float length = along.Unitize();
    // The pitch is the arc sine of the unit vector's z: 0.5 gives 90 - 60 = 30 degrees. The clamp
    // keeps a z rounded past 1 from making acos return NaN, and coinciding points give a pitch of
    // 0.
    float tilt = HalfPi - std::acos(length > 0.0f ? std::clamp(along.z, -1.0f, 1.0f) : 0.0f);
    WrapAngle(tilt);
    COLLISIONSYSTEM().SetObstacleRotation(object, heading);
    if (pitch)
    {
        NiPoint3& rotation = object->GetVariable<NiPoint3>(ROTATION);
        rotation.x = 0.0f;
        rotation.y = tilt;
    }
}

bool IsTrackFreeAhead(GameObjectPtr piece, GameObjectPtr vehicle, float distance, bool direction)
{
    if (!piece || !vehicle)
    {
        return false;
    }
    const GameObjectManager& manager = GAMEOBJECTMANAGER();
    const NiPoint3 nose = vehicle->GetVariable<NiPoint3>(TRANSLATION) +
                          HeadingDirection(vehicle->GetVariable<NiPoint3>(ROTATION).z) *
                              vehicle->GetVariable<NiPoint3>(DIMENSION).x;
    std::unordered_set<uint32_t> passed;
    // A distance of 0 or less checks nothing and counts as free.
    while (distance > 0.0f)
    {
        // Back on a piece already looked at: every piece of the loop ahead was free.
        if (!passed.insert(piece->id).second)
        {
            return true;
        }
        if (uint32_t* holder = piece->FindVariableQuiet<uint32_t>(RAILVEHICLEID);
            holder && *holder != 0 && *holder != vehicle->id)
        {
            // A holder that is no longer active does not block. Its claim is wiped here, so this
            // query can change pieces.
            if (AppGameObject::IsObjectActiveById(*holder))
            {
                return false;
            }
            *holder = 0;
        }
        GameObjectPtr next =
            manager.FindObject(FindLinkedObjectWithFlagInDirection(piece, JAMBLESSRAIL, direction));
        if (!next)
        {
            return false;
        }
        // With 1000 to look ahead, 50 left on the front piece and 200 for each further one, the
        // rest runs 950, 750, 550, 350, 150, -50: the front piece and five more are checked.
        distance -= TrackPieceReach(*piece, *vehicle, nose);
        piece = std::move(next);
    }
    return true;
}

bool IsWayAheadFree(GameObjectPtr vehicle, bool direction)
{
    if (!vehicle)
    {
        return false;
    }
    const float* lookAhead = vehicle->FindVariableQuiet<float>(MINDISTANCE);
    GameObjectPtr front =
        GAMEOBJECTMANAGER().FindObject(vehicle->GetVariable<uint32_t>(FRONTINTERACTOR));
    return IsTrackFreeAhead(std::move(front), vehicle, lookAhead ? *lookAhead : kDefaultLookAhead,
                            direction);
}

void TriggerObjectsAhead(GameObjectPtr vehicle)
{
    if (!vehicle)
    {
        return;
    }
    const GameObjectManager& manager = GAMEOBJECTMANAGER();
    const NiPoint3 middle = vehicle->GetVariable<NiPoint3>(TRANSLATION);
    uint32_t pieceId = vehicle->GetVariable<uint32_t>(FRONTINTERACTOR);
    std::unordered_set<uint32_t> passed;
    float walked = 0.0f;
    // The 2000 limit runs along the track, while TRIGGERDISTANCE below is measured in a straight
    // line from the vehicle's middle.
    while (pieceId != 0 && walked < kTriggerReach && passed.insert(pieceId).second)
    {
        const GameObjectPtr piece = manager.FindObject(pieceId);
        const STDvector<uint32_t>* linked =
            piece ? piece->FindVariableQuiet<STDvector<uint32_t>>(LINKEDOBJECTS) : nullptr;
        if (!linked || !piece->GetFlag(JAMBLESSRAIL))
        {
            return;
        }
        // A copy: starting an object may change the piece's links.
        const STDvector<uint32_t> partners = *linked;
        for (const uint32_t id : partners)
        {
            const GameObjectPtr trigger = manager.FindObject(id);
            const float* reach =
                trigger ? trigger->FindVariableQuiet<float>(TRIGGERDISTANCE) : nullptr;
            // The negated comparison also skips a trigger whose distance is NaN.
            if (!reach || AppGameObject::IsClosed(trigger) ||
                !((trigger->GetVariable<NiPoint3>(TRANSLATION) - middle).Length() <= *reach))
            {
                continue;
            }
            StartObject(trigger);
            AnimCode& target = vehicle->GetVariable<AnimCode>(TARGETANIM);
            // Once the animation is ANIM_PASSAGE this test fails for later triggers, so
            // INTERACTORID keeps the first one; the others are started all the same.
            if (target == ANIM_WALK)
            {
                target = ANIM_PASSAGE;
                vehicle->GetVariable<uint32_t>(INTERACTORID) = id;
            }
        }
        walked += TrackPieceReach(*piece, *vehicle, middle);
        pieceId = FindLinkedObjectWithFlagInDirection(piece, JAMBLESSRAIL, true);
    }
}

bool GetTrackEnds(GameObjectPtr vehicle, NiPoint3& front, NiPoint3& back)
{
    if (!vehicle)
    {
        return false;
    }
    const GameObjectManager& manager = GAMEOBJECTMANAGER();
    const uint32_t frontId = vehicle->GetVariable<uint32_t>(FRONTINTERACTOR);
    const uint32_t backId = vehicle->GetVariable<uint32_t>(BACKINTERACTOR);
    const GameObjectPtr frontPiece = manager.FindObject(frontId);
    const GameObjectPtr backPiece = manager.FindObject(backId);
    if (!frontPiece || !backPiece)
    {
        return false;
    }
    // The two outputs are written only on success. When both contact points share a piece, its two
    // ends give the span; otherwise the span begins at the front end of the back piece and leaves
    // that piece out.
    front = frontPiece->GetVariable<NiPoint3>(FRONTTRANSLATION);
    back = backPiece->GetVariable<NiPoint3>(frontId == backId ? BACKTRANSLATION : FRONTTRANSLATION);
    return true;
}
