#pragma once
// What the quest objectives and commands need of the game's camera controller.

#include "engine/main/math/NiPoint3.h"

#include <cstdint>
#include <string_view>

class CameraControllerLink
{
public:
    virtual ~CameraControllerLink() = default;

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
    // Keeps the camera on its interactor.
    virtual void SetChaseMode(bool on) = 0;
};
