#pragma once
// The answers of the navigator lookup by controller name, kept so that the
// lookups of every object in every update need not search the AI system's
// registry and cast its answer each time. A kept null answer holds until the
// next actor controller is initialised (a name can only become an actor
// controller's by that); a kept controller is only trusted while it is live,
// and is forgotten when it is destroyed.

#include "core/Strings.h"

#include <cstddef>
#include <vector>

class ActorController;

class NavigatorCache
{
public:
    // The answer kept for the name, when there is one.
    bool Find(const String& name, ActorController*& controller);
    // Keeps the answer for the name, replacing an earlier one.
    void Store(const String& name, ActorController* controller);
    void Clear();
    // Drops every answer naming the controller.
    void Forget(const ActorController* controller);

private:
    struct Entry
    {
        String name;
        ActorController* controller = nullptr;
    };

    std::vector<Entry> m_entries;
    // Most lookups repeat the last name found.
    size_t m_last = 0;
};
