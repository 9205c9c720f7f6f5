/*
 * Writes the place and heading of game objects and applies animation move vectors. The translation
 * and position setters share one order: leave when nothing changes, let the collision system place
 * the object, test for overlap, mark the changed variables, and broadcast last, once the state is
 * complete. The two align functions write straight into ROTATION and TRANSLATION and neither mark
 * nor broadcast, which is left to the caller. The move functions look up an animation's vector by
 * its code and add or subtract it.
 */
#include "actors/motion/TransformHelpers.h"

#include "actors/messages/ObjectChangeBroadcast.h"
#include "ai/codes/AnimCodes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "core/ErrorImpl.h"
#include "engine/main/math/MathHelpers.h"
#include "engine/main/math/NiMath.h"
#include "objects/Keywords.h"

#include <cmath>

namespace {
ErrorImpl& TransformLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\TransformHelpers", line);
}

// An actor that is not yet known to collide learns whether its new place
// overlaps another obstacle; the flag is not replicated.
void TestCollidingAtNewPlace(const GameObjectPtr& object)
{
    GameObject& target = *object;
    // The flag is only raised here, never lowered: an actor that already has it is not tested
    // again, even when its new place is free.
    if (!target.GetFlag(ACTOR) || target.GetFlag(COLLIDING))
    {
        return;
    }
    const String* kind = target.FindVariableQuiet<String>(COLLISIONTYPE);
    if (kind && COLLISIONSYSTEM().TestAgentCollision(*kind, object, true))
    {
        target.GetVariable<bool>(COLLIDING) = true;
    }
}

// The object's move vector of the animation, or null.
const NiPoint3* FindAnimationMove(GameObject& object, AnimCode code)
{
    // The code is held against the table's own size as well as kCount, so a shorter table is not
    // read past its end.
    if (code < 0 || code >= AnimCodes::kCount || AnimCodes::MoveKey.size() <= size_t(code))
    {
        return nullptr;
    }
    const HashKey key = AnimCodes::MoveKey[code];
    return key ? object.FindVariableQuiet<NiPoint3>(key) : nullptr;
}

// The code must be in range. ApplyAnimationMove asks only after FindAnimationMove has found a
// vector, which implies it.
bool IsTurningAnimation(AnimCode code)
{
    return AnimCodes::TurnFlags.test(size_t(code));
}
} // namespace

void WrapAngle(float& angle)
{
    // A heading in [0, 2 pi) already, as nearly every one is, stays as it is.
    if (angle >= 0.0f && angle < NI_TWO_PI)
    {
        return;
    }
    // fmod rather than repeated subtraction: a huge angle would need millions
    // of steps, and one below float resolution would never change.
    if (!std::isfinite(angle))
    {
        TransformLog(__LINE__).Console("angle # is not finite, taken as 0", angle);
    }
    // For example, -0.5 becomes about 5.783 and 7.0 becomes about 0.717.
    angle = WrapAngleTwoPi(angle);
}

float WrappedAngle(float angle)
{
    WrapAngle(angle);
    return angle;
}

float GetWaterDepth(TerrainImpl& terrain, float x, float y, bool obstacle)
{
    float height = 0.0f;
    terrain.GetHeightAndNormal(x, y, obstacle, height, nullptr);
    const float extent = terrain.GetWorldSize();
    // Written as a negated "inside" test so that a NaN coordinate, which fails every comparison,
    // counts as outside.
    if (!(x >= 0.0f && x <= extent && y >= 0.0f && y <= extent))
    {
        return 0.0f;
    }
    const float level = terrain.IsWaterOn() ? terrain.GetWaterLevel() : 0.0f;
    // Ground above the level gives 0 rather than a negative depth: level 100 over ground at 40
    // gives 60, over ground at 130 gives 0.
    return std::max(level - height, 0.0f);
}

void SetObjectTranslation(const NiPoint3& translation, GameObjectPtr object)
{
    if (!object)
    {
        return;
    }
    // A translation read from a save or sent by a peer may be anything; the
    // mesh position is its floor as an integer.
    if (!std::isfinite(translation.x) || !std::isfinite(translation.y) ||
        !std::isfinite(translation.z))
    {
        TransformLog(__LINE__).Console("translation (#, #, #) refused for object #", translation.x,
                                       translation.y, translation.z, object->id);
        return;
    }
    if (object->GetVariable<NiPoint3>(TRANSLATION) == translation)
    {
        return;
    }
    // A refused placement ends here, so nothing is marked or broadcast for it.
    if (!COLLISIONSYSTEM().PlaceObjectAt(object, translation.x, translation.y, translation.z))
    {
        return;
    }
    TestCollidingAtNewPlace(object);
    // The new translation also concerns the mesh position and its fine offsets, so all four are
    // marked for one broadcast.
    object->SetChanged<NiPoint3>(TRANSLATION);
    object->SetChanged<cPosition>(POSITION);
    object->SetChanged<float>(FINEPOSX);
    object->SetChanged<float>(FINEPOSY);
    // The handle is moved away here and must not be used afterwards.
    BroadcastObjectChanges(std::move(object));
}

void SetObjectPosition(const cPosition& position, GameObjectPtr object)
{
    if (!object || !object->GetFlag(ACTOR) || object->GetVariable<cPosition>(POSITION) == position)
    {
        return;
    }
    // The fine offsets are given as 0, and only POSITION is marked.
    COLLISIONSYSTEM().UpdateObjectCell(object, position, 0.0f, 0.0f);
    TestCollidingAtNewPlace(object);
    object->SetChanged<cPosition>(POSITION);
    BroadcastObjectChanges(std::move(object));
}

void SetObjectRotation(GameObjectPtr object, float heading)
{
    if (!object)
    {
        return;
    }
    // Wrapped before the comparison, so a full turn more or less does not count as a change and
    // causes no broadcast.
    WrapAngle(heading);
    float& stored = object->GetVariable<NiPoint3>(ROTATION).z;
    if (stored != heading)
    {
        stored = heading;
        object->SetChanged<NiPoint3>(ROTATION);
        BroadcastObjectChanges(std::move(object));
    }
}

void AlignObjectToGround(GameObjectPtr object)
{
    // The object must not be null. The tilts are cleared before the pose is asked for, so one that
    // GetGroundPose leaves unwritten ends as 0.
    NiPoint3& rotation = object->GetVariable<NiPoint3>(ROTATION);
    rotation.y = 0.0f;
    rotation.x = 0.0f;
    object->GetVariable<NiPoint3>(TRANSLATION).z =
        COLLISIONSYSTEM().GetGroundPose(object, rotation.y, rotation.x);
}

void AlignObjectToSurface(GameObjectPtr object)
{
    if (!object)
    {
        return;
    }
    // The old tilts are passed in as they are, not cleared as on the ground.
    NiPoint3& rotation = object->GetVariable<NiPoint3>(ROTATION);
    object->GetVariable<NiPoint3>(TRANSLATION).z =
        COLLISIONSYSTEM().GetSwimPose(object, rotation.y, rotation.x);
}

void GetAnimationMove(GameObjectPtr object, AnimCode code, NiPoint3& translation,
                      NiPoint3& rotation)
{
    // Zeroed first because ApplyAnimationMove adds to what it is given and touches neither vector
    // when there is no move.
    translation = NiPoint3(0.0f, 0.0f, 0.0f);
    rotation = NiPoint3(0.0f, 0.0f, 0.0f);
    ApplyAnimationMove(std::move(object), code, translation, rotation, false);
}

void ApplyAnimationMove(GameObjectPtr object, AnimCode code, NiPoint3& translation,
                        NiPoint3& rotation, bool subtract)
{
    const NiPoint3* move = object ? FindAnimationMove(*object, code) : nullptr;
    if (!move)
    {
        return;
    }
    // Only one of the two vectors changes. Adding and later subtracting the same code brings it
    // back, apart from rounding.
    NiPoint3& target = IsTurningAnimation(code) ? rotation : translation;
    target = subtract ? target - *move : target + *move;
}
