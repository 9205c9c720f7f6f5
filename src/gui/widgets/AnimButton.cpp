/*
 * Turns button state changes into play and loop flags on the picture's animation.
 */
#include "gui/widgets/AnimButton.h"

#include "gui/GuiKinds.h"
#include "gui/animation/Animation.h"

namespace gui {
namespace {

// The kind check guards the static_cast: an absent or other picture gives null, and SetState then
// does nothing.
Animation* AsAnimation(Component* picture)
{
    return picture && picture->GetKind() == KindOf(WidgetKind::Animation)
               ? static_cast<Animation*>(picture)
               : nullptr;
}

} // namespace

AnimButton::AnimButton(Container* parent) : Button(parent, KindOf(WidgetKind::AnimButton)) {}

void AnimButton::SetState(int32_t state)
{
    Animation* animation = AsAnimation(GetStatePicture(state));
    if (!animation)
    {
        return;
    }
    // The range test comes first because playsInState has entries for three states only; any other
    // state ends the looping.
    if (state >= Normal && state <= Pressed && playsInState[static_cast<size_t>(state)])
    {
        animation->playing = true;
        animation->looping = true;
    }
    else
    {
        // A running animation finishes its cycle and stops on its first frame.
        animation->looping = false;
    }
}

} // namespace gui
