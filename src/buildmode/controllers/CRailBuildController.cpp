/*
 * Builds rail track on top of the fence and path controllers. Each layout takes the points of the
 * found path, ShapeTrack gives them heights, and a chain of parts in m_wallIds, with decorations
 * beside them, is placed along the result. The snap system's first and second target name the
 * existing track at either end, and m_joinedSegment remembers whose end pieces are hidden for the
 * join. RefreshHighlight reaches IsPlacementFree, which drags the end height instead of the
 * target. CommitPreview links and hands over the parts, then starts the next segment at the front
 * of the last one.
 */
#include "buildmode/controllers/CRailBuildController.h"

#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "buildmode/BuildModeServices.h"
#include "buildmode/BuildSystemImpl.h"
#include "buildmode/CSnapSystemImpl.h"
#include "buildmode/ObjectPoint.h"
#include "buildmode/rails/RailEnds.h"
#include "buildmode/rails/RailLayoutChecks.h"
#include "buildmode/rails/RailProfile.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "engine/main/math/MathHelpers.h"
#include "engine/main/math/NiColorA.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "objects/links/ObjectLinks.h"
#include "objects/variables/HashKeyCache.h"
#include "park/ParkServices.h"
#include "park/ui/GraphicSystem.h"
#include "park/world/BuildSystemLink.h"
#include "park/world/UndoSystemLink.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr char kRailSource[] = "RailBuildController";
constexpr float kRailTiny = 1.0e-6f;

std::optional<float> RailOptionalFloat(const GameObject& object, HashKey key)
{
    const float* value = object.FindVariableQuiet<float>(key);
    return value ? std::optional<float>(*value) : std::nullopt;
}

float RailFloatOr(const GameObject& object, HashKey key, float fallback)
{
    return RailOptionalFloat(object, key).value_or(fallback);
}

// Height is left out, so track lengths are measured on the map: a part that climbs counts no
// longer than a level one.
float RailPlanarDistance(const NiPoint3& a, const NiPoint3& b)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

cPosition RailMeshPosition(const NiPoint3& point)
{
    return COLLISIONSYSTEM().PositionForPoint(int32_t(std::floor(point.x)),
                                              int32_t(std::floor(point.y)));
}

// The ground height under a point, as obstacles or as the ground itself sees it.
RailGroundHeight RailGround(bool obstacle)
{
    // The flag is captured by value, so the returned function stays usable after this call; the
    // terrain is asked anew each time it runs.
    return [obstacle](float x, float y) { return TERRAIN().GetHeight(x, y, obstacle); };
}

} // namespace

CRailBuildController::~CRailBuildController() = default;

void CRailBuildController::Refuse(int32_t code, uint32_t objectId)
{
    if (GuiTradeShopInfoLink* info = BUILDMODESERVICES().tradeShopInfo)
    {
        info->SetRefusal(code, objectId);
    }
}

bool CRailBuildController::CanStartDrag(const GameObjectPtr& buildObject)
{
    return buildObject && CanStartRailDrag(SNAPSYSTEM().secondTarget != 0,
                                           RailOptionalFloat(*buildObject, MAXRAILPITCH));
}

bool CRailBuildController::BeginStroke(const GameObjectPtr& buildObject)
{
    // Reset before the early returns, so that a start that fails leaves no piece of an earlier
    // stroke for SnapPoint to find.
    m_cursorJambExtents = NiPoint3(1.0f, 1.0f, 1.0f);
    m_cursorJambId = 0;
    if (!buildObject)
    {
        return false;
    }
    m_baseRecord = buildObject->recordName;
    NiPoint3 point;
    const GameObjectPtr piece = RegisterCursorPiece(m_baseRecord + u"_f", point);
    if (!piece)
    {
        return false;
    }
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    collision.PlaceObjectAt(piece, point.x, point.y, point.z);
    collision.AddObject(piece);

    CSnapSystemImpl& snap = SNAPSYSTEM();
    snap.secondTarget = 0;
    // The object is looked up as well, because an id alone may outlive its object. A joined start
    // replaces the position StartStroke has set and takes the height of the snapped track's end; a
    // free start takes that of the cursor point.
    if (snap.firstTarget != 0 && GAMEOBJECTMANAGER().FindObject(snap.firstTarget))
    {
        SetStartPosition(RailMeshPosition(snap.snapPosition));
        m_startHeight = snap.snapPosition.z;
    }
    else
    {
        m_startHeight = point.z;
    }
    m_cursorJambExtents = ObjectPoint::Get(*piece, DIMENSION);
    // The track begins level: the end keeps the start's height until a height drag changes it.
    m_endHeight = m_startHeight;
    m_heightMode = false;
    m_blocked = false;
    return true;
}

// Meets the mouse ray with the level plane at m_workingHeight rather than with the ground, so the
// cursor follows raised track. A ray that is almost level is refused, as the division by
// direction.z would run off to huge values.
bool CRailBuildController::GetCursorPoint(const GameObjectPtr& /*buildObject*/, NiPoint3& point)
{
    const BuildPickLink* picks = BUILDMODESERVICES().picks;
    NiPoint3 origin;
    NiPoint3 direction;
    if (!picks || !picks->GetMousePickRay(origin, direction) || std::fabs(direction.z) < kRailTiny)
    {
        return false;
    }
    // With the origin at height 500, direction.z of -0.5 and a working height of 100, the factor
    // is (100 - 500) / -0.5 = 800 ray lengths.
    const NiPoint3 hit = origin + direction * ((m_workingHeight - origin.z) / direction.z);
    // Preset to the hit itself, so that a lookup that leaves the value untouched counts as not
    // covered by ground.
    float ground = hit.z;
    TERRAIN().GetHeightAndNormal(hit.x, hit.y, true, ground, nullptr);
    if (ground <= hit.z)
    {
        point = hit;
        return true;
    }
    // Below the ground the track climbs onto it: where the ray, or else the reversed ray,
    // meets the ground.
    return picks->PickGroundRay(origin, direction, point) ||
           picks->PickGroundRay(origin, -direction, point);
}

void CRailBuildController::SnapPoint(const GameObjectPtr& buildObject, NiPoint3& point)
{
    CSnapSystemImpl& snap = SNAPSYSTEM();
    // The previous snap is forgotten first, so moving away from a track releases the join.
    snap.secondTarget = 0;
    const GameObjectPtr piece = GAMEOBJECTMANAGER().FindObject(m_cursorJambId);
    if (!piece)
    {
        CFenceBuildController::SnapPoint(buildObject, point);
        return;
    }
    // The snap must find the existing track's end, not the preview's own end pieces.
    const uint32_t lastPart = m_wallIds.empty() ? 0 : m_wallIds.back();
    ShowRailEndPiecesById(m_joinedSegment, false);
    HideRailEndPiecesById(lastPart, true);
    const uint32_t snapped = snap.Snap(piece, GameObjectPtr(), point, false);
    // Undoes the two switches made before the snap. This has to happen before the early return
    // below, or a cursor away from any track would leave the end pieces the wrong way round.
    HideRailEndPiecesById(m_joinedSegment, false);
    ShowRailEndPiecesById(lastPart, true);

    const GameObjectPtr target = GAMEOBJECTMANAGER().FindObject(snapped);
    if (!target)
    {
        CFenceBuildController::SnapPoint(buildObject, point);
        return;
    }
    // The path should arrive along the joined track, so its heading becomes the target direction,
    // reversed at a front end: a heading of 0.5 becomes about 3.64. TrackCursor keeps this value
    // as long as secondTarget is set.
    if (float* direction = buildObject ? buildObject->FindVariableQuiet<float>(TARGETDIR) : nullptr)
    {
        const float heading = ObjectPoint::Get(*target, ROTATION).z;
        *direction =
            snap.secondEnd == CSnapSystemImpl::kFrontEnd ? WrapAngleTwoPi(heading + Pi) : heading;
    }
}

// Gives the points their heights and reports what the rules forbid. The points must not be empty.
// A refusal turns the result false but the shaping goes on, so that a refused track is still
// shown.
bool CRailBuildController::ShapeTrack(const GameObjectPtr& buildObjectPtr,
                                      std::vector<NiPoint3>& points)
{
    const GameObject& buildObject = *buildObjectPtr;
    bool ok = true;
    const CSnapSystemImpl& snap = SNAPSYSTEM();
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    const GameObjectPtr endObject = objects.FindObject(snap.secondTarget);
    // An end close enough to the snapped position is put exactly on it, so that no gap remains at
    // the join. The distance is compared squared to save the root.
    if (endObject && (snap.snapPosition - points.back()).SqrLength() < kSnapReachSquared)
    {
        points.back() = snap.snapPosition;
    }
    if (endObject && buildObject.GetFlag(SMOOTHPATH) && !CheckTurnLimit(buildObjectPtr, false))
    {
        Refuse(kRailTooSharp);
        ok = false;
    }
    const float maxPitch = RailFloatOr(buildObject, MAXRAILPITCH, kDefaultMaxRailPitch);
    // The plane used by GetCursorPoint follows the height of the track's end.
    m_workingHeight = m_endHeight;
    // m_trackLength still holds the length of the previous layout here, as LayoutPreview measures
    // the new one after shaping. The individual segments are tested again below once their heights
    // are known.
    if (IsRailHeightChangeTooSteep(m_startHeight, m_endHeight, m_trackLength, maxPitch))
    {
        Refuse(kRailTooSteep);
        ok = false;
    }
    const RailGroundHeight ground = RailGround(buildObject.GetFlag(OBSTACLE));
    // The end may lie above the ground but not under it.
    float endHeight = std::max(m_endHeight, ground(points.back().x, points.back().y));
    if (const std::optional<float> depth = RailOptionalFloat(buildObject, MAXWATERDEPTH))
    {
        // With the water at 100, an end at 60 and an allowed depth of 30, the 40 units of water
        // are too many. Clearing the valid flag also makes ClickStroke decline.
        if (TERRAIN().GetWaterLevel() - endHeight > *depth)
        {
            SetValid(false);
            Refuse(BuildSystemImpl::kWaterTooDeep);
            ok = false;
        }
    }

    RailProfileSettings settings;
    settings.startHeight = m_startHeight;
    // A track joined at the start continues the slope of the object it leaves, taken from that
    // object's two ends; a free start keeps the default tangent of the settings.
    if (const GameObjectPtr start = objects.FindObject(snap.firstTarget))
    {
        settings.startTangent =
            RailStartTangent(points.front(), ObjectPoint::Get(*start, BACKTRANSLATION),
                             ObjectPoint::Get(*start, FRONTTRANSLATION));
    }
    if (endObject)
    {
        settings.endTangent =
            RailJoinedEndTangent(points.back(), ObjectPoint::Get(*endObject, BACKTRANSLATION),
                                 ObjectPoint::Get(*endObject, FRONTTRANSLATION), endHeight);
    }
    else
    {
        RailFreeEnd end;
        end.endHeight = endHeight;
        end.startHeight = m_startHeight;
        end.previousLength = m_trackLength;
        end.boundary = RailFloatOr(buildObject, BOUNDARYTRESHOLD, end.boundary);
        end.maxHeight = RailFloatOr(buildObject, MAXHEIGHT, end.maxHeight);
        end.last = points.back();
        // With a single point there is no segment before the end, so both points coincide.
        end.beforeLast = points.size() > 1 ? points[points.size() - 2] : points.back();
        settings.endTangent = RailFreeEndTangent(end, ground);
    }
    settings.endHeight = endHeight;
    settings.minStepLength = RailFloatOr(buildObject, MINSTEPLENGTH, settings.minStepLength);
    settings.maxAngle = RailFloatOr(buildObject, MAXANGLE, settings.maxAngle);
    settings.maxRun = RailFloatOr(buildObject, MAXDISTANCE, settings.maxRun);
    // The profile follows the ground itself, while the end height above was taken with the
    // object's OBSTACLE flag.
    BuildRailProfile(points, settings, RailGround(false));

    if (FindTooSteepRailSegment(points, maxPitch))
    {
        SetValid(false);
        Refuse(kRailTooSteep);
        ok = false;
    }
    // During a height drag the end height raised to the ground is written back, so the next cursor
    // ray and layout start from the height really used.
    if (m_heightMode)
    {
        m_workingHeight = endHeight;
        m_endHeight = endHeight;
    }
    return ok;
}

// Rebuilds the whole preview from the current path and returns whether it may be placed. Refused
// layouts are still drawn as far as possible; without a path or points there is nothing to draw
// and the old parts stay.
bool CRailBuildController::LayoutPreview(const GameObjectPtr& buildObject)
{
    if (!HasPath() || !buildObject)
    {
        return false;
    }
    bool ok = true;
    if (buildObject->GetFlag(SMOOTHPATH) && !CheckTurnLimit(buildObject, true))
    {
        Refuse(kRailTooSharp);
        ok = false;
    }
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    MoveCursorPieceToTarget(buildObject);
    std::vector<NiPoint3> points;
    ComputePostPoints(buildObject, points, nullptr);
    if (points.empty())
    {
        return false;
    }
    // ShapeTrack stands first in the expression so that it runs even when ok is already false; the
    // other way round the points would keep no heights.
    ok = ShapeTrack(buildObject, points) && ok;

    // Each part spans two neighbouring points: five points make four parts, a single point none.
    ResizePartList(m_wallIds, points.size() - 1, m_baseRecord, PartKind::kWall, false);
    PlaceWalls(m_wallIds, m_jambIds, points);
    // Joins are computed after PlaceWalls because they depend on where the parts now lie, and
    // before the end pieces are refreshed.
    ComputeJoins();
    RefreshRailEnds(m_wallIds);
    JoinEndPieces();

    // Measured after ShapeTrack, which needs the old value, and before the length check and the
    // decorations, which need the new one.
    m_trackLength = 0.0f;
    for (size_t i = 0; i + 1 < points.size(); ++i)
    {
        m_trackLength += RailPlanarDistance(points[i], points[i + 1]);
    }
    // A hundredth of the length is reported: 2500 units give 25.
    ReportQuantity(m_trackLength * 0.01f);
    const std::optional<float> maxLength = RailOptionalFloat(*buildObject, MAXTRACKLENGTH);
    // The limit covers the tracks joined at both ends too, so a short segment can be refused when
    // it extends a long track. Without MAXTRACKLENGTH there is no limit.
    if (maxLength && GetTotalTrackLength() > *maxLength)
    {
        SetValid(false);
        Refuse(kRailTooLong);
        ok = false;
    }
    PlaceDecorations(*buildObject, points);

    if (ok)
    {
        const NiPoint3* size =
            buildObject->FindVariableQuiet<NiPoint3>(HashKeyCache::LookupOrAdd("size"));
        // The joined segment's back pieces would stand in the preview's way.
        ShowRailEndPiecesById(m_joinedSegment, false);
        // Tested only when no rule has refused the track, so an earlier refusal is not replaced by
        // one for a collision.
        ok = !CheckCollisions(m_cursorJambId, size ? size->z : 0.0f);
        HideRailEndPiecesById(m_joinedSegment, false);
    }
    if (!m_wallIds.empty())
    {
        if (const GameObjectPtr pillar =
                objects.FindObject(FindLinkedObjectWithFlagById(m_wallIds.back(), PILLAR)))
        {
            const GameObjectPtr piece = objects.FindObject(m_cursorJambId);
            if (BuildSystemLink* build = PARKSERVICES().build)
            {
                build->HighlightObject(pillar, false, piece && piece->GetFlag(OBSTACLE), false);
            }
        }
    }
    if (ok)
    {
        Refuse(BuildSystemImpl::kAllowed);
    }
    return ok;
}

void CRailBuildController::JoinEndPieces()
{
    const uint32_t endObject = SNAPSYSTEM().secondTarget;
    if (!m_wallIds.empty())
    {
        const uint32_t frontPiece =
            FindLinkedObjectWithFlagInDirectionById(m_wallIds.back(), RAILEND, true);
        // The front end piece of the last part shows on a free end and disappears at a join.
        // Comparing with the present state first avoids switching a piece that is already right on
        // every cursor move.
        const bool shown = AppGameObject::IsObjectActiveById(frontPiece);
        if (endObject != 0 && shown)
        {
            AppGameObject::DeactivateObjectById(frontPiece, true);
        }
        else if (endObject == 0 && !shown)
        {
            AppGameObject::ActivateObjectById(frontPiece, true);
        }
    }
    if (endObject == m_joinedSegment)
    {
        return;
    }
    // The segment left behind gets its end pieces back before the id is overwritten; afterwards
    // nothing would remember it.
    ShowRailEndPiecesById(m_joinedSegment, false);
    m_joinedSegment = endObject;
    HideRailEndPiecesById(m_joinedSegment, false);
}

void CRailBuildController::ComputeJoins() const
{
    if (m_wallIds.empty())
    {
        return;
    }
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    const CSnapSystemImpl& snap = SNAPSYSTEM();
    std::vector<GameObjectPtr> chain;
    // The chain runs from the joined start over the parts to the joined end: three parts give five
    // entries and four pairs. An entry holds no object where an end is free. Each pair is computed
    // in both directions, so both neighbours learn their angle.
    chain.push_back(objects.FindObject(snap.firstTarget));
    for (const uint32_t id : m_wallIds)
    {
        chain.push_back(objects.FindObject(id));
    }
    chain.push_back(objects.FindObject(snap.secondTarget));
    for (size_t i = 0; i + 1 < chain.size(); ++i)
    {
        CFenceBuildController::ComputeJoinAngles(chain[i], chain[i + 1]);
        CFenceBuildController::ComputeJoinAngles(chain[i + 1], chain[i]);
    }
}

void CRailBuildController::PlaceDecorations(const GameObject& buildObject,
                                            const std::vector<NiPoint3>& points)
{
    const auto* records = buildObject.FindVariableQuiet<STDvector<String>>(RAILDECOOBJECT);
    const auto* spacings = buildObject.FindVariableQuiet<STDvector<float>>(RAILDECOSPACING);
    if (!records || !spacings)
    {
        return;
    }
    const size_t kinds = records->size();
    // When there are fewer kinds than before, the surplus decorations are destroyed before the
    // resize, which would otherwise just drop their ids and leave the objects standing.
    for (size_t i = kinds; i < m_decorations.size(); ++i)
    {
        DestroyRailDecorations(m_decorations[i]);
    }
    m_decorations.resize(kinds);
    const auto* offsets = buildObject.FindVariableQuiet<STDvector<float>>(RAILDECOOFFSET);
    // Offsets are stored as a flat list of x, y, z. Two kinds need six values; with five, neither
    // kind gets an offset and both use zero.
    const bool offsetEach = offsets && offsets->size() >= 3 * kinds;
    RailDecorationRules rules;
    rules.traverseHeight = RailFloatOr(buildObject, TRAVERSEHEIGHT, rules.traverseHeight);
    const bool* thin = buildObject.FindVariableQuiet<bool>(RAILDECOTRAVERSALSPACING);
    rules.thin = !thin || *thin;
    const RailGroundHeight ground = RailGround(buildObject.GetFlag(OBSTACLE));
    for (size_t i = 0; i < kinds; ++i)
    {
        // A kind without a spacing of its own has no positions on the track.
        if (i >= spacings->size())
        {
            ERRORLOG()
                .At(kRailSource, __LINE__)
                .Error("RAILDECOSPACING has no value for #", (*records)[i]);
            DestroyRailDecorations(m_decorations[i]);
            continue;
        }
        rules.recordPath = NarrowToWide((*records)[i]);
        rules.spacing = (*spacings)[i];
        rules.offset =
            offsetEach ? NiPoint3((*offsets)[3 * i], (*offsets)[3 * i + 1], (*offsets)[3 * i + 2])
                       : NiPoint3(0.0f, 0.0f, 0.0f);
        // The rules object is reused for all kinds, with path, spacing and offset set anew each
        // time. Distances come from m_trackLength, so the track must have been measured before.
        PlaceRailDecorations(points, m_decorations[i], m_trackLength, rules, ground);
    }
}

// Makes the preview permanent, or sends it when playing as an online client. False makes
// ClickStroke go back to the old start, so everything that can refuse comes before the first
// lasting change.
bool CRailBuildController::CommitPreview(const GameObjectPtr& buildObject)
{
    CSnapSystemImpl& snap = SNAPSYSTEM();
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    if (snap.firstTarget != 0 && snap.firstTarget == snap.secondTarget)
    {
        // Closed onto the object it started from: the preview goes, the stroke stays.
        if (const GameObjectPtr same = objects.FindObject(snap.firstTarget))
        {
            SetStartPosition(same->GetVariable<cPosition>(POSITION));
        }
        DestroyParts(m_wallIds);
        ClearDecorations();
        return true;
    }
    if (m_wallIds.empty())
    {
        return true;
    }
    if (!CanAffordStroke(buildObject))
    {
        return false;
    }
    if (BuildSystemImpl::IsOnlineClient())
    {
        if (!BuildSystemImpl::CanSendPlacement())
        {
            return false;
        }
        // The decoration ids are collected and sent while the objects still exist, since
        // ClearDecorations destroys them. An online client links and commits nothing itself.
        std::vector<uint32_t> decorations;
        for (const std::vector<RailDecoration>& list : m_decorations)
        {
            for (const RailDecoration& decoration : list)
            {
                decorations.push_back(decoration.id);
            }
        }
        SendParts(decorations);
        ClearDecorations();
        return SendPreview();
    }
    // Remembered now, as secondTarget is cleared below and CommitSegment still needs to know
    // whether the segment ended on a track.
    const bool endedOnTrack = snap.secondTarget != 0;
    // Linking reads both snap targets and the ids of the parts, so it must come before the targets
    // are changed and the lists are emptied.
    LinkParts();
    LinkDecorations();
    // The last part becomes the object the next segment starts from, joined at its front end.
    snap.firstTarget = m_wallIds.back();
    snap.secondTarget = 0;
    snap.firstEnd = CSnapSystemImpl::kFrontEnd;
    CommitParts(m_wallIds);
    CommitDecorations();

    // The neighbours just linked at both ends are refreshed along with the last part, as their end
    // pieces depend on the new links.
    RefreshRailEndsById(
        FindLinkedObjectWithFlagInDirectionById(m_wallIds.front(), JAMBLESSRAIL, false));
    RefreshRailEndsById(m_wallIds.back());
    RefreshRailEndsById(
        FindLinkedObjectWithFlagInDirectionById(m_wallIds.back(), JAMBLESSRAIL, true));
    // The committed objects belong to the park now.
    for (std::vector<RailDecoration>& list : m_decorations)
    {
        // The list is emptied without destroying anything, so that a later ClearDecorations or
        // cancel cannot remove committed objects.
        list.clear();
    }
    m_wallIds.clear();

    if (const GameObjectPtr last = objects.FindObject(snap.firstTarget))
    {
        // TrackCursor does not turn the object while a first target is set, so the heading of the
        // last part is stored here for LimitTurn to measure the next turn from.
        COLLISIONSYSTEM().SetObstacleRotation(buildObject, ObjectPoint::Get(*last, ROTATION).z);
        const NiPoint3 front = ObjectPoint::Get(*last, FRONTTRANSLATION);
        // Replaces the path's last point, set by AdvanceStart, with the real front end of the
        // track, and takes over its height for both ends of the next segment.
        SetStartPosition(RailMeshPosition(front));
        m_startHeight = front.z;
        m_endHeight = front.z;
        m_heightMode = false;
    }
    CommitSegment(endedOnTrack);
    m_blocked = false;
    return true;
}

// Each link names the part further along first. Parts A, B and C between two tracks give (A,
// start), (end, C), (B, A) and (C, B). The direction lookups for front and back neighbours rely on
// a uniform order.
void CRailBuildController::LinkParts()
{
    if (m_wallIds.empty())
    {
        return;
    }
    const CSnapSystemImpl& snap = SNAPSYSTEM();
    LinkObjectsById(m_wallIds.front(), snap.firstTarget);
    LinkObjectsById(snap.secondTarget, m_wallIds.back());
    for (size_t i = 0; i + 1 < m_wallIds.size(); ++i)
    {
        LinkObjectsById(m_wallIds[i + 1], m_wallIds[i]);
    }
}

void CRailBuildController::LinkDecorations() const
{
    if (m_wallIds.empty())
    {
        return;
    }
    for (const std::vector<RailDecoration>& list : m_decorations)
    {
        for (const RailDecoration& decoration : list)
        {
            // A decoration whose part index is negative or past the list is linked to the last
            // part, so that it still belongs to the track. The sign is tested before the cast to
            // size_t.
            const bool onPart = decoration.part >= 0 && size_t(decoration.part) < m_wallIds.size();
            LinkObjectsById(decoration.id,
                            onPart ? m_wallIds[size_t(decoration.part)] : m_wallIds.back());
        }
    }
}

void CRailBuildController::CommitDecorations() const
{
    GraphicSystem* graphics = PARKSERVICES().graphics;
    for (const std::vector<RailDecoration>& list : m_decorations)
    {
        for (const RailDecoration& decoration : list)
        {
            const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(decoration.id);
            if (!object)
            {
                continue;
            }
            // The preview's entries in the graphics and, for obstacles, in the collision system
            // are taken out before the object is activated as part of the park.
            if (graphics)
            {
                graphics->RemoveObject(object->id);
            }
            if (object->GetFlag(OBSTACLE))
            {
                COLLISIONSYSTEM().RemoveObject(object->id);
            }
            AppGameObject::ActivateObject(object, true);
            // Decorations come with the track: nothing was booked for them, so an undo
            // must not pay anything back.
            if (UndoSystemLink* undo = PARKSERVICES().undo)
            {
                undo->AddObject(object, false, true);
            }
        }
    }
}

void CRailBuildController::ClearDecorations()
{
    for (std::vector<RailDecoration>& list : m_decorations)
    {
        DestroyRailDecorations(list);
    }
    m_decorations.clear();
    // Dropping the preview also ends its join, so the existing track shows its end pieces again.
    if (m_joinedSegment != 0)
    {
        ShowRailEndPiecesById(m_joinedSegment, false);
        m_joinedSegment = 0;
    }
}

bool CRailBuildController::CancelStroke()
{
    m_heightMode = false;
    m_blocked = false;
    // Removes what the rails add to the preview; the fence controller then cancels the rest.
    ClearDecorations();
    return CFenceBuildController::CancelStroke();
}

void CRailBuildController::AdvanceStart(const GameObjectPtr& buildObject)
{
    // Calls the path controller's version directly, past the fence controller. CommitPreview
    // refines the start afterwards when it has placed parts.
    CPathBuildController::AdvanceStart(buildObject);
}

bool CRailBuildController::IsPlacementFree(const GameObjectPtr& buildObject)
{
    if (!buildObject)
    {
        return false;
    }
    // The first call starts a height drag: it puts the handle on the ground below the front of the
    // last part and changes nothing else. Later calls move the end height, until a commit, a
    // cancel or a new stroke leaves the mode.
    if (!m_heightMode)
    {
        const GameObjectPtr last =
            m_wallIds.empty() ? GameObjectPtr() : GAMEOBJECTMANAGER().FindObject(m_wallIds.back());
        if (!last)
        {
            return false;
        }
        m_dragHandle = ObjectPoint::Get(*last, FRONTTRANSLATION);
        m_dragHandle.z =
            TERRAIN().GetHeight(m_dragHandle.x, m_dragHandle.y, buildObject->GetFlag(OBSTACLE));
        m_heightMode = true;
        return true;
    }
    // Kept when there is no mouse ray or the plane cannot be met.
    float height = m_dragHandle.z + m_workingHeight;
    NiPoint3 origin;
    NiPoint3 direction;
    const BuildPickLink* picks = BUILDMODESERVICES().picks;
    if (picks && picks->GetMousePickRay(origin, direction))
    {
        // The upright plane through the handle that faces the camera.
        m_dragPlane.normal = NiPoint3(-direction.x, -direction.y, 0.0f);
        m_dragPlane.constant = -(m_dragPlane.normal * m_dragHandle);
        const float along = m_dragPlane.normal * direction;
        // The product is minus the squared horizontal part of the ray, so it vanishes when looking
        // straight down, where no height can be read off.
        if (std::fabs(along) > kRailTiny)
        {
            // With the origin (0, 0, 300), direction (1, 0, -0.2) and the handle at (1000, 0, 0),
            // the normal is (-1, 0, 0) and the constant 1000. That gives t = 1000 and a height of
            // 300 - 200 = 100.
            const float t = -(m_dragPlane.normal * origin + m_dragPlane.constant) / along;
            height = origin.z + direction.z * t;
        }
    }
    // Caps the height at the record's MAXHEIGHT, or 500 without one: 640 becomes 500. The lower
    // bound, the ground, is applied by ShapeTrack during the layout.
    m_endHeight = std::min(height, RailFloatOr(*buildObject, MAXHEIGHT, 500.0f));
    return LayoutPreview(buildObject);
}

float CRailBuildController::GetTotalTrackLength() const
{
    const CSnapSystemImpl& snap = SNAPSYSTEM();
    return TotalRailTrackLength(m_trackLength, snap.firstTarget, snap.secondTarget);
}

void CRailBuildController::ColourParts(bool blocked) const
{
    if (m_blocked)
    {
        // The collision check has coloured the blocked part itself.
        return;
    }
    // A light red marks blocked parts; white restores their normal look. Parts that are gone or
    // have no COLORFORTEXSET0 are passed over.
    const NiColorA colour =
        blocked ? NiColorA(1.0f, 0.4f, 0.4f, 1.0f) : NiColorA(1.0f, 1.0f, 1.0f, 1.0f);
    for (const uint32_t id : m_wallIds)
    {
        const GameObjectPtr part = GAMEOBJECTMANAGER().FindObject(id);
        if (NiColorA* value = part ? part->FindVariableQuiet<NiColorA>(COLORFORTEXSET0) : nullptr)
        {
            *value = colour;
        }
    }
}

void CRailBuildController::ShowBlocked(const GameObjectPtr& buildObject)
{
    // The parts are coloured here, and the path controller then sets the texture at the cursor.
    ColourParts(true);
    CPathBuildController::ShowBlocked(buildObject);
}

void CRailBuildController::ShowFree(const GameObjectPtr& buildObject)
{
    ColourParts(false);
    CPathBuildController::ShowFree(buildObject);
}
