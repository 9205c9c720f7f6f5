/*
 * Moves objects through the collision system and settles how an actor then stands: its height, its
 * tilt and the animation form that suits ground, air, water or a building floor.
 * MoveObjectWithCollision turns an offset in the object's own frame into a world move, shortens it
 * at floor or ceiling and runs it inside RunCollisionMove, which sets up the collision query and
 * puts it back. PlaceOutdoors and PlaceIndoors take the wanted animation by reference and rewrite
 * it step by step. Height comes first, since the tilt and slope forms depend on it, and the check
 * for the end of the path comes last, since it measures the form finally chosen. The collision
 * query and the actor's variables are shared state, so temporary changes to them are undone before
 * returning.
 */
#include "actors/motion/PlacementMoves.h"

#include "actors/actor/ActorModes.h"
#include "actors/actor/ActorQueries.h"
#include "actors/actor/ActorVariables.h"
#include "actors/motion/MoveSettings.h"
#include "actors/motion/ObjectMotion.h"
#include "actors/motion/StepMove.h"
#include "actors/motion/TransformHelpers.h"
#include "actors/motion/WalkingMoves.h"
#include "ai/collision/CollisionGroundPose.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "core/ApplicationFlags.h"
#include "core/KeyNames.h"
#include "engine/main/math/MathHelpers.h"
#include "objects/GameObjectManager.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
constexpr uint32_t kClientOrServiceRole = kClientRole | kLocationServiceRole;
// How far above or below a floor, ground or water surface still counts as on it.
constexpr float kSurfaceTolerance = 9.0f;
// Vertical moves within this range count as level.
constexpr float kLevelMove = 4.0f;
// Tilt changes by at most 1.8 degrees per placement, so going from 10 to 20 degrees takes six
// calls: five full steps to 19, then the rest at once.
constexpr float kTiltStep = Pi / 100.0f;
// Gaps above 45 degrees are not smoothed.
constexpr float kTiltAtOnce = Pi / 4.0f;

// An object without TRANSLATION counts as being at height 0.
float HeightOf(GameObject& object)
{
    return HotOr<TRANSLATION, NiPoint3>(object, NiPoint3(0.0f, 0.0f, 0.0f)).z;
}

void SetHeight(GameObject& object, float z)
{
    if (NiPoint3* translation = FindHot<TRANSLATION, NiPoint3>(object))
    {
        translation->z = z;
    }
}

// In ROTATION, y is the pitch, x the roll and z the heading; the heading is left alone here.
void SetPitchAndRoll(GameObject& object, float pitch, float roll)
{
    if (NiPoint3* rotation = object.FindVariableQuiet<NiPoint3>(ROTATION))
    {
        rotation->y = pitch;
        rotation->x = roll;
    }
}

// Moves value towards target by at most step; a gap wider than a quarter turn closes at once.
float ApproachAngle(float value, float target, float step)
{
    // The gap is a plain difference without wrapping, so both angles must be signed around 0. A
    // gap within one step returns the target itself, which keeps the value from swinging around
    // it.
    const float gap = target - value;
    if (std::fabs(gap) > kTiltAtOnce || std::fabs(gap) <= step)
    {
        return target;
    }
    return value + (gap > 0.0f ? step : -step);
}

// atan(numerator / divisor), with +-pi/2 by the numerator's sign for a divisor near 0.
float GuardedAtan(float numerator, float divisor)
{
    if (std::fabs(divisor) < 1e-4f)
    {
        return numerator == 0.0f ? 0.0f : (numerator > 0.0f ? HalfPi : -HalfPi);
    }
    return std::atan(numerator / divisor);
}

// The slope animation of a walking animation on a slope of the angle.
AnimCode SlopeAnimation(float slope)
{
    // The limits are radians: below about 14 degrees either way is a plain walk, and from about 40
    // degrees upward is a climb. Downhill has no steep form, so -0.9 still gives ANIM_WALKDOWN.
    if (std::fabs(slope) < 0.25f)
    {
        return ANIM_WALK;
    }
    if (slope >= 0.7f)
    {
        return ANIM_CLIMB;
    }
    return slope > 0.0f ? ANIM_WALKUP : ANIM_WALKDOWN;
}

// Backward and sideways walks are left out because SlopeAnimation returns forward forms only and
// would replace them.
bool HasSlopeForms(AnimCode code)
{
    return AnimKindOf(code) == AnimCodes::kindWalking && code != ANIM_WALKBACK &&
           code != ANIM_SIDEWALKLEFT && code != ANIM_SIDEWALKRIGHT;
}

void ChooseVerticalFormWith(const GameObjectPtr& actor, float groundHeight, float swimHeight,
                            StepMove& stepMove, AnimCode& next);
// Switches a walk to a stand when the rest of the path is shorter than the stopping distance.
void StopBeforePathEnd(const GameObjectPtr& actor, StepMove& stepMove, AnimCode& next);

// A walker whose WALKANIM is not walk shows it in place of walk and the slope walks.
void ApplyWalkAnim(GameObject& actor, AnimCode& next)
{
    const AnimCode walkAnim = HotOr<WALKANIM, AnimCode>(actor, ANIM_WALK);
    if (AnimKindOf(next) == AnimCodes::kindWalking && walkAnim != ANIM_WALK &&
        (next == ANIM_WALK || next == ANIM_WALKUP || next == ANIM_WALKDOWN))
    {
        next = walkAnim;
    }
}

// WALKANIM is applied before the stop check, so the stopping distance is read for the animation
// that will really be shown. ANIM_CLIMB is not replaced by WALKANIM.
void FinishWalkingForm(const GameObjectPtr& actor, StepMove& stepMove, AnimCode& next)
{
    ApplyWalkAnim(*actor, next);
    const int32_t kind = AnimKindOf(next);
    if (kind == AnimCodes::kindWalking || kind == AnimCodes::kindSwimming)
    {
        StopBeforePathEnd(actor, stepMove, next);
    }
}

// The ground height raised to the object's MINHEIGHT, when it has one.
float AtLeastMinHeight(GameObject& object, float ground)
{
    if (const float* floor = FindHot<MINHEIGHT, float>(object))
    {
        return std::max(ground, *floor);
    }
    return ground;
}

NiPoint3 StandSpaceOf(GameObject& actor)
{
    return HotOr<STANDSPACE, NiPoint3>(actor, NiPoint3(0.0f, 0.0f, 0.0f));
}

// An actor tilts along an axis only if its footprint has some extent there: x for pitch, y for
// roll. A missing STANDSPACE reads as zero and allows neither.
bool StandSpaceAllows(GameObject& actor, bool pitch)
{
    const NiPoint3 space = StandSpaceOf(actor);
    return (pitch ? space.x : space.y) > 0.0f;
}

// The collision test set of a move and whether the object's own colliders take part.
struct MoveTestSet
{
    std::string_view name;
    bool test = false;
};

// The first matching case wins: INDOOR, then WAYMODE, then WATERMODE, then the object's own
// COLLISIONTYPE. Indoors the name stays empty, which also keeps RunCollisionMove from setting
// COLLIDING.
MoveTestSet GetMoveTestSet(GameObject& object)
{
    MoveTestSet set;
    if (HotFlag<INDOOR>(object))
    {
        return set;
    }
    if (HotFlag<WAYMODE>(object))
    {
        set = {"wvisitor", MOVESETTINGS().VisitorCollision};
    }
    else if (HotFlag<WATERMODE>(object))
    {
        set = {"wanimal", true};
    }
    else
    {
        set.name = CollisionTypeOf(object);
        set.test = set.name != "visitor" || MOVESETTINGS().VisitorCollision;
    }
    // In these roles the object's own colliders are left out, but the set name is kept, so the
    // move still runs against the named set.
    if (TestAppFlag(kClientOrServiceRole))
    {
        set.test = false;
    }
    return set;
}
} // namespace

// The view points into the object's COLLISIONTYPE variable, so use it before that variable is
// changed or removed. It is empty when the variable is missing.
std::string_view CollisionTypeOf(GameObject& object)
{
    const String* type = FindHot<COLLISIONTYPE, String>(object);
    return type ? std::string_view(*type) : std::string_view();
}

// Runs the move callback once with the test set chosen for the object, between setting up the
// shared query and putting it back. Returns what the callback returned, or false for a null object
// without calling it.
bool RunCollisionMove(const GameObjectPtr& object, const CollisionMove& move, bool testOnly)
{
    if (!object)
    {
        return false;
    }
    const MoveTestSet set = GetMoveTestSet(*object);
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    // The search around the mover's own place, within the reach of one step.
    const cPosition keptCentre = collision.GetQueryCentre();
    collision.SetQueryCentre(cPosition{keptCentre.x, keptCentre.y, -1});
    collision.SetQueryRange(50);
    const bool moved = move(set.name, set.test);
    // COLLIDING is set after a real move that succeeded and left the object overlapping another
    // agent. An object already flagged is not tested again, and nothing here clears the flag. The
    // test runs before the query settings are put back.
    if (moved && !testOnly && !set.name.empty() && !HotFlag<COLLIDING>(*object))
    {
        if (collision.TestAgentCollision(CollisionTypeOf(*object), object, false))
        {
            StoreHot<COLLIDING>(*object, true);
        }
    }
    // The range goes back to 0, not to an earlier value, while the centre is restored exactly. A
    // caller that needs a range of its own must set it again after this call.
    collision.SetQueryRange(0);
    collision.SetQueryCentre(keptCentre);
    return moved;
}

void StandAtTarget(GameObjectPtr actor)
{
    SetTargetAnimSequence(actor, ANIM_STAND);
    if (actor && actor->HasVariable<AnimCode>(TARGETANIM))
    {
        actor->SetChanged<AnimCode>(TARGETANIM);
    }
}

// True for an outdoor water navigator with no water under it. MoveObjectWithCollision then changes
// its height only and reports the move as done, so it stays where it is on the map.
bool IsStrandedWaterNavigator(const GameObjectPtr& object)
{
    if (!object || !HotFlag<WATERNAVIGATOR>(*object) || HotFlag<INDOOR>(*object))
    {
        return false;
    }
    const NiPoint3 place = PointOf(*object, TRANSLATION);
    return GetWaterDepth(TERRAIN(), place.x, place.y, FlagOf(*object, OBSTACLE)) <= 0.0f;
}

// The object is dereferenced without a check, so callers must rule out null first. The tilts from
// the ground pose are dropped.
float GroundHeightUnder(GameObjectPtr object)
{
    float pitch = 0.0f;
    float roll = 0.0f;
    return AtLeastMinHeight(*object, COLLISIONSYSTEM().GetGroundPose(object, pitch, roll));
}

// The offset is in the object's frame: x forward, y sideways, z up. Returns true unless the
// horizontal part was blocked. With testOnly the height is not written. blockAngle stays -1 unless
// part of the way was free and the object does not slide; touched is emptied first, so an old
// handle never survives.
bool MoveObjectWithCollision(GameObjectPtr object, const NiPoint3& offset, bool testOnly,
                             float& blockAngle, GameObjectPtr& touched)
{
    blockAngle = -1.0f;
    touched.Release();
    if (!object)
    {
        return false;
    }
    GameObject& mover = *object;
    if (IsStrandedWaterNavigator(object))
    {
        if (!testOnly)
        {
            SetHeight(mover, HeightOf(mover) + offset.z);
        }
        return true;
    }
    if (offset.x == 0.0f && offset.y == 0.0f && offset.z == 0.0f)
    {
        return true;
    }
    const float heading = HotOr<ROTATION, NiPoint3>(mover, NiPoint3(0.0f, 0.0f, 0.0f)).z;
    // The world's y runs against the usual turning sense: 10 forward gives (10, 0) at heading 0
    // and (0, -10) at a heading of pi/2.
    const float dx = std::cos(heading) * offset.x - std::sin(heading) * offset.y;
    const float dy = -std::sin(heading) * offset.x - std::cos(heading) * offset.y;

    // The share of the move that keeps the object between its floor and its ceiling.
    float share = 1.0f;
    const float z = HeightOf(mover);
    if (HotFlag<GRAVITYMODE>(mover))
    {
        // Under gravity only a descent is shortened; MAXHEIGHT and MINHEIGHT play no part. From z
        // 100 with offset -40 and ground at 80 the share is -20 / -40 = 0.5, and the horizontal
        // part is halved with it, so the direction of the move is kept.
        if (offset.z < 0.0f)
        {
            float pitch = 0.0f;
            float roll = 0.0f;
            const float ground = COLLISIONSYSTEM().GetGroundPose(object, pitch, roll);
            if (ground > z + offset.z)
            {
                share = (ground - z) / offset.z;
            }
        }
    }
    else if (offset.z > 0.0f)
    {
        // At or above the ceiling the share is 0, which stops the horizontal part as well, not
        // just the climb.
        if (const float* ceiling = mover.FindVariableQuiet<float>(MAXHEIGHT))
        {
            if (*ceiling <= z)
            {
                share = 0.0f;
            }
            else if (*ceiling < z + offset.z)
            {
                share = (*ceiling - z) / offset.z;
            }
        }
    }
    else if (offset.z < 0.0f)
    {
        // An object below its floor is first lifted onto it, and the share then becomes 0. With z
        // 90, floor 100 and offset -5, it ends at 100 without moving sideways. In a test the lift
        // is only reckoned with through from, so the share comes out the same.
        const float floor = GroundHeightUnder(object);
        float from = z;
        if (floor > z)
        {
            from = floor;
            if (!testOnly)
            {
                SetHeight(mover, floor);
            }
        }
        if (floor > from + offset.z)
        {
            share = (floor - from) / offset.z;
        }
    }

    // The callback reports through this variable, which is why the result of RunCollisionMove is
    // not used.
    bool blocked = false;
    RunCollisionMove(
        object,
        [&](std::string_view set, bool test) {
            CollisionSystemImpl& collision = COLLISIONSYSTEM();
            float freeX = 0.0f;
            float freeY = 0.0f;
            if (collision.MoveBy(object, set, test, share * dx, share * dy, testOnly, freeX, freeY,
                                 touched))
            {
                return true;
            }
            // With practically nothing free there is no direction to report, so blockAngle keeps
            // its -1.
            if (std::fabs(freeX) <= 0.01f && std::fabs(freeY) <= 0.01f)
            {
                blocked = true;
            }
            else if (FlagOf(mover, SLIDEMODE))
            {
                // Sliding tries the free part once more as a move of its own. What is left over
                // from that second try is dropped, so a step slides at most once.
                float slidX = 0.0f;
                float slidY = 0.0f;
                blocked = !collision.MoveBy(object, set, test, freeX, freeY, testOnly, slidX, slidY,
                                            touched);
            }
            else
            {
                blockAngle = SafeAtan2(freeX, freeY);
                WrapAngle(blockAngle);
                blocked = true;
            }
            return !blocked;
        },
        testOnly);
    // The height changes even when the horizontal move was blocked, so a climbing object at a wall
    // still rises. The height is read again here because the lift onto the floor may have changed
    // it since z was taken.
    if (!testOnly)
    {
        SetHeight(mover, HeightOf(mover) + share * offset.z);
    }
    return !blocked;
}

// Asks whether a step in another heading would be blocked. MoveObjectWithCollision takes the
// heading from ROTATION, so it is swapped in for a test-only move and put back afterwards. A null
// actor or one without ROTATION counts as not blocked.
bool IsDirectionBlocked(GameObjectPtr actor, float heading, float forward, float side)
{
    if (!actor)
    {
        return false;
    }
    NiPoint3* rotation = FindHot<ROTATION, NiPoint3>(*actor);
    if (!rotation)
    {
        return false;
    }
    const float kept = rotation->z;
    rotation->z = heading;
    float angle = -1.0f;
    GameObjectPtr touched;
    const bool moved =
        MoveObjectWithCollision(actor, NiPoint3(forward, side, 0.0f), true, angle, touched);
    rotation->z = kept;
    return !moved;
}

// Settles an outdoor actor after its step: height, then tilt, then animation. The caller's
// StepMove is passed on, so that a move cancelled during vertical placement is seen by the stop
// check at the end.
void PlaceOutdoors(GameObjectPtr actor, AnimCode& next, StepMove& stepMove)
{
    if (!actor)
    {
        return;
    }
    GameObject& walker = *actor;
    NiPoint3* rotation = FindHot<ROTATION, NiPoint3>(walker);
    if (rotation)
    {
        WrapAngle(rotation->z);
    }
    const GroundAndSwimPose pose = COLLISIONSYSTEM().GetGroundAndSwimPose(actor);
    const float ground = AtLeastMinHeight(walker, pose.ground);
    const float swim = pose.swim;
    // The surface's tilts come as headings in [0, 2 pi): downhill is below 0 here. Each is
    // worked out only where it is used: a point footprint (a visitor's) tilts neither way.
    const auto slope = [&pose] { return SignedAngleDelta(pose.swimPitch); };

    // Without gravity the actor is only raised to the ground and never pulled down to it; its
    // animation gets no vertical form.
    if (HotFlag<GRAVITYMODE>(walker))
    {
        ChooseVerticalFormWith(actor, ground, swim, stepMove, next);
    }
    else if (ground >= HeightOf(walker))
    {
        SetHeight(walker, ground);
    }

    float pitchTarget = 0.0f;
    float rollTarget = 0.0f;
    // Compares the height just settled above. On or below the surface the actor leans with it;
    // higher up both targets are 0 and it levels out gradually.
    if (swim >= HeightOf(walker))
    {
        pitchTarget = pose.standSpace.x > 0.0f ? slope() : 0.0f;
        rollTarget = pose.standSpace.y > 0.0f ? SignedAngleDelta(pose.swimRoll) : 0.0f;
    }
    if (rotation)
    {
        rotation->y = ApproachAngle(rotation->y, pitchTarget, kTiltStep);
        rotation->x = ApproachAngle(rotation->x, rollTarget, kTiltStep);
    }

    // While a blend is running the form is left alone. The test reads the form after vertical
    // placement, so an actor that has just been switched to falling or swimming gets no slope
    // walk.
    if (HasSlopeForms(next) && IsBlendRunning(actor) == 0.0f)
    {
        const float rise = slope();
        next = SlopeAnimation(rise);
        // A climber whose footprint cannot pitch gets only the part of the slope beyond the climb
        // limit, replacing the smoothed pitch: a slope of 0.9 gives 0.2.
        if (next == ANIM_CLIMB && !StandSpaceAllows(walker, true) && rotation)
        {
            rotation->y = rise - 0.7f;
        }
    }
    FinishWalkingForm(actor, stepMove, next);
}

// Settles an actor inside the building named by INTERACTORID. A running vertical move is followed
// to CLIMBHEIGHT; otherwise the actor is put on the floor that fits its height and given the tilt
// of the ramp.
void PlaceIndoors(GameObjectPtr actor, AnimCode& next)
{
    if (!actor || FlagOf(*actor, BOAT))
    {
        return;
    }
    GameObject& walker = *actor;
    const GameObjectPtr building =
        GAMEOBJECTMANAGER().FindObject(VariableOr<uint32_t>(walker, INTERACTORID, 0));
    // With the building gone there is no floor to stand on, so the actor is levelled, made to
    // stand and taken out of indoor mode.
    if (!building)
    {
        SetPitchAndRoll(walker, 0.0f, 0.0f);
        next = ANIM_STAND;
        if (bool* indoor = walker.FindVariableQuiet<bool>(INDOOR))
        {
            *indoor = false;
        }
        return;
    }
    const AnimCode shown = VariableOr<AnimCode>(walker, ANIMATION, ANIM_NONE);
    // Height and tilt stay as they are for actors without gravity, for those shown flying and for
    // those inside a vehicle.
    if (!FlagOf(walker, GRAVITYMODE) || AnimKindOf(shown) == AnimCodes::kindFlying ||
        FlagOf(*building, VEHICLE))
    {
        return;
    }
    const NiPoint3 move = GetCurrentMove(actor).t;
    const float z = HeightOf(walker);
    if (move.z != 0.0f)
    {
        const float climbHeight = VariableOr<float>(walker, CLIMBHEIGHT, 0.0f);
        // The goal counts as reached from either side: going up once z is at or above CLIMBHEIGHT,
        // going down once it is at or below. The height is then set to exactly CLIMBHEIGHT, so a
        // climb to 100 that got to 104 ends at 100.
        const bool reached = move.z > 0.0f ? climbHeight <= z : climbHeight >= z;
        if (reached)
        {
            SetHeight(walker, climbHeight);
            SetPitchAndRoll(walker, 0.0f, 0.0f);
            next = ANIM_STAND;
            StandAtTarget(actor);
            // Only a descent clears the stored move; after a climb MOVETRANSLATION is left as it
            // is.
            if (move.z < 0.0f)
            {
                if (NiPoint3* moveTranslation = walker.FindVariableQuiet<NiPoint3>(MOVETRANSLATION))
                {
                    *moveTranslation = NiPoint3(0.0f, 0.0f, 0.0f);
                }
            }
        }
        else if (NiPoint3* rotation = walker.FindVariableQuiet<NiPoint3>(ROTATION))
        {
            rotation->x = 0.0f;
            if (StandSpaceAllows(walker, true))
            {
                // Pitches the actor along its path: a purely vertical move gives 0, and equal
                // forward and upward parts give -pi/4. The guard handles a vertical part too small
                // to divide by.
                rotation->y = -GuardedAtan(move.x, move.z);
            }
        }
        return;
    }

    NiPoint3 normal(0.0f, 0.0f, 1.0f);
    float base = GetRampHeight(building, PointOf(walker, TRANSLATION), normal);
    if (FlagOf(walker, VEHICLE))
    {
        base -= 100.0f;
    }
    const bool door = FlagOf(*building, DOOR);
    const float storey = PointOf(*building, DIMENSION).z;
    const float entrance = door ? 0.0f : VariableOr<float>(*building, ENTRANCEHEIGHT, 0.0f);
    // Without a STAIRHEIGHT the stairs value equals two storeys, so the first two floors coincide.
    // For a door the last two both equal base.
    const float stairs = door ? 0.0f : VariableOr<float>(*building, STAIRHEIGHT, 2.0f * storey);
    const float floors[] = {entrance + base + 2.0f * storey, entrance + base + stairs,
                            entrance + base};
    float height = base;
    for (const float floor : floors)
    {
        // Floors are tried from the top storey down and the first one not more than the tolerance
        // above the actor wins. With base 0, entrance 20, stairs 160 and storey 150 they lie at
        // 320, 180 and 20: z 175 goes to 180, while z 5 is below all of them and goes to base.
        if (z >= floor - kSurfaceTolerance)
        {
            height = floor;
            break;
        }
    }
    SetHeight(walker, height);

    if (AnimKindOf(next) == AnimCodes::kindWalking)
    {
        const float heading = PointOf(walker, ROTATION).z;
        // The slope along the heading comes from the ramp's normal, using the same forward
        // direction as MoveObjectWithCollision. Normal (-0.6, 0, 0.8) at heading 0 gives a rise of
        // 0.75, an angle of 0.64 and so ANIM_WALKUP; facing the other way gives ANIM_WALKDOWN.
        const float rise =
            normal.z != 0.0f
                ? -(normal.x * std::cos(heading) - normal.y * std::sin(heading)) / normal.z
                : 0.0f;
        const float slope = std::atan(rise);
        next = SlopeAnimation(slope);
        const bool pitches = StandSpaceAllows(walker, true);
        float pitch = pitches ? slope : 0.0f;
        if (next == ANIM_CLIMB && !pitches)
        {
            pitch = slope - 0.7f;
        }
        // Indoors the pitch is set at once rather than approached in steps, and the roll is always
        // cleared.
        SetPitchAndRoll(walker, pitch, 0.0f);
    }
    StepMove stepMove(actor);
    FinishWalkingForm(actor, stepMove, next);
}

namespace {
// The form maps of a vertical placement; a code without an entry stays as it is.
AnimCode UpFlyForm(AnimCode code, bool nearSurface)
{
    // A walker near the surface gains height with ANIM_FLYUP; from FLYHEIGHT on it flies level.
    switch (code)
    {
    case ANIM_STAND:
        return ANIM_FSTAND;
    case ANIM_TURNLEFT:
        return ANIM_FTURNLEFT;
    case ANIM_TURNRIGHT:
        return ANIM_FTURNRIGHT;
    case ANIM_WALK:
        return nearSurface ? ANIM_FLYUP : ANIM_FLY;
    default:
        return code;
    }
}

// Standing in the air means sinking, while walking means flying on level.
AnimCode DownFlyForm(AnimCode code)
{
    switch (code)
    {
    case ANIM_STAND:
        return ANIM_FLYDOWN;
    case ANIM_TURNLEFT:
        return ANIM_FTURNLEFT;
    case ANIM_TURNRIGHT:
        return ANIM_FTURNRIGHT;
    case ANIM_WALK:
        return ANIM_FLY;
    default:
        return code;
    }
}

// Walking has no entry on purpose of the callers' choice: they decide between swimming and diving
// by depth.
AnimCode WaterForm(AnimCode code)
{
    switch (code)
    {
    case ANIM_STAND:
        return ANIM_WSTAND;
    case ANIM_STOP:
        return ANIM_WSTOP;
    case ANIM_TURNLEFT:
        return ANIM_WTURNLEFT;
    case ANIM_TURNRIGHT:
        return ANIM_WTURNRIGHT;
    default:
        return code;
    }
}

AnimCode DeadInWater(AnimCode code)
{
    switch (code)
    {
    case ANIM_DEAD:
        return ANIM_WDEAD;
    case ANIM_NARCOTIZED:
        return ANIM_WNARCOTIZED;
    default:
        return code;
    }
}

AnimCode SurfaceSwimForm(AnimCode code)
{
    switch (code)
    {
    case ANIM_WALK:
    case ANIM_CLIMB:
    case ANIM_WALKUP:
    case ANIM_WALKDOWN:
        return ANIM_SWIM;
    case ANIM_WALKBACK:
        return ANIM_SWIMBACK;
    default:
        return DeadInWater(WaterForm(code));
    }
}

// Takes back standing, stopping, turning and swimming forms. A water code without an entry passes
// through and is dealt with by the kind check at the end of ChooseVerticalFormWith.
AnimCode LandForm(AnimCode code)
{
    switch (code)
    {
    case ANIM_WSTAND:
        return ANIM_STAND;
    case ANIM_WSTOP:
        return ANIM_STOP;
    case ANIM_WTURNLEFT:
        return ANIM_TURNLEFT;
    case ANIM_WTURNRIGHT:
        return ANIM_TURNRIGHT;
    case ANIM_SWIM:
        return ANIM_WALK;
    default:
        return code;
    }
}

bool IsKindOf(AnimCode code, std::initializer_list<int32_t> kinds)
{
    const int32_t kind = AnimKindOf(code);
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

constexpr std::initializer_list<int32_t> kLandKinds = {AnimCodes::kindOther, AnimCodes::kindWalking,
                                                       AnimCodes::kindSeated};
constexpr std::initializer_list<int32_t> kWaterKinds = {
    AnimCodes::kindInWater, AnimCodes::kindSwimming, AnimCodes::kindDiving};

// What the actor stands on at its target: land (an object that is no water) or water.
struct TargetGround
{
    bool land = false;
    bool water = false;
};

// Land and water are never both set. Both stay false away from the target position or without an
// interactor, and a boat never gets land. Another actor as interactor counts as water.
TargetGround GetTargetGround(GameObjectPtr actor)
{
    TargetGround target;
    if (!IsAtTargetPosition(actor))
    {
        return target;
    }
    const GameObjectPtr interactor =
        GAMEOBJECTMANAGER().FindObject(VariableOr<uint32_t>(*actor, INTERACTORID, 0));
    if (!interactor)
    {
        return target;
    }
    const bool watery = FlagOf(*interactor, ACTOR) || FlagOf(*interactor, CELLWATER) ||
                        interactor->HasVariable<float>(SWIMDEPTH);
    target.water = watery;
    target.land = !watery && !FlagOf(*actor, BOAT);
    return target;
}

// Picks the form from three things: the step's vertical move (level, up or down), whether water
// covers the ground, and where z lies between the two. With ground 100 and water 130 on a level
// move, z 125 is at the surface and set to 130, z 115 is submerged and keeps its height, and z 105
// is on the bottom and set to 100. Jumps also release the path, since the actor can no longer
// follow it.
void ChooseVerticalFormWith(const GameObjectPtr& actor, float groundHeight, float swimHeight,
                            StepMove& stepMove, AnimCode& next)
{
    if (!actor)
    {
        return;
    }
    GameObject& walker = *actor;
    const NiPoint3 move = stepMove.Translation();
    const float v = move.z;
    const float g = groundHeight;
    const float w = swimHeight;
    // TRANSLATION found once: each branch sets the height before anything that could add or
    // drop a variable.
    NiPoint3* const translation = FindHot<TRANSLATION, NiPoint3>(walker);
    // This is the height before placement; setHeight does not update it, so every comparison below
    // uses the old value.
    const float z = translation ? translation->z : 0.0f;
    const auto setHeight = [translation](float height) {
        if (translation)
        {
            translation->z = height;
        }
    };
    const bool flies = HotFlag<FLYMODE>(walker);
    const bool water = w > g;
    // Only the water branches ask whether the object dives, and only a diver for its depth.
    const auto diveDepth = [&] { return HotOr<DIVEDEPTH, float>(walker, 50.0f); };
    // Diving needs a diver and water at least DIVEDEPTH deep: with the surface at 200 and a depth
    // of 50 the ground must be at 150 or lower.
    const auto canDive = [&] { return HotFlag<DIVEMODE>(walker) && g <= w - diveDepth(); };
    // Only the water branches ask what the target stands on: most steps are on dry ground.
    std::optional<TargetGround> targetGround;
    const auto target = [&]() -> const TargetGround& {
        if (!targetGround)
        {
            targetGround = GetTargetGround(actor);
        }
        return *targetGround;
    };
    const auto release = [&] { ReleaseObjectPath(actor); };
    const auto jump = [&](AnimCode code) {
        release();
        next = code;
    };
    // The down-fly map; a result of one of the kinds lands as flydown.
    const auto flyDown = [&](std::initializer_list<int32_t> landingKinds) {
        // The map already sinks a standing flyer; the kind check brings down those left in a form
        // that cannot be held in the air, such as a seated one.
        next = DownFlyForm(next);
        if (IsKindOf(next, landingKinds))
        {
            next = ANIM_FLYDOWN;
        }
    };

    if (v >= -kLevelMove && v <= kLevelMove)
    {
        if (!water)
        {
            if (z <= g + kSurfaceTolerance)
            {
                setHeight(g);
                // A small vertical move that is not 0 ends in a stand, except for a dead or
                // narcotized actor, which must not get up.
                if (v == 0.0f)
                {
                    next = LandForm(next);
                    if (flies && AnimKindOf(next) == AnimCodes::kindWalking)
                    {
                        const AnimCode shown = VariableOr<AnimCode>(walker, ANIMATION, ANIM_NONE);
                        // A flyer that wants to walk takes off first and goes over to level flight
                        // only if it was already shown flying.
                        next = shown == ANIM_FLY ? ANIM_FLY : ANIM_FLYUP;
                    }
                }
                else if (next != ANIM_DEAD && next != ANIM_NARCOTIZED)
                {
                    next = ANIM_STAND;
                }
            }
            else if (!flies)
            {
                jump(ANIM_JUMPDOWN);
            }
            else
            {
                flyDown(kLandKinds);
            }
        }
        else if (z > w + kSurfaceTolerance)
        {
            // A water form above the surface drops the actor back, even a flyer, and keeps its
            // path; other non-flyers lose theirs.
            if (IsKindOf(next, kWaterKinds))
            {
                next = ANIM_JUMPDOWN;
            }
            else if (!flies)
            {
                jump(ANIM_JUMPDOWN);
            }
            else
            {
                next = DeadInWater(DownFlyForm(next));
            }
        }
        else if (z >= w - kSurfaceTolerance)
        {
            setHeight(w);
            // A land object as target under more than the tolerance of water can only be reached
            // by going down, so this comes before the diver and swimmer cases.
            if (target().land && w > g + kSurfaceTolerance)
            {
                next = ANIM_DIVEDOWN;
            }
            else if (canDive())
            {
                next = next == ANIM_WALK ? ANIM_DIVEDOWN : DeadInWater(WaterForm(next));
            }
            else if (v == 0.0f)
            {
                next = flies && next == ANIM_WALK ? ANIM_FLY : SurfaceSwimForm(next);
            }
            else
            {
                next = next == ANIM_DEAD         ? ANIM_WDEAD
                       : next == ANIM_NARCOTIZED ? ANIM_WNARCOTIZED
                                                 : ANIM_WSTAND;
            }
        }
        else if (z > g + kSurfaceTolerance)
        {
            if (target().land)
            {
                next = ANIM_DIVEDOWN;
            }
            else if (target().water)
            {
                next = ANIM_DIVEUP;
            }
            else if (canDive())
            {
                // A walking diver goes down until it is DIVEDEPTH below the surface, then dives
                // level. With the surface at 200 and a depth of 50, z 170 gives ANIM_DIVEDOWN and
                // z 140 gives ANIM_DIVE. A swim form brings it up.
                next = next == ANIM_WALK   ? (w - diveDepth() < z ? ANIM_DIVEDOWN : ANIM_DIVE)
                       : next == ANIM_SWIM ? ANIM_DIVEUP
                                           : WaterForm(next);
            }
            else
            {
                next = ANIM_DIVEUP;
            }
        }
        else
        {
            setHeight(g);
            if (target().land)
            {
                next = WaterForm(next);
            }
            else if (target().water)
            {
                next = ANIM_DIVEUP;
            }
            else if (canDive())
            {
                next = next == ANIM_WALK   ? ANIM_DIVE
                       : next == ANIM_SWIM ? ANIM_DIVEUP
                                           : WaterForm(next);
            }
            else
            {
                next = ANIM_DIVEUP;
            }
        }
    }
    else if (v > kLevelMove)
    {
        if (!water)
        {
            if (z <= g || !flies)
            {
                jump(ANIM_JUMPUP);
            }
            else
            {
                next = UpFlyForm(next, z - w < VariableOr<float>(walker, FLYHEIGHT, 0.0f));
            }
        }
        else if (z < w)
        {
            // With FOUNDER set, a submerged actor keeps both its form and its path.
            if (!FlagOf(walker, FOUNDER))
            {
                jump(ANIM_DIVEUP);
            }
        }
        else if (flies)
        {
            next = UpFlyForm(next, z - w < VariableOr<float>(walker, FLYHEIGHT, 0.0f));
        }
        else if (v > 10.0f || z > w + kSurfaceTolerance)
        {
            jump(ANIM_JUMPUP);
        }
        else
        {
            next = ANIM_WSTAND;
        }
    }
    else if (!water)
    {
        // Landing has no tolerance, unlike a level move: a faller at ground + 5 keeps falling.
        // Once down, the stored move is cleared and the StepMove told to forget it, or the stop
        // check would still work with the finished fall.
        if (z <= g)
        {
            setHeight(g);
            next = ANIM_STAND;
            if (NiPoint3* moveTranslation = walker.FindVariableQuiet<NiPoint3>(MOVETRANSLATION))
            {
                *moveTranslation = NiPoint3(0.0f, 0.0f, 0.0f);
                stepMove.Forget();
            }
        }
        else if (!flies)
        {
            jump(ANIM_JUMPDOWN);
        }
        else
        {
            flyDown(kLandKinds);
        }
    }
    else if (z > w)
    {
        if (!flies)
        {
            jump(ANIM_JUMPDOWN);
        }
        else
        {
            flyDown(kWaterKinds);
        }
    }
    else if (z > g)
    {
        // Sinking below the surface goes on for a land target or a diver; any other actor is
        // caught in a water stand and loses its path.
        if (target().land)
        {
            next = ANIM_DIVEDOWN;
        }
        else if (canDive())
        {
            next = next == ANIM_WALK ? (w - diveDepth() < z ? ANIM_DIVEDOWN : ANIM_DIVE)
                                     : WaterForm(next);
        }
        else
        {
            jump(ANIM_WSTAND);
        }
    }
    else
    {
        setHeight(g);
        if (target().land)
        {
            next = WaterForm(next);
        }
        else if (canDive())
        {
            const AnimCode turned = WaterForm(next);
            // At the bottom a diver keeps its turns; anything else but a walk becomes a water
            // stand.
            next = next == ANIM_WALK                                         ? ANIM_DIVE
                   : (turned == ANIM_WTURNLEFT || turned == ANIM_WTURNRIGHT) ? turned
                                                                             : ANIM_WSTAND;
        }
        else
        {
            jump(ANIM_WSTAND);
        }
    }

    // A land form over water, or a water form over dry ground, means the plan no longer fits the
    // place: the path is dropped and the target animation becomes a stand. The form in next is
    // kept for this step.
    if (IsKindOf(next, water ? kLandKinds : kWaterKinds))
    {
        release();
        StandAtTarget(actor);
    }
}

// Works in two stages: a run first drops to a walk, then a walk or swim may become a stand. With a
// run stopping distance of 120, a walk one of 40 and 90 left, the run becomes a walk and goes on.
void StopBeforePathEnd(const GameObjectPtr& actor, StepMove& stepMove, AnimCode& next)
{
    if (!actor)
    {
        return;
    }
    const GameObject& walker = *actor;
    // Without a leg to walk there is nothing to stop before.
    iPath* path = walker.GetPath();
    if (!path || path->size() < 2)
    {
        return;
    }
    const bool runs = next == ANIM_RUN;
    const float runStopping =
        runs ? AnimFloatOr0(walker, AnimCodes::DistanceToStandKey, ANIM_RUN) : 0.0f;
    const AnimCode walked = runs ? ANIM_WALK : next;
    const bool swims = AnimKindOf(walked) == AnimCodes::kindSwimming;
    const float stopping = AnimFloatOr0(
        walker, swims ? AnimCodes::DistanceToWaterStandKey : AnimCodes::DistanceToStandKey, walked);
    // Only a path no longer than the stopping distances matters here: its legs are counted
    // up to the larger of them, not to the end of a long walk.
    const float remaining =
        COLLISIONSYSTEM().GetPathLengthUpTo(path, std::max(std::max(runStopping, stopping), 0.0f));
    if (!(remaining > 0.0f) || (runs && runStopping < remaining))
    {
        return;
    }
    next = walked;
    const NiPoint3 move = stepMove.Translation();
    // Past this point stopping is at least remaining, which is above 0, so the division below
    // cannot be by zero.
    if (stopping < remaining || move.x == 0.0f)
    {
        return;
    }
    NiPoint3 full(0.0f, 0.0f, 0.0f);
    FindAnimVector(walker, AnimCodes::MoveKey, next, full);
    // Without a forward move of its own the animation gives no measure to stop by.
    if (full.x == 0.0f || remaining / stopping > move.x / full.x)
    {
        return;
    }
    next = swims ? ANIM_WSTAND : ANIM_STAND;
    const int32_t shownKind = AnimKindOf(VariableOr<AnimCode>(walker, ANIMATION, ANIM_NONE));
    if (shownKind == AnimCodes::kindWalking || shownKind == AnimCodes::kindSwimming)
    {
        ClearBlendTime(actor);
    }
}
} // namespace

// For callers without a StepMove at hand; the actor's current move is taken afresh.
void ChooseVerticalForm(GameObjectPtr actor, float groundHeight, float swimHeight, AnimCode& next)
{
    StepMove stepMove(actor);
    ChooseVerticalFormWith(actor, groundHeight, swimHeight, stepMove, next);
}

// Projects the point onto the line from the back to the front end and takes the height there. With
// the back at (0, 0, 0) and the front at (100, 0, 50), a point at x 40 gives height 20 and normal
// (-0.447, 0, 0.894). A null building gives 0, and one without FRONTTRANSLATION its own height.
float GetRampHeight(GameObjectPtr building, const NiPoint3& point, NiPoint3& normal)
{
    normal = NiPoint3(0.0f, 0.0f, 1.0f);
    if (!building)
    {
        return 0.0f;
    }
    const NiPoint3* front = building->FindVariableQuiet<NiPoint3>(FRONTTRANSLATION);
    if (!front)
    {
        return PointOf(*building, TRANSLATION).z;
    }
    const NiPoint3 back = PointOf(*building, BACKTRANSLATION);
    const NiPoint3 axis = *front - back;
    const float run = axis.x * axis.x + axis.y * axis.y;
    // Both ends on one vertical: no slope to follow, the front is the floor.
    if (!(run > 0.0f) || !std::isfinite(run))
    {
        return front->z;
    }
    const float along = ((point.x - back.x) * axis.x + (point.y - back.y) * axis.y) / run;
    const float low = std::min(front->z, back.z);
    const float high = std::max(front->z, back.z);
    // Beyond either end the floor goes on level at that end's height, so the normal stays upright
    // there.
    const float height = std::clamp(back.z + along * axis.z, low, high);
    if (height > low && height < high)
    {
        const NiPoint3 up(-axis.x * axis.z, -axis.y * axis.z, run);
        const float length = std::sqrt(up.x * up.x + up.y * up.y + up.z * up.z);
        normal = NiPoint3(up.x / length, up.y / length, up.z / length);
    }
    return height;
}

// When both variables are missing they compare equal through the same default, and the validity
// check then decides.
bool IsAtTargetPosition(GameObjectPtr actor)
{
    if (!actor)
    {
        return false;
    }
    // The cheap comparison first: most steps are not at the target, and the mesh's check of
    // the position is pure.
    const cPosition target = VariableOr<cPosition>(*actor, TARGETPOS, cPosition{});
    return target == VariableOr<cPosition>(*actor, POSITION, cPosition{}) &&
           COLLISIONSYSTEM().IsPathPositionValid(target);
}
