#pragma once
// Edits the current water parameters live: every trackbar, edit and switch
// writes straight into the values the water rendering reads each frame.
// "Cancel" returns to the values found at opening and stays open.

#include "editor/ResourceDialog.h"
#include "environment/water/WaterSettings.h"

class CWaterDialog final : public ResourceDialog<CWaterDialog>
{
public:
    static constexpr WORD kResource = 104;
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;
    static constexpr int kTransparency = 1024;
    static constexpr int kPower = 1272;
    static constexpr int kIndependentPower = 1274;
    static constexpr int kDeepSea = 1339;
    static constexpr int kMotion1X = 1211;
    static constexpr int kMotion1Y = 1212;
    static constexpr int kMotion2X = 1213;
    static constexpr int kMotion2Y = 1214;
    static constexpr int kReflectZero = 1268;
    static constexpr int kReflectOne = 1269;
    static constexpr int kLockToMin = 1216;
    static constexpr int kCaustics = 1247;
    static constexpr int kDeepSeaEdit = 1338;
    // The ground viewer's caustics flags and the bit the switch toggles.
    static constexpr uint32_t kCausticsFlags = 0x7;
    static constexpr uint32_t kCausticsEnable = 0x4;

    // One trackbar: its range, the value it moves and how position and value map.
    struct Slider
    {
        int id;
        LONG low;
        LONG high;
        WaterSettings::Value value;
        float step;
        // Position = trunc(min(value × factor, cap)), or of √value × factor when squared.
        float factor;
        float cap;
        bool squared;
        int display;
        enum Shows
        {
            kValue,
            kPosition,
            kWholeValue,
            kFiveDecimals
        } shows;
    };

protected:
    int OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int OnNotify(WPARAM wParam, LPARAM lParam) override;
    int OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void PlaceSliders();
    void ShowSlider(const Slider& slider);
    void WriteMotionsAndFactors(const WaterSettings::Motion& first,
                                const WaterSettings::Motion& second, float zero, float one);
    void LockReflectOne(bool locked);
    void SetDeepSea(float value, bool moveTrackbar);
    bool CommandEdited(int id);

    WaterSettings::Values m_saved{};
    WaterSettings::Motion m_savedMotion1;
    WaterSettings::Motion m_savedMotion2;
};
