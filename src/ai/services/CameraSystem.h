#pragma once
// The cameras that CAMERA objects describe.

#include "objects/GameObject.h"

#include <cstdint>

class CameraSystem
{
public:
    virtual ~CameraSystem() = default;

    virtual void CreateCamera(GameObject& object) = 0;
    // Forgets the object's camera; when it was the current camera, the camera
    // system falls back to its default.
    virtual void RemoveCamera(uint32_t objectId) = 0;
};
