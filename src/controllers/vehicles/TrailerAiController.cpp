/*
 * Places a trailer on the track behind the rail vehicle that heads its chain, then copies the
 * head's movement and animation. Its place is reckoned from the head's back point and not from the
 * trailer in front, so trailers can be updated in any order without errors adding up along the
 * chain. The contact points come first, since position, heading and station link all derive from
 * them.
 */
#include "controllers/vehicles/TrailerAiController.h"

#include "actors/motion/TransformHelpers.h"
#include "controllers/rails/RailTrack.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/LinkSearches.h"
#include "objects/links/ObjectLinks.h"

#include <unordered_set>

namespace {
constexpr float kDefaultTrailerGap = 30.0f;

// The head of the trailer's chain and how many objects lead to it, the
// trailer counted; null when the chain breaks or runs in a circle.
GameObjectPtr FindTrailerHead(const GameObjectPtr& trailer, int32_t& count)
{
    const GameObjectManager& manager = GAMEOBJECTMANAGER();
    // The trailer itself is entered first, so a chain that leads back to it ends the search too.
    std::unordered_set<uint32_t> met{trailer->id};
    GameObjectPtr current = trailer;
    count = 0;
    while (true)
    {
        const uint32_t next = current->GetVariable<uint32_t>(TRACTORID);
        GameObjectPtr tractor = manager.FindObject(next);
        // A chain that comes back to an object already met has no head.
        if (!tractor || !met.insert(next).second)
        {
            return {};
        }
        // A trailer coupled straight to the head gets 1, the one behind it 2.
        ++count;
        // The first object without the TRAILER flag is the head, whatever else it is; the caller
        // checks that it runs on rails.
        if (!tractor->GetFlag(TRAILER))
        {
            return tractor;
        }
        current = std::move(tractor);
    }
}

// The trailer leaves the station it was in, or joins the station beside its front piece.
void UpdateTrailerStation(GameObjectPtr trailer)
{
    const GameObjectManager& manager = GAMEOBJECTMANAGER();
    const uint32_t front = trailer->GetVariable<uint32_t>(FRONTINTERACTOR);
    if (const GameObjectPtr station =
            manager.FindObject(FindLinkedObjectWithFlag(trailer, BUILDING, 0)))
    {
        const uint32_t start = FindLinkedObjectWithFlag(station, JAMBLESSRAIL, 0);
        // The link stays while the front piece is still the station's own, or when the station has
        // no such piece.
        if (start != 0 && start != front)
        {
            UnlinkObjectsWithFlag(trailer, BUILDING);
        }
    }
    else if (const GameObjectPtr beside =
                 manager.FindObject(FindLinkedObjectWithFlagById(front, BUILDING)))
    {
        LinkObjects(trailer, beside);
    }
}
} // namespace

// Places the trailer at once instead of waiting for its first update, and reports true even when
// no place was found.
bool TrailerAiController::AddObject(GameObjectPtr trailer)
{
    Update(std::move(trailer));
    return true;
}

void TrailerAiController::Update(GameObjectPtr trailer)
{
    if (!trailer || !trailer->HasVariable<uint32_t>(TRACTORID))
    {
        return;
    }
    int32_t chain = 0;
    const GameObjectPtr head = FindTrailerHead(trailer, chain);
    if (!head || !head->GetFlag(RAILVEHICLE))
    {
        return;
    }
    // DIMENSION.x is half a length, so this is how far the head reaches past its back point: 100
    // and a STANDSPACE.x of 140 give 30.
    const float overhang =
        head->GetVariable<NiPoint3>(DIMENSION).x - 0.5f * head->GetVariable<NiPoint3>(STANDSPACE).x;
    const float* ownGap = trailer->FindVariableQuiet<float>(TRAILEROFFSET);
    const float gap = ownGap ? *ownGap : kDefaultTrailerGap;
    const float length = 2.0f * trailer->GetVariable<NiPoint3>(DIMENSION).x;
    // Trailers ahead are reckoned with this one's length and gap. With length 160, gap 30 and
    // overhang 30, the first trailer spans 60 to 220 behind the head's back point and the second
    // 250 to 410.
    const float frontDistance = static_cast<float>(chain - 1) * (length + gap) + gap + overhang;
    const float backDistance = frontDistance + length;

    // A head without a back piece gives nothing to measure from, so the trailer keeps its place
    // and only takes over movement and animation.
    if (const uint32_t headPieceId = head->GetVariable<uint32_t>(BACKINTERACTOR))
    {
        const GameObjectPtr headPiece = GAMEOBJECTMANAGER().FindObject(headPieceId);
        if (!headPiece)
        {
            return;
        }
        const NiPoint3 headBack = head->GetVariable<NiPoint3>(BACKTRANSLATION);
        // Sets one contact point the distance behind the head's back point.
        const auto placeBehind = [&](float distance, HashKey pieceKey, HashKey pointKey) {
            NiPoint3 point = headBack;
            // The negative distance walks the track backwards from the head's piece; a result of 0
            // means no piece was found, and the stored contact point is left as it was.
            const uint32_t piece =
                MoveAlongLinkedObjects(headPiece, JAMBLESSRAIL, -distance, point, true);
            if (piece != 0)
            {
                trailer->GetVariable<uint32_t>(pieceKey) = piece;
                trailer->GetVariable<NiPoint3>(pointKey) = point;
            }
            return piece != 0;
        };
        // If either point finds no track, the trailer is not moved and the copying below is
        // skipped as well.
        if (!placeBehind(frontDistance, FRONTINTERACTOR, FRONTTRANSLATION) ||
            !placeBehind(backDistance, BACKINTERACTOR, BACKTRANSLATION))
        {
            return;
        }
        const NiPoint3 front = trailer->GetVariable<NiPoint3>(FRONTTRANSLATION);
        const NiPoint3 back = trailer->GetVariable<NiPoint3>(BACKTRANSLATION);
        SetObjectTranslation((front + back) * 0.5f, trailer);
        TurnAlongTrack(trailer, front, back, true);
        if (trailer->HasVariable<float>(MOUNTEDVELOCITY))
        {
            for (const HashKey key :
                 {MOUNTEDVELOCITY, MOUNTEDACCELERATION, MAXMOUNTEDVELOCITY, MAXMOUNTEDACCELERATION})
            {
                // The trailer takes over the head's measurements instead of making its own, and
                // MOUNTEDVELOCITY alone decides whether all four are copied.
                trailer->GetVariable<float>(key) = head->GetVariable<float>(key);
            }
        }
        // Runs after the placement because it compares the new FRONTINTERACTOR with the station's
        // piece.
        UpdateTrailerStation(trailer);
    }
    trailer->GetVariable<NiPoint3>(MOVETRANSLATION) = head->GetVariable<NiPoint3>(MOVETRANSLATION);
    trailer->GetVariable<AnimCode>(ANIMATION) = head->GetVariable<AnimCode>(ANIMATION);
}
