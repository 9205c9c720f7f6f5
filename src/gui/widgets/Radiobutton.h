#pragma once
// A button of four states (unselected, selected, and both disabled) that
// toggles its selection on click and keeps at most one member of its group
// selected.

#include "gui/widgets/ButtonBase.h"

#include <array>
#include <vector>

namespace gui {

class Radiobutton;
using RadioGroup = std::vector<Radiobutton*>;

class Radiobutton : public ButtonBase
{
public:
    enum State : int32_t
    {
        Unselected = 0,
        Selected = 1,
        UnselectedDisabled = 2,
        SelectedDisabled = 3,
    };

    Radiobutton(Container* parent, RadioGroup* group, bool toggleAllowed);
    ~Radiobutton() override;

    bool IsSelected() const { return m_state == Selected || m_state == SelectedDisabled; }
    void SetSelected(bool selected);
    // Index 4 sets all four state texts; larger indexes change nothing.
    virtual void SetStateTooltip(std::u16string_view text, int32_t index);
    // Clears the group of every member and empties it; owners call it before deleting a group.
    static void ReleaseGroup(RadioGroup* group);
    static void UnselectOtherButtons(RadioGroup* group, const Radiobutton* keep);
    // The group has no other owner: the last member to go deletes it.
    void SetGroupFreedByLastMember() { m_freesGroup = true; }

    void ShowTooltip(int32_t x, int32_t y) override;
    void SetEnabled(bool enabled) override;
    void Press() override;
    void Release() override;

    bool toggleAllowed;

private:
    void TakeStateTooltip();

    RadioGroup* m_group;
    bool m_freesGroup = false;
    std::array<WString, 4> m_stateTooltips;
};

} // namespace gui
