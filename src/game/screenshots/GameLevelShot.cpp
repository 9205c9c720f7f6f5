#include "game/screenshots/GameLevelShot.h"

#include "engine/main/scene/NiCamera.h"
#include "graphicobjects/data/InstalledGraphicData.h"
#include "graphics/system/GraphicSettings.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "objects/GameObjectManager.h"
#include "park/ParkServices.h"
#include "park/ui/CameraSystemLink.h"
#include "park/ui/ParkCamera.h"

#include <cmath>

float GameLevelShot::GetFrustumTop() const
{
    // The camera's height is the terrain's half extent divided by this: a
    // flat or broken frustum would put it at infinity.
    const NiCamera* camera = CurrentCamera();
    const float top = camera ? camera->GetViewFrustum().m_fTop : 0.0f;
    return top > 0.0f && std::isfinite(top) ? top : kDefaultFrustumTop;
}

uint32_t GameLevelShot::GetMasterCamera() const
{
    return MasterCameraId();
}

void GameLevelShot::SetMasterCamera(uint32_t objectId)
{
    if (CameraSystemLink* cameras = PARKSERVICES().cameras)
    {
        cameras->SetMaster(objectId);
    }
}

void GameLevelShot::CreateCamera(const GameObjectPtr& object)
{
    if (CameraSystemLink* cameras = PARKSERVICES().cameras; cameras && object)
    {
        cameras->CreateCamera(*object);
    }
}

void GameLevelShot::UpdateCameraFromObject(const GameObjectPtr& object)
{
    if (CameraSystemLink* cameras = PARKSERVICES().cameras)
    {
        cameras->UpdateCamera(object);
    }
}

void GameLevelShot::RemoveCamera(uint32_t objectId)
{
    if (CameraSystemLink* cameras = PARKSERVICES().cameras)
    {
        cameras->RemoveCamera(objectId);
    }
}

void GameLevelShot::UpdateMasterCamera()
{
    CameraSystemLink* cameras = PARKSERVICES().cameras;
    if (GameObjectPtr master = GAMEOBJECTMANAGER().FindObject(MasterCameraId()); master && cameras)
    {
        cameras->UpdateCamera(master);
    }
}

float GameLevelShot::GetFarLodFactor() const
{
    return m_graphics.GetFarMultiplier();
}

float GameLevelShot::GetHideDistanceFactor() const
{
    return m_graphics.GetHideMultiplier();
}

void GameLevelShot::SetLodFactors(float farFactor, float hideDistanceFactor)
{
    m_graphics.SetFarMultiplier(farFactor);
    m_graphics.SetHideMultiplier(hideDistanceFactor);
}

int32_t GameLevelShot::GetGridType() const
{
    return m_graphics.GetGridType();
}

void GameLevelShot::SetGridType(int32_t type)
{
    m_graphics.SetGridType(type);
}

uint32_t GameLevelShot::GetAvailableFeatures() const
{
    return GRAPHICSETTINGS().capabilities;
}

uint32_t GameLevelShot::GetEnabledFeatures() const
{
    return GRAPHICSETTINGS().options;
}

void GameLevelShot::SetEnabledFeatures(uint32_t bits)
{
    GRAPHICSETTINGS().options = bits;
}

void GameLevelShot::UpdateObjects(float gameTime)
{
    NiCamera* camera = CurrentCamera();
    if (!m_graphics.IsInitialized() || !camera)
    {
        return;
    }
    // As the game's frame does: the objects are brought up for the main view.
    m_graphics.SetRenderMode(GraphicSystemImpl::RenderMain);
    m_graphics.Update(camera, gameTime, nullptr);
}

void GameLevelShot::SetCameraFlying(bool /*flying*/)
{
    // The graphics core keeps no flying switch of its own: what depends on a
    // flying camera asks the camera controller itself, so nothing is left to
    // set back after the shot.
}

void GameLevelShot::ReloadGroup(std::u16string_view group)
{
    // The cast is forgotten with its loaded pictures and scanned again from
    // every cast root, so that a picture written since is found.
    GraphicDataLink* data = InstalledGraphicData(u"Source\\GameLevelShot", __LINE__);
    if (!data)
    {
        return;
    }
    const WString cast(group);
    data->RemoveCast(cast);
    data->ScanCastRoots(cast, false, false);
}
