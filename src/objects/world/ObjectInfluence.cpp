#include "objects/world/ObjectInfluence.h"

namespace {
ObjectInfluence::Registry& InstalledRegistry()
{
    static ObjectInfluence::Registry registry = nullptr;
    return registry;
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

// A name keeps an answer only while it is the name the answer was found for, and only for a
// lookup that was called: the kept answers found inline are those this would give.
ObjectInfluence* ObjectInfluence::FindAndKeep(const ControllerName& name, Registry lookup)
{
    if (name.empty() || !lookup)
    {
        return nullptr;
    }
    ObjectInfluence* const answer = lookup(name.str());
    name.Keep(lookup, s_answerGeneration, answer);
    return answer;
}

void ObjectInfluence::ForgetAnswers()
{
    ++s_answerGeneration;
}
