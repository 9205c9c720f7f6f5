#pragma once
// The value bars of the panels: a value shown as the bar's fill, clamped to
// 0..1 with anything not above 0 (not a number included) empty. Setting a
// value also loads again the bar's textures that are gone.

#include "gui/widgets/LifeBar.h"

inline float BarFill(float value)
{
    if (!(value > 0.0f))
    {
        return 0.0f;
    }
    return value < 1.0f ? value : 1.0f;
}

inline void SetBarValue(gui::LifeBar* bar, float value)
{
    bar->SetValue(BarFill(value), true);
    bar->UpdateBars();
    bar->LoadTextures();
}
