#pragma once
// A level shot's hold on the graphics core: the camera system's cameras, the
// graphic system's level-of-detail factors, grid overlay and object update,
// the graphic settings' feature bits, and the graphic data's picture casts.

#include "game/screenshots/LevelShotLink.h"

class GraphicSystemImpl;

class GameLevelShot final : public LevelShotLink
{
public:
    explicit GameLevelShot(GraphicSystemImpl& graphics) : m_graphics(graphics) {}

    // What the height of the overhead camera is worked out with when there is
    // no usable current camera: the top of an engine camera's default frustum.
    static constexpr float kDefaultFrustumTop = 0.5f;

    float GetFrustumTop() const override;
    uint32_t GetMasterCamera() const override;
    void SetMasterCamera(uint32_t objectId) override;
    void CreateCamera(const GameObjectPtr& object) override;
    void UpdateCameraFromObject(const GameObjectPtr& object) override;
    void RemoveCamera(uint32_t objectId) override;
    void UpdateMasterCamera() override;

    float GetFarLodFactor() const override;
    float GetHideDistanceFactor() const override;
    void SetLodFactors(float farFactor, float hideDistanceFactor) override;
    int32_t GetGridType() const override;
    void SetGridType(int32_t type) override;
    uint32_t GetAvailableFeatures() const override;
    uint32_t GetEnabledFeatures() const override;
    void SetEnabledFeatures(uint32_t bits) override;
    void UpdateObjects(float gameTime) override;
    void SetCameraFlying(bool flying) override;
    void ReloadGroup(std::u16string_view group) override;

private:
    GraphicSystemImpl& m_graphics;
};
