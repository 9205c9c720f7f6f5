/*
 * Advances the park's weather tick by tick and pushes the results to the visual, audio and plant
 * services. Step drives it: the temperature and weather updates run on their own tick intervals,
 * the lightning on every tick. The bounds array links the parts: a schedule entry writes the
 * weather bounds, the seasonal curve picks a target between them, and the current weather moves
 * there at a limited rate. Fog, wind and precipitation are then derived from that weather. The
 * services may be absent, in which case the numbers still advance.
 */
#include "ai/weather/CAIWeatherSystemImpl.h"

#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/Application.h"
#include "app/events/EventSystem.h"
#include "core/MTRand.h"
#include "engine/main/math/NiPoint3.h"
#include "objects/MathConstants.h"
#include "park/ParkServices.h"
#include "park/ui/AudioSystemLink.h"
#include "park/world/PlantSway.h"
#include "park/world/WeatherSystemLink.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {
constexpr float kWeatherFogScale = 0.5f;
// Above this the weather brings precipitation, and precipitation above it is rain.
constexpr float kWeatherRainThreshold = 0.75f;
// Thunderstorms need worse weather than rain.
constexpr float kWeatherStormThreshold = 0.85f;
constexpr float kWeatherRainVolume = 0.35f;
constexpr float kWeatherThunderVolume = 0.5f;
constexpr float kWeatherStormSeconds = 2.0f;
constexpr float kWeatherBoltSeconds = 1.0f;
constexpr float kWeatherBigThunderDelay = 0.1f;
constexpr float kWeatherThunderDelay = 1.5f;
constexpr float kWeatherFlashFade = 0.13f;
constexpr float kWeatherPrecipitationSpeed = 160.0f;

// RAND_MAX differs between C libraries, so the mask holds the result to 0 to 32767, the range that
// RandomUnit and RandomSymmetric divide by.
int32_t WeatherCRandom()
{
    return std::rand() & 0x7FFF;
}

// Bad-weather periods per year and the sharpness of the curve, by rain frequency.
void WeatherSeasonCurve(int32_t rainFrequency, float& periods, float& sharpness)
{
    switch (rainFrequency)
    {
    // A high sharpness leaves short peaks of bad weather: a wave of 0.9 gives about 0.001 here,
    // about 0.48 with the default's 7 and 0.9 with frequency 4.
    case 0:
        periods = 4.0f;
        sharpness = 64.0f;
        break;
    case 1:
        periods = 6.0f;
        sharpness = 28.0f;
        break;
    case 3:
        periods = 24.0f;
        sharpness = 1.7f;
        break;
    case 4:
        periods = 36.0f;
        sharpness = 1.0f;
        break;
    // Frequency 2 and any value outside 0 to 4, such as one read from a save, use this middle
    // curve.
    default:
        periods = 12.0f;
        sharpness = 7.0f;
        break;
    }
}

WeatherSystemLink* WeatherVisualService()
{
    return PARKSERVICES().weather;
}
} // namespace

CAIWeatherSystemImpl::CAIWeatherSystemImpl()
    : applicationName(GetExecutableName()), randomInteger(&WeatherCRandom)
{
}

// Draws from MTRAND, so replacing randomInteger does not affect it. The largest draws round up to
// 1.0 as a float, so both ends of the range can occur.
float CAIWeatherSystemImpl::UniformUnit()
{
    return static_cast<float>(static_cast<double>(MTRAND().NextUInt32()) / 4294967296.0);
}

float CAIWeatherSystemImpl::RandomUnit()
{
    return static_cast<float>(randomInteger()) / 32767.0f;
}

// Maps 0 to -1 and 32767 to 1, both ends included.
float CAIWeatherSystemImpl::RandomSymmetric()
{
    return 2.0f * static_cast<float>(randomInteger()) / 32767.0f - 1.0f;
}

float CAIWeatherSystemImpl::TicksPerDay()
{
    return static_cast<float>(GLOBALDATE().GetTicksPerDay());
}

// Stops at the target instead of passing it, as long as the step is not negative: from 0.2 towards
// 0.5, a step of 0.1 gives 0.3 and a step of 0.4 gives 0.5.
float CAIWeatherSystemImpl::MoveTowards(float value, float target, float step)
{
    if (target < value)
    {
        return std::max(value - step, target);
    }
    return std::min(value + step, target);
}

bool CAIWeatherSystemImpl::Initialize()
{
    if (WeatherSystemLink* visual = WeatherVisualService())
    {
        visual->ResetDevice();
    }
    // The bounds must be in place first, because Synchronize takes its weather and temperature
    // from them.
    Reset();
    Synchronize();
    return true;
}

void CAIWeatherSystemImpl::Synchronize()
{
    ComputeSeasonalWeather();
    weather = targetWeather;
    temperature = targetTemperature = Lerp(bounds[kMinTemp], bounds[kMaxTemp], UniformUnit());
    if (WeatherSystemLink* visual = WeatherVisualService())
    {
        visual->SetWeather(weather);
        visual->SetTemperature(temperature);
    }
}

// Both weather bounds end at 0, so the seasonal target stays 0 until a schedule, an import or a
// load changes them. The weather and temperature fields keep their values; only the visual is told
// the defaults.
void CAIWeatherSystemImpl::Reset()
{
    const bool windyProgram = applicationName.find(u"jyq3") != WString::npos ||
                              applicationName.find(u"qx1") != WString::npos;
    bounds[kMaxFog] = 0.01f;
    bounds[kMaxTemp] = 20.0f;
    bounds[kMaxWeather] = 0.0f;
    bounds[kMaxWind] = windyProgram ? 1.0f : 0.0f;
    bounds[kMinFog] = 0.01f;
    bounds[kMinTemp] = 20.0f;
    bounds[kMinWeather] = 0.0f;
    bounds[kMinWind] = 0.0f;

    if (WeatherSystemLink* visual = WeatherVisualService())
    {
        visual->SetTemperature(20.0f);
        visual->SetWeather(0.0f);
        if (visual->AreParticlesOn())
        {
            ApplyWindToVisual(*visual, 0.0f, 0.0f);
        }
        visual->SetIntensity(0.01f);
    }

    settingsFile.clear();
    schedule.clear();
    scheduleTimeRemaining = 0;
    currentScheduleEntry = 0;
    // The schedule is empty here, so this returns early and leaves the bounds as set above.
    AdvanceSchedule(0);
}

void CAIWeatherSystemImpl::Step()
{
    // An interval of 0 or less turns its update off and keeps the modulo from dividing by zero.
    // Temperature goes first because the weather update reads it for fog and rain sound; with the
    // defaults, tick 500 runs both and tick 100 only the weather.
    if (temperatureStepInterval > 0 && weatherTickCount % temperatureStepInterval == 0)
    {
        UpdateTemperature();
    }
    if (weatherStepInterval > 0 && weatherTickCount % weatherStepInterval == 0)
    {
        UpdateWeather();
    }
    UpdateLightning();
    // Wraps instead of overflowing after about a year and a half of play.
    weatherTickCount = static_cast<int32_t>(static_cast<uint32_t>(weatherTickCount) + 1u);
}

void CAIWeatherSystemImpl::ComputeSeasonalWeather()
{
    float periods = 0.0f;
    float sharpness = 0.0f;
    WeatherSeasonCurve(rainFrequency, periods, sharpness);
    const float yearFraction = GLOBALDATE().yearFraction;
    // Subtracting a quarter turn puts the best weather at the start of the year. With 12 periods,
    // a year fraction of 1/24 gives sin(pi/2), so the wave is 1 and the target is the maximum
    // bound.
    const float wave = (std::sin(periods * TwoPi * yearFraction - HalfPi) + 1.0f) * 0.5f;
    // A base below 0 with a fractional sharpness such as 1.7 would give NaN.
    const float f = std::pow(std::max(wave, 0.0f), sharpness);
    targetWeather = Lerp(bounds[kMinWeather], bounds[kMaxWeather], f);
}

void CAIWeatherSystemImpl::AdvanceSchedule(uint32_t elapsedTicks)
{
    // A remaining time read from a save may be anything: saturate instead of overflowing.
    constexpr int64_t kLowest = std::numeric_limits<int64_t>::min();
    scheduleTimeRemaining = scheduleTimeRemaining < kLowest + static_cast<int64_t>(elapsedTicks)
                                ? kLowest
                                : scheduleTimeRemaining - static_cast<int64_t>(elapsedTicks);
    if (scheduleTimeRemaining > 0)
    {
        return;
    }
    // Entries without a positive duration can't be picked. With none eligible, the loop below
    // would never end.
    const auto eligible = std::count_if(schedule.begin(), schedule.end(),
                                        [](const ScheduleEntry& e) { return e.durationDays > 0; });
    if (eligible == 0)
    {
        return;
    }
    uint32_t index = 0;
    // Zero elapsed ticks means a start, not a running schedule, so the first entry is taken if it
    // has a duration. Otherwise the choice is random.
    if (elapsedTicks != 0 || schedule.front().durationDays <= 0)
    {
        const auto last = static_cast<uint32_t>(schedule.size() - 1);
        // Never the current entry twice in a row while another can take its place.
        do
        {
            // With durations 3, 0 and 5 and entry 0 current, only index 2 is accepted. A single
            // eligible entry may repeat, since excluding it would loop forever.
            index = MTRAND().NextUpTo(last);
        } while (schedule[index].durationDays <= 0 ||
                 (eligible > 1 && static_cast<int32_t>(index) == currentScheduleEntry));
    }
    const ScheduleEntry& entry = schedule[index];
    currentScheduleEntry = static_cast<int32_t>(index);
    const int64_t ticksPerDay = GLOBALDATE().GetTicksPerDay();
    // The new entry gets its full time, and any overshoot of the old one is dropped: 40 ticks left
    // minus 100 elapsed gives -60, which is overwritten. The division tests for overflow before
    // multiplying.
    scheduleTimeRemaining = entry.durationDays > std::numeric_limits<int64_t>::max() / ticksPerDay
                                ? std::numeric_limits<int64_t>::max()
                                : entry.durationDays * ticksPerDay;
    // With equal bounds the seasonal curve yields this entry's weather at any date.
    bounds[kMinWeather] = entry.weather;
    bounds[kMaxWeather] = entry.weather;
}

bool CAIWeatherSystemImpl::RemoveScheduleEntry(uint32_t index)
{
    if (index >= schedule.size())
    {
        return false;
    }
    schedule.erase(schedule.begin() + index);
    return true;
}

WString CAIWeatherSystemImpl::GetValueName(int32_t index)
{
    // The order must match the Bound enum. The names are also the keys in settings records, ini
    // exports and saves, so renaming one cuts off existing data.
    static constexpr const char16_t* kNames[kBoundCount] = {
        u"maxfog", u"maxtemp", u"maxweather", u"maxwind",
        u"minfog", u"mintemp", u"minweather", u"minwind"};
    if (index < 0 || index >= kBoundCount)
    {
        return WString();
    }
    return WString(kNames[index]);
}

void CAIWeatherSystemImpl::UpdateTemperature()
{
    // Each update draws a fresh target, whether or not the last one was reached.
    targetTemperature = Lerp(bounds[kMinTemp], bounds[kMaxTemp], UniformUnit());
    if (targetTemperature != temperature)
    {
        // The daily limit is shared out over the updates: with an interval of 500, a day of 10000
        // ticks and a limit of 1, the temperature moves at most 0.05.
        const float step = static_cast<float>(temperatureStepInterval) / TicksPerDay() *
                           maxTemperatureChangePerDay;
        temperature = MoveTowards(temperature, targetTemperature, step);
    }
    if (WeatherSystemLink* visual = WeatherVisualService())
    {
        visual->SetTemperature(temperature);
    }
}

void CAIWeatherSystemImpl::UpdateWeather()
{
    const float seconds =
        static_cast<float>(AITIME().GetCount()) * EVENTSYSTEM().GetTimerInterval();
    // Must precede ComputeSeasonalWeather, which reads the bounds a new entry sets. The clamp
    // keeps a negative interval from turning into a huge unsigned count.
    AdvanceSchedule(static_cast<uint32_t>(std::max(weatherStepInterval, 0)));
    ComputeSeasonalWeather();
    if (weather != targetWeather)
    {
        const float step =
            static_cast<float>(weatherStepInterval) / TicksPerDay() * maxWeatherChangePerDay;
        weather = MoveTowards(weather, targetWeather, step);
    }

    // Even the worst weather takes the fog only halfway up: bounds of 0.01 and 0.21 give 0.11 at
    // weather 1.
    fog = Lerp(bounds[kMinFog], bounds[kMaxFog], weather * kWeatherFogScale);
    if (temperature < 0.0f)
    {
        // Freezing bad weather thickens the fog.
        const float thickening = std::max((weather - kWeatherRainThreshold) * 4.0f, 0.0f);
        // The factor runs from 1 at weather 0.75 to 2 at weather 1, and the result is capped at 1.
        fog = std::min(fog * (1.0f + thickening), 1.0f);
    }

    UpdateWind(seconds);

    precipitation = weather > kWeatherRainThreshold ? weather : 0.0f;
    const bool raining = precipitation > kWeatherRainThreshold;
    WeatherSystemLink* visual = WeatherVisualService();
    // The precipitation is rebuilt only when rain starts or stops, not on every update.
    if (visual && visual->IsRaining() != raining)
    {
        visual->SetRaining(raining);
        visual->UpdatePrecipitation();
    }
    // Comes before the return below, so rain is heard even without a visual.
    UpdateRainSound();
    if (!visual)
    {
        return;
    }
    visual->SetWeather(weather);
    if (visual->AreParticlesOn())
    {
        ApplyWindToVisual(*visual, wind, windDirection);
    }
    visual->SetIntensity(fog);
}

void CAIWeatherSystemImpl::UpdateWind(float seconds)
{
    wind = Lerp(bounds[kMinWind], bounds[kMaxWind], weather);
    const float h = seconds * 0.5f;
    // A swing that grows with wind and weather, plus a small steady turn of about 0.003 radians
    // per update at weather 0.
    const float delta = std::sin((wind + 1.0f) * 5.0f * h) * (wind * 0.4f * weather) +
                        (weather + 2.0f) * HalfPi * 0.001f;
    // The cosine picks the direction of the turn; at constant weather its sign flips about every
    // 6.3 seconds. With wind and weather up to 1 the change stays far below a full turn, so one
    // correction on either side is enough.
    windDirection += std::cos(h + weather) > 0.0f ? delta : -delta;
    if (windDirection > TwoPi)
    {
        windDirection -= TwoPi;
    }
    if (windDirection < 0.0f)
    {
        windDirection += TwoPi;
    }
}

void CAIWeatherSystemImpl::ApplyWindToVisual(WeatherSystemLink& visual, float windValue,
                                             float direction)
{
    visual.SetWind(windValue);
    visual.SetWindDirection(direction);
    visual.SetPrecipitationWind(windValue * kWeatherPrecipitationSpeed, direction);
    // Both callers come here only while particles are on, so the plants' sway is also updated only
    // then.
    if (PlantSway* plants = PARKSERVICES().plants)
    {
        plants->SetSway(windValue);
    }
}

void CAIWeatherSystemImpl::UpdateRainSound()
{
    AudioSystemLink* audio = PARKSERVICES().audio;
    if (!audio)
    {
        return;
    }
    const bool playing = audio->IsOneShotSoundPlaying(AudioSystemLink::kRainSound);
    // Runs on every weather update, so it compares the wanted state with the playing one and acts
    // only on a difference. Below 0 degrees the precipitation is silent; exactly 0 still counts as
    // rain.
    if (precipitation > kWeatherRainThreshold && temperature >= 0.0f && audio->IsActive())
    {
        if (!playing)
        {
            audio->PlayOneShotSound(AudioSystemLink::kRainSound, true, false, kWeatherRainVolume);
        }
    }
    else if (playing)
    {
        audio->StopOneShotSound(AudioSystemLink::kRainSound);
    }
}

void CAIWeatherSystemImpl::UpdateLightning()
{
    const float now = static_cast<float>(AITIME().GetRunCount()) * EVENTSYSTEM().GetTimerInterval();
    WeatherSystemLink* visual = WeatherVisualService();
    if (visual)
    {
        // Starts each tick dark, so the early returns below leave no flash showing.
        visual->SetFlashBrightness(0.0f);
        visual->SetFlash(false);
    }
    // Only the flash is switched off here. The storm stays active, and once conditions return its
    // elapsed time decides whether it goes on.
    if (weather <= kWeatherStormThreshold || temperature <= 0.0f)
    {
        storm.flashOn = false;
        return;
    }
    if (!storm.active)
    {
        // A rarity below 1 would divide by zero; it means a storm on every chance.
        const int32_t chances = std::max(stormRarity, 1) * 100;
        // With the default rarity of 5 there are 500 chances, so draws of 0, 500, 1000 and so on
        // start a storm.
        if (randomInteger() % chances + 1 == 1)
        {
            storm.active = true;
            storm.start = now;
            return;
        }
    }
    const float elapsed = now - storm.start;
    if (elapsed >= kWeatherStormSeconds)
    {
        storm.End();
        if (visual)
        {
            visual->SetFlash(false);
        }
        return;
    }
    if (!storm.flashOn)
    {
        if (randomInteger() % 11 == 0)
        {
            storm.flashOn = true;
            storm.flashBrightness = 1.0f;
        }
    }
    else if (storm.flashBrightness > 0.0f)
    {
        // From 1.0 the brightness falls below 0 on the eighth fade, and the next tick ends the
        // storm. A storm therefore has at most one flash.
        storm.flashBrightness -= kWeatherFlashFade;
    }
    else
    {
        storm.End();
    }
    if (visual)
    {
        visual->SetFlashBrightness(storm.flashBrightness);
        visual->SetFlash(storm.flashOn);
    }
    // One bolt at most per storm, during the flash and within the first second. The random draw
    // comes last, so it is consumed only when the other conditions hold, which matters to a test
    // that scripts randomInteger.
    if (storm.flashOn && !storm.boltSpawned && elapsed < kWeatherBoltSeconds &&
        randomInteger() % 2 == 0)
    {
        PlaceBolt(visual);
    }
    if (!storm.thunderPlayed)
    {
        PlayThunder(elapsed);
    }
}

void CAIWeatherSystemImpl::PlaceBolt(WeatherSystemLink* visual)
{
    // Without terrain the size is 0 and the bolts fall around the origin.
    const float h = Singleton<TerrainImpl>::Exists() ? TERRAIN().GetWorldSize() : 0.0f;
    const int32_t side = randomInteger() % 4;
    float startX = 0.0f;
    float startY = 0.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    // The bolt starts outside one side of the park; its offset runs mostly along that side.
    switch (side)
    {
    case 0:
        startX = RandomUnit() * h;
        startY = -400.0f - 400.0f * RandomUnit();
        offsetX = RandomSymmetric() * 1000.0f;
        offsetY = RandomSymmetric() * 200.0f;
        break;
    case 1:
        startX = -400.0f - 400.0f * RandomUnit();
        startY = RandomUnit() * h;
        offsetX = RandomSymmetric() * 200.0f;
        offsetY = RandomSymmetric() * 1000.0f;
        break;
    // With a world size of 4000 the bolt starts at x 0 to 4000 and y 4400 to 4800. The offset
    // across the side is at most 200, so its end stays at least 200 outside the park.
    case 2:
        startX = RandomUnit() * h;
        startY = h + 400.0f + 400.0f * RandomUnit();
        offsetX = RandomSymmetric() * 1000.0f;
        offsetY = RandomSymmetric() * 200.0f;
        break;
    default:
        startX = h + 400.0f + 400.0f * RandomUnit();
        startY = RandomUnit() * h;
        offsetX = RandomSymmetric() * 200.0f;
        offsetY = RandomSymmetric() * 1000.0f;
        break;
    }
    const float endZ = RandomUnit() * 500.0f;
    if (visual)
    {
        visual->GenerateBolt(NiPoint3(startX, startY, visual->GetCloudHeight()),
                             NiPoint3(startX - offsetX, startY - offsetY, endZ));
    }
    // A big bolt, one in 32, makes its thunder due after 0.1 seconds instead of 1.5. This is set
    // without a visual too, so the storm runs the same.
    storm.bigBolt = randomInteger() % 32 == 0;
    storm.boltSpawned = true;
}

void CAIWeatherSystemImpl::PlayThunder(float elapsed)
{
    // The delay counts from the start of the storm, not from the bolt. A big bolt placed after 0.1
    // seconds thunders in the same tick.
    const bool due =
        storm.bigBolt ? elapsed > kWeatherBigThunderDelay : elapsed > kWeatherThunderDelay;
    if (!due)
    {
        return;
    }
    if (AudioSystemLink* audio = PARKSERVICES().audio)
    {
        audio->PlayOneShotSound(storm.bigBolt ? AudioSystemLink::kThunderAggressiveSound
                                              : AudioSystemLink::kThunderSound,
                                false, false, kWeatherThunderVolume);
    }
    // Set even when there is no audio, so the thunder isn't tried again on later ticks.
    storm.thunderPlayed = true;
}
