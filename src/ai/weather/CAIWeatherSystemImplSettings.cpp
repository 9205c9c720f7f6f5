// The weather's settings records, their ini export and the "weatheroptions"
// section of save games and level light and fog settings.

#include "ai/weather/CAIWeatherSystemImpl.h"
#include "core/ErrorImpl.h"
#include "core/MTRand.h"
#include "core/StringConvert.h"
#include "core/files/IniFile.h"
#include "core/files/PathHelpers.h"
#include "core/xml/XMLDocument.h"
#include "engine/main/math/NiColorA.h"
#include "objects/ColorPacking.h"
#include "objects/Config.h"
#include "park/ParkServices.h"
#include "park/world/WeatherLightSettings.h"
#include "park/world/WeatherSystemLink.h"

#include <algorithm>
#include <vector>

namespace {
// Save and Load must open the same tag, so both take it from here.
constexpr char kWeatherSection[] = "weatheroptions";

// The bounds a settings record holds; the weather bounds come from its schedule.
constexpr CAIWeatherSystemImpl::Bound kWeatherRecordBounds[] = {
    CAIWeatherSystemImpl::kMaxFog, CAIWeatherSystemImpl::kMaxTemp, CAIWeatherSystemImpl::kMaxWind,
    CAIWeatherSystemImpl::kMinFog, CAIWeatherSystemImpl::kMinTemp, CAIWeatherSystemImpl::kMinWind};

// One key serves the settings record, the ini export and the save, which is what lets an exported
// value be found again on import.
String WeatherBoundKey(int32_t index)
{
    return WideToNarrow(CAIWeatherSystemImpl::GetValueName(index));
}

// Colours are stored as red x 65536 + green x 256 + blue.
uint32_t WeatherPackColor(const NiColor& color)
{
    // The mask drops the top byte, so the stored number never exceeds 16777215.
    return PackColor(NiColorA(color.r, color.g, color.b, 0.0f)) & 0x00FFFFFFu;
}

// The keys of the light colours, by minimum, middle and maximum.
constexpr const char* kWeatherAmbientKeys[3] = {"minambientcolor", "midambientcolor",
                                                "maxambientcolor"};
// The positions match the indexes of the diffuse array, as the ambient keys do for theirs. Saving
// and loading share both tables.
constexpr const char* kWeatherDiffuseKeys[3] = {"mindiffusecolor", "middiffusecolor",
                                                "maxdiffusecolor"};

// Expects the weather section to be open. Each key here has its counterpart in WeatherLoadLight,
// so a field added to one must be added to the other.
void WeatherSaveLight(XMLDocument& document, const WeatherLightSettings& light)
{
    document.Parameter("fogstartmin", light.fogStartMin);
    document.Parameter("fogstartmax", light.fogStartMax);
    document.Parameter("fogendmin", light.fogEndMin);
    document.Parameter("fogendmax", light.fogEndMax);
    document.Parameter("fogdensitymin", light.fogDensityMin);
    document.Parameter("fogdensitymax", light.fogDensityMax);
    document.Parameter("fogmode", light.fogMode);
    document.Parameter("fogbasecol", WeatherPackColor(light.fogColor));
}

// Separate from WeatherSaveLight because Save writes the weather state between the two groups.
void WeatherSaveColors(XMLDocument& document, const WeatherLightSettings& light)
{
    for (int i = 0; i < 3; ++i)
    {
        document.Parameter(kWeatherAmbientKeys[i], WeatherPackColor(light.ambient[i]));
    }
    for (int i = 0; i < 3; ++i)
    {
        document.Parameter(kWeatherDiffuseKeys[i], WeatherPackColor(light.diffuse[i]));
    }
}

// A missing key keeps the default the settings start with.
void WeatherLoadColor(XMLDocument& document, const char* key, NiColor& color)
{
    uint32_t packed = 0;
    if (document.GetParameter(true, key, packed))
    {
        color = UnpackColor(packed);
    }
}

// Reads into settings that the caller has already filled with defaults, and must run before the
// section is closed.
void WeatherLoadLight(XMLDocument& document, WeatherLightSettings& light)
{
    document.GetParameter(true, "fogstartmin", light.fogStartMin);
    document.GetParameter(true, "fogstartmax", light.fogStartMax);
    document.GetParameter(true, "fogendmin", light.fogEndMin);
    document.GetParameter(true, "fogendmax", light.fogEndMax);
    document.GetParameter(true, "fogdensitymin", light.fogDensityMin);
    document.GetParameter(true, "fogdensitymax", light.fogDensityMax);
    document.GetParameter(true, "fogmode", light.fogMode);
    WeatherLoadColor(document, "fogbasecol", light.fogColor);
}

void WeatherLoadColors(XMLDocument& document, WeatherLightSettings& light)
{
    for (int i = 0; i < 3; ++i)
    {
        WeatherLoadColor(document, kWeatherAmbientKeys[i], light.ambient[i]);
    }
    for (int i = 0; i < 3; ++i)
    {
        WeatherLoadColor(document, kWeatherDiffuseKeys[i], light.diffuse[i]);
    }
}

// Writes one key followed by one value per element. An empty list leaves the key without values.
template <typename T> void WeatherAddIniValues(IniFile& ini, const char* key, const T& values)
{
    ini.AddKey(key);
    for (const auto& value : values)
    {
        ini.AddValue(ToString(value));
    }
}
} // namespace

void CAIWeatherSystemImpl::ImportSettings(const WString& path, bool announce)
{
    // Clears the old settings before the record is looked up, so a record that can't be found
    // leaves the defaults and an empty settings file name. The caller isn't told.
    Reset();
    schedule.clear();

    WString folder;
    WString record;
    GetFileFolder(folder, path);
    GetFileBaseName(record, path, true);
    Config config(record, folder);
    if (!config.GetObject())
    {
        return;
    }
    settingsFile = path;
    bool found = false;
    for (const Bound bound : kWeatherRecordBounds)
    {
        // The bound just set by Reset is passed as the fallback value.
        bounds[bound] = config.Get<float>(WeatherBoundKey(bound), found, bounds[bound]);
    }
    const std::vector<float> values =
        config.Get<std::vector<float>>("weathervaluelist", found, std::vector<float>());
    const std::vector<int32_t> durations =
        config.Get<std::vector<int32_t>>("weatherdurationlist", found, std::vector<int32_t>());
    // Reset doesn't touch the two daily limits, so their fallback is whatever was in force before
    // the import.
    maxWeatherChangePerDay =
        config.Get<float>("maxweatherchangeperday", found, maxWeatherChangePerDay);
    maxTemperatureChangePerDay =
        config.Get<float>("maxtemperaturechangeperday", found, maxTemperatureChangePerDay);

    // The lists pair up by position and the shorter one decides: three values with two durations
    // give two entries, and the third value is dropped.
    const size_t entries = std::min(values.size(), durations.size());
    for (size_t i = 0; i < entries; ++i)
    {
        schedule.push_back(ScheduleEntry{values[i], durations[i]});
    }

    // Only an announced import starts the schedule. Load passes false because it restores the
    // running entry and its remaining time itself, and starting one here would overwrite the
    // weather bounds too.
    if (announce)
    {
        scheduleTimeRemaining = 0;
        ERRORLOG()
            .At(__FILE__, __LINE__)
            .Console("AIWeatherSystem: Import new weatherfile: #", path);
        AdvanceSchedule(0);
    }
}

// Writes the keys that ImportSettings reads. The weather bounds are left out because the schedule
// sets them.
void CAIWeatherSystemImpl::ExportSettings(const WString& path)
{
    IniFile ini;
    for (const Bound bound : kWeatherRecordBounds)
    {
        ini.AddKey(WeatherBoundKey(bound));
        ini.AddValue(ToString(bounds[bound]));
    }
    ini.AddKey("maxweatherchangeperday");
    ini.AddValue(ToString(maxWeatherChangePerDay));
    ini.AddKey("maxtemperaturechangeperday");
    ini.AddValue(ToString(maxTemperatureChangePerDay));
    // The schedule is split into two parallel lists. Their order must stay the same, since the
    // import pairs them by position.
    std::vector<float> values;
    std::vector<int32_t> durations;
    for (const ScheduleEntry& entry : schedule)
    {
        values.push_back(entry.weather);
        durations.push_back(entry.durationDays);
    }
    WeatherAddIniValues(ini, "weathervaluelist", values);
    WeatherAddIniValues(ini, "weatherdurationlist", durations);
    // After a failed write the settings file name stays as it was, so a later save doesn't refer
    // to a file that wasn't written.
    if (!ini.Write(path, false))
    {
        return;
    }
    // A file inside the data folder "init" can be imported again by its relative path.
    WString relative = path;
    // For a path outside that folder the previous settings file name is kept.
    if (MakePathRelative(GetModuleFolder() + u"\\init\\", relative))
    {
        settingsFile = relative;
    }
}

bool CAIWeatherSystemImpl::Save(XMLDocument& document)
{
    WeatherSystemLink* visual = PARKSERVICES().weather;
    // Without a visual the default light settings are written, so the section has the same keys
    // either way.
    const WeatherLightSettings light = visual ? visual->GetLightSettings() : WeatherLightSettings();
    document.OpenTag(kWeatherSection);
    // All eight bounds are saved, including the two weather bounds that a settings record lacks.
    for (int32_t i = 0; i < kBoundCount; ++i)
    {
        document.Parameter(WeatherBoundKey(i), bounds[i]);
    }
    document.Parameter("rainfreq", rainFrequency);
    WeatherSaveLight(document, light);
    document.Parameter("weathersettingsfile", settingsFile);
    document.Parameter("currentweather", weather);
    // Together with the settings file name and the remaining time, this index lets Load resume the
    // schedule in the middle of an entry.
    document.Parameter("currentsetweather", currentScheduleEntry);
    document.Parameter("currentsettemp", temperature);
    document.Parameter("weathertimeremaining", scheduleTimeRemaining);
    WeatherSaveColors(document, light);
    document.CloseTag();
    return true;
}

// The saved values are read first, then the reset or import runs, and then the saved values are
// put on top. Without the section, the weather is set from the bounds and schedule already in
// memory, and the result is still true.
bool CAIWeatherSystemImpl::Load(XMLDocument& document)
{
    float loadedWeather = -1.0f;
    float loadedTemperature = 0.0f;
    bool hasWeather = false;
    bool hasTemperature = false;
    if (document.OpenTag(kWeatherSection, true))
    {
        // Bounds set by the level editor or the location service live only in
        // the save, so the reset below must not lose them.
        std::array<float, kBoundCount> savedBounds = bounds;
        // Records which bounds the save really holds. The others keep what the reset or import
        // gives them, not their value from before the load.
        std::array<bool, kBoundCount> hasBound{};
        for (int32_t i = 0; i < kBoundCount; ++i)
        {
            hasBound[i] = document.GetParameter(true, WeatherBoundKey(i), savedBounds[i]);
        }
        // Set before reading, so a save without the key gets the default curve instead of the
        // previous game's.
        rainFrequency = 2;
        document.GetParameter(true, "rainfreq", rainFrequency);
        WeatherLightSettings light;
        WeatherLoadLight(document, light);
        WString savedFile;
        document.GetParameter(true, "weathersettingsfile", savedFile);
        hasWeather = document.GetParameter(true, "currentweather", loadedWeather);
        int32_t savedEntry = 0;
        document.GetParameter(true, "currentsetweather", savedEntry);
        hasTemperature = document.GetParameter(true, "currentsettemp", loadedTemperature);
        int64_t savedRemaining = 0;
        document.GetParameter(true, "weathertimeremaining", savedRemaining);
        WeatherLoadColors(document, light);
        document.CloseTag();

        if (WeatherSystemLink* visual = PARKSERVICES().weather)
        {
            visual->SetLightSettings(light);
            visual->SetFogTableMode(light.fogMode);
        }

        if (savedFile.empty())
        {
            Reset();
            // Marks that no settings file is in use and makes the schedule lookup further down
            // skip.
            currentScheduleEntry = -1;
            scheduleTimeRemaining = 0;
        }
        else
        {
            ImportSettings(savedFile, false);
            // The settings file may have changed since the save, so the index is checked against
            // the schedule just imported. A saved index of 5 with three entries falls back to 0.
            const bool inSchedule =
                savedEntry >= 0 && static_cast<size_t>(savedEntry) < schedule.size();
            currentScheduleEntry = inSchedule ? savedEntry : 0;
            scheduleTimeRemaining = savedRemaining;
        }
        // Must come after both branches, because Reset and ImportSettings overwrite the bounds.
        for (int32_t i = 0; i < kBoundCount; ++i)
        {
            if (hasBound[i])
            {
                bounds[i] = savedBounds[i];
            }
        }
    }

    // The running entry wins over the saved weather bounds. The test for a negative index must
    // come first, since -1 would become a huge size_t.
    if (currentScheduleEntry >= 0 && static_cast<size_t>(currentScheduleEntry) < schedule.size())
    {
        bounds[kMinWeather] = bounds[kMaxWeather] = schedule[currentScheduleEntry].weather;
    }
    // A save without a current weather starts at the upper bound.
    weather = hasWeather ? loadedWeather : bounds[kMaxWeather];
    // An equal target keeps the weather still until the next weather update computes a new one.
    targetWeather = weather;
    targetTemperature = Lerp(bounds[kMinTemp], bounds[kMaxTemp], UniformUnit());
    temperature = hasTemperature ? loadedTemperature : targetTemperature;
    if (WeatherSystemLink* visual = PARKSERVICES().weather)
    {
        visual->SetWeather(weather);
        visual->SetTemperature(temperature);
    }
    // Time left, say 1200 ticks, makes this return at once and the restored entry runs on. With 0
    // or less it starts an entry, the first one if that has a duration, and its bounds replace
    // those set above. The weather was fixed before this, so it moves to the new entry gradually.
    AdvanceSchedule(0);
    return true;
}
