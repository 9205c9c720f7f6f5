/*
 * Keeps one program-wide lookup function and finds controllers through it, giving null for an
 * empty name or while no lookup is installed.
 */
#include "objects/ObjectInfluence.h"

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
}

ObjectInfluence* ObjectInfluence::Find(const String& controllerName)
{
    const Registry registry = InstalledRegistry();
    return registry && !controllerName.empty() ? registry(controllerName) : nullptr;
}
