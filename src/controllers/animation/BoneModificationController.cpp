/*
 * Computes how far an actor's spine and head should turn and moves the stored angles there in
 * limited steps. AddObject provides the rotation and active variables that the later steps need.
 * Each Update runs BendSpine before TurnHead, because the head subtracts the spine's fresh bend
 * from its own angle. Both clear their active flag first and set it again only when they have
 * written a rotation in that update.
 */
#include "controllers/animation/BoneModificationController.h"

#include "actors/actor/ActorVariables.h"
#include "actors/actor/ObjectValues.h"
#include "actors/motion/TransformHelpers.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "controllers/animation/AnimationTime.h"
#include "engine/main/math/MathHelpers.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "platform/pathfinding/PathEngineInterface.h"

#include <algorithm>
#include <cmath>

namespace {
// An eighth of a turn, 45 degrees, is the largest bend aimed for before any multiplier on the
// curve radius path.
constexpr float kMaxBend = Pi / 4.0f;
constexpr float kRelaxSpeed = 1.875f;
constexpr float kDefaultBendSpeed = 1.25f;
// Single precision's epsilon: a path shorter than the body by less still reaches it.
constexpr float kPathSlack = 1.1920929e-7f;

// Moves each component toward the aim by at most speed x dt.
void SmoothStep(NiPoint3& rotation, const NiPoint3& aim, float speed, float dt)
{
    const float most = speed * dt;
    for (float NiPoint3::*axis : {&NiPoint3::x, &NiPoint3::y, &NiPoint3::z})
    {
        // With speed 1.25 and dt 0.1 a step is at most 0.125: a gap of 0.3 takes two full steps,
        // and the third lands exactly on the aim, so the rotation does not swing around it.
        const float gap = aim.*axis - rotation.*axis;
        rotation.*axis =
            std::fabs(gap) <= most ? aim.*axis : rotation.*axis + std::copysign(most, gap);
    }
}

// The angle from one heading to another, in [-pi, pi].
float HeadingDifference(float to, float from)
{
    WrapAngle(to);
    float difference = to - from;
    WrapAngle(difference);
    // Above Pi the other way round is shorter: 6.1 becomes about -0.18.
    return difference > Pi ? difference - TwoPi : difference;
}

float ClampedMultiplier(const GameObject& actor)
{
    // A missing multiplier leaves the bend as it is; 0 suppresses it and 2 is the most it can
    // grow.
    return std::clamp(VariableOr<float>(actor, BENDSPINEMULTIPLIER, 1.0f), 0.0f, 2.0f);
}

// The bend toward the path point one body length ahead; false when the path is shorter.
bool BendAlongPath(const GameObject& actor, float bodyLength, float& bend)
{
    // One point gives no direction to bend toward, so the caller falls back on the curve radius.
    const iPath* path = actor.GetPath();
    if (!path || path->size() < 2)
    {
        return false;
    }
    const cPosition start = VariableOr<cPosition>(actor, POSITION, cPosition{});
    const float reach = bodyLength * bodyLength;
    float sum = 0.0f;
    cPosition previous = start;
    cPosition last = start;
    // The walk starts at the actor's own POSITION and takes path points from index 1, so point 0
    // is not used.
    for (uint32_t i = 1; i < path->size() && sum < reach; ++i)
    {
        last = path->position(i);
        const auto dx = static_cast<float>(last.x - previous.x);
        const auto dy = static_cast<float>(last.y - previous.y);
        sum += dx * dx + dy * dy;
        previous = last;
    }
    if (sum < reach - kPathSlack)
    {
        return false;
    }
    const float heading =
        SafeAtan2(static_cast<float>(last.x - start.x), static_cast<float>(last.y - start.y));
    bend = HeadingDifference(heading, PointOf(actor, ROTATION).z) * ClampedMultiplier(actor);
    // The limit applies after the multiplier: a difference of 0.5 doubled to 1.0 is cut to about
    // 0.785.
    bend = std::clamp(bend, -kMaxBend, kMaxBend);
    return true;
}
} // namespace

bool BoneModificationController::AddObject(GameObjectPtr actor)
{
    if (!actor || !FlagOf(*actor, ACTOR))
    {
        return false;
    }
    const auto addMissing = [&actor](HashKey key, std::string_view active,
                                     std::string_view rotation) {
        // An actor that names no bones for this part gets no variables, and the methods below then
        // skip that part. Existing variables keep their values.
        if (!HasVariableOfAnyType(*actor, key))
        {
            return;
        }
        if (!actor->HasVariable<bool>(HashKeyCache::LookupOrAdd(active)))
        {
            actor->AddVariable<bool>(active, false);
        }
        if (!actor->HasVariable<NiPoint3>(HashKeyCache::LookupOrAdd(rotation)))
        {
            actor->AddVariable<NiPoint3>(rotation, NiPoint3(0.0f, 0.0f, 0.0f));
        }
    };
    addMissing(BENDSPINE, "bendspineactive", "bendspinerotation");
    addMissing(BENDHEAD, "bendheadactive", "bendheadrotation");
    return true;
}

void BoneModificationController::Update(GameObjectPtr actor)
{
    if (!actor)
    {
        return;
    }
    // In this state both rotations drop to zero at once instead of easing back, and neither active
    // flag is touched.
    if (VariableOr<int32_t>(*actor, AISTATETARGET, 0) == 18)
    {
        StoreIfPresent(*actor, BENDSPINEROTATION, NiPoint3(0.0f, 0.0f, 0.0f));
        StoreIfPresent(*actor, BENDHEADROTATION, NiPoint3(0.0f, 0.0f, 0.0f));
        return;
    }
    const float dt = AnimationStepTime(*this);
    BendSpine(actor, dt);
    TurnHead(*actor, dt);
}

void BoneModificationController::BendSpine(GameObjectPtr actor, float dt) const
{
    const NiPoint3* move = actor->FindVariableQuiet<NiPoint3>(MOVETRANSLATION);
    NiPoint3* rotation = actor->FindVariableQuiet<NiPoint3>(BENDSPINEROTATION);
    bool* active = actor->FindVariableQuiet<bool>(BENDSPINEACTIVE);
    // All four variables are required; an actor lacking one keeps its spine rotation unchanged.
    if (!move || !HasVariableOfAnyType(*actor, BENDSPINE) || !rotation || !active)
    {
        return;
    }
    *active = false;
    // Eases the spine back to straight. Once z reaches exactly 0, which SmoothStep guarantees by
    // landing on its aim, active stays false.
    const auto relax = [&] {
        if (std::fabs(rotation->z) > 0.0f)
        {
            SmoothStep(*rotation, NiPoint3(0.0f, 0.0f, 0.0f), kRelaxSpeed, dt);
            *active = true;
        }
    };
    // Without movement along x there is no curve to follow, so the spine straightens.
    if (std::fabs(move->x) == 0.0f)
    {
        relax();
        return;
    }
    const float length = PointOf(*actor, DIMENSION).x;
    const float speed = VariableOr<float>(*actor, BENDSPINESPEED, kDefaultBendSpeed);
    float bend = 0.0f;
    const AnimCode animation = VariableOr<AnimCode>(*actor, ANIMATION, ANIM_NONE);
    // Only animations of kind 2 try the path. Other kinds, and paths that are missing or too
    // short, use CURVERADIUS; BendAlongPath leaves bend at 0 when it fails.
    if (!(AnimKindOf(animation) == 2 && BendAlongPath(*actor, length, bend)))
    {
        const float radius = VariableOr<float>(*actor, CURVERADIUS, 0.0f);
        if (radius == 0.0f)
        {
            relax();
            return;
        }
        if (radius * radius > length * length)
        {
            // This is the angle whose sine is length / radius: length 3 and radius 5 give atan2(3,
            // 4), about 0.64. The condition above keeps the root real. A positive radius bends in
            // the negative direction.
            const float spanned = std::atan2(length, std::sqrt(radius * radius - length * length));
            bend = radius > 0.0f ? -spanned : spanned;
        }
        bend = std::clamp(bend, -kMaxBend, kMaxBend) * ClampedMultiplier(*actor);
    }
    SmoothStep(*rotation, NiPoint3(0.0f, 0.0f, bend), speed, dt);
    *active = true;
}

void BoneModificationController::TurnHead(GameObject& actor, float dt) const
{
    const cPosition* target = actor.FindVariableQuiet<cPosition>(TARGETPOS);
    const auto* bones = actor.FindVariableQuiet<STDvector<String>>(BENDHEAD);
    NiPoint3* rotation = actor.FindVariableQuiet<NiPoint3>(BENDHEADROTATION);
    bool* active = actor.FindVariableQuiet<bool>(BENDHEADACTIVE);
    if (!target || !bones || !rotation || !active)
    {
        return;
    }
    *active = false;
    const float speed = VariableOr<float>(actor, BENDHEADSPEED, kDefaultBendSpeed);
    const iMesh* mesh = COLLISIONSYSTEM().GetMesh();
    // A negative cell means there is no usable target. Without a mesh the cell alone decides.
    const bool onMesh = target->cell >= 0 && (!mesh || mesh->isValidPosition(*target));
    if (!onMesh)
    {
        // A head that is already straight is left alone, so active stays false and no step is
        // made.
        if (!bones->empty() && !(rotation->x == 0.0f && rotation->y == 0.0f && rotation->z == 0.0f))
        {
            SmoothStep(*rotation, NiPoint3(0.0f, 0.0f, 0.0f), speed, dt);
            *active = true;
        }
        return;
    }
    const NiPoint3 at = PointOf(actor, TRANSLATION);
    const float heading =
        SafeAtan2(static_cast<float>(target->x) - at.x, static_cast<float>(target->y) - at.y);
    float angle = HeadingDifference(heading, PointOf(actor, ROTATION).z);
    if (const NiPoint3* spine = actor.FindVariableQuiet<NiPoint3>(BENDSPINEROTATION))
    {
        // The head adds only what the spine has not turned yet: angle 0.8 with spine 0.5 leaves
        // 0.3. If the spine has passed a positive angle, as with 0.3 and 0.5, the head aims
        // straight instead of turning back.
        const float rest = angle - spine->z;
        angle = rest < 0.0f && angle > 0.0f ? 0.0f : rest;
    }
    // BENDHEADMAXANGLE is in degrees, unlike the rotations; the default of 60 is about 1.05
    // radians to either side.
    const float limit = VariableOr<float>(actor, BENDHEADMAXANGLE, 60.0f) * DegToRad;
    angle = std::clamp(angle, -limit, limit);
    if (!bones->empty())
    {
        SmoothStep(*rotation, NiPoint3(0.0f, 0.0f, angle), speed, dt);
        *active = true;
    }
}
