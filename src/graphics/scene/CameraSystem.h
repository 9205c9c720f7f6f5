#pragma once
// Turns camera game objects (bool CAMERA) into engine cameras: each owns a
// node placed by the object's position and rotation with an engine camera as
// its first child, placed by the object's offset and heading. One of them is
// the master camera the frame is drawn with; its id is what saves store as
// "mastercamera". Every frame the objects' camera variables are copied into
// the engine cameras. It also offers the geometry the player's camera
// controller works with: eye, view direction, looking at and centring on a
// point and keeping the camera inside the terrain.

#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiRotMatrix.h"
#include "engine/main/object/NiMapTpl.h"
#include "engine/main/scene/NiNode.h"
#include "objects/GameObjectPtr.h"
#include "park/ui/CameraSystemLink.h"

#include <cstdint>
#include <string_view>

class NiCamera;

class CameraSystem : public CameraSystemLink
{
public:
    // The engine-wide frustum limits every camera keeps from construction on.
    static constexpr float kMinNearPlane = 1.0f;
    static constexpr float kMaxFarNearRatio = 100000.0f;

    CameraSystem();
    ~CameraSystem() override;
    CameraSystem(const CameraSystem&) = delete;
    CameraSystem& operator=(const CameraSystem&) = delete;

    void Initialize() override;
    // False for an object without a camera.
    bool CreateCamera(GameObjectPtr object);
    void UpdateCamera(GameObjectPtr object) override;
    void Update() override;
    void RemoveCamera(uint32_t objectId) override;
    void SelectNextCamera();
    void SetMaster(uint32_t objectId) override { m_uiMasterCameraId = objectId; }
    uint32_t GetMaster() const override { return m_uiMasterCameraId; }
    bool SetCamera(std::u16string_view name) override;
    NiCamera* GetCurrentCamera() const override;
    // The camera node of an object, or null.
    NiNode* GetCameraNode(uint32_t objectId) const;
    const NiRotMatrix& GetMasterRotation() const override { return m_kMasterRotation; }
    const NiPoint3& GetMasterPosition() const override { return m_kMasterPosition; }

    // Geometry of camera objects.
    static NiPoint3 GetEyePosition(GameObjectPtr object);
    static NiPoint3 GetViewDirection(GameObjectPtr object);
    static bool LookAt(GameObjectPtr object, const NiPoint3& target);
    // Both move the object through the collision system, keeping its height.
    static bool CenterOn(GameObjectPtr object, const NiPoint3& target);
    static bool ClampToTerrain(GameObjectPtr object);

    // The park's view of the cameras.
    void CreateCamera(GameObject& object) override;
    bool GetCurrentCameraFrame(CameraFrame& frame) const override;

private:
    NiMapTpl<uint32_t, NiNodePtr> m_kCameras{13};
    uint32_t m_uiMasterCameraId = 0;
    NiRotMatrix m_kMasterRotation;
    NiPoint3 m_kMasterPosition;
};
