#pragma once
// The cameras that CAMERA objects describe: one of them is the master camera
// the frame is drawn with.

#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiRotMatrix.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <string_view>

class NiCamera;

class CameraSystemLink
{
public:
    virtual ~CameraSystemLink() = default;

    // Removes every camera and forgets the master.
    virtual void Initialize() = 0;
    virtual void CreateCamera(GameObject& object) = 0;
    // Copies the object's camera variables into its camera.
    virtual void UpdateCamera(GameObjectPtr object) = 0;
    // Updates every camera whose object still exists.
    virtual void Update() = 0;
    // Forgets the object's camera; when it was the current camera, the camera
    // system falls back to its default.
    virtual void RemoveCamera(uint32_t objectId) = 0;

    // The id of the master camera's object; 0 for none. Save games store it.
    virtual void SetMaster(uint32_t objectId) = 0;
    virtual uint32_t GetMaster() const = 0;
    // The camera object of folder "camera" named (or marked) so, else the
    // first whose name contains the text, becomes the master; the camera
    // system logs a name no camera has.
    virtual bool SetCamera(std::u16string_view name) = 0;
    // The master's engine camera, or null.
    virtual NiCamera* GetCurrentCamera() const = 0;
    // The master camera's rotation and position at its last update.
    virtual const NiRotMatrix& GetMasterRotation() const = 0;
    virtual const NiPoint3& GetMasterPosition() const = 0;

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
