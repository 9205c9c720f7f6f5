/*
 * Carries out the orders the in-game panels give, mostly by passing them to the build, camera,
 * collision, selection and shop services. Objects named by id or reference are first looked up in
 * the object manager, as the services work on handles. The build, selection and shop links may be
 * absent, and their orders then do nothing or return 0 or false. The camera controller and the
 * level settings are used without a test, so they must be installed before those orders are
 * called. The query centre and range set here live in the shared collision system, not in this
 * class.
 */
#include "panels/GameOrders.h"

#include "actors/actor/ObjectActionQueries.h"
#include "actors/motion/TargetHelpers.h"
#include "actors/motion/TargetPositionChecks.h"
#include "actors/motion/WholeCells.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "core/ErrorImpl.h"
#include "core/ServiceNotice.h"
#include "economy/market/MarketplaceController.h"
#include "engine/main/scene/NiCamera.h"
#include "game/input/ObjectSelectionLink.h"
#include "game/links/GameServices.h"
#include "graphics/GraphicsServices.h"
#include "graphics/gui/GuiGraphics.h"
#include "graphics/scene/ObjectConnector.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "gui/IGuiApplication.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "panels/PanelServices.h"
#include "park/ParkServices.h"
#include "park/level/LevelSettingsLink.h"
#include "park/ui/CameraControllerLink.h"
#include "park/ui/ParkCamera.h"
#include "park/world/BuildSystemLink.h"
#include "parkdata/AppGameObject.h"
#include "quest/QuestServices.h"
#include "quest/ShopLink.h"

uint32_t GameOrders::GetPlacedObjectId() const
{
    const BuildSystemLink* build = PARKSERVICES().build;
    // 0 stands for no object, and is also the answer while no build system is installed.
    return build ? build->GetCurrentObjectId() : 0;
}

uint32_t GameOrders::GetCarriedObjectId() const
{
    const BuildSystemLink* build = PARKSERVICES().build;
    return build ? build->GetCarriedActor() : 0;
}

void GameOrders::SelectBuildItemFromObject(GameObjectPtr object)
{
    IfInstalled(PARKSERVICES().build, [&](BuildSystemLink& build) { build.StampObject(object); });
}

void GameOrders::PutDownObject(bool skipStaffStep)
{
    IfInstalled(PARKSERVICES().build,
                [&](BuildSystemLink& build) { build.DropCarried(skipStaffStep); });
}

void GameOrders::TakeObject(uint32_t id)
{
    IfInstalled(PARKSERVICES().build, [&](BuildSystemLink& build) { build.PickUpActor(id); });
}

bool GameOrders::CanRemoveObject(const GameObject& object) const
{
    const BuildSystemLink* build = PARKSERVICES().build;
    // Without a build system nothing counts as removable.
    return build && build->CanRemove(object);
}

void GameOrders::SellFocusedObject()
{
    // No object is passed: the build system's own focus at the time of the call decides what goes.
    IfInstalled(PARKSERVICES().build, [](BuildSystemLink& build) { build.DeleteFocused(); });
}

void GameOrders::SellSelectedObjects()
{
    IfInstalled(PARKSERVICES().build, [](BuildSystemLink& build) { build.DeleteMultiSelection(); });
}

// False also when no build system is installed, so a caller cannot tell that case from a refused
// rail.
bool GameOrders::StartRailAt(GameObjectPtr anchor)
{
    BuildSystemLink* build = PARKSERVICES().build;
    return build && build->AddRailFromObject(anchor);
}

void GameOrders::ContinueRailFrom(GameObjectPtr /*anchor*/)
{
    // Starting the rail at the anchor already laid its first piece from the anchor's front
    // and left the rail tool in hand for the next: there is nothing left to continue.
}

void GameOrders::SetForcedCursor(const NiPoint3& point, bool forced)
{
    IfInstalled(PARKSERVICES().build, [&](BuildSystemLink& build) {
        // When forced is false the point is ignored and an empty optional lifts the override.
        build.SetOverridePosition(forced ? std::optional<NiPoint3>(point) : std::nullopt);
    });
}

// Follows the links from piece to piece until one has no next. For A to B to C it returns C; for
// the ring A to B to C to A it finds A's id at C and returns an empty handle. An empty object, or
// a link to an object the manager does not find, gives an empty handle as well.
GameObjectPtr GameOrders::FindRailChainEnd(GameObjectPtr object) const
{
    GameObjectPtr piece = object;
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    // The step limit ends chains that loop without passing the start, such as A to B to C to B,
    // which the comparison with object->id does not catch.
    for (int step = 0; piece && step < kMaxRailChainSteps; ++step)
    {
        const uint32_t next = FindLinkedObjectWithFlagInDirection(piece, JAMBLESSRAIL, true);
        if (next == 0)
        {
            return piece;
        }
        if (next == object->id)
        {
            return {};
        }
        piece = objects.FindObject(next);
    }
    // A chain longer than any track (a ring that misses its start) has no free end.
    return {};
}

GameObjectPtr GameOrders::FindCatwalkRailEnd(GameObjectPtr object) const
{
    // An empty object gives rail 0, and so an empty result instead of a lookup.
    const uint32_t rail = object ? FindLinkedObjectWithFlag(object, JAMBLESSRAIL, 0) : 0;
    return rail ? FindRailChainEnd(GAMEOBJECTMANAGER().FindObject(rail)) : GameObjectPtr();
}

bool GameOrders::IsFootprintBlocked(const GameObject& object) const
{
    // The cell system takes a handle while the caller holds a reference, so the handle is found
    // again by id.
    const GameObjectPtr handle = GAMEOBJECTMANAGER().FindObject(object.id);
    // An object that left the park has no footprint to build from.
    return !handle || CELLPARTITIONSYSTEM().IsFootprintBlocked(handle);
}

void GameOrders::Deselect(bool flag)
{
    if (ObjectSelectionLink* selection = GAMESERVICES().selection)
    {
        selection->Deselect(flag);
    }
    else
    {
        // Logged once by ReportMissing, however often the panels ask.
        ReportMissing("Deselect");
    }
}

void GameOrders::SetInteractionMode(int32_t mode)
{
    IfInstalled(GRAPHICSSERVICES().system,
                [&](GraphicSystemImpl& graphics) { graphics.SetInteractionMode(mode); });
}

bool GameOrders::GetCameraChaseMode() const
{
    return PARKSERVICES().cameraController->GetChaseMode();
}

void GameOrders::SetCameraChaseMode(bool on)
{
    PARKSERVICES().cameraController->SetChaseMode(on);
}

void GameOrders::SetCameraInteractor(std::string_view node, uint32_t objectId)
{
    PARKSERVICES().cameraController->SetCameraInteractor(objectId, node);
}

void GameOrders::FollowObjectWithCamera(uint32_t objectId)
{
    CameraControllerLink& camera = *PARKSERVICES().cameraController;
    // Following starts first, so the zoom below works on a camera that already has its object.
    camera.FollowObject(objectId);
    // A walking camera keeps its distance; a flying one pulls back to show the object.
    if (camera.IsFlying())
    {
        camera.ZoomOutAndUpdate();
    }
}

float GameOrders::GetTerrainCellSize() const
{
    return TERRAIN().GetCellSize();
}

bool GameOrders::IsDisposalAllowed() const
{
    // Read from the current level's rules at each call and not cached, so a change of rules shows
    // at once.
    return PARKSERVICES().levelSettings->Rules().options.disposalEnabled;
}

void GameOrders::AcceptSaleOffer(GameObjectPtr animal)
{
    MarketplaceController::Sell(std::move(animal));
}

bool GameOrders::IsObjectInReach(const GameObject& actor, const GameObject& object) const
{
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    // Empty once the object has left the manager; the test below then stops before it reads any
    // variable.
    const GameObjectPtr target = objects.FindObject(object.id);
    // Only an object standing on the path mesh can be reached.
    return target && target->HasVariable<cPosition>(POSITION) &&
           GameObject::IsObjectInInfluenceRange(objects.FindObject(actor.id), target);
}

bool GameOrders::CanPerformAction(GameObjectPtr actor, GameObjectPtr target, int32_t action)
{
    if (!actor || !target)
    {
        return false;
    }
    // The availability of an order asks this on every panel update, so it only tests
    // whether the actor can reach the target for the action and never starts it.
    // The caller's query bounds come back afterwards: this may run inside another search.
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    // Centre and range are saved as a pair. A return added between here and the restoring calls
    // would leave an outer search running with this actor's bounds.
    const cPosition savedCentre = collision.GetQueryCentre();
    const int32_t savedRange = collision.GetQueryRange();
    collision.SetQueryCentre(GameObject::GetPosition(actor));
    // The influence radius is a float while the query range is an int32_t, hence the conversion;
    // the search is limited to what this actor can influence.
    collision.SetQueryRange(WholeCells(GameObject::GetInfluenceRadius(actor)));
    float length = 0.0f;
    // length has to be supplied for the call, but its result is not used here; just the yes or no
    // counts.
    const bool possible = CanReachInteractor(actor, target, AnimCode(action), length, false);
    collision.SetQueryRange(savedRange);
    collision.SetQueryCentre(savedCentre);
    return possible;
}

// Does not ask CanPerformAction first; the result is whatever SendToObject reports. Both handles
// are moved on, so they must not be used after the call.
bool GameOrders::StartAction(GameObjectPtr actor, GameObjectPtr target, int32_t action)
{
    return SendToObject(std::move(actor), std::move(target), AnimCode(action));
}

// The leading :: picks the free function of the same name; without it the name would resolve to
// this member.
void GameOrders::SetActorInteractorTarget(GameObjectPtr actor, int32_t anim, GameObjectPtr target,
                                          int32_t priority, std::string_view node)
{
    ::SetActorInteractorTarget(std::move(actor), AnimCode(anim), std::move(target), priority,
                               String(node));
}

void GameOrders::TurnActorTowards(GameObjectPtr actor, float heading, int32_t anim,
                                  GameObjectPtr target, int32_t priority)
{
    TurnToTarget(std::move(actor), heading, AnimCode(anim), std::move(target), priority);
}

// An empty collisionType means the actor's own COLLISIONTYPE; if the actor has none, the search
// runs with an empty type. A type given by the caller wins, and the actor's variable is then not
// even looked up.
GameObjectPtr GameOrders::FindObjectAhead(GameObjectPtr actor, std::string_view collisionType,
                                          float range, float width, uint16_t rayCount, bool flag)
{
    if (!actor)
    {
        return {};
    }
    String type(collisionType);
    if (const String* own =
            type.empty() ? actor->FindVariableQuiet<String>(COLLISIONTYPE) : nullptr)
    {
        // Copies the text while the actor handle is still held; the handle is moved away in the
        // next call, and own points into the actor's data.
        type = *own;
    }
    return FindObjectAheadOfType(std::move(actor), type, range, width, rayCount, flag, String());
}

GameObjectPtr GameOrders::ResolveGuideObject(GameObjectPtr actor) const
{
    return AppGameObject::ResolveGuideObject(std::move(actor));
}

void GameOrders::SetQueryCentre(const GameObject& guide)
{
    // If the guide is no longer known to the manager, the previous centre stays in force.
    if (const GameObjectPtr handle = GAMEOBJECTMANAGER().FindObject(guide.id))
    {
        COLLISIONSYSTEM().SetQueryCentre(GameObject::GetPosition(handle));
    }
}

// Stays in force for later searches until someone sets it again; CanPerformAction puts it back
// after its own test.
void GameOrders::SetQueryRange(int32_t radius)
{
    COLLISIONSYSTEM().SetQueryRange(radius);
}

void GameOrders::DrawObjectConnector(int32_t x, int32_t y, uint32_t objectId)
{
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(objectId);
    const NiCamera* camera = CurrentCamera();
    GuiRenderer* renderer = GUIGRAPHICS().renderer;
    const gui::IGuiApplication* application = gui::IGuiApplication::Installed();
    const NiPoint3* position = object ? object->FindVariableQuiet<NiPoint3>(TRANSLATION) : nullptr;
    // Each of the four can be missing, for instance when the object has just left the park, and
    // then no connector is drawn for this call.
    if (position && camera && renderer && application)
    {
        ::DrawObjectConnector(*renderer, *camera, application->GetScreenWidth(),
                              application->GetScreenHeight(), x, y, *position);
    }
}

void GameOrders::OpenShop(uint32_t objectId, uint32_t avatarId)
{
    ShopLink* shop = QUESTSERVICES().shop;
    if (!shop)
    {
        // The shop's absence is reported through the panel services and not through this class's
        // own once-per-order log.
        PANELSERVICES().ReportMissing("GUISHOP");
        return;
    }
    // The customer is the shop's key.
    shop->Open(objectId, static_cast<int32_t>(avatarId));
}

// Const so that const orders can report too; the set of names already reported changes all the
// same.
void GameOrders::ReportMissing(const char* order) const
{
    // insert returns true in second just for a new entry, so an order repeated on each panel
    // update writes one log line and not a stream of them.
    if (m_reported.insert(order).second)
    {
        ERRORLOG()
            .At(u"Source\\GameOrders", __LINE__)
            .Console("game order # not available", String(order));
    }
}
