#pragma once
// The objects in focus, which a removed object must leave.

#include <cstdint>
#include <vector>

class FocusSystem
{
public:
    virtual ~FocusSystem() = default;

    // The ids of the focused objects, the first first.
    virtual std::vector<uint32_t> GetFocusedIds() const = 0;
    virtual void ReleaseFocus() = 0;
};
