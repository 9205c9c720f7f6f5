#pragma once
// The camera controller's services in the running game: the camera system's
// master camera, a movement step of the camera object by the step vectors of
// its animation codes, the collision system's ground under it, and the
// graphics core's rays, ground picking, node transforms and cursor.
//
// A movement target is a step per tick in the camera's frame (x ahead, y to
// the left, z up) and a turn per tick; it holds until the next target, and
// each MoveActor applies it once. Main thread only.

#include "game/camera/CameraControlLink.h"

class DirectCameraControl final : public CameraControlLink
{
public:
    uint32_t GetMasterCameraId() const override;
    void SetMoveTarget(GameObject& camera, const NiPoint3& movement, const NiPoint3& rotation,
                       int32_t animCode) override;
    void GetAnimStep(GameObject& camera, int32_t animCode, NiPoint3& movement,
                     NiPoint3& rotation) override;
    void GetCurrentMove(GameObject& camera, NiPoint3& movement, NiPoint3& rotation) override;
    void MoveActor(GameObject& camera) override;
    float GetGroundHeight(GameObject& camera) override;
    float GetAcrossTilt(GameObject& camera) override;
    float GetSurfaceHeight(GameObject& camera) override;
    void UpdateFromObject(GameObject& camera) override;
    void ClampToBounds(GameObject& camera) override;
    bool PickRayFromScreen(int32_t x, int32_t y, NiPoint3& origin, NiPoint3& direction) override;
    bool GetGroundPointUnderCursor(NiPoint3& point) override;
    void SetCursor(int32_t kind) override;
    bool IsBuildToolActive() override;
    void SetCameraFlying(bool flying) override;
    bool GetNodeTransform(uint32_t objectId, const String& node, NiPoint3& position,
                          NiPoint3& rotation) override;
    void PlaceAt(GameObject& camera, const NiPoint3& position) override;
    void LookAt(GameObject& camera, const NiPoint3& point) override;
    bool PickViewCenter(GameObject& camera, NiPoint3& point) override;

private:
    NiPoint3 m_movement;
    NiPoint3 m_rotation;
};
