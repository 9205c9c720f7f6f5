#pragma once
// What the camera controller asks of the services around it: the master
// camera's id, the movement step of actors, the ground queries, the camera
// system, the picking of the graphics core, the cursor and the build tools.
// The composition root installs the real services; tests install fakes.

#include "core/Strings.h"
#include "engine/main/math/NiPoint3.h"

#include <cstdint>

class GameObject;

class CameraControlLink
{
public:
    virtual ~CameraControlLink() = default;

    virtual uint32_t GetMasterCameraId() const = 0;
    // The movement step of actors.
    virtual void SetMoveTarget(GameObject& camera, const NiPoint3& movement,
                               const NiPoint3& rotation, int32_t animCode) = 0;
    // The camera's step vectors of an animation code (the other part zero).
    virtual void GetAnimStep(GameObject& camera, int32_t animCode, NiPoint3& movement,
                             NiPoint3& rotation) = 0;
    virtual void GetCurrentMove(GameObject& camera, NiPoint3& movement, NiPoint3& rotation) = 0;
    virtual void MoveActor(GameObject& camera) = 0;
    // Ground height under the camera, and the surface height (ground or water).
    virtual float GetGroundHeight(GameObject& camera) = 0;
    // The ground's tilt across the camera's heading.
    virtual float GetAcrossTilt(GameObject& camera) = 0;
    virtual float GetSurfaceHeight(GameObject& camera) = 0;
    // The camera system.
    virtual void UpdateFromObject(GameObject& camera) = 0;
    virtual void ClampToBounds(GameObject& camera) = 0;
    // The current engine camera's ray through a screen point; false without one.
    virtual bool PickRayFromScreen(int32_t x, int32_t y, NiPoint3& origin, NiPoint3& direction) = 0;
    // The ground point under the cursor; false when there is none.
    virtual bool GetGroundPointUnderCursor(NiPoint3& point) = 0;
    virtual void SetCursor(int32_t kind) = 0;
    virtual bool IsBuildToolActive() = 0;
    virtual void SetCameraFlying(bool flying) = 0;
    // The world translation and rotation (x, y, z angles) of a node of an
    // object's model; false when the object has no such node.
    virtual bool GetNodeTransform(uint32_t objectId, const String& node, NiPoint3& position,
                                  NiPoint3& rotation) = 0;
    // The camera system's placement of a flying camera and its turn to a point.
    virtual void PlaceAt(GameObject& camera, const NiPoint3& position) = 0;
    virtual void LookAt(GameObject& camera, const NiPoint3& point) = 0;
    // The ground point on the camera's view ray; false when the ray meets no ground.
    virtual bool PickViewCenter(GameObject& camera, NiPoint3& point) = 0;
};
