#pragma once
// Edits the post-processing parameters of the preset in use while the game
// runs: bright pass, bloom, depth of field and god rays, and the four effect
// switches. Every trackbar movement writes all values at once. "Cancel"
// returns to the values found at opening and stays open; "Load standard
// values" reloads the parameters from their record.

#include "editor/ResourceDialog.h"
#include "environment/PostProcessSettings.h"

#include <array>

class CPostProcessDialog final : public ResourceDialog<CPostProcessDialog>
{
public:
    static constexpr WORD kResource = 103;
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;
    static constexpr int kLoadStandard = 1036;
    static constexpr int kPostProcessing = 1216;
    static constexpr int kBlooming = 1247;
    static constexpr int kDepthOfField = 1189;
    static constexpr int kVolumeLights = 1299;
    static constexpr int kAutoFocus = 1297;
    static constexpr int kDoubleBlur = 1298;

    // One trackbar: its range, its edit and the value it moves, where
    // value = position x step + offset and position = trunc((value - offset) x scale).
    struct Slider
    {
        int id;
        LONG low;
        LONG high;
        int edit;
        PostProcessSettings::Floats PostProcessSettings::*values;
        float step;
        float scale;
        float offset;
    };

    // The post-processing switch and the three effects, in the order they
    // are applied.
    struct Switches
    {
        bool post = false;
        bool bloom = false;
        bool depthOfField = false;
        bool volumeLights = false;
    };

protected:
    int OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int OnNotify(WPARAM wParam, LPARAM lParam) override;
    int OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The preset being edited.
    static size_t Level();
    static Switches ReadSwitches();
    static void ApplySwitches(const Switches& switches);
    void PlaceSliders();
    void CheckSwitches(const Switches& switches);

    PostProcessSettings m_saved;
    Switches m_savedSwitches;
};
