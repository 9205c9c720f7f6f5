/*
 * Carries out the DS files' requests on the running park and keeps no state of its own: what a
 * call changes lives in the engine's services. Most methods hand their arguments straight on;
 * SwitchView drives several view services in one go, and GetCameraEye borrows the master camera
 * for a moment. The developer graphics, plant and camera links may be absent and are then passed
 * over, while the terrain, camera controller and way links are taken as present and must be
 * installed first.
 */
#include "editor/ds/DSParkScene.h"

#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "environment/ground/CExteriorAreaImpl.h"
#include "game/input/developer/DeveloperGraphicsLink.h"
#include "game/links/GameServices.h"
#include "graphics/GraphicsServices.h"
#include "graphics/scene/PlantSystemLink.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/ui/CameraControllerLink.h"
#include "park/ui/CameraSystemLink.h"
#include "park/ui/ParkCamera.h"
#include "park/world/AppTerrainLink.h"
#include "park/world/WayManagerLink.h"
#include "parkdata/AppGameObject.h"

float DSParkScene::GetTerrainSize() const
{
    return TERRAIN().GetWorldSize();
}

void DSParkScene::CreateFlatTerrain(int32_t tiles, int32_t cellsPerTileSide, float cellSize)
{
    PARKSERVICES().appTerrain->NewTerrain(tiles, cellsPerTileSide, cellSize);
}

void DSParkScene::SwitchView(bool dsMode)
{
    // Ground and water are inverted from their present state, not set from dsMode, so this must
    // run once for each change of mode: a second call with the same mode would turn them back,
    // while the camera mode and the exterior settings below would stay as they are.
    if (DeveloperGraphicsLink* graphics = GAMESERVICES().developerGraphics)
    {
        for (const auto which : {DeveloperGraphicsLink::kGround, DeveloperGraphicsLink::kWater})
        {
            graphics->SetSwitch(which, !graphics->GetSwitch(which));
        }
    }
    CameraControllerLink& controller = *PARKSERVICES().cameraController;
    controller.SetEditMode(dsMode);
    controller.SetCameraInteractor(0, "");
    controller.SetLookAt(0, "");
    CExteriorAreaImpl& exterior = EXTERIORAREA();
    exterior.SetGroundEnabled(!dsMode);
    exterior.SetCloudsEnabled(!dsMode);
    exterior.SetPanoramaEnabled(!dsMode);
    exterior.SetSkydomeEnabled(!dsMode);
    // The grass too follows its own state: initialized plants are shut down and others started,
    // whatever dsMode says.
    if (PlantSystemLink* plants = InstalledGraphicSlots().plants)
    {
        if (plants->IsInitialized())
        {
            plants->Shutdown();
        }
        else
        {
            plants->Initialize();
        }
    }
}

GameObjectPtr DSParkScene::CreateObject(const WString& record, const WString& folder,
                                        const NiPoint3& position)
{
    return AppGameObject::CreateObject(record, folder, position, AppGameObject::kDefaultRotation,
                                       true, 0, 0, 0);
}

void DSParkScene::RemoveObject(uint32_t id)
{
    AppGameObject::RemoveObject(id, false, 0, true);
}

void DSParkScene::RemoveAllObjects()
{
    GAMEOBJECTMANAGER().RemoveAllObjects();
}

uint32_t DSParkScene::GetMasterCamera() const
{
    return MasterCameraId();
}

void DSParkScene::RemoveCamera(uint32_t id)
{
    if (CameraSystemLink* cameras = PARKSERVICES().cameras)
    {
        cameras->RemoveCamera(id);
    }
}

bool DSParkScene::GetCameraEye(uint32_t id, NiPoint3& eye)
{
    CameraSystemLink* cameras = PARKSERVICES().cameras;
    if (!cameras)
    {
        return false;
    }
    // The frame query takes no id, so the camera is made master just for the query. When the
    // result is false, eye stays unchanged.
    const uint32_t master = cameras->GetMaster();
    cameras->SetMaster(id);
    CameraSystemLink::CameraFrame frame;
    const bool found = cameras->GetCurrentCameraFrame(frame);
    // Put back before the result is looked at, so a failed query also leaves the former master in
    // place.
    cameras->SetMaster(master);
    if (found)
    {
        eye = frame.translation;
    }
    return found;
}

void DSParkScene::PlaceOnGround(const GameObjectPtr& object)
{
    const NiPoint3& at = object->GetVariable<NiPoint3>(TRANSLATION);
    COLLISIONSYSTEM().PlaceObjectAtXY(object, at.x, at.y);
}

void DSParkScene::SetYaw(const GameObjectPtr& object, float yaw)
{
    COLLISIONSYSTEM().SetObstacleRotation(object, yaw);
}

void DSParkScene::ProcessWay(uint32_t wayId)
{
    PARKSERVICES().ways->UpdateWay(wayId);
}
