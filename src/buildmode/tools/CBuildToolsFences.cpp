// The fence operations of the build tools: a gate or jamb dropped onto a fence
// piece cuts the piece and rebuilds it around the drop, and a rail gate gets
// its default fence piece.

#include "buildmode/tools/CBuildToolsImpl.h"

#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "buildmode/CSnapSystemImpl.h"
#include "buildmode/ObjectPoint.h"
#include "buildmode/WallLayout.h"
#include "buildmode/controllers/CFenceBuildController.h"
#include "buildmode/rails/RailEnds.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/FolderRelations.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "objects/links/ObjectLinks.h"
#include "park/ParkServices.h"
#include "park/ui/GraphicSystem.h"
#include "park/ui/GuiConsole.h"
#include "park/world/UndoSystemLink.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr char kFenceToolsSource[] = "BuildTools";
// Lengths up to this count as zero, so no direction is ever worked out by dividing by them.
constexpr float kFenceToolsTiny = 1.0e-6f;

void FenceToolsConsole(const WString& text)
{
    if (GuiConsole* console = PARKSERVICES().console)
    {
        console->AddLine(text);
    }
}

// The fence tool's name in a part's record name: the word before its first "_", else the
// name without its last two characters; empty for a name shorter than two characters.
WString FenceToolName(const WString& record)
{
    // For example, "plank_f" gives "plank" here, and "plank01" gives "plank" by losing its last
    // two characters below.
    const size_t underscore = record.find(u'_');
    if (underscore != WString::npos)
    {
        return record.substr(0, underscore);
    }
    return record.size() >= 2 ? record.substr(0, record.size() - 2) : WString();
}

// (x, y) turned by the heading, in the park's heading convention.
NiPoint3 FenceToolsTurned(float x, float y, float heading)
{
    // At heading 0 the point is unchanged. At a quarter turn (1, 0) becomes (0, -1), so a growing
    // heading turns from +y towards +x.
    return NiPoint3(x * std::cos(heading) + y * std::sin(heading),
                    -x * std::sin(heading) + y * std::cos(heading), 0.0f);
}

// Takes an object the cut made back out of the park.
void FenceToolsDiscard(uint32_t id)
{
    AppGameObject::DeactivateObjectById(id, true);
    GAMEOBJECTMANAGER().RemoveObject(id);
}

} // namespace

// An id that finds no object ends in the null check of the overload below, and nothing is cut.
void CBuildToolsImpl::InsertGateIntoFence(uint32_t postId, uint32_t fenceId)
{
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    InsertGateIntoFence(objects.FindObject(postId), objects.FindObject(fenceId));
}

// The object behind jambId is used as the gate: its size, heading and jamb offset place the fence.
// The result is 0 when the gate or the fence record is not found.
uint32_t CBuildToolsImpl::PlaceDefaultFence(const WString& record, uint32_t jambId)
{
    return PlaceDefaultFence(record, GAMEOBJECTMANAGER().FindObject(jambId));
}

// Picks the record of the jambs that will stand at the cut. An empty result means that no name can
// be formed, and the caller then leaves the fence alone.
WString CBuildToolsImpl::GateJambRecord(const GameObject& dropped, const GameObject& piece)
{
    const WString& name = piece.recordName;
    const bool jamb = dropped.GetFlag(JAMB);
    // A dropped jamb that is taller than the piece keeps its own record, so the fence does not
    // replace it with a shorter one. At equal height the piece's jamb is used.
    if (jamb && ObjectPoint::Get(piece, DIMENSION).z < ObjectPoint::Get(dropped, DIMENSION).z)
    {
        return dropped.recordName;
    }
    // For a dropped jamb the name is cut at the first underscore, so "plank_f" gives "plank_j".
    const size_t underscore = name.find(u'_');
    if (jamb && underscore != WString::npos)
    {
        return name.substr(0, underscore) + u"_j";
    }
    // A name shorter than the suffix it is meant to lose names no jamb.
    if (name.size() < 2)
    {
        return WString();
    }
    // For a gate, or a name without an underscore, the last two characters go instead:
    // "old_plank_f" gives "old_plank_j" and "plank01" gives "plank_j".
    return name.substr(0, name.size() - 2) + u"_j";
}

// Makes the jambs first, then a side towards each end of the piece, then the links, the undo
// entries and at last the removal of the piece. The piece has to outlive the other steps, because
// its ends, record, heading and links are read for the new parts and because a failed side must
// leave it standing.
void CBuildToolsImpl::InsertGateIntoFence(const GameObjectPtr& dropped, const GameObjectPtr& piece)
{
    if (!dropped || !piece)
    {
        return;
    }
    // This is a half extent: a gate with 1.5 here opens the fence for 3, with one jamb 1.5 before
    // its centre and one 1.5 behind.
    const float halfWidth = ObjectPoint::Get(*dropped, DIMENSION).x;
    const NiPoint3 at = ObjectPoint::Get(*dropped, TRANSLATION);
    const WString jambRecord = GateJambRecord(*dropped, *piece);
    if (jambRecord.empty())
    {
        ERRORLOG()
            .At(kFenceToolsSource, __LINE__)
            .Error("No jamb can be named after # of #: the fence is not cut", piece->recordName,
                   piece->folderName);
        return;
    }
    const bool jamb = dropped->GetFlag(JAMB);
    // A dropped jamb cuts at a single point, so one new jamb at offset 0 serves both sides. A gate
    // gets two, the first towards the back end.
    const uint32_t first = CreateJamb(jambRecord, piece, at, jamb ? 0.0f : -halfWidth);
    const uint32_t second = jamb ? first : CreateJamb(jambRecord, piece, at, halfWidth);
    // The snap system is given the new jamb after a jamb drop and 0 after a gate drop. The failure
    // branch below sets it to 0 again, because that jamb is then discarded.
    SNAPSYSTEM().firstTarget = jamb ? first : 0;

    const float offset = jamb ? 0.0f : halfWidth;
    // Gathers the id of each object made for the cut, so that a failure can take them out again
    // and a success can hand them to undo.
    std::vector<uint32_t> made{first, second};
    const SideResult back = CreateSide(at, piece, first, true, offset, made);
    const SideResult front = CreateSide(at, piece, second, false, offset, made);
    // An id of 0 is no failure by itself: a side too short for a piece returns 0 with failed
    // unset, which is normal for a drop near an end.
    if (back.failed || front.failed)
    {
        // Half a fence would leave the park open: the piece stays as it was.
        for (const uint32_t id : made)
        {
            FenceToolsDiscard(id);
        }
        SNAPSYSTEM().firstTarget = 0;
        ERRORLOG()
            .At(kFenceToolsSource, __LINE__)
            .Error("A side of # could not be rebuilt: the fence is not cut", piece->recordName);
        return;
    }
    LinkObjectsById(first, back.id);
    LinkObjectsById(second, front.id);
    if (!jamb)
    {
        LinkObjectsById(dropped->id, second);
        LinkObjectsById(dropped->id, first);
    }
    // The piece's old neighbours are passed on to the new sides. With fewer than two links there
    // is no pair to share out and this is skipped.
    const auto* linked = piece->FindVariableQuiet<STDvector<uint32_t>>(LINKEDOBJECTS);
    if (linked && linked->size() >= 2)
    {
        const uint32_t l0 = (*linked)[0];
        const uint32_t l1 = (*linked)[1];
        if (const GameObjectPtr neighbour = GAMEOBJECTMANAGER().FindObject(l0))
        {
            // Link order does not tell which neighbour is at which end, so the first one's
            // position decides. With links {7, 9} and 7 in front, the front side gets 7 and the
            // back side gets 9.
            const bool ahead = AppGameObject::IsInFrontOf(piece, neighbour);
            LinkObjectsById(back.id, ahead ? l1 : l0);
            LinkObjectsById(front.id, ahead ? l0 : l1);
        }
    }
    // The new parts go with an undo of the step that brings the piece back; nothing was booked.
    std::sort(made.begin(), made.end());
    // After a jamb drop the list starts with the same id twice. std::unique drops just adjacent
    // repeats, hence the sort before it; without both, undo would be given that jamb twice.
    made.erase(std::unique(made.begin(), made.end()), made.end());
    for (const uint32_t id : made)
    {
        if (const GameObjectPtr part = GAMEOBJECTMANAGER().FindObject(id))
        {
            if (UndoSystemLink* undo = PARKSERVICES().undo)
            {
                undo->AddObject(part, false, false);
            }
        }
    }
    // The old piece goes last, when both sides are known to have been built.
    AppGameObject::RemoveObject(piece->id, false, 0, true);
}

// Makes and activates a jamb with the piece's heading at the given point, moved by offset along
// the line from the piece's back end. A negative offset moves it towards that end. Returns 0
// without a piece or when the record is not found.
uint32_t CBuildToolsImpl::CreateJamb(const WString& record, const GameObjectPtr& piece,
                                     const NiPoint3& point, float offset)
{
    if (!piece)
    {
        return 0;
    }
    const WString folder = GetGuiRelation(u"fence");
    const GameObjectPtr jamb = GAMEOBJECTMANAGER().RegisterObject(folder, record, 0);
    if (!jamb)
    {
        ERRORLOG().At(kFenceToolsSource, __LINE__).Error("# in # not found", record, folder);
        return 0;
    }
    jamb->GetVariable<NiPoint3>(ROTATION).z = ObjectPoint::Get(*piece, ROTATION).z;
    NiPoint3 at = point;
    if (offset != 0.0f)
    {
        // Along the piece from its back end; a drop on the back end itself has no direction.
        const NiPoint3 back = ObjectPoint::Get(*piece, BACKTRANSLATION);
        const NiPoint3 v = point - back;
        const float length = v.Length();
        // The vector from the back end is scaled to its new length. With the drop 4 from the back
        // end, an offset of -1.5 gives a factor of 2.5 / 4 and puts the jamb 2.5 from that end.
        at = length > kFenceToolsTiny ? back + v * ((length + offset) / length) : back;
    }
    // The height along the piece is replaced by the ground height at the final position, so it has
    // to be read after the shift.
    at.z = TERRAIN().GetHeight(at.x, at.y, jamb->GetFlag(OBSTACLE));
    jamb->GetVariable<NiPoint3>(TRANSLATION) = at;
    COLLISIONSYSTEM().PlaceObjectAt(jamb, at.x, at.y, at.z);
    AppGameObject::ActivateObject(jamb, true);
    return jamb->id;
}

// Gives back just the id, so 0 can mean a failure as well as a side that needs no piece. Callers
// that must tell the two apart, or clean up afterwards, use CreateSide.
uint32_t CBuildToolsImpl::CreateWallPiece(const NiPoint3& point, const GameObjectPtr& piece,
                                          uint32_t jambId, bool backSide, float offset)
{
    std::vector<uint32_t> made;
    return CreateSide(point, piece, jambId, backSide, offset, made).id;
}

// Rebuilds the stretch between one end of the piece and the cut. It finds the two end points and
// then passes them on, in back to front order for both sides, to the builder for a single piece or
// for a stepped fence part.
CBuildToolsImpl::SideResult CBuildToolsImpl::CreateSide(const NiPoint3& point,
                                                        const GameObjectPtr& piece, uint32_t jambId,
                                                        bool backSide, float offset,
                                                        std::vector<uint32_t>& made)
{
    if (!piece)
    {
        return {0, true};
    }
    const NiPoint3 end = ObjectPoint::Get(*piece, backSide ? BACKTRANSLATION : FRONTTRANSLATION);
    const NiPoint3 v = point - end;
    float length = v.Length();
    // Stays zero for a drop on the end itself. The inner point then falls on the end and the
    // stretch has no length.
    NiPoint3 unit(0.0f, 0.0f, 0.0f);
    if (length > kFenceToolsTiny)
    {
        unit = v * (1.0f / length);
    }
    else
    {
        length = 0.0f;
    }
    // The stretch stops short of the drop by the gate's half width. With the end 5 away and an
    // offset of 1.5, the inner point lies 3.5 from the end.
    const NiPoint3 inner = end + unit * (length - offset);
    const NiPoint3& back = backSide ? end : inner;
    const NiPoint3& front = backSide ? inner : end;
    if (!piece->GetFlag(FENCEPART))
    {
        return CreateSinglePiece(*piece, back, front, made);
    }
    // The outer jamb is one the piece is already linked to, looked up with 0 for the back side and
    // 1 for the front side. The inner one is the new jamb at the cut.
    const uint32_t firstJamb = backSide ? FindLinkedObjectWithFlag(piece, JAMB, 0) : jambId;
    const uint32_t lastJamb = backSide ? jambId : FindLinkedObjectWithFlag(piece, JAMB, 1);
    return CreateFencePart(*piece, back, front, firstJamb, lastJamb, made);
}

// Makes a second object of the piece's record and shortens it to span back to front.
CBuildToolsImpl::SideResult CBuildToolsImpl::CreateSinglePiece(const GameObject& piece,
                                                               const NiPoint3& back,
                                                               const NiPoint3& front,
                                                               std::vector<uint32_t>& made)
{
    const GameObjectPtr wall =
        GAMEOBJECTMANAGER().RegisterObject(piece.folderName, piece.recordName, 0);
    if (!wall)
    {
        ERRORLOG()
            .At(kFenceToolsSource, __LINE__)
            .Error("# in # not found", piece.recordName, piece.folderName);
        return {0, true};
    }
    const NiPoint3 middle = (back + front) * 0.5f;
    const float dx = front.x - back.x;
    const float dy = front.y - back.y;
    // DIMENSION.x holds half the length, measured on the ground plane. Ends at (0, 0) and (3, 4)
    // give 2.5.
    const float half = std::sqrt(dx * dx + dy * dy) * 0.5f;
    // The thickness is read from the new object, which is why it is registered before this test.
    // If it is dropped here it was neither activated nor put into the list.
    if (ObjectPoint::Get(*wall, DIMENSION).y >= half)
    {
        // No longer than the fence is thick: this side needs no piece.
        GAMEOBJECTMANAGER().RemoveObject(wall->id);
        return {0, false};
    }
    // Activation sizes the object from its record: the shortened extents come after it.
    AppGameObject::ActivateObject(wall, true);
    made.push_back(wall->id);
    wall->GetVariable<NiPoint3>(BACKTRANSLATION) = back;
    wall->GetVariable<NiPoint3>(FRONTTRANSLATION) = front;
    wall->GetVariable<NiPoint3>(TRANSLATION) = middle;
    NiPoint3& extents = wall->GetVariable<NiPoint3>(DIMENSION);
    extents.x = half;
    // Height and heading come from the piece being cut rather than from the record, so that both
    // sides match what stood there.
    extents.z = ObjectPoint::Get(piece, DIMENSION).z;
    wall->GetVariable<NiPoint3>(ROTATION).z = ObjectPoint::Get(piece, ROTATION).z;
    COLLISIONSYSTEM().PlaceObjectAt(wall, middle.x, middle.y, middle.z);
    wall->UpdateBoundingSphere();
    return {wall->id, false};
}

// Rebuilds a stretch of a stepped fence: the span is split into points, walls are made for the
// steps, posts for the inner points, and the given jambs close both ends. Walls and posts enter
// the caller's list as soon as they exist, so that a failed cut can discard them.
CBuildToolsImpl::SideResult CBuildToolsImpl::CreateFencePart(const GameObject& piece,
                                                             const NiPoint3& back,
                                                             const NiPoint3& front,
                                                             uint32_t firstJamb, uint32_t lastJamb,
                                                             std::vector<uint32_t>& made)
{
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    const WString tool = FenceToolName(piece.recordName);
    // The fence tool is registered just to read its settings, so each return after this check has
    // to remove it again.
    const GameObjectPtr fenceTool =
        tool.empty() ? GameObjectPtr() : objects.RegisterObject(m_toolFolder, tool, 0);
    if (!fenceTool)
    {
        FenceToolsConsole(u"could not create fencetool! " + m_toolFolder + u"/" + tool);
        return {0, true};
    }
    const auto* steps = fenceTool->FindVariableQuiet<STDvector<float>>(FENCESTEPSIZELIST);
    if (!steps)
    {
        FenceToolsConsole(u"Fencetool " + m_toolFolder + u"/" + tool + u" has no steps defined");
        objects.RemoveObject(fenceTool->id);
        return {0, true};
    }
    const float* maxHeightChange = fenceTool->FindVariableQuiet<float>(MAXHEIGHTCHANGE);
    std::vector<NiPoint3> ends{back, front};
    std::vector<NiPoint3> points;
    COLLISIONSYSTEM().FitSegments(ends, points,
                                  maxHeightChange ? *maxHeightChange
                                                  : CFenceBuildController::kDefaultMaxHeightChange,
                                  std::vector<float>(steps->begin(), steps->end()), false);
    std::vector<uint32_t> walls;
    CFenceBuildController::BuildSteppedWalls(points, walls, *fenceTool);
    made.insert(made.end(), walls.begin(), walls.end());
    if (walls.empty())
    {
        FenceToolsConsole(u"No walls created!?");
        objects.RemoveObject(fenceTool->id);
        return {0, true};
    }
    std::vector<uint32_t> middle;
    // Each inner point gets a post, so 4 points give 2. The test also keeps the unsigned
    // subtraction from wrapping when there are fewer than 2 points.
    if (points.size() > 2)
    {
        CFenceBuildController::ResizePartList(middle, points.size() - 2, tool,
                                              CFenceBuildController::PartKind::kPost, false);
    }
    made.insert(made.end(), middle.begin(), middle.end());
    // This list runs parallel to the points: first jamb, posts, last jamb.
    std::vector<uint32_t> jambs{firstJamb};
    jambs.insert(jambs.end(), middle.begin(), middle.end());
    jambs.push_back(lastJamb);
    CFenceBuildController::PlaceJambs(jambs, points);
    CFenceBuildController::PlaceWalls(walls, jambs, points);
    // Wall i stands between entries i and i + 1 of the jamb list and is linked to both. The second
    // bound keeps i + 1 inside the list.
    for (size_t i = 0; i < walls.size() && i + 1 < jambs.size(); ++i)
    {
        LinkObjectsById(jambs[i], walls[i]);
        LinkObjectsById(jambs[i + 1], walls[i]);
    }
    objects.RemoveObject(fenceTool->id);
    GraphicSystem* graphics = PARKSERVICES().graphics;
    for (const std::vector<uint32_t>* list : {&walls, &jambs})
    {
        for (const uint32_t id : *list)
        {
            const GameObjectPtr part = objects.FindObject(id);
            if (!part)
            {
                continue;
            }
            // The end jambs can already be drawn, as they were in the park before this call. They
            // leave the graphics before being activated again.
            if (graphics && graphics->HasObject(*part))
            {
                graphics->RemoveObject(id);
            }
            AppGameObject::ActivateObject(part, true);
        }
    }
    return {walls.back(), false};
}

// Lays the piece named by the record plus "_f" across the gate, from one jamb side to the other,
// and links the two. Returns 0 when the gate or that record is missing.
uint32_t CBuildToolsImpl::PlaceDefaultFence(const WString& record, const GameObjectPtr& gate)
{
    if (!gate)
    {
        return 0;
    }
    const GameObjectPtr fence =
        GAMEOBJECTMANAGER().RegisterObject(GetGuiRelation(u"fence"), record + u"_f", 0);
    if (!fence)
    {
        return 0;
    }
    // A catwalk gate lies a quarter turn off its fence, and the turned heading also directs the
    // end points below.
    const float heading =
        ObjectPoint::Get(*gate, ROTATION).z + (gate->GetFlag(CATWALK) ? HalfPi : 0.0f);
    fence->GetVariable<NiPoint3>(ROTATION).z = heading;
    const float reach = ObjectPoint::Get(*gate, DIMENSION).x;
    const NiPoint3 jambOffset = ObjectPoint::Get(*gate, JAMBOFFSET);
    const NiPoint3 at = ObjectPoint::Get(*gate, TRANSLATION);
    // With a reach of 2, a jamb offset of 0.5 in x and heading 0, the ends lie at -2.5 and 2.5
    // from the gate's centre. The y offset moves both the same way.
    NiPoint3 back = at + FenceToolsTurned(-reach - jambOffset.x, -jambOffset.y, heading);
    NiPoint3 front = at + FenceToolsTurned(reach + jambOffset.x, -jambOffset.y, heading);
    back.z = at.z + jambOffset.z;
    // Both ends share one height, so the fence is level whatever the ground does.
    front.z = back.z;
    LayOutWall(back, fence, front, false, true);
    AppGameObject::ActivateObject(fence, true);
    if (UndoSystemLink* undo = PARKSERVICES().undo)
    {
        undo->AddObject(fence, false, true);
    }
    LinkObjects(gate, fence);
    RefreshRailEndsByLinks(fence);

    const CSnapSystemImpl& snap = SNAPSYSTEM();
    // When a second object was snapped to, it is linked to the fence too, and the angle of its end
    // named by secondEnd is set to 0.
    if (snap.secondTarget != 0)
    {
        LinkObjectsById(snap.secondTarget, fence->id);
        if (const GameObjectPtr joined = GAMEOBJECTMANAGER().FindObject(snap.secondTarget))
        {
            const bool backEnd = snap.secondEnd == CSnapSystemImpl::kBackEnd;
            if (float* angle =
                    joined->FindVariableQuiet<float>(backEnd ? BACKROTATION : FRONTROTATION))
            {
                *angle = 0.0f;
            }
        }
    }
    return fence->id;
}

// Sets a jamb on the ground at either side of the gate and links each to it. The gate must not be
// null. A jamb that cannot be created is left out and the other is still made.
void CBuildToolsImpl::CreateDefaultJambs(const GameObjectPtr& gate, const WString& record)
{
    const float heading = ObjectPoint::Get(*gate, ROTATION).z;
    const float reach = ObjectPoint::Get(*gate, DIMENSION).x;
    const NiPoint3 jambOffset = ObjectPoint::Get(*gate, JAMBOFFSET);
    const NiPoint3 at = ObjectPoint::Get(*gate, TRANSLATION);
    const bool obstacle = gate->GetFlag(OBSTACLE);
    const WString folder = GetGuiRelation(u"fence");
    // Subtracting flips both signs, which is why the first side has a positive y: with reach 2,
    // offset (0.5, 0.25) and heading 0, the sides are (-2.5, -0.25) and (2.5, -0.25).
    for (const NiPoint3& side :
         {at - FenceToolsTurned(reach + jambOffset.x, jambOffset.y, heading),
          at + FenceToolsTurned(reach + jambOffset.x, -jambOffset.y, heading)})
    {
        // The height is read at each side separately, so on a slope the two jambs stand at
        // different heights.
        const NiPoint3 position(side.x, side.y, TERRAIN().GetHeight(side.x, side.y, obstacle));
        if (const GameObjectPtr jamb = AppGameObject::CreateObject(record + u"_j", folder, position,
                                                                   heading - Pi, true, 0, 0, 0))
        {
            LinkObjectsById(jamb->id, gate->id);
            // Taken away with the gate when its placement is undone; nothing is booked.
            if (UndoSystemLink* undo = PARKSERVICES().undo)
            {
                undo->AddObject(jamb, false, false);
            }
        }
    }
}
