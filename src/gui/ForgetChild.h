#pragma once
// For a container's ChildRemoved: drops whichever of its pointers to its
// parts is the child that left, so that none is used after it is gone.

namespace gui {

class Component;

template <typename... Parts> void ForgetChild(const Component* child, Parts*&... parts)
{
    ((parts = parts == child ? nullptr : parts), ...);
}

} // namespace gui
