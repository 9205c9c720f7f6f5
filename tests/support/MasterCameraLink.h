/*
 * Stands in for the camera controller where only the master camera matters. The base class answers
 * with an id fixed at construction, while the derived link looks the id up anew on each call. The
 * remaining overrides are inert: heights and tilt come back as 0, and queries that can fail report
 * false.
 */
#pragma once
// The camera controller's services reduced to the master camera's id: every
// other service does nothing and finds nothing.

#include "game/camera/CameraControlLink.h"
#include "park/ui/ParkCamera.h"

class MasterCameraLink : public CameraControlLink
{
public:
    explicit MasterCameraLink(uint32_t id = 0) : m_id(id) {}
    uint32_t GetMasterCameraId() const override { return m_id; }
    void SetMoveTarget(GameObject&, const NiPoint3&, const NiPoint3&, int32_t) override {}
    // The output points are left untouched here and in the queries below, so a caller sees
    // whatever it put in them.
    void GetAnimStep(GameObject&, int32_t, NiPoint3&, NiPoint3&) override {}
    void GetCurrentMove(GameObject&, NiPoint3&, NiPoint3&) override {}
    void MoveActor(GameObject&) override {}
    float GetGroundHeight(GameObject&) override { return 0.0f; }
    float GetAcrossTilt(GameObject&) override { return 0.0f; }
    float GetSurfaceHeight(GameObject&) override { return 0.0f; }
    void UpdateFromObject(GameObject&) override {}
    void ClampToBounds(GameObject&) override {}
    bool PickRayFromScreen(int32_t, int32_t, NiPoint3&, NiPoint3&) override { return false; }
    bool GetGroundPointUnderCursor(NiPoint3&) override { return false; }
    void SetCursor(int32_t) override {}
    bool IsBuildToolActive() override { return false; }
    void SetCameraFlying(bool) override {}
    bool GetNodeTransform(uint32_t, const String&, NiPoint3&, NiPoint3&) override { return false; }
    void PlaceAt(GameObject&, const NiPoint3&) override {}
    void LookAt(GameObject&, const NiPoint3&) override {}
    bool PickViewCenter(GameObject&, NiPoint3&) override { return false; }

private:
    uint32_t m_id;
};

// The installed camera system's master camera, whichever it is at the moment.
class CameraSystemMasterLink final : public MasterCameraLink
{
public:
    // The base is built with its default id 0, which this override never reads; a change of master
    // camera therefore shows at the next call.
    uint32_t GetMasterCameraId() const override { return MasterCameraId(); }
};
