#include "objects/world/ObjectInfluence.h"

#include <cstdint>

namespace {
ObjectInfluence::Registry& InstalledRegistry()
{
    static ObjectInfluence::Registry registry = nullptr;
    return registry;
}

// Starts at 1: a name keeps nothing under generation 0.
uint64_t& AnswerGeneration()
{
    static uint64_t generation = 1;
    return generation;
}
} // namespace

void ObjectInfluence::SetRegistry(Registry registry)
{
    InstalledRegistry() = registry;
    ForgetAnswers();
}

ObjectInfluence* ObjectInfluence::Find(const String& controllerName)
{
    const Registry registry = InstalledRegistry();
    return registry && !controllerName.empty() ? registry(controllerName) : nullptr;
}

ObjectInfluence* ObjectInfluence::Find(const ControllerName& name)
{
    const Registry registry = InstalledRegistry();
    return registry ? Find(name, registry) : nullptr;
}

ObjectInfluence* ObjectInfluence::Find(const ControllerName& name, Registry lookup)
{
    if (name.empty() || !lookup)
    {
        return nullptr;
    }
    const uint64_t generation = AnswerGeneration();
    ObjectInfluence* answer = nullptr;
    if (!name.FindKept(lookup, generation, answer))
    {
        answer = lookup(name.str());
        name.Keep(lookup, generation, answer);
    }
    return answer;
}

void ObjectInfluence::ForgetAnswers()
{
    ++AnswerGeneration();
}
