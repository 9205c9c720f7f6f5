#include "game/screenshots/GameLevelShot.h"

#include "engine/main/scene/NiCamera.h"
#include "graphicobjects/data/GraphicData.h"
#include "graphics/scene/CameraSystem.h"
#include "graphics/system/GraphicSettings.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "objects/GameObjectManager.h"

#include <cmath>

float GameLevelShot::GetFrustumTop() const
{
    // The camera's height is the terrain's half extent divided by this: a
    // flat or broken frustum would put it at infinity.
    const NiCamera* camera = CAMERASYSTEM().GetCurrentCamera();
    const float top = camera ? camera->GetViewFrustum().m_fTop : 0.0f;
    return top > 0.0f && std::isfinite(top) ? top : kDefaultFrustumTop;
}

uint32_t GameLevelShot::GetMasterCamera() const
{
    return CAMERASYSTEM().GetMaster();
}

void GameLevelShot::SetMasterCamera(uint32_t objectId)
{
    CAMERASYSTEM().SetMaster(objectId);
}

void GameLevelShot::CreateCamera(const GameObjectPtr& object)
{
    CAMERASYSTEM().CreateCamera(object);
}

void GameLevelShot::UpdateCameraFromObject(const GameObjectPtr& object)
{
    CAMERASYSTEM().UpdateCamera(object);
}

void GameLevelShot::RemoveCamera(uint32_t objectId)
{
    CAMERASYSTEM().RemoveCamera(objectId);
}

void GameLevelShot::UpdateMasterCamera()
{
    CameraSystem& cameras = CAMERASYSTEM();
    if (GameObjectPtr master = GAMEOBJECTMANAGER().FindObject(cameras.GetMaster()))
    {
        cameras.UpdateCamera(master);
    }
}

float GameLevelShot::GetFarLodFactor() const
{
    return GRAPHICSYSTEM().GetFarMultiplier();
}

float GameLevelShot::GetHideDistanceFactor() const
{
    return GRAPHICSYSTEM().GetHideMultiplier();
}

void GameLevelShot::SetLodFactors(float farFactor, float hideDistanceFactor)
{
    GraphicSystemImpl& graphics = GRAPHICSYSTEM();
    graphics.SetFarMultiplier(farFactor);
    graphics.SetHideMultiplier(hideDistanceFactor);
}

int32_t GameLevelShot::GetGridType() const
{
    return GRAPHICSYSTEM().GetGridType();
}

void GameLevelShot::SetGridType(int32_t type)
{
    GRAPHICSYSTEM().SetGridType(type);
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
    GraphicSystemImpl& graphics = GRAPHICSYSTEM();
    NiCamera* camera = CAMERASYSTEM().GetCurrentCamera();
    if (!graphics.IsInitialized() || !camera)
    {
        return;
    }
    // As the game's frame does: the objects are brought up for the main view.
    graphics.SetRenderMode(GraphicSystemImpl::RenderMain);
    graphics.Update(camera, gameTime, nullptr);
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
    GraphicData& data = GRAPHICDATA();
    const WString cast(group);
    data.RemoveCast(cast);
    data.ScanCastRoots(cast, false, false);
}
