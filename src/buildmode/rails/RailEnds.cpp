/*
 * Keeps the end pieces and pillars of track segments in step with which ends are joined.
 * UpdateRailEndPieces treats the two ends apart: an open end finds or creates its pieces and
 * places them, while a joined end loses them, save for the front pillar of a ground-fixed segment.
 * No list of pieces is kept here; they are found again through object links, by flag and
 * direction, so the links must be right before a refresh. The refresh functions work out the
 * joined flags from list order or from links, and the show and hide functions only switch linked
 * pieces on or off.
 */
#include "buildmode/rails/RailEnds.h"

#include "ai/collision/CollisionSystemImpl.h"
#include "buildmode/ObjectPoint.h"
#include "core/StringConvert.h"
#include "engine/main/math/NiPoint3.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/MiscFolder.h"
#include "objects/links/ObjectLinks.h"
#include "parkdata/AppGameObject.h"

namespace {

// These values are also passed as the direction of the link searches, so they must agree with the
// link order set in RailEndCreate.
constexpr bool kFront = true;
constexpr bool kBack = false;

// Id 0 is the link search's answer for nothing found, so it gives an empty pointer without a
// lookup.
GameObjectPtr RailEndFind(uint32_t id)
{
    return id != 0 ? GAMEOBJECTMANAGER().FindObject(id) : GameObjectPtr();
}

// A missing variable reads as 0: a piece without DEEPNESS is not lowered, and a segment without a
// pitch value gives its end piece a y rotation of 0.
float RailEndFloat(const GameObject& object, HashKey key)
{
    const float* value = object.FindVariableQuiet<float>(key);
    return value ? *value : 0.0f;
}

// Accepts 0, so a search result can be passed on unchecked.
void RailEndRemove(uint32_t id)
{
    if (id != 0)
    {
        AppGameObject::RemoveObject(id, false, 0, false);
    }
}

// A new piece at the segment's position, linked so that it lies in the side's direction.
GameObjectPtr RailEndCreate(const GameObjectPtr& segment, const WString& record,
                            const WString& folder, bool front)
{
    // The segment's own position is only provisional; RailEndOpenSide moves the piece to the
    // proper end afterwards.
    const GameObjectPtr piece =
        AppGameObject::CreateObject(record, folder, ObjectPoint::Get(*segment, TRANSLATION),
                                    ObjectPoint::Get(*segment, ROTATION).z, true, 0, 0, 0);
    if (piece)
    {
        // The argument order sets the link direction: the piece comes first at the front and
        // second at the back. Later searches tell the ends apart by this alone.
        if (front)
        {
            LinkObjects(piece, segment);
        }
        else
        {
            LinkObjects(segment, piece);
        }
    }
    return piece;
}

// Looks for a linked piece before creating one, so repeated refreshes move the existing pieces
// instead of piling up new ones. A failed creation leaves an empty pointer, which
// PlaceRailEndPiece ignores.
void RailEndOpenSide(const GameObjectPtr& segment, bool front)
{
    GameObjectPtr end = RailEndFind(FindLinkedObjectWithFlagInDirection(segment, RAILEND, front));
    if (!end)
    {
        end = RailEndCreate(segment, front ? u"railendfront" : u"railendback", kMiscFolder, front);
    }
    PlaceRailEndPiece(segment, end, front);

    GameObjectPtr pillar = RailEndFind(FindLinkedObjectWithFlagInDirection(segment, PILLAR, front));
    const String* pillarName = segment->FindVariableQuiet<String>(RAILPILLARNAME);
    // The name matters only for creating a pillar; one that is already linked is placed even when
    // the segment names none.
    if (!pillar && pillarName && !pillarName->empty())
    {
        pillar = RailEndCreate(segment, NarrowToWide(*pillarName), segment->folderName, front);
    }
    PlaceRailEndPiece(segment, pillar, front);
}

void RailEndJoinedSide(const GameObjectPtr& segment, bool front)
{
    RailEndRemove(FindLinkedObjectWithFlagInDirection(segment, RAILEND, front));
    const uint32_t pillar = FindLinkedObjectWithFlagInDirection(segment, PILLAR, front);
    // A ground-fixed segment keeps the pillar under its joined front.
    if (front && segment->GetFlag(GROUNDFIXED))
    {
        PlaceRailEndPiece(segment, RailEndFind(pillar), front);
    }
    else
    {
        RailEndRemove(pillar);
    }
}

void RailEndSetActive(const GameObjectPtr& segment, bool front, bool active)
{
    if (!segment)
    {
        return;
    }
    for (const HashKey key : {RAILEND, PILLAR})
    {
        const uint32_t id = FindLinkedObjectWithFlagInDirection(segment, key, front);
        // Skips a missing piece and one already in the wanted state, so repeated calls do not
        // switch it again.
        if (id == 0 || AppGameObject::IsObjectActiveById(id) == active)
        {
            continue;
        }
        if (active)
        {
            AppGameObject::ActivateObjectById(id, true);
        }
        else
        {
            AppGameObject::DeactivateObjectById(id, true);
        }
    }
}

} // namespace

void UpdateRailEndPieces(const GameObjectPtr& segment, bool frontJoined, bool backJoined)
{
    if (!segment || !segment->GetFlag(JAMBLESSRAIL))
    {
        return;
    }
    // With frontJoined false and backJoined true, the back pieces are removed and the front gets
    // its pieces.
    for (const auto& [front, joined] : {std::pair{kBack, backJoined}, {kFront, frontJoined}})
    {
        if (joined)
        {
            RailEndJoinedSide(segment, front);
        }
        else
        {
            RailEndOpenSide(segment, front);
        }
    }
}

void PlaceRailEndPiece(const GameObjectPtr& segment, const GameObjectPtr& piece, bool front)
{
    if (!segment || !piece)
    {
        return;
    }
    NiPoint3 p = ObjectPoint::Get(*segment, front ? FRONTTRANSLATION : BACKTRANSLATION);
    // DEEPNESS sinks the piece below the track end: an end at height 300 and a DEEPNESS of 40 put
    // it at 260.
    p.z -= RailEndFloat(*piece, DEEPNESS);
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    collision.PlaceObjectAt(piece, p.x, p.y, p.z);
    collision.SetObstacleRotation(piece, ObjectPoint::Get(*segment, ROTATION).z);
    // Only a piece flagged RAILEND takes the pitch of the segment's end; a pillar without that
    // flag keeps its y rotation.
    if (segment->GetFlag(RAILPITCHROTATION) && piece->GetFlag(RAILEND) &&
        piece->HasVariable<NiPoint3>(ROTATION))
    {
        piece->GetVariable<NiPoint3>(ROTATION).y =
            RailEndFloat(*segment, front ? FRONTYROTATION : BACKYROTATION);
    }
}

void RefreshRailEnds(const std::vector<uint32_t>& segments)
{
    for (size_t i = 0; i < segments.size(); ++i)
    {
        const GameObjectPtr segment = RailEndFind(segments[i]);
        // An id whose object is gone is skipped, but it still counts as the joined neighbour of
        // the segment before it, because joining is judged by list position.
        if (!segment)
        {
            continue;
        }
        if (!segment->GetFlag(JAMBLESSRAIL))
        {
            return;
        }
        UpdateRailEndPieces(segment, i + 1 < segments.size(), true);
    }
}

void RefreshRailEndsByLinks(const GameObjectPtr& segment)
{
    if (!segment)
    {
        return;
    }
    UpdateRailEndPieces(segment,
                        FindLinkedObjectWithFlagInDirection(segment, JAMBLESSRAIL, kFront) != 0,
                        FindLinkedObjectWithFlagInDirection(segment, JAMBLESSRAIL, kBack) != 0);
}

void RefreshRailEndsById(uint32_t id)
{
    RefreshRailEndsByLinks(RailEndFind(id));
}

void ShowRailEndPieces(const GameObjectPtr& segment, bool front)
{
    RailEndSetActive(segment, front, true);
}

void ShowRailEndPiecesById(uint32_t id, bool front)
{
    RailEndSetActive(RailEndFind(id), front, true);
}

void HideRailEndPieces(const GameObjectPtr& segment, bool front)
{
    RailEndSetActive(segment, front, false);
}

void HideRailEndPiecesById(uint32_t id, bool front)
{
    RailEndSetActive(RailEndFind(id), front, false);
}

void RemoveRailEndPieces(const GameObjectPtr& object)
{
    if (!object)
    {
        return;
    }
    // All ids are gathered before the first removal, so the searches do not run on links that are
    // already changing.
    STDvector<uint32_t> pieces;
    CollectLinkedObjectsWithVariable(object, RAILEND, pieces);
    CollectLinkedObjectsWithVariable(object, PILLAR, pieces);
    for (const uint32_t id : pieces)
    {
        RailEndRemove(id);
    }
}

void DetachRailSegment(const GameObjectPtr& object)
{
    if (!object)
    {
        return;
    }
    // The order matters. Neighbours and pieces are found through the links, so both must be dealt
    // with before UnlinkAllObjects; the neighbours are refreshed last, when their searches no
    // longer find this segment and their ends count as open.
    STDvector<uint32_t> neighbours;
    CollectLinkedObjectsWithVariable(object, JAMBLESSRAIL, neighbours);
    RemoveRailEndPieces(object);
    UnlinkAllObjects(object);
    for (const uint32_t id : neighbours)
    {
        RefreshRailEndsById(id);
    }
}

void MoveFrontEndPieces(const GameObjectPtr& from, const GameObjectPtr& to)
{
    if (!from || !to)
    {
        return;
    }
    // For the same segment there is nothing to hand over, and the loop would delete the very piece
    // it is about to relink.
    if (from != to)
    {
        for (const HashKey key : {RAILEND, PILLAR})
        {
            const uint32_t piece = FindLinkedObjectWithFlagInDirection(from, key, kFront);
            if (piece == 0)
            {
                continue;
            }
            // The target's own piece of this kind goes first, so that its front does not end up
            // with two.
            RailEndRemove(FindLinkedObjectWithFlagInDirection(to, key, kFront));
            UnlinkAllObjectsById(piece);
            // The piece comes first, the same order RailEndCreate uses for a front.
            LinkObjectsById(piece, to->id);
        }
    }
    // Places the pieces handed over, creates those still lacking and clears the back, which counts
    // as joined.
    UpdateRailEndPieces(to, false, true);
}

// Does nothing when an index is outside the list, such as -1, or when either object is gone or is
// not a JAMBLESSRAIL.
void MoveFrontEndPiecesByIndex(const std::vector<uint32_t>& parts, int32_t from, int32_t to)
{
    const auto inside = [&parts](int32_t index) {
        return index >= 0 && size_t(index) < parts.size();
    };
    if (!inside(from) || !inside(to))
    {
        return;
    }
    const GameObjectPtr a = RailEndFind(parts[size_t(from)]);
    const GameObjectPtr b = RailEndFind(parts[size_t(to)]);
    if (a && b && a->GetFlag(JAMBLESSRAIL) && b->GetFlag(JAMBLESSRAIL))
    {
        MoveFrontEndPieces(a, b);
    }
}
