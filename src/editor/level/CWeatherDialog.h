#pragma once
// Edits the AI weather while the game runs: the ranges of temperature, fog,
// weather and wind, the rain frequency, the largest changes per day and the
// weather sets (a weather value held for a number of days). Every change goes
// to the weather at once; the current values show in the group captions.
// Settings can be imported from and exported to weather-settings ini files;
// "Reset" returns to the values found at opening.

#include "ai/weather/CAIWeatherSystemImpl.h"
#include "core/Strings.h"
#include "editor/TimedDialog.h"

#include <array>

class CWeatherDialog final : public TimedDialog<CWeatherDialog>
{
public:
    static constexpr WORD kResource = 128;
    static constexpr int kTemperatureGroup = 1304;
    static constexpr int kFogGroup = 1305;
    static constexpr int kWeatherGroup = 1306;
    static constexpr int kWindGroup = 1303;
    static constexpr int kRain = 1191;
    static constexpr int kRainLabel = 1300;
    static constexpr int kSets = 1172;
    static constexpr int kSetDays = 1268;
    static constexpr int kSetValue = 1269;
    static constexpr int kAddSet = 1170;
    static constexpr int kUpdateSet = 1171;
    static constexpr int kRemoveSet = 1210;
    static constexpr int kWeatherChange = 1270;
    static constexpr int kTemperatureChange = 1271;
    static constexpr int kFileName = 1332;
    static constexpr int kImport = 1021;
    static constexpr int kExport = 1035;
    static constexpr int kOk = 1;
    static constexpr int kReset = 2;
    static constexpr UINT_PTR kTimer = 9;

    // One range value: its trackbar, its edit and the bounds the trackbar spans.
    struct Range
    {
        CAIWeatherSystemImpl::Bound bound;
        int trackbar;
        int edit;
        float lower;
        float upper;
    };
    static const std::array<Range, CAIWeatherSystemImpl::kBoundCount> kRanges;

protected:
    int OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void Tick() override;
    int OnNotify(WPARAM wParam, LPARAM lParam) override;
    int OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    struct Settings
    {
        std::array<float, CAIWeatherSystemImpl::kBoundCount> bounds{};
        float maxWeatherChange = 0.0F;
        float maxTemperatureChange = 0.0F;
        int32_t rainFrequency = 0;
    };
    static constexpr int kTrackbars = 1;
    static constexpr int kEdits = 2;

    void Load();
    void Apply() const;
    void UpdateControls(int flags);
    void ShowCurrent();
    void FillSets();
    void SetChosen();
    // The set typed into the two edits; false when either holds no number.
    bool TypedSet(CAIWeatherSystemImpl::ScheduleEntry& entry) const;
    // The weather-set index of the chosen entry; false when none is chosen.
    bool ChosenSet(size_t& index) const;
    void EditChanged(int id);
    // The settings file the user picks to open or to save; empty when cancelled.
    static WString ChooseFile(bool open);
    void ImportFile();
    void ExportFile();
    // Shows the weather system's settings after a file changed them.
    void Reload();

    Settings m_values;
    Settings m_saved;
};
