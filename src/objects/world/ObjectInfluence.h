#pragma once
// The influence questions that an object's controller answers in the
// object's place: where the object stands on the path-finding mesh and how far
// its influence reaches. The actor controllers implement it; the AI system
// installs the lookup of its controller registry, which finds the controller
// named by an object's controllerName.

#include "core/Strings.h"
#include "objects/ControllerName.h"
#include "objects/GameObjectPtr.h"
#include "platform/pathfinding/PathEngineInterface.h"

#include <cstdint>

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
    // The same answers, kept with the name until the name, the registry or the
    // generation changes: through the installed registry, or through the given
    // lookup (which answers even while none is installed).
    static ObjectInfluence* Find(const ControllerName& name);
    // Inline: the AI step asks for the controllers of its objects many times on each step,
    // and a kept answer needs no call.
    static ObjectInfluence* Find(const ControllerName& name, Registry lookup)
    {
        ObjectInfluence* answer = nullptr;
        if (name.FindKept(lookup, s_answerGeneration, answer)) [[likely]]
        {
            return answer;
        }
        return FindAndKeep(name, lookup);
    }

    // Answers kept with names are stale: whoever changes what a lookup answers
    // (a controller registered, initialised, released or destroyed) calls this.
    static void ForgetAnswers();

private:
    // The answer for a name that keeps none for this lookup and generation.
    static ObjectInfluence* FindAndKeep(const ControllerName& name, Registry lookup);

    // Starts at 1: a name keeps nothing under generation 0. The AI step and every
    // lookup run on the main thread.
    static inline uint64_t s_answerGeneration = 1;
};
