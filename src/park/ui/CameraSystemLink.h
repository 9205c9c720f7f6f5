#pragma once
// The cameras that CAMERA objects describe.

#include "engine/main/math/NiPoint3.h"
#include "objects/GameObject.h"

#include <cstdint>

class CameraSystemLink
{
public:
    virtual ~CameraSystemLink() = default;

    virtual void CreateCamera(GameObject& object) = 0;
    // Forgets the object's camera; when it was the current camera, the camera
    // system falls back to its default.
    virtual void RemoveCamera(uint32_t objectId) = 0;

    // The id of the master camera's object; 0 for none. Save games store it.
    virtual void SetMaster(uint32_t objectId) = 0;
    virtual uint32_t GetMaster() const = 0;

    // The current camera's world direction, up vector and translation.
    struct CameraFrame
    {
        NiPoint3 direction;
        NiPoint3 up;
        NiPoint3 translation;
    };
    // False when there is no current camera.
    virtual bool GetCurrentCameraFrame(CameraFrame& frame) const = 0;
};
