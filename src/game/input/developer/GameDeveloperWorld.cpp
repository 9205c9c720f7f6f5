/*
 * Carries out developer requests by passing them to the AI, marketing, way, graphics, exterior
 * area and camera systems. Visitor requests go through one controller, which is looked up anew on
 * each call, and they fail when it is absent. The class has no fields, so an answer depends on
 * what those systems hold at the moment of the call. A way is built in steps: CreateWay returns
 * the id that CreateWaypoint takes.
 */
#include "game/input/developer/GameDeveloperWorld.h"

#include "actors/actor/ActorController.h"
#include "actors/motion/TargetHelpers.h"
#include "actors/staff/StaffPosts.h"
#include "ai/AISystemImpl.h"
#include "ai/controllers/StateMachine.h"
#include "core/StringConvert.h"
#include "economy/WayManager.h"
#include "engine/main/scene/NiAVObject.h"
#include "environment/ground/CExteriorAreaImpl.h"
#include "graphicobjects/GraphicObject.h"
#include "graphics/GraphicsServices.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "objects/GameObject.h"
#include "park/ParkServices.h"
#include "park/economy/MarketingLink.h"
#include "park/ui/ParkCamera.h"
#include "park/world/WayManagerLink.h"

#include <string>

// The leading :: picks the free function of the same name; without it the call would find this
// member instead. The same holds for the next two methods.
void GameDeveloperWorld::TriggerEmitter(GameObject& object)
{
    ::TriggerEmitter(&object);
}

void GameDeveloperWorld::RefreshObjectPosition(GameObject& object)
{
    ::RefreshObjectPosition(&object);
}

void GameDeveloperWorld::SetActorTarget(GameObject& actor, GameObject& target, int32_t animation)
{
    ::SetActorTarget(&actor, &target, static_cast<AnimCode>(animation), String(), 0);
}

void GameDeveloperWorld::SetTargetState(GameObject& object, int32_t state)
{
    StateMachine::SetTargetState(&object, state);
}

ActorController* GameDeveloperWorld::GetVisitorController()
{
    // The cast gives null for a missing controller and for one of another type alike, so callers
    // have a single pointer to test.
    return dynamic_cast<ActorController*>(AISYSTEM().GetController(kVisitorController));
}

bool GameDeveloperWorld::SendIntoBuilding(GameObject& visitor, GameObject& building)
{
    ActorController* controller = GetVisitorController();
    return controller && controller->UseInteractorIndoor(&visitor, &building);
}

bool GameDeveloperWorld::UseObject(GameObject& visitor, GameObject& object)
{
    ActorController* controller = GetVisitorController();
    if (!controller)
    {
        return false;
    }
    float urgency = 0.0f;
    // ANIM_NONE means the object serves no need of the visitor, and the test below then skips the
    // walk. The urgency is a required output that is not used here.
    const AnimCode action = controller->ChooseNeed(&visitor, &object, urgency);
    return action != ANIM_NONE && controller->GoToObject(&visitor, &object, action);
}

bool GameDeveloperWorld::QueueAction(GameObject& visitor, GameObject& object, int32_t action)
{
    ActorController* controller = GetVisitorController();
    return controller && controller->GoToObject(&visitor, &object, static_cast<AnimCode>(action));
}

bool GameDeveloperWorld::AcceptRide(GameObject& visitor, GameObject& vehicle)
{
    ActorController* controller = GetVisitorController();
    return controller && controller->CanJoinObject(&visitor, &vehicle);
}

uint32_t GameDeveloperWorld::GetControllerUpdateInterval() const
{
    // The interval a controller carries before its record configures it.
    const AIController fresh;
    return static_cast<uint32_t>(fresh.GetUpdateInterval());
}

bool GameDeveloperWorld::GetNodeFrame(const GameObject& object, std::string_view node,
                                      NiPoint3& position, float& heading) const
{
    // Null is handed down the chain, so a missing graphic system, graphic, root or node ends in
    // the one test below, with position and heading left unwritten.
    const GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    const GraphicObject* graphic = graphics ? graphics->GetGraphic(object.id) : nullptr;
    NiAVObject* root = graphic ? graphic->GetRoot() : nullptr;
    // A string_view need not end in a zero character, so the name is copied into a string before
    // it is passed as a C string.
    NiAVObject* found = root ? root->FindChildByName(std::string(node).c_str()) : nullptr;
    if (!found)
    {
        return false;
    }
    float z = 0.0f;
    float y = 0.0f;
    float x = 0.0f;
    found->GetWorldRotate().GetAnglesZYX(z, y, x);
    position = found->GetWorldTranslate();
    heading = z;
    return true;
}

std::vector<GameObjectPtr> GameDeveloperWorld::GetTargetGroups() const
{
    // The marketing link has to be set before this call; the groups keep its index order.
    const MarketingLink& marketing = *PARKSERVICES().marketing;
    std::vector<GameObjectPtr> groups;
    for (size_t i = 0; i < marketing.GetCount(); ++i)
    {
        groups.push_back(marketing.GetAction(i));
    }
    return groups;
}

uint32_t GameDeveloperWorld::CreateWay(std::u16string_view type)
{
    WayManagerLink& ways = *PARKSERVICES().ways;
    const WString typeName(type);
    WString name = typeName;
    // With type "path" and both "path" and "path_1" taken, the first two passes set the name to
    // "path_1" and then "path_2", and the free "path_2" ends the loop. The number 1000 is still
    // tested before the method gives up with 0.
    for (int i = 1; ways.FindWay(name) != 0; ++i)
    {
        if (i > kMaxWayNameTries)
        {
            return 0;
        }
        name = typeName + u"_" + ToWString(i);
    }
    // The way's type comes from the plain type name, not from the numbered one.
    return ways.CreateWay(name, false, WayManager::GetWayType(typeName));
}

uint32_t GameDeveloperWorld::CreateWaypoint(uint32_t wayId, const NiPoint3& position)
{
    return PARKSERVICES().ways->AddWaypoint(wayId, position, -1.0f, ANIM_NONE, 0.0f, 0, 0, u"");
}

void GameDeveloperWorld::RecomputeCirclePath(GameObject& waypoint)
{
    WayManagerLink& ways = *PARKSERVICES().ways;
    const GameObjectPtr handle(&waypoint);
    ways.PlaceWaypointOnCircle(handle);
    ways.UpdateWaypointPath(handle);
}

void GameDeveloperWorld::LoadExteriorArea()
{
    EXTERIORAREA().Load();
}

bool GameDeveloperWorld::HasCurrentCamera() const
{
    return CurrentCamera() != nullptr;
}
