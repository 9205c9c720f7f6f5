#pragma once
// What the handheld ("DS") location files need of the running park beyond its
// objects' variables: the terrain, the view switches of DS mode, object
// creation and removal, the camera table, ground placement and the ways.
// DSParkScene is the running game's; tests give their own.

#include "core/Strings.h"
#include "engine/main/math/NiPoint3.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>

class DSScene
{
public:
    virtual ~DSScene() = default;

    // The terrain's side length; its centre is the DS origin.
    virtual float GetTerrainSize() const = 0;
    virtual void CreateFlatTerrain(int32_t tiles, int32_t cellsPerTileSide, float cellSize) = 0;
    // The view's side of a DS mode change: ground and water drawing toggled,
    // the camera's free (edit) mode set to the new mode and its chase and
    // look-at targets cleared, the exterior area's
    // ground, clouds, panorama and sky dome shown only outside DS mode, and
    // the grass toggled.
    virtual void SwitchView(bool dsMode) = 0;

    // An activated park object of the record in the record's own direction;
    // null when it was refused.
    virtual GameObjectPtr CreateObject(const WString& record, const WString& folder,
                                       const NiPoint3& position) = 0;
    // Removes the object from the park, undoably and without a sale.
    virtual void RemoveObject(uint32_t id) = 0;
    // Removes every object of the park and starts the ids again.
    virtual void RemoveAllObjects() = 0;

    virtual uint32_t GetMasterCamera() const = 0;
    // Takes the object out of the camera system's table.
    virtual void RemoveCamera(uint32_t id) = 0;
    // Where the camera object's engine camera stands while it is the master
    // camera; false when there is none.
    virtual bool GetCameraEye(uint32_t id, NiPoint3& eye) = 0;

    // Puts the object on the ground under its TRANSLATION.
    virtual void PlaceOnGround(const GameObjectPtr& object) = 0;
    virtual void SetYaw(const GameObjectPtr& object, float yaw) = 0;
    // Lets the way manager walk the way's waypoints once more.
    virtual void ProcessWay(uint32_t wayId) = 0;
};
