#pragma once
// What a level shot changes of the graphics core and restores afterwards: the
// cameras, the level-of-detail factors, the grid overlay, the graphic feature
// bits ("Icons" is bit 0x1), the camera-flying flag, and the graphic data
// group that lists the level pictures. The composition root installs it in
// GAMESERVICES(); without it no level shot is taken.

#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <string_view>

class LevelShotLink
{
public:
    virtual ~LevelShotLink() = default;

    // The top of the current engine camera's view frustum.
    virtual float GetFrustumTop() const = 0;
    virtual uint32_t GetMasterCamera() const = 0;
    virtual void SetMasterCamera(uint32_t objectId) = 0;
    virtual void CreateCamera(const GameObjectPtr& object) = 0;
    // Rebuilds the engine camera from the camera object.
    virtual void UpdateCameraFromObject(const GameObjectPtr& object) = 0;
    virtual void RemoveCamera(uint32_t objectId) = 0;
    virtual void UpdateMasterCamera() = 0;

    // The far level-of-detail factor and the hide-distance factor.
    virtual float GetFarLodFactor() const = 0;
    virtual float GetHideDistanceFactor() const = 0;
    virtual void SetLodFactors(float farFactor, float hideDistanceFactor) = 0;
    // The grid overlay kind, 0 for none.
    virtual int32_t GetGridType() const = 0;
    virtual void SetGridType(int32_t type) = 0;
    virtual uint32_t GetAvailableFeatures() const = 0;
    virtual uint32_t GetEnabledFeatures() const = 0;
    virtual void SetEnabledFeatures(uint32_t bits) = 0;
    // Updates the graphic objects with the current camera at the game time.
    virtual void UpdateObjects(float gameTime) = 0;
    virtual void SetCameraFlying(bool flying) = 0;
    // Releases the graphic data group and loads it again.
    virtual void ReloadGroup(std::u16string_view group) = 0;
};
