#pragma once
// The park's weather in game time: a weather value from 0 (good) to 1 (bad)
// that follows a seasonal curve or a schedule of a weather settings record,
// a temperature that moves towards a random value once a day, and from them
// fog, wind, precipitation, the rain sound and thunderstorms. The weather owns
// the numbers; the visual weather draws them and other code reads the fields.
// Main thread only.

#include "core/Singleton.h"
#include "core/Strings.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class WeatherSystemLink;
class XMLDocument;

class CAIWeatherSystemImpl
{
public:
    // Indexes of the bounds.
    enum Bound : int32_t
    {
        kMaxFog = 0,
        kMaxTemp = 1,
        kMaxWeather = 2,
        kMaxWind = 3,
        kMinFog = 4,
        kMinTemp = 5,
        kMinWeather = 6,
        kMinWind = 7,
        kBoundCount = 8
    };

    struct ScheduleEntry
    {
        float weather = 0.0f;
        int32_t durationDays = 0;
    };

    // The state of the current thunderstorm.
    struct Thunderstorm
    {
        bool active = false;
        // Seconds of running time.
        float start = 0.0f;
        bool flashOn = false;
        float flashBrightness = 0.0f;
        bool boltSpawned = false;
        bool bigBolt = false;
        bool thunderPlayed = false;

        // The start and the flash's brightness stay until the next storm sets them.
        void End() { active = flashOn = boltSpawned = bigBolt = thunderPlayed = false; }
    };

    CAIWeatherSystemImpl();
    CAIWeatherSystemImpl(const CAIWeatherSystemImpl&) = delete;
    CAIWeatherSystemImpl& operator=(const CAIWeatherSystemImpl&) = delete;

    // Resets the visual weather and the weather, then starts from the seasonal
    // weather and a random temperature. Always true.
    bool Initialize();
    // Bounds, settings file and schedule back to the defaults.
    void Reset();
    // Weather and temperature jump to their targets at once.
    void Synchronize();

    // One AI tick: the temperature step every temperature step interval, the
    // weather step every weather step interval (both on the first tick), the
    // thunderstorm on every tick.
    void Step();
    void UpdateTemperature();
    void UpdateWeather();
    void UpdateLightning();

    // Counts the current schedule entry down by the elapsed ticks; when it has
    // run out, starts another entry with a positive duration.
    void AdvanceSchedule(uint32_t elapsedTicks);
    // False, and nothing changes, when the index is out of range.
    bool RemoveScheduleEntry(uint32_t index);
    void ComputeSeasonalWeather();

    // The key name of a bound; empty for other indexes.
    static WString GetValueName(int32_t index);

    // Settings records, ini export and the "weatheroptions" section of saves.
    void ImportSettings(const WString& path, bool announce);
    void ExportSettings(const WString& path);
    bool Save(XMLDocument& document);
    bool Load(XMLDocument& document);

    std::array<float, kBoundCount> bounds{};
    // Selects the seasonal curve.
    int32_t rainFrequency = 2;
    float temperature = 1.0f;
    float targetTemperature = 0.0f;
    float weather = 0.0f;
    float targetWeather = 0.0f;
    float wind = 0.4f;
    // Radians in [0, 2 pi).
    float windDirection = 0.0f;
    float fog = 0.2f;
    float precipitation = 0.0f;
    int32_t temperatureStepInterval = 500;
    int32_t weatherStepInterval = 100;
    // A storm starts on a tick with probability 1 in (storm rarity x 100).
    int32_t stormRarity = 5;
    int32_t weatherTickCount = 0;
    std::vector<ScheduleEntry> schedule;
    int64_t scheduleTimeRemaining = 0;
    // -1 when no settings file was imported.
    int32_t currentScheduleEntry = 0;
    WString settingsFile;
    float maxWeatherChangePerDay = 1.0f;
    float maxTemperatureChangePerDay = 1.0f;

    Thunderstorm storm;

    // The program's name decides the default maximum wind of a reset.
    WString applicationName;
    // The C library's generator, 0 to 32767; tests replace it.
    std::function<int32_t()> randomInteger;

private:
    static float Lerp(float a, float b, float f) { return (1.0f - f) * a + f * b; }
    static float UniformUnit();
    float RandomUnit();
    float RandomSymmetric();
    // The day length of the game date, in AI ticks.
    static float TicksPerDay();
    static float MoveTowards(float value, float target, float step);

    void UpdateWind(float seconds);
    void UpdateRainSound();
    void ApplyWindToVisual(WeatherSystemLink& visual, float windValue, float direction);
    void PlaceBolt(WeatherSystemLink* visual);
    void PlayThunder(float elapsed);
};

inline CAIWeatherSystemImpl& AIWEATHERSYSTEM()
{
    return Singleton<CAIWeatherSystemImpl>::Instance();
}
