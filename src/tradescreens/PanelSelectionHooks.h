#pragma once
// The object panels' part of the park's selection: a selection closes the
// build menu while it builds; a selected object gets the pie menu and the
// object information panel, the open goods and help panels show it, and the
// list of its kind selects its row; a cleared selection closes the pie menu,
// the object information, skills and upgrades panels, and the goods and help
// panels and the lists' selection unless another object is selected at once,
// and lets the build menu drop its item; a clicked ground cell gets the pie
// menu and the object information panel. The customise screen, open on the
// focused object, lists the newly selected one, and closes when the selection
// is cleared for good.

#include <cstdint>

class PanelSelectionHooks
{
public:
    PanelSelectionHooks() = delete;

    // Hands the hooks to the object actions.
    static void Install();
    static void OnSelecting();
    static void OnSelected(uint32_t id);
    static void OnCleared(bool quiet);
    // The terrain cell index of the click; -1 outside the terrain.
    static void OnCellSelected(int32_t cell);
};
