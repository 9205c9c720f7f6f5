/*
 * Lays out a row of posts and walls along the build object's path as the cursor moves and turns
 * that preview into linked objects on commit. A stroke begins by registering a cursor jamb; each
 * layout then moves it, computes the post points, fits the part lists to them and places the
 * parts. The snap system carries the ends between these steps: firstTarget is the object the
 * stroke starts on, secondTarget the hovered one, and 0 means none. After a commit the end object
 * becomes the next segment's start. Derived controllers can supply other points by overriding
 * ComputePostPoints.
 */
#include "buildmode/controllers/CFenceBuildController.h"

#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "buildmode/BuildModeServices.h"
#include "buildmode/BuildSystemImpl.h"
#include "buildmode/CSnapSystemImpl.h"
#include "buildmode/ObjectPoint.h"
#include "core/ErrorImpl.h"
#include "core/records/DataImpl.h"
#include "engine/main/math/MathHelpers.h"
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

namespace {

constexpr char kFenceSource[] = "FenceBuildController";
const WString kFenceFolder(u"fence");

// The heading that faces from a to b.
float FenceHeading(float ax, float ay, float bx, float by)
{
    // With x as the first argument the angle is measured from the +y axis, and taking off HalfPi
    // makes +x the zero heading. A line along +x gives 0, one along +y gives -HalfPi.
    return std::atan2(bx - ax, by - ay) - HalfPi;
}

NiPoint3 FencePathPoint(const iPath& path, uint32_t index)
{
    const cPosition position = path.position(index);
    return NiPoint3(float(position.x), float(position.y), 0.0f);
}

} // namespace

CFenceBuildController::~CFenceBuildController() = default;

// Asks for exactly two path points and tests only the second one's cell, so the ground under the
// start and in between plays no part.
bool CFenceBuildController::IsSingleSpan(const GameObject& buildObject)
{
    const iPath* path = buildObject.GetPath();
    if (!path || path->size() != 2)
    {
        return false;
    }
    const cPosition end = path->position(1);
    return IsBuildableGround(float(end.x), float(end.y));
}

bool CFenceBuildController::IsBuildableGround(float x, float y)
{
    return !TERRAIN().IsCellLocked(CELLPARTITIONSYSTEM().GetCellIndex(x, y));
}

bool CFenceBuildController::BeginStroke(const GameObjectPtr& buildObject)
{
    // Reset before the null test, so that a stroke that fails to start does not keep the id of an
    // earlier cursor jamb.
    m_cursorJambId = 0;
    m_cursorJambExtents = NiPoint3(1.0f, 1.0f, 1.0f);
    m_hasEndJamb = false;
    if (!buildObject)
    {
        return false;
    }
    m_baseRecord = buildObject->recordName;
    // A base record named "x" uses "x_j" for the cursor jamb and looks for "xend_j" as a separate
    // end post. BuildParts passes the result on when it sizes the row of posts.
    m_hasEndJamb = DATA().SelectFolderRecord(kFenceFolder, m_baseRecord + u"end_j");

    NiPoint3 point;
    const GameObjectPtr jamb = RegisterCursorPiece(m_baseRecord + u"_j", point);
    if (!jamb)
    {
        return false;
    }
    // Sinks the jamb by its DEEPNESS below the picked ground point; with a DEEPNESS of 30, ground
    // at 100 puts it at 70.
    if (const float* deepness = jamb->FindVariableQuiet<float>(DEEPNESS))
    {
        point.z -= *deepness;
    }
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    collision.PlaceObjectAt(jamb, point.x, point.y, point.z);
    collision.AddObject(jamb);

    CSnapSystemImpl& snap = SNAPSYSTEM();
    snap.secondTarget = 0;
    // A stroke that starts on an existing object begins at that object's own position, not at the
    // point under the cursor.
    if (const GameObjectPtr start = GAMEOBJECTMANAGER().FindObject(snap.firstTarget))
    {
        SetStartPosition(start->GetVariable<cPosition>(POSITION));
    }
    // Kept as half extents; BuildParts uses the x value to decide whether the first segment is
    // long enough for a post.
    m_cursorJambExtents = ObjectPoint::Get(*jamb, DIMENSION);
    if (BuildSystemLink* build = PARKSERVICES().build)
    {
        build->CreateDefaultAttachments(jamb);
    }
    return true;
}

GameObjectPtr CFenceBuildController::RegisterCursorPiece(const WString& record, NiPoint3& point)
{
    const GameObjectPtr piece = GAMEOBJECTMANAGER().RegisterObject(kFenceFolder, record, 0);
    if (!piece)
    {
        ERRORLOG().At(kFenceSource, __LINE__).Debug("# in # not found", record, kFenceFolder);
        return nullptr;
    }
    // Stored before the ground pick, so that CancelStroke can still find and remove the piece when
    // the pick fails.
    m_cursorJambId = piece->id;
    const BuildPickLink* picks = BUILDMODESERVICES().picks;
    if (!picks || !picks->GetGroundPointWithOffset(point, 0.0f))
    {
        return nullptr;
    }
    return piece;
}

// The build object must not be null here, and LayoutPreview tests it before calling. A cursor
// piece that no longer exists is ignored.
void CFenceBuildController::MoveCursorPieceToTarget(const GameObjectPtr& buildObject) const
{
    if (const GameObjectPtr piece = GAMEOBJECTMANAGER().FindObject(m_cursorJambId))
    {
        COLLISIONSYSTEM().UpdateObjectCell(piece, buildObject->GetVariable<cPosition>(TARGETPOS),
                                           0.0f, 0.0f);
    }
}

// Closes the running undo record and opens the next at once, so each committed segment is recorded
// apart. When the stroke is over, it is ended and the build system reset before that.
void CFenceBuildController::CommitSegment(bool strokeOver)
{
    if (strokeOver)
    {
        EndStroke();
        if (BuildSystemLink* build = PARKSERVICES().build)
        {
            build->Reset();
        }
    }
    if (UndoSystemLink* undo = PARKSERVICES().undo)
    {
        undo->Commit();
        undo->BeginRecord();
    }
}

bool CFenceBuildController::GetCursorPoint(const GameObjectPtr& buildObject, NiPoint3& point)
{
    const float* grip = buildObject ? buildObject->FindVariableQuiet<float>(GRIPHEIGHT) : nullptr;
    const BuildPickLink* picks = BUILDMODESERVICES().picks;
    // The grip height goes in with its sign turned: a GRIPHEIGHT of 50 asks for an offset of -50,
    // and an object without one asks for 0.
    return picks && picks->GetGroundPointWithOffset(point, grip ? -*grip : 0.0f);
}

void CFenceBuildController::SnapPoint(const GameObjectPtr& buildObject, NiPoint3& point)
{
    CSnapSystemImpl& snap = SNAPSYSTEM();
    // Cleared on each call so that an object hovered earlier does not stay the segment's end once
    // the cursor has left it.
    snap.secondTarget = 0;
    const GameObjectPtr jamb = GAMEOBJECTMANAGER().FindObject(m_cursorJambId);
    // Without a hovered object the snap system picks the one under the cursor.
    if (!jamb || snap.Snap(jamb, GameObjectPtr(), point, true) == 0)
    {
        CPathBuildController::SnapPoint(buildObject, point);
    }
}

// The next segment starts where the cursor jamb stands, which need not be the raw cursor point
// because the jamb follows the snapped target.
void CFenceBuildController::AdvanceStart(const GameObjectPtr& /*buildObject*/)
{
    if (const GameObjectPtr jamb = GAMEOBJECTMANAGER().FindObject(m_cursorJambId))
    {
        SetStartPosition(jamb->GetVariable<cPosition>(POSITION));
    }
}

// Runs in a fixed order: cursor piece, points, parts, placement, length, collisions. A turn that
// is too sharp only marks the stroke invalid, and the preview is still laid out.
bool CFenceBuildController::LayoutPreview(const GameObjectPtr& buildObject)
{
    if (!HasPath() || !buildObject)
    {
        return false;
    }
    const bool smooth = buildObject->GetFlag(SMOOTHPATH);
    if (smooth)
    {
        CheckTurnLimit(buildObject, true);
    }
    MoveCursorPieceToTarget(buildObject);
    std::vector<NiPoint3> points;
    ComputePostPoints(buildObject, points, nullptr);

    const CSnapSystemImpl& snap = SNAPSYSTEM();
    if (snap.secondTarget != 0)
    {
        if (!points.empty())
        {
            // The last post goes exactly onto the snapped place, whatever point the path fitting
            // had reached.
            points.back() = snap.snapPosition;
        }
        // Moving the last point would break the fixed step lengths of such a fence, so the points
        // are fitted again, this time to the path with the snapped point as its end.
        if (buildObject->HasVariable<STDvector<float>>(FENCESTEPSIZELIST))
        {
            const iPath* path = buildObject->GetPath();
            // Leaves before the parts are touched, so the previous layout's posts and walls stay
            // as they were.
            if (points.size() < 2 || !path || path->size() == 0)
            {
                return false;
            }
            std::vector<NiPoint3> given;
            for (uint32_t i = 0; i < path->size(); ++i)
            {
                given.push_back(FencePathPoint(*path, i));
            }
            given.back() = points.back();
            points.clear();
            ComputePostPoints(buildObject, points, &given);
        }
        if (smooth)
        {
            CheckTurnLimit(buildObject, false);
        }
    }
    BuildParts(points, *buildObject);
    GraphicSystem* graphics = PARKSERVICES().graphics;
    // Only the graphics are removed. The post's id stays in the list because the layout still
    // counts it, and CommitPreview later merges it into the start object.
    if (graphics && snap.firstTarget != 0 && !points.empty() && !m_jambIds.empty())
    {
        // The object the stroke starts on stands where the first post would.
        graphics->RemoveObject(m_jambIds.front());
    }
    PlaceJambs(m_jambIds, points);
    PlaceWalls(m_wallIds, m_jambIds, points);
    // Reported after the walls took their lengths along this layout.
    ReportWallLength();
    const NiPoint3* size =
        buildObject->FindVariableQuiet<NiPoint3>(HashKeyCache::LookupOrAdd("size"));
    CheckCollisions(m_cursorJambId, size ? size->z : 0.0f);
    return true;
}

// A fence with a step size list gets segments fitted to those lengths, along the given points if
// there are any and otherwise along the path. Other fences are draped over the ground, where given
// is not used. The result is true even if no point is left.
bool CFenceBuildController::ComputePostPoints(const GameObjectPtr& buildObject,
                                              std::vector<NiPoint3>& points,
                                              const std::vector<NiPoint3>* given)
{
    if (!buildObject)
    {
        return false;
    }
    const GameObject& object = *buildObject;
    const float* maxHeightChange = object.FindVariableQuiet<float>(MAXHEIGHTCHANGE);
    const float heightChange = maxHeightChange ? *maxHeightChange : kDefaultMaxHeightChange;
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    iPath* path = buildObject->GetPath();
    if (const auto* steps = object.FindVariableQuiet<STDvector<float>>(FENCESTEPSIZELIST))
    {
        const std::vector<float> distances(steps->begin(), steps->end());
        if (given)
        {
            std::vector<NiPoint3> ends = *given;
            collision.FitSegments(ends, points, heightChange, distances, false);
        }
        else
        {
            collision.FitSegmentsAlongPath(path, points, heightChange, distances, false);
        }
    }
    else
    {
        // A limit the object does not have is passed on as 0.
        const auto read = [&object](HashKey key) {
            const float* value = object.FindVariableQuiet<float>(key);
            return value ? *value : 0.0f;
        };
        collision.DrapePathOnGround(path, points, read(MAXANGLE), read(STEPLENGTH),
                                    read(MAXDISTANCE));
    }
    // Cuts the row at the first point on a locked cell. If point 3 of 6 is locked, points 0 to 2
    // remain, and the later ones go even when their own cells are free.
    for (size_t i = 0; i < points.size(); ++i)
    {
        if (!IsBuildableGround(points[i].x, points[i].y))
        {
            points.resize(i);
            break;
        }
    }
    return true;
}

// Compares the path's heading at one end with the rotation of the object snapped to there. With no
// such object or fewer than two path points there is nothing to limit and the turn is accepted.
bool CFenceBuildController::CheckTurnLimit(const GameObjectPtr& buildObject, bool atStart)
{
    const iPath* path = buildObject ? buildObject->GetPath() : nullptr;
    if (!path || path->size() < 2)
    {
        return true;
    }
    const CSnapSystemImpl& snap = SNAPSYSTEM();
    const GameObjectPtr target =
        GAMEOBJECTMANAGER().FindObject(atStart ? snap.firstTarget : snap.secondTarget);
    if (!target)
    {
        return true;
    }
    const uint32_t last = path->size() - 1;
    // Point a is the end at the target and b its neighbour, so the heading leads away from the
    // target at either end of the path.
    const NiPoint3 a = FencePathPoint(*path, atStart ? 0 : last);
    const NiPoint3 b = FencePathPoint(*path, atStart ? 1 : last - 1);
    const int32_t end = atStart ? snap.firstEnd : snap.secondEnd;
    // Joining the target's back end turns the expected heading by half a circle.
    const float direction = WrapAngleTwoPi(FenceHeading(a.x, a.y, b.x, b.y) +
                                           (end == CSnapSystemImpl::kBackEnd ? Pi : 0.0f));
    const float delta = WrapAngleTwoPi(ObjectPoint::Get(*target, ROTATION).z - direction);
    // Without MAXZANGLE the limit is 90 degrees. Otherwise each angle gets one degree of slack and
    // the larger wins: 45 and 60 give 61. MAXZANGLE2 is read only when MAXZANGLE exists.
    float limit = 90.0f;
    if (const float* first = buildObject->FindVariableQuiet<float>(MAXZANGLE))
    {
        limit = *first + 1.0f;
        if (const float* second = buildObject->FindVariableQuiet<float>(MAXZANGLE2))
        {
            limit = std::max(limit, *second + 1.0f);
        }
    }
    limit *= DegToRad;
    // The difference runs round the full circle, so small turns lie near both ends of the range.
    // With a limit of 46 degrees, 350 passes as a turn of 10 the other way, while 100 is refused.
    if (limit < delta && delta < TwoPi - limit)
    {
        SetValid(false);
        return false;
    }
    return true;
}

void CFenceBuildController::BuildParts(const std::vector<NiPoint3>& points,
                                       const GameObject& buildObject)
{
    size_t posts = points.size();
    if (posts > 1)
    {
        const float dx = points[1].x - points[0].x;
        const float dy = points[1].y - points[0].y;
        // A first segment too short for the cursor jamb's width gets no post of its own.
        if (4.0f * m_cursorJambExtents.x * m_cursorJambExtents.x > dx * dx + dy * dy)
        {
            --posts;
        }
    }
    ResizePartList(m_jambIds, posts, m_baseRecord, PartKind::kPost, m_hasEndJamb);
    // A wall needs a post at both ends, so a row of fewer than two posts drops the walls of the
    // previous layout.
    if (m_jambIds.size() < 2)
    {
        DestroyParts(m_wallIds);
        return;
    }
    if (buildObject.HasVariable<STDvector<float>>(FENCESTEPSIZELIST))
    {
        BuildSteppedWalls(points, m_wallIds, buildObject);
    }
    else
    {
        ResizePartList(m_wallIds, m_jambIds.size() - 1, m_baseRecord, PartKind::kWall, false);
    }
}

// Sums the half lengths that the layout stored in DIMENSION, doubled, and scales by 0.01: walls
// with half lengths of 150 and 250 make 800 and report 8.
void CFenceBuildController::ReportWallLength() const
{
    if (m_wallIds.empty())
    {
        return;
    }
    float length = 0.0f;
    for (const uint32_t id : m_wallIds)
    {
        if (const GameObjectPtr wall = GAMEOBJECTMANAGER().FindObject(id))
        {
            length += 2.0f * ObjectPoint::Get(*wall, DIMENSION).x;
        }
    }
    ReportQuantity(length * 0.01f);
}

void CFenceBuildController::ReportQuantity(float quantity)
{
    if (BuildQuantityLink* link = BUILDMODESERVICES().quantity)
    {
        link->SetBuildQuantity(quantity);
    }
}

bool CFenceBuildController::CanAffordStroke(const GameObjectPtr& /*buildObject*/)
{
    // The build system answers for the whole stroke: whether construction may be paid.
    const BuildSystemLink* build = PARKSERVICES().build;
    // Without a build system the stroke counts as not affordable, and CommitPreview builds
    // nothing.
    return build && build->CanAffordObjects();
}

// The links move over before the post is removed, so its neighbours stay connected through the
// remaining object. The caller has to take the id out of its own list, or the removed post would
// still be handed to CommitParts.
void CFenceBuildController::MergePostInto(uint32_t postId, uint32_t intoId)
{
    TransferLinksById(postId, intoId);
    if (BuildSystemLink* build = PARKSERVICES().build)
    {
        build->DiscardSubordinates(postId);
    }
    GAMEOBJECTMANAGER().RemoveObject(postId);
}

// Settles first which object the row ends on, then links the parts, merges the end posts and
// commits what is left. The affordability test and the online branch come before any part is
// linked or merged, so a refusal leaves the preview as it was.
bool CFenceBuildController::CommitPreview(const GameObjectPtr& buildObject)
{
    CSnapSystemImpl& snap = SNAPSYSTEM();
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    const uint32_t start = snap.firstTarget;
    const uint32_t hovered = snap.secondTarget;
    // Ending on the starting object makes no segment: the preview parts go, the start returns to
    // that object and the stroke can continue.
    if (start != 0 && start == hovered)
    {
        if (const GameObjectPtr same = objects.FindObject(start))
        {
            SetStartPosition(same->GetVariable<cPosition>(POSITION));
        }
        DestroyParts(m_jambIds);
        DestroyParts(m_wallIds);
        return true;
    }
    if (!CanAffordStroke(buildObject))
    {
        return false;
    }
    // A client only sends the preview; the linking and merging below do not run on its side.
    if (BuildSystemImpl::IsOnlineClient())
    {
        return SendPreview();
    }
    // end is the object the last wall is linked to and the next segment starts from; merge tells
    // whether the row's last post is to be absorbed by it.
    bool merge = false;
    uint32_t end = hovered;
    const GameObjectPtr last =
        m_jambIds.empty() ? GameObjectPtr() : objects.FindObject(m_jambIds.back());
    if (last)
    {
        if (hovered == 0)
        {
            end = last->id;
        }
        else
        {
            AdvanceStart(buildObject);
            if (const GameObjectPtr target = objects.FindObject(hovered))
            {
                BuildFenceToolsLink* tools = BUILDMODESERVICES().fenceTools;
                const bool onPart = IsPointOnPart(*last, *target);
                // Without the build tools a post on a fence cannot be set into it: the
                // segment ends at its own post as beside any other object.
                if (!onPart || (target->GetFlag(FENCE) && !tools))
                {
                    end = last->id;
                    SetStartPosition(last->GetVariable<cPosition>(POSITION));
                }
                else if (target->GetFlag(FENCE))
                {
                    tools->InsertGateIntoFence(last->id, target->id);
                    // InsertGateIntoFence has run by now, and the end is taken from firstTarget as
                    // it stands after that call. It has to be read before firstTarget is set back
                    // to start below.
                    end = snap.firstTarget;
                    merge = true;
                }
                else
                {
                    const NiPoint3 targetSize = ObjectPoint::Get(*target, DIMENSION);
                    const NiPoint3 postSize = ObjectPoint::Get(*last, DIMENSION);
                    // The larger object survives. A target 20 wide and 100 high absorbs a post of
                    // 15 by 80; a target of 15 by 60 instead hands its links to that post and is
                    // removed.
                    if (targetSize.z >= postSize.z && targetSize.y >= postSize.y)
                    {
                        merge = true;
                    }
                    else if (targetSize.z < postSize.z && postSize.y >= targetSize.y)
                    {
                        TransferLinksById(target->id, last->id);
                        AppGameObject::RemoveObject(target->id, false, 0, true);
                        end = last->id;
                    }
                }
            }
        }
    }
    // LinkParts reads both ends from the snap system, so they are set just for that call.
    // Afterwards the end moves to firstTarget, and the next segment continues from it.
    snap.firstTarget = start;
    snap.secondTarget = end;
    LinkParts();
    snap.firstTarget = end;
    snap.secondTarget = 0;
    // The merged post leaves the list so that it is not committed after its removal.
    if (merge && !m_jambIds.empty())
    {
        MergePostInto(m_jambIds.back(), end);
        m_jambIds.pop_back();
    }
    // Tests the list again because a row of one post may already have lost it to the merge at the
    // end.
    if (start != 0 && !m_jambIds.empty())
    {
        MergePostInto(m_jambIds.front(), start);
        m_jambIds.erase(m_jambIds.begin());
    }
    CommitParts(m_jambIds);
    CommitParts(m_wallIds);
    // The committed parts no longer belong to the preview; if they stayed listed, CancelStroke
    // would destroy them.
    m_jambIds.clear();
    m_wallIds.clear();

    const GameObjectPtr next = objects.FindObject(snap.firstTarget);
    if (next)
    {
        COLLISIONSYSTEM().SetObstacleRotation(buildObject, ObjectPoint::Get(*next, ROTATION).z);
    }
    // A segment that ended on an object taking no further link ends the stroke.
    CommitSegment(!CSnapSystemImpl::HasFreeLinkById(snap.firstTarget));
    return true;
}

// Wall i runs from post i to post i + 1, except that the snapped objects replace the outer posts.
// With three posts, start 7 and end 9, the first wall is linked to 7 and post 1, the second to
// post 1 and 9.
void CFenceBuildController::LinkParts()
{
    const CSnapSystemImpl& snap = SNAPSYSTEM();
    const uint32_t start = snap.firstTarget;
    const uint32_t end = snap.secondTarget;
    const std::vector<uint32_t>& posts = m_jambIds;
    const std::vector<uint32_t>& walls = m_wallIds;
    if (posts.empty())
    {
        return;
    }
    for (size_t i = 0; i < walls.size(); ++i)
    {
        const uint32_t wall = walls[i];
        if (i == 0)
        {
            if (start != 0)
            {
                LinkObjectsById(wall, start);
            }
            else
            {
                LinkObjectsById(posts[0], wall);
            }
        }
        else
        {
            LinkObjectsById(posts[i], wall);
        }
        const bool lastWall = i + 1 == walls.size();
        // Tested before the plain case so that the last wall goes to the end object and not also
        // to the last post.
        if (lastWall && end != 0)
        {
            LinkObjectsById(end, wall);
        }
        else if (i + 1 < posts.size())
        {
            LinkObjectsById(posts[i + 1], wall);
        }
    }
}

// Uses the start object before the snap targets are cleared, then removes the cursor jamb and the
// preview parts. Parts of segments already committed are no longer in the lists and stay.
bool CFenceBuildController::CancelStroke()
{
    CSnapSystemImpl& snap = SNAPSYSTEM();
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    if (const GameObjectPtr start = objects.FindObject(snap.firstTarget))
    {
        if (start->GetFlag(CATWALK))
        {
            std::set<uint32_t> visited;
            RefreshDoors(start, visited);
        }
    }
    if (m_cursorJambId != 0)
    {
        if (BuildSystemLink* build = PARKSERVICES().build)
        {
            // The jamb's attachments are discarded first, while the jamb they hang on still
            // exists.
            build->DiscardSubordinates(m_cursorJambId);
        }
        objects.RemoveObject(m_cursorJambId);
        m_cursorJambId = 0;
    }
    DestroyParts(m_wallIds);
    DestroyParts(m_jambIds);
    snap.firstTarget = 0;
    snap.secondTarget = 0;
    // Sets the reported length back to zero, since no wall of the preview is left.
    ReportQuantity(0.0f);
    return true;
}

// Walks depth first through everything linked to the object. The visited set ends the recursion
// where links lead back, as two linked objects name each other, and doors themselves are not
// followed.
void CFenceBuildController::RefreshDoors(const GameObjectPtr& object, std::set<uint32_t>& visited)
{
    if (!object || object->GetFlag(DOOR) || !visited.insert(object->id).second)
    {
        return;
    }
    AppGameObject::RemoveLinkedDoors(object);
    // A jamb with all its links taken gets no new entrance door; other objects get one in any
    // case.
    if (!object->GetFlag(JAMB) || CSnapSystemImpl::HasFreeLink(*object))
    {
        AppGameObject::CreateEntranceDoor(object);
    }
    const auto* linked = object->FindVariableQuiet<STDvector<uint32_t>>(LINKEDOBJECTS);
    if (!linked)
    {
        return;
    }
    // The list may change while doors are renewed along it.
    const std::vector<uint32_t> partners(linked->begin(), linked->end());
    for (const uint32_t id : partners)
    {
        RefreshDoors(GAMEOBJECTMANAGER().FindObject(id), visited);
    }
}

// For a fence, measures how far the object's position lies from the line between the fence's two
// ends; for other parts, compares the two positions.
bool CFenceBuildController::IsPointOnPart(const GameObject& object, const GameObject& part)
{
    const NiPoint3 at = ObjectPoint::Get(object, TRANSLATION);
    if (part.GetFlag(FENCE))
    {
        const NiPoint3 front = ObjectPoint::Get(part, FRONTTRANSLATION);
        const NiPoint3 v = at - front;
        const NiPoint3 d = ObjectPoint::Get(part, BACKTRANSLATION) - front;
        const float length = d.Length();
        const float distance = v.Length();
        // A fence of no length has no direction to divide by, so it is treated as a single point.
        if (length <= 1e-6f)
        {
            return distance <= kOnLineTolerance;
        }
        // The projection of v on the fence, from which the sideways distance follows by
        // Pythagoras. For v = (30, 4, 0) and a fence 100 long on the x axis, along is 30 and
        // across is the root of 916 - 900, which is 4. The max with 0 keeps rounding from putting
        // a negative number under the root.
        const float along = v * d / length;
        // On the fence when the point lies on the segment between the ends, up to the
        // rounding of ground positions.
        const float across = std::sqrt(std::max(0.0f, distance * distance - along * along));
        return across <= kOnLineTolerance && along >= -kOnLineTolerance &&
               along <= length + kOnLineTolerance;
    }
    const NiPoint3 other = ObjectPoint::Get(part, TRANSLATION);
    // The offsets of the three axes are added up: 0.3 on each makes 0.9 and counts as the same
    // place, 0.5 on each makes 1.5 and does not.
    return std::fabs(at.x - other.x) + std::fabs(at.y - other.y) + std::fabs(at.z - other.z) <=
           1.0f;
}
