#pragma once
// Edits the weather system's fog live: colour, mode, the ranges of start,
// end and density between which the weather intensity interpolates, and the
// intensity itself, which the dialog holds fixed while it is open. "OK"
// keeps the values; "Abbrechen" and "Restore Defaults" return to those found
// at opening.

#include "editor/TimedDialog.h"
#include "platform/window/CommonDialogs.h"

#include <array>

class CFogDialog final : public TimedDialog<CFogDialog>
{
public:
    static constexpr WORD kResource = 113;
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;
    static constexpr int kRestore = 3;
    static constexpr int kRed = 1069;
    static constexpr int kGreen = 1070;
    static constexpr int kBlue = 1071;
    static constexpr int kRedText = 1074;
    static constexpr int kGreenText = 1073;
    static constexpr int kBlueText = 1072;
    static constexpr int kSwatch = 1011;
    static constexpr int kChooseColor = 1078;
    static constexpr int kLinear = 1020;
    static constexpr int kExponential = 1023;
    static constexpr int kStartMin = 1055;
    static constexpr int kStartMax = 1056;
    static constexpr int kEndMin = 1059;
    static constexpr int kEndMax = 1060;
    static constexpr int kDensityMin = 1063;
    static constexpr int kDensityMax = 1064;
    static constexpr int kValue = 1067;
    static constexpr int kStartMinEdit = 1057;
    static constexpr int kStartMaxEdit = 1058;
    static constexpr int kEndMinEdit = 1061;
    static constexpr int kEndMaxEdit = 1062;
    static constexpr int kDensityMinEdit = 1065;
    static constexpr int kDensityMaxEdit = 1066;
    static constexpr int kValueEdit = 1068;
    static constexpr int kStatValue = 1079;
    static constexpr int kStatStart = 1075;
    static constexpr int kStatEnd = 1076;
    static constexpr int kStatDensity = 1077;
    static constexpr UINT_PTR kTimer = 5;

    // A fog setting at the two ends of the weather intensity.
    struct FogRange
    {
        float min = 0.0F;
        float max = 0.0F;

        // The setting at a weight between the ends: min at 0, max at 1.
        float At(float weight) const { return (max - min) * weight + min; }
    };
    struct FogValues
    {
        FogRange start;
        FogRange end;
        FogRange density;
        bool linear = false;
        // Red, green and blue.
        std::array<BYTE, 3> rgb{};
        float value = 0.0F;
    };

    const FogValues& GetValues() const { return m_values; }
    float GetDistanceRange() const { return m_distanceRange; }

protected:
    int OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    int OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void Tick() override;
    void Stop() override;
    int OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Load();
    void WriteToWeather() const;
    void FillControls();
    void ShowStatistic();
    void PaintSwatch();
    void TrackbarMoved(int id, LONG position);
    void EditChanged(int id);
    void ChooseColor();
    void Close();
    // The trackbar position of a distance, 0 while there is no range.
    LONG DistancePosition(float distance) const;

    FogValues m_saved;
    FogValues m_values;
    std::array<COLORREF, 16> m_customColors{};
    float m_distanceRange = 0.0F;
    bool m_filling = false;
};
