#pragma once
// What the game's states ask of the graphics core: the current camera, the
// ground tile viewer, indications, picking and the object icons.

#include <cstdint>
#include <string_view>

class SceneLink
{
public:
    virtual ~SceneLink() = default;
    // Makes the named camera current; the camera system logs an unknown name.
    virtual void SetCamera(std::u16string_view name) = 0;
    virtual void SetGroundViewer(bool on) = 0;
    virtual void RemoveAllIndications() = 0;
    // The id of the object under the mouse; 0 when there is none.
    virtual uint32_t PickObjectAtMouse() = 0;
    // The object icons: whether the feature is available, and switching it.
    virtual bool AreIconsAvailable() const = 0;
    virtual void SetIconsEnabled(bool on) = 0;
};
