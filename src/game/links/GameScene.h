#pragma once
// The game states' view of the graphics core: the named camera, the ground
// tile viewer, the indications, the object under the mouse and the object
// icons.

#include "game/links/SceneLink.h"

class GameScene final : public SceneLink
{
public:
    void SetCamera(std::u16string_view name) override;
    void SetGroundViewer(bool on) override;
    void RemoveAllIndications() override;
    uint32_t PickObjectAtMouse() override;
    bool AreIconsAvailable() const override;
    void SetIconsEnabled(bool on) override;
};
