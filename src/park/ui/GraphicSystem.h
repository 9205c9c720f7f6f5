#pragma once
// What park objects need of the graphics core beyond an object's graphic:
// particle emission, and the activation hook through which the graphics core
// (and its indication system) activates the objects it creates.

#include "objects/GameObjectPtr.h"
#include "objects/world/ObjectGraphics.h"

class GraphicSystem : public ObjectGraphics
{
public:
    using ActivationHook = void (*)(GameObjectPtr object, bool recursive);

    virtual void EnableParticles(GameObject& object, bool on) = 0;
    virtual void SetActivationHook(ActivationHook hook) = 0;
};
