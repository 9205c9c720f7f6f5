#pragma once
// The game's camera controller as the other layers reach it: the quest
// objectives and commands, the game states, the orders of the panels and the
// level editor's camera dialogs.

#include "engine/main/math/NiPoint3.h"

#include <cstdint>
#include <string_view>

class CameraControllerLink
{
public:
    virtual ~CameraControllerLink() = default;

    // Reads the controller's settings and registers its input handler; false
    // when it cannot start.
    virtual bool Initialize() = 0;
    virtual void Release() = 0;
    // A disabled controller ignores the input (the login screen has no park).
    virtual void SetEnabled(bool on) = 0;

    // The master camera follows the object.
    virtual void FollowObject(uint32_t objectId) = 0;
    // Where the current camera's view axis meets the scene or, looking
    // downwards, the ground; false when there is no such point.
    virtual bool GetLookAtPoint(NiPoint3& point) const = 0;
    // The master camera's LOCKMOVE and LOCKZOOM; nothing without one.
    virtual void SetLockMove(bool on) = 0;
    virtual void SetLockZoom(bool on) = 0;
    // The object the master camera chases (0 for none) and its node.
    virtual void SetCameraInteractor(uint32_t objectId, std::string_view node) = 0;
    virtual uint32_t GetInteractorId() const = 0;
    // The object the master camera turns to (0 for none) and its node.
    virtual void SetLookAt(uint32_t objectId, std::string_view node) = 0;
    virtual uint32_t GetLookAtId() const = 0;
    // Keeps the camera on its interactor.
    virtual void SetChaseMode(bool on) = 0;
    virtual bool GetChaseMode() const = 0;
    // The developer's free camera, which ignores the locks of the camera keys.
    virtual void SetEditMode(bool on) = 0;
    virtual bool IsEditMode() const = 0;

    // Whether the camera flies rather than walks on the ground.
    virtual bool IsFlying() const = 0;
    // Whether the current camera's object is being turned about its centre.
    virtual bool IsRotating() const = 0;
    virtual void ZoomIn(float amount) = 0;
    // Zooms out by one wheel step and applies it at once.
    virtual void ZoomOutAndUpdate() = 0;
    // Stops what the input set moving, so a view chosen by a program stays.
    virtual void ResetView() = 0;
};
