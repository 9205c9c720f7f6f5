#pragma once
// A button of four states (normal, mouse over, pressed, disabled) that fires
// the clicked event when a press is released over it or a shortcut key is
// released. The manager hears of every click.

#include "gui/widgets/ButtonBase.h"

namespace gui {

class Button : public ButtonBase
{
public:
    enum State : int32_t
    {
        Normal = 0,
        MouseOverState = 1,
        Pressed = 2,
        Disabled = 3,
    };

    explicit Button(Container* parent = nullptr);
    Button(Container* parent, int32_t kind);

    virtual void SetState(int32_t state);
    // A plain button with a copy of this one's picture and caption; the caller owns it.
    virtual Button* Clone() const;

    void SetEnabled(bool enabled) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void Press() override;
    void Release() override;
    bool NavigateOnKeyRelease(int32_t key) override;
    void SetHoverTextColor(const NiColorA& color) override;
    void SetPressedTextColor(const NiColorA& color) override;

private:
    void SetCaptionColor(int32_t state, const NiColorA& color);
};

} // namespace gui
