#pragma once
// The running game's side of the DS location files: its terrain, graphic
// switches, camera system, collision placement, object creation and ways.

#include "editor/ds/DSScene.h"

class DSParkScene final : public DSScene
{
public:
    float GetTerrainSize() const override;
    void CreateFlatTerrain(int32_t tiles, int32_t cellsPerTileSide, float cellSize) override;
    void SwitchView(bool dsMode) override;
    GameObjectPtr CreateObject(const WString& record, const WString& folder,
                               const NiPoint3& position) override;
    void RemoveObject(uint32_t id) override;
    void RemoveAllObjects() override;
    uint32_t GetMasterCamera() const override;
    void RemoveCamera(uint32_t id) override;
    bool GetCameraEye(uint32_t id, NiPoint3& eye) override;
    void PlaceOnGround(const GameObjectPtr& object) override;
    void SetYaw(const GameObjectPtr& object, float yaw) override;
    void ProcessWay(uint32_t wayId) override;
};
