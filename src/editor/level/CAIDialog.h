#pragma once
// Shows the interval of the timer event, which drives the AI and every other
// timed callback, with the AI clock's counters, and lets the user change the
// interval with a slider and factor buttons.

#include "editor/TimedDialog.h"

class CAIDialog final : public TimedDialog<CAIDialog>
{
public:
    static constexpr WORD kResource = 118;
    static constexpr int kSlider = 1081;
    static constexpr int kChosen = 1114;
    static constexpr int kReset = 1021;
    static constexpr int kDouble = 1036;
    static constexpr int kQuadruple = 1038;
    static constexpr int kHalf = 1039;
    static constexpr int kQuarter = 1040;
    static constexpr int kInterval = 1115;
    static constexpr int kCount = 1116;
    static constexpr int kGameTime = 1117;
    static constexpr int kTimeScale = 1118;
    static constexpr UINT_PTR kTimer = 4;

protected:
    int OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void Tick() override;
    int OnNotify(WPARAM wParam, LPARAM lParam) override;
    int OnCommand(WPARAM wParam, LPARAM lParam) override;
};
