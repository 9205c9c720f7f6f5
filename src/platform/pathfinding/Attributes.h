#pragma once
// Attribute lists: name/value text pairs ended by a null name.
#include <cstring>

namespace pathfinding {

inline const char* FindAttribute(const char* const* attributes, const char* name)
{
    for (int i = 0; attributes != nullptr && attributes[i] != nullptr; i += 2)
    {
        if (std::strcmp(attributes[i], name) == 0)
        {
            return attributes[i + 1];
        }
    }
    return nullptr;
}

inline bool AttributeIsTrue(const char* const* attributes, const char* name)
{
    const char* value = FindAttribute(attributes, name);
    return value != nullptr && std::strcmp(value, "true") == 0;
}

} // namespace pathfinding
