#pragma once
// What an object preview asks of the graphic system: its renderer and main
// camera, the registered graphics and the making and recycling of graphics,
// the shader system's level-of-detail test, the frame's shader constants,
// the draw list and the object walk, and the clocks. The graphic system
// implements it.

#include "graphicobjects/GraphicObject.h"

#include <cstdint>

class GameObject;
class GameObjectManager;
class NiCamera;
class NiDX9Renderer;

class ObjectPreviewHost
{
public:
    virtual ~ObjectPreviewHost() = default;

    // Null while no renderer exists.
    virtual NiDX9Renderer* GetRenderer() = 0;
    virtual NiCamera* GetMainCamera() = 0;

    // The graphic registered for the object id; null without one.
    virtual GraphicObject* GetGraphic(uint32_t id) const = 0;
    // A new graphic set up for the object, not registered; null when none can be made.
    virtual GraphicObject* CreateGraphic(GameObject& object) = 0;
    // Detached from the lights and its batch group, reset, and given back to its pool.
    virtual void RecycleGraphic(GraphicObjectPtr graphic) = 0;
    // Asks the graphic's next update to apply its object's bone scales.
    virtual void RequestBoneScales(GraphicObject& graphic) = 0;

    virtual bool IsLoDShader(int32_t shader) = 0;
    virtual void SetObjectShaderConstants(NiCamera* camera, GraphicObject* graphic) = 0;
    virtual void ResetDrawList() = 0;
    virtual void UpdateObjectTree(GameObjectManager& objects, float time, GameObject* object,
                                  GraphicObject* graphic, NiCamera* camera, GraphicObject* parent,
                                  bool inherited, NiCamera* cameraOverride) = 0;

    // Seconds of the current event step, and the game time (step time × AI clock ticks).
    virtual float GetStepTime() = 0;
    virtual float GetGameTime() = 0;
};
