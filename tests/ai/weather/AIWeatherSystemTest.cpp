/*
 * Runs the weather simulation by hand and compares its state and the calls recorded by the fakes
 * with worked numbers. Most tests pin the bounds, temperature or random numbers first and then
 * call one part directly: the weather step, the temperature step, the lightning or the schedule.
 * Only the tests of Step go through the tick counter that decides which parts run. Where lightning
 * is involved the clock is moved on by hand before each call. A day has 500 ticks, so a weather
 * step of 100 ticks is a fifth of a day.
 */
#include "AIWeatherFixture.h"

#include "objects/MathConstants.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {
using Weather = CAIWeatherSystemImpl;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class AIWeatherSystemTest : public AIWeatherFixture
{
};

// Counts recorded calls by the start of their line, so the arguments behind the name do not
// matter. The cast gives a signed number to compare with plain integers.
int32_t CountLines(const ParkCallLog& log, const std::string& prefix)
{
    return static_cast<int32_t>(log.Starting(prefix).size());
}
} // namespace

TEST_F(AIWeatherSystemTest, InitializeResetsTheVisualWeatherAndStartsFromTheSeason)
{
    // A leftover value that Initialize has to replace.
    weather.weather = 0.7f;
    EXPECT_TRUE(weather.Initialize());

    ASSERT_FALSE(services.log.lines.empty());
    // The device reset has to be the first call, ahead of the values sent to the visual weather.
    EXPECT_EQ(services.log.lines.front(), "WeatherSystemLink::ResetDevice");
    EXPECT_FLOAT_EQ(weather.weather, 0.0f);
    // The reset bounds have equal minimum and maximum, 20 for temperature and 0.01 for fog, so the
    // results are exact whatever the season or the random numbers.
    EXPECT_FLOAT_EQ(weather.temperature, 20.0f);
    EXPECT_FLOAT_EQ(weather.targetTemperature, 20.0f);
    EXPECT_FLOAT_EQ(services.weather.temperature, 20.0f);
    EXPECT_FLOAT_EQ(services.weather.intensity, 0.01f);
    EXPECT_TRUE(weather.schedule.empty());
    EXPECT_TRUE(weather.settingsFile.empty());
}

TEST_F(AIWeatherSystemTest, ResetGivesWindOnlyToTheNamedPrograms)
{
    const struct
    {
        const char16_t* name;
        float maxWind;
    } cases[] = {{u"qx1park", 1.0f}, {u"jyq3", 1.0f}, {u"tolvenar", 0.0f}, {u"ai_tests", 0.0f}};
    for (const auto& c : cases)
    {
        weather.applicationName = c.name;
        // A value that no reset bound has, so a bound that Reset forgot would stand out as 5.
        weather.bounds.fill(5.0f);
        weather.Reset();
        // Only the fourth value, the maximum wind, depends on the program name; the minimum wind
        // is 0 for all of them.
        const std::vector<float> expected = {0.01f, 20.0f, 0.0f, c.maxWind,
                                             0.01f, 20.0f, 0.0f, 0.0f};
        EXPECT_EQ(std::vector<float>(weather.bounds.begin(), weather.bounds.end()), expected)
            << WideToNarrow(c.name).c_str();
    }
}

TEST_F(AIWeatherSystemTest, AStepRunsTheTemperatureDailyAndTheWeatherEveryHundredTicks)
{
    for (int tick = 0; tick < 1000; ++tick)
    {
        weather.Step();
    }
    // Both steps on the first tick: temperature at 0 and 500, weather at 0, 100, ..., 900.
    EXPECT_EQ(CountLines(services.log, "WeatherSystemLink::SetTemperature"), 2);
    EXPECT_EQ(CountLines(services.log, "WeatherSystemLink::SetIntensity"), 10);
    // The counter goes up once for each Step, whether or not a temperature or weather step ran on
    // that tick.
    EXPECT_EQ(weather.weatherTickCount, 1000);
}

TEST_F(AIWeatherSystemTest, ChangeLimitsBoundEachStepFromEitherSide)
{
    const struct
    {
        float from;
        float target;
        // The first two cases want to move by 1 and are held to 0.2 in one step, upwards and
        // downwards. The third is only 0.1 away and lands on its target without passing it.
        float weatherAfter;
    } weatherCases[] = {{0.0f, 1.0f, 0.2f}, {1.0f, 0.0f, 0.8f}, {0.5f, 0.6f, 0.6f}};
    for (const auto& c : weatherCases)
    {
        HoldWeather(c.target);
        // Has to follow HoldWeather, which also sets the current weather to the target.
        weather.weather = c.from;
        weather.UpdateWeather();
        EXPECT_NEAR(weather.weather, c.weatherAfter, 1e-6) << c.from << " to " << c.target;
    }

    const struct
    {
        float from;
        float target;
        // A temperature step moves at most one degree: 10 towards 30 gives 11, towards -5 gives 9,
        // and 10.5 is near enough to be reached at once.
        float temperatureAfter;
    } temperatureCases[] = {{10.0f, 30.0f, 11.0f}, {10.0f, -5.0f, 9.0f}, {10.0f, 10.5f, 10.5f}};
    for (const auto& c : temperatureCases)
    {
        weather.bounds[Weather::kMinTemp] = c.target;
        weather.bounds[Weather::kMaxTemp] = c.target;
        weather.temperature = c.from;
        weather.UpdateTemperature();
        EXPECT_FLOAT_EQ(weather.temperature, c.temperatureAfter) << c.from << " to " << c.target;
        // The target takes the full value at once; only the temperature itself is limited.
        EXPECT_FLOAT_EQ(weather.targetTemperature, c.target);
        EXPECT_FLOAT_EQ(services.weather.temperature, c.temperatureAfter);
    }
}

TEST_F(AIWeatherSystemTest, FogFollowsTheWeatherAndThickensBelowFreezing)
{
    const struct
    {
        float weather;
        float temperature;
        float minFog;
        float maxFog;
        // Above freezing, fog is the minimum plus half the weather's share of the range: 0.2 + 0.4
        // x 0.9 / 2 = 0.38. Cold adds to it only for bad weather, so 0.5 at -2 degrees stays at
        // 0.2 + 0.4 x 0.25 = 0.3. The first case gives 0.608, above its maximum of 0.6: the
        // thickened fog is held to 1, not to the bound.
        float fog;
    } cases[] = {
        {0.9f, -2.0f, 0.2f, 0.6f, 0.38f * 1.6f}, // (0.9 - 0.75) x 4 = 0.6 more
        {0.9f, 3.0f, 0.2f, 0.6f, 0.38f},
        {0.5f, -2.0f, 0.2f, 0.6f, 0.3f},
        {0.9f, -2.0f, 1.0f, 1.0f, 1.0f}, // at most 1
    };
    for (const auto& c : cases)
    {
        HoldWeather(c.weather);
        weather.temperature = c.temperature;
        weather.bounds[Weather::kMinFog] = c.minFog;
        weather.bounds[Weather::kMaxFog] = c.maxFog;
        weather.UpdateWeather();
        EXPECT_NEAR(weather.fog, c.fog, 1e-5) << c.weather << " at " << c.temperature;
        EXPECT_FLOAT_EQ(services.weather.intensity, weather.fog);
    }
}

TEST_F(AIWeatherSystemTest, FreezingBadWeatherHasNeitherRainSoundNorStorm)
{
    FixRandom({0}); // every chance of a storm or a flash would be taken
    HoldWeather(0.9f);
    weather.temperature = -2.0f;
    for (int tick = 0; tick < 5; ++tick)
    {
        // The clock is moved before each pass, so that every pass runs at a new time.
        AITIME().IncCount();
        weather.UpdateWeather();
        weather.UpdateLightning();
    }
    // There is precipitation in the cold as well; what the temperature takes away is the rain
    // sound and the storm.
    EXPECT_FLOAT_EQ(weather.precipitation, 0.9f);
    EXPECT_TRUE(services.log.Starting("AudioSystem::").empty());
    EXPECT_FALSE(weather.storm.active);
    EXPECT_FALSE(weather.storm.flashOn);
    EXPECT_FALSE(services.weather.flash);
}

TEST_F(AIWeatherSystemTest, RainAboveFreezingStartsTheRainSoundOnceWithoutAStorm)
{
    // The number 0 would grant any chance of a storm, so the missing storm below is due to the
    // weather of 0.8 and not to luck.
    FixRandom({0});
    HoldWeather(0.8f);
    weather.temperature = 10.0f;
    for (int tick = 0; tick < 3; ++tick)
    {
        AITIME().IncCount();
        weather.UpdateWeather();
        weather.UpdateLightning();
    }
    EXPECT_FLOAT_EQ(weather.precipitation, 0.8f);
    EXPECT_TRUE(services.weather.raining);
    // Three steps of rain give one call, because the visual weather is told when the rain changes
    // and not on each step.
    EXPECT_EQ(CountLines(services.log, "WeatherSystemLink::UpdatePrecipitation"), 1);
    EXPECT_EQ(services.log.Starting("AudioSystem::"),
              std::vector<std::string>{"AudioSystem::PlayOneShotSound 8 true false 0.35"});
    EXPECT_FALSE(weather.storm.active);
    EXPECT_FALSE(weather.storm.flashOn);

    // Cleared so that the counts below cover only the end of the rain.
    services.log.Clear();
    // HoldWeather sets the weather itself too. Left to the step, a fall from 0.8 to 0.5 would
    // exceed the limit of 0.2 and take two steps.
    HoldWeather(0.5f);
    weather.UpdateWeather();
    EXPECT_FLOAT_EQ(weather.precipitation, 0.0f);
    EXPECT_FALSE(services.weather.raining);
    EXPECT_EQ(services.log.Starting("AudioSystem::"),
              std::vector<std::string>{"AudioSystem::StopOneShotSound 8"});
    // One further call, this time for the rain stopping.
    EXPECT_EQ(CountLines(services.log, "WeatherSystemLink::UpdatePrecipitation"), 1);
}

TEST_F(AIWeatherSystemTest, AStormFlashesPlacesOneBoltAndThundersOnce)
{
    FixRandom({0});
    HoldWeather(0.9f);
    weather.temperature = 10.0f;
    // The bolt starts at this height, the third number of the recorded call.
    services.weather.cloudHeight = 1000.0f;
    // The storm starts, flashes at full brightness, fades by 0.13 a tick and ends.
    std::vector<float> brightness;
    // Only the lightning runs, so no rain sound gets into the audio log. Eleven ticks are enough:
    // one starts the storm, one flashes, and the fade from 1 needs eight, since 7 x 0.13 = 0.91
    // and 8 x 0.13 = 1.04.
    for (int tick = 0; tick < 11; ++tick)
    {
        AITIME().IncCount();
        weather.UpdateLightning();
        // One value for each tick, so the index below is the tick: the storm starts at 0 and the
        // flash stands at 1.
        brightness.push_back(services.weather.flashBrightness);
    }
    EXPECT_FLOAT_EQ(brightness[1], 1.0f);
    EXPECT_NEAR(brightness[2], 0.87f, 1e-5);
    // Side 0 with the smallest numbers: start at (0, -400) under the clouds, offset (-1000, -200).
    EXPECT_EQ(services.log.Starting("WeatherSystemLink::GenerateBolt"),
              std::vector<std::string>{"WeatherSystemLink::GenerateBolt 0 -400 1000 1000 -200 0"});
    // A big bolt thunders aggressively once 0.1 seconds have passed.
    EXPECT_EQ(services.log.Starting("AudioSystem::"),
              std::vector<std::string>{"AudioSystem::PlayOneShotSound 10 false false 0.5"});
    EXPECT_FALSE(weather.storm.active);
    EXPECT_FALSE(weather.storm.flashOn);
    // The bolt mark is cleared with the storm, so that a later storm can place a bolt again.
    EXPECT_FALSE(weather.storm.boltSpawned);
}

TEST_F(AIWeatherSystemTest, WindTurnsTheDirectionAndReachesPlantsAndRain)
{
    // With weather 0 the wind is at its minimum, which gives the 0.3 expected below.
    HoldWeather(0.0f);
    weather.bounds[Weather::kMinWind] = 0.3f;
    weather.bounds[Weather::kMaxWind] = 0.9f;
    // Just short of a full turn, so that one small step has to wrap round.
    weather.windDirection = TwoPi - 0.001f;
    weather.UpdateWeather();

    // At time 0 the direction grows by (0 + 2) x pi/2 x 0.001 and wraps past 2 pi.
    EXPECT_FLOAT_EQ(weather.wind, 0.3f);
    EXPECT_NEAR(weather.windDirection, Pi * 0.001f - 0.001f, 1e-5);
    EXPECT_FLOAT_EQ(services.weather.wind, 0.3f);
    EXPECT_FLOAT_EQ(services.weather.windDirection, weather.windDirection);
    // The rain's speed is 160 times the wind, here 48.
    EXPECT_FLOAT_EQ(services.weather.precipitationSpeed, 0.3f * 160.0f);
    EXPECT_FLOAT_EQ(services.plants.sway, 0.3f);

    // With the particles off, a step must send no wind at all. The -1 is a value the wind bounds
    // cannot produce, so any call would overwrite it visibly.
    services.weather.particlesOn = false;
    services.weather.wind = -1.0f;
    services.plants.sway = -1.0f;
    weather.UpdateWeather();
    EXPECT_FLOAT_EQ(services.weather.wind, -1.0f);
    EXPECT_FLOAT_EQ(services.plants.sway, -1.0f);
}

TEST_F(AIWeatherSystemTest, SeasonalCurveHasItsPeriodsAndSharpness)
{
    const struct
    {
        int32_t rainFrequency;
        float periods;
        // Periods are the waves in a year, and sharpness is the power the wave is raised to, so a
        // high one leaves short peaks between long calm stretches. The unknown frequency 9 gets
        // the same curve as 2.
        float sharpness;
    } cases[] = {{0, 4.0f, 64.0f}, {1, 6.0f, 28.0f}, {2, 12.0f, 7.0f},
                 {3, 24.0f, 1.7f}, {4, 36.0f, 1.0f}, {9, 12.0f, 7.0f}};
    weather.bounds[Weather::kMinWeather] = 0.1f;
    weather.bounds[Weather::kMaxWeather] = 0.7f;
    for (const auto& c : cases)
    {
        weather.rainFrequency = c.rainFrequency;
        // At the start of the year the wave is at its foot, so the target is the minimum weather.
        GLOBALDATE().yearFraction = 0.0f;
        weather.ComputeSeasonalWeather();
        EXPECT_NEAR(weather.targetWeather, 0.1f, 1e-5) << c.rainFrequency;

        // Half way up the first wave the curve is 0.5 raised to the sharpness.
        GLOBALDATE().yearFraction = 1.0f / (4.0f * c.periods);
        weather.ComputeSeasonalWeather();
        const float f = std::pow(0.5f, c.sharpness);
        // For frequency 2 the time is 1/48 of a year and the curve 0.5 to the 7th, about 0.0078,
        // so the target is 0.1 + 0.6 x 0.0078 = 0.105. For frequency 4 it is 0.1 + 0.6 x 0.5 =
        // 0.4.
        EXPECT_NEAR(weather.targetWeather, 0.1f + 0.6f * f, 1e-4) << c.rainFrequency;

        GLOBALDATE().yearFraction = 1.0f / (2.0f * c.periods);
        weather.ComputeSeasonalWeather();
        // The top of the first wave gives the maximum. The tolerance is wider here because a power
        // of 64 enlarges a small rounding error 64 times.
        EXPECT_NEAR(weather.targetWeather, 0.7f, 1e-3) << c.rainFrequency;
    }
}

TEST_F(AIWeatherSystemTest, ATwoEntryScheduleAlternates)
{
    weather.schedule = {{0.9f, 2}, {0.1f, 3}};
    weather.scheduleTimeRemaining = 0;
    // With no time left, even a step of 0 ticks draws an entry.
    weather.AdvanceSchedule(0);
    EXPECT_EQ(weather.currentScheduleEntry, 0);
    EXPECT_EQ(weather.scheduleTimeRemaining, 1000);
    EXPECT_FLOAT_EQ(weather.bounds[Weather::kMinWeather], 0.9f);
    EXPECT_FLOAT_EQ(weather.bounds[Weather::kMaxWeather], 0.9f);

    // The random numbers need no fixing: the current entry is left out of the draw, and with two
    // entries only one remains.
    std::vector<int32_t> entries;
    for (int step = 0; step < 100; ++step)
    {
        const int32_t before = weather.currentScheduleEntry;
        weather.AdvanceSchedule(100);
        if (weather.currentScheduleEntry != before)
        {
            entries.push_back(weather.currentScheduleEntry);
        }
    }
    // 100 steps of 100 ticks: 1000 ticks of entry 0, then 1500 of entry 1, and so on.
    EXPECT_EQ(entries, (std::vector<int32_t>{1, 0, 1, 0, 1, 0, 1, 0}));
    // A full round takes 2500 ticks, so the 10000 ticks are four rounds. The last change falls on
    // the very last step and brings back entry 0 with its 0.9.
    EXPECT_FLOAT_EQ(weather.bounds[Weather::kMaxWeather], 0.9f);
}

TEST_F(AIWeatherSystemTest, OnlyEntriesWithADurationAreDrawn)
{
    // The only entry with a positive duration is the current one: it is drawn again.
    weather.schedule = {{0.5f, 0}, {0.7f, 1}, {0.2f, -1}};
    weather.currentScheduleEntry = 1;
    for (int day = 0; day < 5; ++day)
    {
        // Exactly one day, the whole duration of entry 1, so each pass ends the entry and forces a
        // new draw.
        weather.AdvanceSchedule(500);
        EXPECT_EQ(weather.currentScheduleEntry, 1);
        EXPECT_EQ(weather.scheduleTimeRemaining, 500);
    }

    // Started afresh, a first entry without a duration is skipped.
    weather.currentScheduleEntry = 0;
    weather.scheduleTimeRemaining = 0;
    weather.AdvanceSchedule(0);
    EXPECT_EQ(weather.currentScheduleEntry, 1);

    // Nothing to draw: the bounds stay.
    weather.schedule = {{0.5f, 0}};
    weather.bounds[Weather::kMaxWeather] = 0.3f;
    weather.scheduleTimeRemaining = 0;
    weather.AdvanceSchedule(100);
    EXPECT_FLOAT_EQ(weather.bounds[Weather::kMaxWeather], 0.3f);
    // When no entry can be drawn, the entry number is left as it was, like the bounds.
    EXPECT_EQ(weather.currentScheduleEntry, 1);
}

TEST_F(AIWeatherSystemTest, AnyRemainingTimeFromASaveCountsDownWithoutOverflow)
{
    weather.schedule = {{0.4f, 1}};
    // Taking 100 from this number would pass the lowest 64-bit value. It has to count as time run
    // out, which draws the entry with its full 500 ticks.
    weather.scheduleTimeRemaining = std::numeric_limits<int64_t>::min() + 1;
    weather.AdvanceSchedule(100);
    EXPECT_EQ(weather.currentScheduleEntry, 0);
    EXPECT_EQ(weather.scheduleTimeRemaining, 500);
}

TEST_F(AIWeatherSystemTest, ZeroIntervalsAndRarityAndTheLastTickCountDoNotFault)
{
    FixRandom({0});
    HoldWeather(0.9f);
    weather.temperature = 10.0f;
    weather.stormRarity = 0; // a storm on every chance
    // An interval of 0 cannot be used as a divisor, so it has to be caught before the tick count
    // is divided by it.
    weather.temperatureStepInterval = 0;
    weather.weatherStepInterval = 0;
    weather.weatherTickCount = std::numeric_limits<int32_t>::max();
    weather.Step();
    // The storm starts although no weather step ran: Step runs the lightning apart from the two
    // intervals.
    EXPECT_TRUE(weather.storm.active);
    // The counter wraps round to the lowest value instead of overflowing, which is undefined for
    // signed numbers in C++.
    EXPECT_EQ(weather.weatherTickCount, std::numeric_limits<int32_t>::min());
    // Steps with no interval never run.
    EXPECT_TRUE(services.log.Starting("WeatherSystemLink::SetTemperature").empty());
    EXPECT_TRUE(services.log.Starting("WeatherSystemLink::SetIntensity").empty());
}

TEST_F(AIWeatherSystemTest, RemoveScheduleEntryRefusesAnIndexPastTheEnd)
{
    weather.schedule = {{0.1f, 1}, {0.2f, 2}, {0.3f, 3}};
    // Index 3 equals the size, the first one that is out of range; the call returns false and the
    // list stays whole.
    EXPECT_FALSE(weather.RemoveScheduleEntry(3));
    EXPECT_EQ(weather.schedule.size(), 3u);
    EXPECT_TRUE(weather.RemoveScheduleEntry(1));
    ASSERT_EQ(weather.schedule.size(), 2u);
    EXPECT_FLOAT_EQ(weather.schedule[0].weather, 0.1f);
    // The entry behind the removed one moves up, so indexes after it shift by one.
    EXPECT_FLOAT_EQ(weather.schedule[1].weather, 0.3f);
}

TEST_F(AIWeatherSystemTest, ValueNamesOfTheBounds)
{
    // Listed in the order of the bound indexes, which Bounds and the expected lists of the reset
    // tests use too. A new bound needs its name here at the same position.
    const char16_t* names[] = {u"maxfog", u"maxtemp", u"maxweather", u"maxwind",
                               u"minfog", u"mintemp", u"minweather", u"minwind"};
    for (int32_t i = 0; i < Weather::kBoundCount; ++i)
    {
        EXPECT_EQ(Weather::GetValueName(i), WString(names[i])) << i;
    }
    // One below and one past the valid range 0 to 7: both give an empty name instead of reading
    // outside the table.
    EXPECT_TRUE(Weather::GetValueName(-1).empty());
    EXPECT_TRUE(Weather::GetValueName(8).empty());
}
