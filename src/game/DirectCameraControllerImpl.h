#pragma once
// Steers the park's camera (the master camera object of the camera system)
// from mouse and keyboard: zoom with the wheel, orbit with the middle
// button and Page Up/Down, drag the ground with the left button, and once a
// tick apply the zoom, pitch and eye offset. The camera walks on the ground
// (GRAVITYMODE set) or flies; zooming out past its far limit takes off. The
// camera object is looked up by id on every call and never held.

#include "core/Singleton.h"
#include "engine/main/math/NiPoint3.h"

#include <cstdint>

class CameraControlLink;
class GameObject;
struct EventData;

class DirectCameraControllerImpl
{
public:
    DirectCameraControllerImpl() = default;
    virtual ~DirectCameraControllerImpl();

    // Registers the event handler; always true.
    bool Initialize();
    void Release();

    bool EventHandler(const EventData& event);
    void Update();
    void ZoomIn(float amount);
    void ZoomOut(float amount);
    void SetFlying(bool fly);
    bool IsFlying() const;
    void SetZoomBlend(GameObject& camera, float fraction);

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
    GameObject* FindCamera() const;
    bool Locked(const GameObject& camera, uint32_t lockKey) const;
    void UpdateGroundZoom(GameObject& camera);
    // A climb or descent step of a flying camera, added to its current move.
    void FlyStep(GameObject& camera, int32_t animCode, float amount);
    void MouseLook(GameObject& camera, const EventData& event);
    // The ground steps of the near and far views; false when nothing moves.
    void SteerOnGround(GameObject& camera, bool nearView);
    void SteerFlying(GameObject& camera);

    static inline CameraControlLink* s_link = nullptr;
};

inline DirectCameraControllerImpl& DIRECTCAMERACONTROLLER()
{
    return Singleton<DirectCameraControllerImpl>::Instance();
}
