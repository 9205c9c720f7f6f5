/*
 * Plans where an actor goes: checks a place, asks the collision system for a path, installs it and
 * writes the target and interactor variables. MoveToInteractor gathers candidate places around an
 * object and commits the best; MoveToPosition takes one given place, MoveToNearestPosition settles
 * for the end of a limited search, and PlanPathToTarget serves a target already stored on the
 * actor. Until a plan has succeeded its path belongs to PlannedPath, and this code writes neither
 * path nor targets before that. SmoothPath is given no path and works from the actor, so it must
 * follow InstallOn; the broadcast comes last, when all is written.
 */
#include "actors/motion/PathPlanners.h"

#include "actors/actor/ActorModes.h"
#include "actors/actor/ActorQueries.h"
#include "actors/actor/ActorVariables.h"
#include "actors/actor/ObjectValues.h"
#include "actors/messages/ObjectChangeBroadcast.h"
#include "actors/motion/MoveSettings.h"
#include "actors/motion/ObjectMotion.h"
#include "actors/motion/TargetHelpers.h"
#include "actors/motion/TargetPositionChecks.h"
#include "actors/motion/TransformHelpers.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/controllers/StateMachine.h"
#include "core/ErrorImpl.h"
#include "engine/main/math/MathHelpers.h"
#include "objects/GameObjectManager.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "objects/links/ObjectLinks.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

// Both values are read at each smoothing, so a change takes effect with the next plan and leaves
// installed paths alone.
float PathSmoothTurnRatio = kDefaultPathSmoothTurnRatio;
int32_t PathSmoothSectionLength = kDefaultPathSmoothSectionLength;

namespace {
constexpr char kPathPlannersLogSource[] = "Source\\PathPlanners.cpp";
// Paths at least this long are never chosen.
constexpr float kNoPathLength = 100000.0f;
// A target state of an actor that is being removed.
constexpr int32_t kStateDecaying = 18;

// The collision context and collision flag of one plan.
struct PlanContext
{
    // Both members go unchanged into path search, free place search and smoothing, so one plan
    // must use the same context throughout.
    String kind;
    bool collision = false;
};

// Indoors: no context and no collision. Outdoors: "wvisitor" on ways when the planner honours
// way mode, "wanimal" in water, else the actor's own type; visitors collide only when the
// navigation setting says so.
PlanContext ContextOf(const GameObject& actor, bool honourWayMode, bool honourIndoor)
{
    // MoveToNearestPosition passes false for honourIndoor and so gets the outdoor context even for
    // an actor indoors.
    if (honourIndoor && actor.GetFlag(INDOOR))
    {
        return {};
    }
    const String type = VariableOr(actor, COLLISIONTYPE, String());
    PlanContext context{type, true};
    // Way mode is tested first and wins over water mode when an actor has both flags.
    if (honourWayMode && actor.GetFlag(WAYMODE))
    {
        context.kind = "wvisitor";
    }
    else if (actor.GetFlag(WATERMODE))
    {
        context.kind = "wanimal";
    }
    // Tests the actor's own type, not the kind chosen above: a visitor on ways has the kind
    // "wvisitor" and still follows the navigation setting.
    if (type == "visitor")
    {
        context.collision = MOVESETTINGS().VisitorCollision;
    }
    return context;
}

bool IsPlanningActor(const GameObjectPtr& actor)
{
    // Every planner starts with this test, so none of them changes an actor while a record is
    // replaying.
    return actor && HotFlag<ACTOR>(*actor) && !IsRecordReplaying();
}

// A squared distance of two path positions, in 64 bits: coordinates from data and peers may
// be far apart.
int64_t SquaredDistance(const cPosition& a, const cPosition& b)
{
    const int64_t dx = int64_t(a.x) - int64_t(b.x);
    const int64_t dy = int64_t(a.y) - int64_t(b.y);
    return dx * dx + dy * dy;
}

// Owns a path asked for until it is installed on the actor.
class PlannedPath
{
public:
    PlannedPath() = default;
    explicit PlannedPath(iPath* path) : m_path(path) {}
    // Emptying the source is what keeps the path from being destroyed twice, once by each owner.
    PlannedPath(PlannedPath&& other) noexcept : m_path(std::exchange(other.m_path, nullptr)) {}
    PlannedPath& operator=(PlannedPath&& other) noexcept
    {
        // After the swap the source holds the old path and destroys it when it goes out of scope,
        // so nothing is freed at this point.
        std::swap(m_path, other.m_path);
        return *this;
    }
    PlannedPath(const PlannedPath&) = delete;
    PlannedPath& operator=(const PlannedPath&) = delete;
    ~PlannedPath()
    {
        if (m_path)
        {
            m_path->destroy();
        }
    }

    iPath* Get() const { return m_path; }
    explicit operator bool() const { return m_path != nullptr; }
    // Hands the path to the actor, marking its path changed.
    void InstallOn(GameObject& actor)
    {
        // Ownership passes to the actor and this object is left empty. Anything needed from the
        // path, such as its end or length, has to be read before.
        actor.SetPath(std::exchange(m_path, nullptr));
        actor.pathChanged = true;
    }

private:
    iPath* m_path = nullptr;
};

PlannedPath FindPathTo(const GameObjectPtr& actor, const PlanContext& context,
                       const cPosition& target)
{
    return PlannedPath(COLLISIONSYSTEM().FindPath(actor, context.kind, context.collision, target));
}

// The path's last position; cell -1 when it has none.
cPosition PathEnd(const PlannedPath& path)
{
    bool found = false;
    const cPosition end = COLLISIONSYSTEM().GetPathEnd(path.Get(), found);
    return found ? end : cPosition{};
}

void SmoothPath(const GameObjectPtr& actor, const PlanContext& context)
{
    const uint16_t mode = VariableOr<uint16_t>(*actor, SMOOTHMODE, 0);
    // Mode 0 leaves the path as found, 1 smooths it, and anything higher smooths it and bends its
    // end as well.
    if (mode == 0)
    {
        return;
    }
    // The strong variant also bends the path's end into the wanted heading.
    COLLISIONSYSTEM().CurvePath(actor, context.kind, context.collision, true, mode > 1,
                                PathSmoothSectionLength, PathSmoothTurnRatio, PathSmoothTurnRatio);
}

// A heading handed to a planner: -1 stays "any", 2 pi and more is wrapped. A heading that is not
// finite is refused (logged).
bool NormaliseHeading(float& heading)
{
    // Needs its own test, since NaN would fail the comparison below and pass as a usable heading.
    if (!std::isfinite(heading))
    {
        ERRORLOG()
            .At(kPathPlannersLogSource, __LINE__)
            .Debug(u"path plan refused: the target heading is not finite");
        return false;
    }
    // A heading of 7.0 is above 2 pi, about 6.283, and is wrapped; -1 lies below and passes
    // through as it is.
    if (heading >= TwoPi)
    {
        WrapAngle(heading);
    }
    return true;
}

// The common commit of the target variables.
void CommitTargets(const GameObjectPtr& actor, const cPosition& position, float heading,
                   AnimCode code)
{
    WriteChanged(*actor, TARGETPOS, position);
    WriteChanged(*actor, TARGETDIR, heading);
    WriteChanged(*actor, TARGETANIM, code);
    // The planners that commit targets do so before they smooth, so the radius is cleared ahead of
    // the smoothing and not after it.
    WriteChanged(*actor, CURVERADIUS, 0.0f);
}

// ---- MoveToInteractor ---------------------------------------------------------------------

struct Candidate
{
    // The path member makes a candidate movable but not copyable, which is why candidates are
    // moved into the lists and into the winner.
    cPosition position;
    float heading = -1.0f;
    // The door the actor walks to, or null.
    GameObjectPtr door;
    bool withinTolerance = true;
    // The animation the candidate is checked with and, as the winner, the target animation.
    AnimCode checkAnim = ANIM_STAND;
    bool direct = false;
    PlannedPath path;
    float length = kNoPathLength;
};

bool IsFull(const GameObject& actor, const GameObjectPtr& building)
{
    // Staff are never turned away, and neither is anyone when no building was found.
    if (!building || actor.GetFlag(STAFF))
    {
        return false;
    }
    const int32_t* maximum = building->FindVariableQuiet<int32_t>(MAXINTERACTORCOUNT);
    // Without MAXINTERACTORCOUNT there is no limit. With a maximum of 10 a building is full at 10
    // interactors and still open at 9; a missing count is taken as 0.
    return maximum && VariableOr(*building, INTERACTORCOUNT, int32_t(0)) >= *maximum;
}

float PlanarDistance(const GameObject& a, const GameObject& b)
{
    // Height is ignored: only x and y enter the distance.
    const NiPoint3 delta =
        VariableOr(a, TRANSLATION, NiPoint3::ZERO) - VariableOr(b, TRANSLATION, NiPoint3::ZERO);
    return std::sqrt(delta.x * delta.x + delta.y * delta.y);
}

// How far the interactor may move before the actor gives up.
int32_t InteractorDifference(const GameObject& interactor, const GameObject& actor, AnimCode code)
{
    const auto halfDistance = [&] {
        const float half = PlanarDistance(interactor, actor) * 0.5f;
        // Converting a float beyond the int range is undefined, so the value is limited first, and
        // one that is not finite gives 0. At 500 units apart the result is 250.
        return std::isfinite(half) ? int32_t(std::clamp(half, 0.0f, 2.0e9f)) : 0;
    };
    if (interactor.GetFlag(ACTOR))
    {
        // The query takes a handle to a non-const object, hence the cast. The test comes before
        // the animation codes, so an actor being removed gets 0 even for a fight or a watch.
        if (StateMachine::GetTargetState(GameObjectPtr(const_cast<GameObject*>(&interactor))) ==
            kStateDecaying)
        {
            return 0;
        }
        if (code == ANIM_FIGHT || code == ANIM_PLAY || code == ANIM_WPLAY || code == ANIM_WFIGHT)
        {
            return 50;
        }
    }
    // Only watching scales with the distance. For other codes that reach this point the interactor
    // may not move at all.
    return code == ANIM_WATCH ? halfDistance() : 0;
}

// The object standing nearest to the point within the radius, other than the actor; null when
// none. The cell partition files objects by the vertex nearest to them.
GameObjectPtr FindObjectStandingNear(const GameObjectPtr& actor, const cPosition& point,
                                     float radius)
{
    const CCellPartitionSystemImpl& partition = CELLPARTITIONSYSTEM();
    radius = std::clamp(radius, 0.0f, 2000.0f);
    const float x = float(point.x);
    const float y = float(point.y);
    CCellPartitionSystemImpl::IdSet cells;
    // Samples a 5 by 5 grid over the square around the point to collect the cells it touches. With
    // x 300 and radius 100 the columns lie at 200, 250, 300, 350 and 400; samples in the same cell
    // add it once.
    constexpr int kSamples = 5;
    for (int i = 0; i < kSamples; ++i)
    {
        for (int j = 0; j < kSamples; ++j)
        {
            const float sx = x - radius + 2.0f * radius * float(i) / float(kSamples - 1);
            const float sy = y - radius + 2.0f * radius * float(j) / float(kSamples - 1);
            const int32_t cell = partition.GetCellIndex(sx, sy);
            // A negative index stands for no cell and must not reach the partition query.
            if (cell >= 0)
            {
                cells.insert(cell);
            }
        }
    }
    CCellPartitionSystemImpl::IdSet ids;
    partition.GetObjectsInCells(ids, cells, true, true);
    GameObjectPtr nearest;
    // Begins at the full radius and shrinks with each hit, so the grid's corners, which lie
    // outside the circle, drop out. Comparing squares saves a root per object.
    float nearestSquare = radius * radius;
    for (const int32_t id : ids)
    {
        const GameObjectPtr other = GAMEOBJECTMANAGER().FindObject(uint32_t(id));
        if (!other || other == actor)
        {
            continue;
        }
        const NiPoint3 at = VariableOr(*other, TRANSLATION, NiPoint3::ZERO);
        const float square = (at.x - x) * (at.x - x) + (at.y - y) * (at.y - y);
        // An object exactly on the radius still counts, and of two at the same distance the later
        // one visited wins.
        if (square <= nearestSquare)
        {
            nearest = other;
            nearestSquare = square;
        }
    }
    return nearest;
}

// The interaction point of an object for a side, with side codes (side, 1, 0).
bool SidePoint(const GameObjectPtr& actor, const GameObjectPtr& object, int32_t side,
               cPosition& position, float& heading)
{
    return COLLISIONSYSTEM().GetInteractionPoint(actor, object, side, 1, 0, position, heading);
}

// The position is taken by value because the search writes its result into it. A tolerance of 0
// asks about this very place and not its surroundings.
bool IsFreeAt(const GameObjectPtr& actor, const PlanContext& context, cPosition position)
{
    return COLLISIONSYSTEM().FindFreePosition(actor, context.kind, context.collision, position,
                                              0.0f);
}

// Places to watch the object from: its allowed watch sides; a side taken by another object
// moves to the first free side of that object. All face the watched object.
std::vector<Candidate> WatchCandidates(const GameObjectPtr& actor, const GameObjectPtr& object,
                                       const PlanContext& context)
{
    std::vector<Candidate> candidates;
    const NiPoint3 watched = VariableOr(*object, TRANSLATION, NiPoint3::ZERO);
    // Twice the y of the actor's DIMENSION: with 40 the side counts as taken when another object
    // stands within 80 units of it.
    const float radius = 2.0f * VariableOr(*actor, DIMENSION, NiPoint3::ZERO).y;
    for (int32_t side = 0; side < 4; ++side)
    {
        cPosition point;
        float ignored = 0.0f;
        if (!IsInteractionSideAllowed(object, ANIM_WATCH, side) ||
            !SidePoint(actor, object, side, point, ignored))
        {
            continue;
        }
        const GameObjectPtr standing = FindObjectStandingNear(actor, point, radius);
        // The watched object itself may well stand within the radius; moving to one of its own
        // sides would gain nothing.
        if (standing && standing != object)
        {
            for (int32_t otherSide = 0; otherSide < 4; ++otherSide)
            {
                cPosition moved;
                if (SidePoint(actor, standing, otherSide, moved, ignored))
                {
                    // Set before the test for free space, so if no side is free the last one that
                    // has a point is used, and if none has a point the original stays.
                    // TestCandidate may still refuse the place.
                    point = moved;
                    if (IsFreeAt(actor, context, moved))
                    {
                        break;
                    }
                }
            }
        }
        Candidate candidate;
        candidate.position = point;
        candidate.heading =
            AngleBetweenPoints2D(watched, NiPoint3(float(point.x), float(point.y), 0.0f));
        // No tolerance is applied to watch places: withinTolerance keeps its default of true, and
        // the path length alone decides between them.
        candidate.checkAnim = ANIM_WATCH;
        candidates.push_back(std::move(candidate));
    }
    return candidates;
}

// The free place near a door or side point q0 within the object's navigation tolerance; the
// point itself when the free place lies beyond the interaction tolerance and q0 is free. False
// when there is no free place.
bool ApplyTolerance(const GameObjectPtr& actor, const GameObject& object,
                    const PlanContext& context, Candidate& candidate)
{
    const cPosition wanted = candidate.position;
    // Goes in as the wanted place and comes back as the free one, so wanted has to be kept apart
    // for the comparisons.
    cPosition found = wanted;
    const float navigation = VariableOr(object, NAVIGATIONPOSTOLERANCE, 0.0f);
    if (!COLLISIONSYSTEM().FindFreePosition(actor, context.kind, context.collision, found,
                                            navigation))
    {
        return false;
    }
    const double interaction = VariableOr(object, INTERACTIONPOSTOLERANCE, 0.0f);
    // Compared as squares. With an interaction tolerance of 100, a free place 150 away gives 22500
    // against 10000 and is beyond it.
    const bool beyond = double(SquaredDistance(wanted, found)) > interaction * interaction;
    if (beyond && IsFreeAt(actor, context, wanted))
    {
        found = wanted;
    }
    // Measured again because found may have gone back to wanted, which gives distance 0 and counts
    // as within. False therefore remains only for a far place whose wanted point is occupied.
    // Without a tolerance variable only the wanted point itself counts as within.
    candidate.withinTolerance = double(SquaredDistance(wanted, found)) <= interaction * interaction;
    candidate.position = found;
    return true;
}

std::vector<Candidate> DoorCandidates(const GameObjectPtr& actor, const GameObjectPtr& object,
                                      const PlanContext& context)
{
    std::vector<GameObjectPtr> doors;
    if (object->GetFlag(DOOR))
    {
        // A door stands for itself; any other object offers the doors linked to it, each as a
        // candidate of its own.
        doors.push_back(object);
    }
    else
    {
        const uint32_t count = GetLinkedObjectCount(object);
        for (uint32_t index = 0; index < count; ++index)
        {
            GameObjectPtr linked = GAMEOBJECTMANAGER().FindObject(GetLinkedObjectId(object, index));
            // A linked id need not lead to an object, so the result is tested before its flag is
            // read.
            if (linked && linked->GetFlag(DOOR))
            {
                doors.push_back(std::move(linked));
            }
        }
    }
    std::vector<Candidate> candidates;
    const bool inside = actor->GetFlag(INDOOR);
    for (const GameObjectPtr& door : doors)
    {
        // checkAnim keeps its default of ANIM_STAND: the place before a door is checked for
        // standing, and WinnerAnimation decides later whether the actor goes through.
        Candidate candidate;
        candidate.door = door;
        // GetDoorPoint fills in the position that ApplyTolerance then starts from, so the two
        // tests cannot change places.
        if (GetDoorPoint(actor, door, inside, candidate.position, candidate.heading) &&
            ApplyTolerance(actor, *door, context, candidate))
        {
            candidates.push_back(std::move(candidate));
        }
    }
    return candidates;
}

std::vector<Candidate> SideCandidates(const GameObjectPtr& actor, const GameObjectPtr& object,
                                      AnimCode code, const PlanContext& context)
{
    std::vector<Candidate> candidates;
    Candidate direct;
    // A point the object defines for this animation rules out the four sides: it is the only
    // candidate and is used exactly, without a tolerance search.
    if (GetInteractorPoint(direct.position, direct.heading, actor, object, code))
    {
        direct.direct = true;
        direct.checkAnim = code;
        candidates.push_back(std::move(direct));
        return candidates;
    }
    NiPoint3 turn;
    const bool turned = FindAnimVector(*object, AnimCodes::HeadingKey, code, turn);
    for (int32_t side = 0; side < 4; ++side)
    {
        Candidate candidate;
        candidate.checkAnim = code;
        if (!IsInteractionSideAllowed(object, code, side) ||
            !SidePoint(actor, object, side, candidate.position, candidate.heading))
        {
            continue;
        }
        if (turned)
        {
            // The object's turn is in degrees and headings are in radians: a z of 90 adds about
            // 1.571. The sum can leave the range of one turn, so it is wrapped.
            candidate.heading += DegToRad * turn.z;
            WrapAngle(candidate.heading);
        }
        if (ApplyTolerance(actor, *object, context, candidate))
        {
            candidates.push_back(std::move(candidate));
        }
    }
    return candidates;
}

// Checks the candidate and plans its path; false when it cannot be used.
bool TestCandidate(const GameObjectPtr& actor, const GameObjectPtr& object,
                   const PlanContext& context, Candidate& candidate)
{
    // For a door candidate the position check is made against the door, not against the building
    // the caller named.
    const GameObjectPtr& interactor = candidate.door ? candidate.door : object;
    // Comes before the path search, so no path is looked for to a place that is refused anyway.
    if (!CheckTargetPosition(actor, candidate.position, candidate.heading, interactor,
                             candidate.checkAnim, context.collision))
    {
        return false;
    }
    // Cleared only after the check above, which still sees the real heading; the actor may then
    // arrive facing any way.
    if (candidate.direct && object->GetFlag(INTERACTORANYDIRECTION))
    {
        candidate.heading = -1.0f;
    }
    candidate.path = FindPathTo(actor, context, candidate.position);
    // A search can return a path that stops short of its target. Such a path is no use here,
    // because the actor has to stand at the exact place to interact.
    if (!candidate.path || PathEnd(candidate.path) != candidate.position)
    {
        return false;
    }
    candidate.length = COLLISIONSYSTEM().GetPathLength(candidate.path.Get());
    // IsBetter compares this length, so a candidate has to pass here before it can be ranked.
    return candidate.length < kNoPathLength;
}

// Within the interaction tolerance beats outside it; within one class the strictly shorter path
// wins, so that of equal paths the first stays.
bool IsBetter(const Candidate& candidate, const std::optional<Candidate>& best)
{
    if (!best)
    {
        return true;
    }
    // A place within tolerance with a path of 900 beats one outside it with a path of 200; the
    // lengths count only when both are in the same class.
    if (candidate.withinTolerance != best->withinTolerance)
    {
        return candidate.withinTolerance;
    }
    return candidate.length < best->length;
}

AnimCode WinnerAnimation(const GameObject& actor, const GameObjectPtr& object,
                         const Candidate& winner, AnimCode code)
{
    if (code == ANIM_WATCH || winner.direct)
    {
        return code;
    }
    // Too far away to interact: the actor still goes there, but only to stand.
    if (!winner.withinTolerance)
    {
        return ANIM_STAND;
    }
    if (!winner.door)
    {
        return code;
    }
    // The limit on interactors belongs to the building, so for a door the building linked to it is
    // looked up. If there is none, IsFull answers false.
    const GameObjectPtr building =
        object->GetFlag(DOOR)
            ? GAMEOBJECTMANAGER().FindObject(FindLinkedObjectWithFlag(object, BUILDING, 0))
            : object;
    // An actor who is already indoors may use the door of a full building, otherwise it could not
    // get out. From outdoors a full building leaves the actor standing at the door.
    return !IsFull(actor, building) || actor.GetFlag(INDOOR) ? ANIM_GODOOR : ANIM_STAND;
}

// The interactor block of a plan: the object (or door) the actor is sent to.
void CommitInteractor(const GameObjectPtr& actor, const GameObjectPtr& interactor,
                      int32_t difference, bool clearNodeName)
{
    GameObject& self = *actor;
    if (!interactor)
    {
        // Only the id is cleared; position, heading and difference of the earlier interactor stay,
        // and mean nothing while the id is 0.
        WriteChanged(self, INTERACTORID, uint32_t(0));
        return;
    }
    WriteChanged(self, INTERACTORID, interactor->id);
    // Position and heading are recorded as they are now, so that a later move of the interactor
    // can be measured against them with the difference stored below.
    WriteChanged(self, INTERACTORPOS, VariableOr(*interactor, POSITION, cPosition{}));
    WriteChanged(self, INTERACTORDIR, VariableOr(*interactor, ROTATION, NiPoint3::ZERO).z);
    WriteChanged(self, INTERACTORDIFF, difference);
    if (clearNodeName)
    {
        WriteChanged(self, INTERACTORNODENAME, String());
    }
}
} // namespace

bool MoveToInteractor(GameObjectPtr actor, GameObjectPtr interactor, AnimCode code)
{
    if (!IsPlanningActor(actor) || !interactor)
    {
        return false;
    }
    GameObject& self = *actor;
    // Measured to the interactor the caller named, even if one of its doors wins in the end.
    const int32_t difference = InteractorDifference(*interactor, self, code);
    // Way mode is not honoured here, so an actor on ways is planned with its own type or, in
    // water, as "wanimal".
    const PlanContext context = ContextOf(self, false, true);

    std::vector<Candidate> candidates;
    // Watching is tested first, so a building with doors is watched from its sides and not
    // entered. A trap goes by its sides too, even with doors linked, unless it is a door itself.
    if (code == ANIM_WATCH)
    {
        candidates = WatchCandidates(actor, interactor, context);
    }
    else if ((interactor->GetFlag(BUILDING) && !interactor->GetFlag(TRAP) &&
              CountLinkedObjectsWithFlag(interactor, DOOR) > 0) ||
             interactor->GetFlag(DOOR))
    {
        candidates = DoorCandidates(actor, interactor, context);
    }
    else
    {
        candidates = SideCandidates(actor, interactor, code, context);
    }

    std::optional<Candidate> best;
    for (Candidate& candidate : candidates)
    {
        // TestCandidate must run first, as it fills in the length that IsBetter compares.
        if (TestCandidate(actor, interactor, context, candidate) && IsBetter(candidate, best))
        {
            // The path of a beaten candidate is swapped back into the list and destroyed together
            // with it.
            best = std::move(candidate);
        }
    }
    if (!best)
    {
        return false;
    }

    CommitTargets(actor, best->position, best->heading,
                  WinnerAnimation(self, interactor, *best, code));
    // Already at the place: the old path is dropped, and the one just found is destroyed with
    // best, since it was never installed.
    if (best->position == VariableOr(self, POSITION, cPosition{}))
    {
        DropPath(*actor);
    }
    else
    {
        best->path.InstallOn(self);
        SmoothPath(actor, context);
    }
    if (best->door)
    {
        // The door becomes the interactor and the node name is cleared; for any other winner the
        // node name is left as the caller set it.
        CommitInteractor(actor, best->door, difference, true);
    }
    else
    {
        CommitInteractor(actor, interactor, difference, false);
    }
    BroadcastObjectChanges(actor);
    return true;
}

bool MoveToPosition(GameObjectPtr actor, const cPosition& position, float heading, AnimCode code,
                    GameObjectPtr interactor, int32_t difference, bool exact)
{
    if (!IsPlanningActor(actor) || !NormaliseHeading(heading))
    {
        return false;
    }
    GameObject& self = *actor;
    // Most asks fail the target check: the context is made only for a path.
    if (!CheckTargetPosition(actor, position, heading, interactor, code, !HotFlag<INDOOR>(self)))
    {
        return false;
    }
    const PlanContext context = ContextOf(self, true, true);
    const cPosition current = VariableOr(self, POSITION, cPosition{});
    if (position == current)
    {
        DropPath(*actor);
    }
    else
    {
        PlannedPath path = FindPathTo(actor, context, position);
        const cPosition end = PathEnd(path);
        // Refuses a plan without an end, and one that ends elsewhere if the caller wants the exact
        // place or if the path leads nowhere from the current position. A path that gets only part
        // of the way is accepted when exact is false.
        if (end.cell == -1 || (end != position && (exact || end == current)))
        {
            return false;
        }
        path.InstallOn(self);
    }
    // Stores the position asked for, even when the accepted path ends short of it.
    CommitTargets(actor, position, heading, code);
    CommitInteractor(actor, interactor, difference, true);
    SmoothPath(actor, context);
    BroadcastObjectChanges(actor);
    return true;
}

bool MoveToPositionDirect(GameObjectPtr actor, const cPosition& position, float heading,
                          AnimCode code, bool exact)
{
    return MoveToPosition(std::move(actor), position, heading, code, GameObjectPtr(), 0, exact);
}

bool MoveToNearestPosition(GameObjectPtr actor, const cPosition& position, float range,
                           AnimCode code)
{
    if (!IsPlanningActor(actor) || !std::isfinite(range))
    {
        return false;
    }
    GameObject& self = *actor;
    const cPosition current = VariableOr(self, POSITION, cPosition{});
    // A range of 10.5 gives 110.25, cut to 110. The comparison is strict, so a squared distance of
    // 109 passes and 110 is refused.
    const double limit = std::trunc(double(range) * double(range));
    if (!(double(SquaredDistance(position, current)) < limit))
    {
        return false;
    }
    const PlanContext context = ContextOf(self, false, false);
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    // Range and centre are state of the shared collision system. They are saved here and put back
    // right after the search, before any return, so that other searches do not inherit the limit.
    const int32_t savedRange = collision.GetQueryRange();
    const cPosition savedCentre = collision.GetQueryCentre();
    // Capped because a larger range would not fit the 32-bit integer.
    collision.SetQueryRange(int32_t(std::min(double(range), 1.0e9)));
    collision.SetQueryCentre(current);
    PlannedPath path = FindPathTo(actor, context, position);
    collision.SetQueryRange(savedRange);
    collision.SetQueryCentre(savedCentre);
    if (!path)
    {
        return false;
    }
    cPosition end = PathEnd(path);
    cPosition free = end;
    // The end of the path may be occupied, so a free place within range is looked for around it.
    // It replaces the end only if a path leads there; otherwise the first path stays. This second
    // search runs with the restored query settings.
    if (collision.FindFreePosition(actor, context.kind, context.collision, free, range) &&
        free != end)
    {
        if (PlannedPath toFree = FindPathTo(actor, context, free))
        {
            path = std::move(toFree);
            end = free;
        }
    }
    path.InstallOn(self);
    // The target is the end really reached, not the position asked for, and any heading will do.
    CommitTargets(actor, end, -1.0f, code);
    CommitInteractor(actor, GameObjectPtr(), 0, false);
    SmoothPath(actor, context);
    BroadcastObjectChanges(actor);
    return true;
}

bool PlanPathToTarget(GameObjectPtr actor)
{
    if (!IsPlanningActor(actor))
    {
        return false;
    }
    GameObject& self = *actor;
    const cPosition target = VariableOr(self, TARGETPOS, cPosition{});
    const bool following = self.GetPath() && self.GetPath()->size() > 1;
    // True here means there is nothing to plan: no valid target, a target already reached, or a
    // path of more than one position still being followed.
    if (!COLLISIONSYSTEM().IsPathPositionValid(target) ||
        target == VariableOr(self, POSITION, cPosition{}) || following)
    {
        return true;
    }
    if (!CheckTargetPosition(actor, target, VariableOr(self, TARGETDIR, -1.0f),
                             GetInteractor(actor), VariableOr(self, TARGETANIM, ANIM_NONE),
                             !self.GetFlag(INDOOR)))
    {
        return false;
    }
    const PlanContext context = ContextOf(self, true, true);
    PlannedPath path = FindPathTo(actor, context, target);
    // Only a full path will do: one that stops short is destroyed on return and the stored target
    // is left as it was.
    if (PathEnd(path) != target)
    {
        return false;
    }
    path.InstallOn(self);
    // The fine offsets are cleared because they would otherwise carry over into the new path. The
    // target variables are the input of this plan and are not written.
    StoreIfPresent(self, FINEPOSX, 0.0f);
    StoreIfPresent(self, FINEPOSY, 0.0f);
    SmoothPath(actor, context);
    BroadcastObjectChanges(actor);
    return true;
}
