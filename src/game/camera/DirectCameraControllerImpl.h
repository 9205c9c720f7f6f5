#pragma once
// Steers the park's camera (the master camera object of the camera system)
// from mouse and keyboard: zoom with the wheel, orbit with the middle
// button and Page Up/Down, drag the ground with the left button, and once a
// tick apply the zoom, pitch and eye offset. The camera walks on the ground
// (GRAVITYMODE set) or flies; zooming out past its far limit takes off. The
// camera object is looked up by id on every call and never held.

#include "engine/main/math/NiPoint3.h"
#include "park/ui/CameraControllerLink.h"

#include "core/Strings.h"

#include <cstdint>
#include <string_view>

class CameraControlLink;
class GameObject;
struct EventData;

class DirectCameraControllerImpl : public CameraControllerLink
{
public:
    DirectCameraControllerImpl() = default;
    ~DirectCameraControllerImpl() override;

    // Reads the speeds and limits of the "directcameracontroller" record (a
    // missing record or key keeps the value) and registers the event
    // handler; always true.
    bool Initialize() override;
    void Release() override;
    void SetEnabled(bool on) override { m_enabled = on; }

    bool EventHandler(const EventData& event);
    void Update();
    void ZoomIn(float amount) override;
    void ZoomOutAndUpdate() override;
    void ZoomOut(float amount);
    void SetFlying(bool fly);
    bool IsFlying() const override;
    void SetZoomBlend(GameObject& camera, float fraction);

    // The chased object, its node, and the object the camera turns to.
    void SetCameraInteractor(uint32_t objectId, std::string_view node) override;
    uint32_t GetInteractorId() const override;
    void SetLookAt(uint32_t objectId, std::string_view node) override;
    uint32_t GetLookAtId() const override;
    void SetLockZoom(bool on) override;
    void SetLockMove(bool on) override;
    void SetChaseMode(bool on) override;
    // The developer's free camera, which ignores the locks of the camera keys.
    // The level editor's DS mode is this mode (its "DS flag").
    void SetEditMode(bool on) override { m_editMode = on; }
    bool IsEditMode() const override { return m_editMode; }
    bool GetChaseMode() const override;
    // The point the camera follows an object at, with the object's (or its
    // node's) rotation; false when the object does not exist.
    bool GetFollowPoint(uint32_t objectId, const String& node, NiPoint3& position,
                        NiPoint3& rotation) const;
    void FollowObject(uint32_t objectId, const String& node, bool turn);
    // CameraControllerLink: follows without taking the object's camera keys.
    void FollowObject(uint32_t objectId) override { FollowObject(objectId, String(), false); }
    bool GetLookAtPoint(NiPoint3& point) const override;
    // Stops what the input set moving: the zoom, a ground drag and an orbit,
    // so a view chosen by a program is not carried off. Nothing without a camera.
    void ResetView() override;
    // Whether the current camera's object is being turned about its centre.
    bool IsRotating() const override;
    void SetCameraPosition(const NiPoint3& position);
    void LookAtPoint(const NiPoint3& point);
    void LookAtObject(uint32_t objectId);

    // The tick's movement from the keys and the screen margins.
    void SteeringStep();
    // True outside the near view unless the zoom is locked: mouse-look is off.
    bool IsDetachedView() const;
    float GetViewHeight() const;

    void StartDrag();
    void UpdateDrag();
    void StartRotate();
    void Rotate(float angle);
    void EndRotate();

    static void SetLink(CameraControlLink* link) { s_link = link; }

    bool m_enabled = true;
    bool m_editMode = false;
    float m_screenMargin = 2.0f;
    float m_turnSpeed = 0.0f;
    float m_flySpeed = 0.0f;
    float m_zoomSpeed = 0.0f;
    float m_zoomAttenuation = 0.0f;
    float m_pitchSpeed = 0.0f;
    float m_maxCameraHeight = 1000000.0f;
    float m_zoomVelocity = 0.0f;
    bool m_dragging = false;
    NiPoint3 m_dragAnchor;

private:
    void ReadSettings();
    GameObject* FindCamera() const;
    bool Locked(const GameObject& camera, uint32_t lockKey) const;
    void UpdateGroundZoom(GameObject& camera);
    // How far the ground camera is zoomed out, 0 at the near to 1 at the far distance.
    float ZoomFraction(GameObject& camera) const;
    // A climb or descent step of a flying camera, added to its current move.
    void FlyStep(GameObject& camera, int32_t animCode, float amount);
    void MouseLook(GameObject& camera, const EventData& event);
    // The ground steps of the near and far views; false when nothing moves.
    void SteerOnGround(GameObject& camera, bool nearView);
    void SteerFlying(GameObject& camera);

    static inline CameraControlLink* s_link = nullptr;
};
