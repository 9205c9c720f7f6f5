#pragma once
// A button whose picture is an animation: hover and press start and stop the
// animation instead of swapping pictures.

#include "gui/widgets/Button.h"

#include <array>

namespace gui {

class AnimButton : public Button
{
public:
    explicit AnimButton(Container* parent = nullptr);

    // Drives the state's animation; the state index itself moves only with SetEnabled.
    void SetState(int32_t state) override;

    // Whether the animation plays in the normal, mouse-over and pressed states.
    std::array<bool, 3> playsInState{false, true, true};
};

} // namespace gui
