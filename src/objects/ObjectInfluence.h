#pragma once
// The influence questions that an object's controller answers in the
// object's place: where the object stands on the path-finding mesh and how far
// its influence reaches. The actor controllers implement it; the AI system
// installs the lookup of its controller registry, which finds the controller
// named by an object's controllerName.

#include "core/Strings.h"
#include "objects/GameObjectPtr.h"
#include "platform/pathfinding/PathEngineInterface.h"

class ObjectInfluence
{
public:
    virtual ~ObjectInfluence() = default;

    virtual bool HasInfluenceRadius(GameObjectPtr object) = 0;
    virtual cPosition GetPosition(GameObjectPtr object) = 0;
    virtual float GetInfluenceRadius(GameObjectPtr object) = 0;
    virtual void SetInfluenceRadius(GameObjectPtr object, float radius) = 0;
    virtual float GetMaxInfluenceRadius(GameObjectPtr object) = 0;
    virtual bool IsInInfluenceRange(GameObjectPtr object, const cPosition& position) = 0;

    // The controller registered under the name; null when the name is not
    // registered or holds no controller.
    using Registry = ObjectInfluence* (*)(const String& controllerName);
    // Null removes the lookup: no object has a controller then.
    static void SetRegistry(Registry registry);
    static ObjectInfluence* Find(const String& controllerName);
};
