// The weather's share of an AI tick, and its full weather step (schedule,
// seasonal target, fog, wind and rain), in bad weather above freezing so that
// thunderstorms run too. No visual weather or audio is installed: this is the
// simulation alone.
#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "ai/weather/CAIWeatherSystemImpl.h"

#include <benchmark/benchmark.h>

namespace {
CAIWeatherSystemImpl& StormyWeather()
{
    GLOBALDATE().SetTicksPerDay(500);
    Singleton<CAIWeatherSystemImpl>::Destroy();
    CAIWeatherSystemImpl& weather = AIWEATHERSYSTEM();
    weather.Initialize();
    weather.schedule = {{0.9f, 1}, {0.95f, 2}, {0.6f, 1}};
    weather.bounds[CAIWeatherSystemImpl::kMinTemp] = 10.0f;
    weather.bounds[CAIWeatherSystemImpl::kMaxTemp] = 20.0f;
    weather.bounds[CAIWeatherSystemImpl::kMaxWind] = 1.0f;
    weather.temperature = 15.0f;
    weather.weather = 0.9f;
    weather.AdvanceSchedule(0);
    return weather;
}

void WeatherTick(benchmark::State& state)
{
    CAIWeatherSystemImpl& weather = StormyWeather();
    for (auto _ : state)
    {
        AITIME().IncCount();
        weather.Step();
    }
    benchmark::DoNotOptimize(weather.windDirection);
}
BENCHMARK(WeatherTick);

void WeatherStep(benchmark::State& state)
{
    CAIWeatherSystemImpl& weather = StormyWeather();
    for (auto _ : state)
    {
        AITIME().IncCount();
        weather.UpdateWeather();
    }
    benchmark::DoNotOptimize(weather.fog);
}
BENCHMARK(WeatherStep);
} // namespace
