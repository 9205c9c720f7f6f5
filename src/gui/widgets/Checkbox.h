#pragma once
// A button of eight looks: unchecked and checked in three looks each and a
// disabled look of each. Only the program sets its state: presses are taken
// but change nothing.

#include "gui/widgets/ButtonBase.h"

namespace gui {

class Checkbox : public ButtonBase
{
public:
    enum State : int32_t
    {
        UncheckedDisabled = 6,
        CheckedDisabled = 7,
    };
    static constexpr int32_t kFirstChecked = 3;

    explicit Checkbox(Container* parent = nullptr);

    bool IsChecked() const
    {
        return m_state == CheckedDisabled ||
               (m_state >= kFirstChecked && m_state < UncheckedDisabled);
    }
    // 6 and 7 disable the box, keeping whether it is checked; returns the previous state.
    virtual int32_t SetState(int32_t state);
    void SetEnabled(bool enabled) override;
    void MouseLeave() override {}
    void Press() override {}
    void Release() override {}
};

} // namespace gui
