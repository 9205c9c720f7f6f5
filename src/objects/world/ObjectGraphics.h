#pragma once
// What the object model asks of the graphics core about an object's graphic:
// the transforms of its model's nodes and its registration for drawing. The
// graphics core installs its implementation while it runs; without one,
// objects have no graphic and no node is found.

#include "core/Strings.h"
#include "engine/main/math/NiXform.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>

class ObjectGraphics
{
public:
    virtual ~ObjectGraphics() = default;

    // The transform of the parent's first node of that name. When the graphics
    // core holds a graphic for the parent, out is the node's world transform
    // (world true), brought to the current time first when update is set;
    // otherwise it comes from the parent's model data, in the parent's own
    // frame (world false). False, out untouched, when no such node is found.
    virtual bool GetNodeTransform(const String& nodeName, GameObjectPtr parent, bool update,
                                  NiXform& out, bool& world) = 0;
    // Whether the object's graphic is registered for drawing.
    virtual bool HasObject(const GameObject& object) const = 0;
    virtual void AddObject(GameObjectPtr object) = 0;
    virtual void RemoveObject(uint32_t id) = 0;
};
