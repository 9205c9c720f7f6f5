#pragma once
// The object panels' part of the park's selection: a selected object gets the
// pie menu and the open goods panel shows its goods; a cleared selection
// closes the pie menu and the skills and upgrades panels, and the goods panel
// unless another object is selected at once. The build menu drops its
// selected entry when the park's selection is cleared; the customise screen,
// open on the focused object, lists the newly selected one, and closes when
// the selection is cleared for good.

#include <cstdint>

class PanelSelectionHooks
{
public:
    PanelSelectionHooks() = delete;

    // Hands both hooks to the object actions.
    static void Install();
    static void OnSelected(uint32_t id);
    static void OnCleared(bool quiet);
};
