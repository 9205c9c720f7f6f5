/*
 * Carries out player-facing object actions by finding the responsible actor controller and handing
 * the work to it, or by asking the collision system directly. Most calls look the controller up by
 * the name stored in the object and give a neutral result when there is none; the staff search
 * instead tries a fixed list of names. The reach test temporarily changes the query centre and
 * range held by the collision system.
 */
#include "actors/actor/ObjectActionQueries.h"

#include "actors/actor/ActorController.h"
#include "actors/actor/ActorVariables.h"
#include "actors/motion/TargetPositionChecks.h"
#include "actors/motion/TransformHelpers.h"
#include "ai/AISystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "objects/variables/HashKeyCache.h"

#include <bit>

namespace {
constexpr float kRayStepDegrees = 10.0f;
constexpr const char* kStaffControllers[] = {"keeperai", "gardenerai", "veterinaryai",
                                             "garbagemanai"};

// The actor controller the actor names; null without an actor or such a controller.
ActorController* ControllerOfActor(const GameObjectPtr& actor)
{
    // The dynamic cast gives null both for an unregistered name and for a controller of another
    // kind, so callers need just one null test.
    return actor ? dynamic_cast<ActorController*>(AISYSTEM().GetController(actor->controllerName))
                 : nullptr;
}
} // namespace

GameObjectPtr FindObjectAhead(GameObjectPtr actor, float distance, float size, int32_t raysPerSide,
                              bool full, const String& kindFilter)
{
    if (!actor)
    {
        return {};
    }
    const String type = VariableOr<String>(*actor, COLLISIONTYPE, String());
    // One ray straight ahead plus a pair for each step: 2 per side makes 5 rays. The view points
    // into the local string, which lives until the call returns.
    return FindObjectAheadOfType(std::move(actor), std::string_view(type.data(), type.size()),
                                 distance, size, 2 * raysPerSide + 1, full, kindFilter);
}

GameObjectPtr FindObjectAheadOfType(GameObjectPtr actor, std::string_view collisionType,
                                    float distance, float size, int32_t rayCount, bool full,
                                    const String& kindFilter)
{
    if (!actor)
    {
        return {};
    }
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    const cPosition start = VariableOr<cPosition>(*actor, POSITION, cPosition{});
    const float heading = PointOf(*actor, ROTATION).z;
    // The empty key is a placeholder for an empty filter; the test on each hit checks the filter
    // text first and then never reads the key.
    const HashKey filter = kindFilter.empty() ? HashKey{} : HashKeyCache::LookupOrAdd(kindFilter);
    // An even count leaves one side a ray short: 4 rays look at 0, +10, -10 and +20 degrees from
    // the heading. A count of 0 or less finds nothing.
    for (int32_t ray = 0; ray < rayCount; ++ray)
    {
        // 0, +1, -1, +2, -2, ...: the nearer directions first.
        const int32_t step = ray % 2 == 1 ? (ray + 1) / 2 : -(ray / 2);
        float angle = heading + static_cast<float>(step) * kRayStepDegrees * DegToRad;
        WrapAngle(angle);
        const cPosition target = collision.PositionAtDistance(start, angle, distance);
        GameObjectPtr hit =
            collision.FirstColliderTowards(collisionType, actor, target, size, full);
        // A hit without the wanted flag does not end the search, but it uses up its ray: the next
        // direction is tried, not what lies behind that object.
        if (hit && (kindFilter.empty() || FlagOf(*hit, filter)))
        {
            return hit;
        }
    }
    return {};
}

bool SendToObject(GameObjectPtr actor, GameObjectPtr target, AnimCode code)
{
    // The lookup has to come before the move, which may leave the actor handle empty.
    ActorController* controller = ControllerOfActor(actor);
    return controller && controller->GoToObject(std::move(actor), std::move(target), code);
}

AnimCode ChooseActionOn(GameObjectPtr actor, GameObjectPtr target, float& urgency)
{
    // Set first, so that the caller reads a defined urgency even when no controller is asked.
    urgency = 0.0f;
    ActorController* controller = ControllerOfActor(actor);
    return controller && target
               ? controller->ChooseNeed(std::move(actor), std::move(target), urgency)
               : ANIM_NONE;
}

bool SendToPoint(GameObjectPtr actor, const NiPoint3& point, int32_t action, float value)
{
    ActorController* controller = ControllerOfActor(actor);
    if (!controller)
    {
        return false;
    }
    // The controller takes the action and its value as two words; the value keeps its bits.
    controller->GoToPoint(std::move(actor), point, static_cast<uint32_t>(action),
                          std::bit_cast<uint32_t>(value));
    return true;
}

GameObjectPtr FindStaffForJob(GameObjectPtr target, AnimCode code)
{
    for (const char* name : kStaffControllers)
    {
        auto* controller = dynamic_cast<ActorController*>(AISYSTEM().GetController(name));
        // The target is copied rather than moved, because the next controller in the list may need
        // it too.
        if (GameObjectPtr staff = controller ? controller->FindObjectFor(target, code) : nullptr)
        {
            return staff;
        }
    }
    return {};
}

bool NotifyController(GameObjectPtr object, int32_t event)
{
    ActorController* controller = ControllerOfActor(object);
    // The comma expression yields true once the event is sent: the result says that a controller
    // existed, not how it handled the event.
    return controller && (controller->SendEvent(std::move(object), event, nullptr), true);
}

bool TestActorReach(GameObjectPtr object, GameObjectPtr actor, AnimCode code)
{
    if (!object || !actor)
    {
        return false;
    }
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    // Centre and range must both be set before the reach test, which runs under them. The cast
    // cuts the radius to a whole number, so 12.7 becomes 12.
    collision.SetQueryCentre(GameObject::GetPosition(object));
    collision.SetQueryRange(static_cast<int32_t>(GameObject::GetInfluenceRadius(object)));
    float length = 0.0f;
    const bool reached =
        CanReachInteractor(std::move(actor), std::move(object), code, length, false);
    // The range ends at 0 whatever it was before, while the centre stays on the object. The result
    // is held in a variable so that this reset comes after the test; a return added in between
    // would leave the range set.
    collision.SetQueryRange(0);
    return reached;
}
