/*
 * Keeps the focus as one vector that the setters replace and the getters read, while the display
 * calls do nothing.
 */
#pragma once
// A focus that is only its list of focused objects: what code asks of the
// focus without the display, which shows nothing here.

#include "park/ui/FocusSystem.h"

#include <cstdint>
#include <vector>

class FakeFocusList : public FocusSystem
{
public:
    std::vector<uint32_t> focused;

    std::vector<uint32_t> GetFocusedIds() const override { return focused; }
    const std::vector<uint32_t>& GetFocusList() const override { return focused; }
    // An id of 0 means that nothing is focused.
    uint32_t GetFirstSelectedId() const override { return focused.empty() ? 0 : focused.front(); }
    void ReleaseFocus() override { focused.clear(); }
    bool SetFocus(uint32_t id, uint32_t flags) override
    {
        return SetFocusList(std::vector<uint32_t>{id}, flags);
    }
    bool SetFocusList(const std::vector<uint32_t>& ids, uint32_t) override
    {
        // Two lists count as the same focus when their first ids match: with {3, 4} focused, {3,
        // 9} is refused and {3, 4} stays. An empty list passes this test, empties the focus and
        // answers true.
        if (!ids.empty() && !focused.empty() && ids.front() == focused.front())
        {
            return false;
        }
        focused = ids;
        return true;
    }
    void ClearFocus() override { focused.clear(); }
    void SetFocusTexture(const WString&, bool) override {}
    void SetArrowColor(const NiColorA&) override {}
    void UpdateArrow(float) override {}
    void SelectCell(int32_t) override {}
    void ClearCellSelection() override {}
    void StartAreaVisualisation() override {}
    void StopAreaVisualisation() override {}
    void ResizeLayers(uint32_t) override {}
};
