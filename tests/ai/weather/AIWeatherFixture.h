#pragma once
// Shared set-up of the weather tests: a fresh weather, clock, date (500 ticks
// a day, start of the year) and event system, recording fakes of the visual
// weather, audio and plants, and the types of the weather settings records.

#include "ai/AIFixture.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "app/events/EventSystem.h"
#include "core/records/DataImpl.h"
#include "support/CapturedLog.h"
#include "support/FakeParkServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

class AIWeatherFixture : public AIFixture
{
protected:
    AIWeatherFixture()
    {
        DeclareWeatherRecordTypes();
        EXPECT_TRUE(GLOBALDATE().SetTicksPerDay(500));
    }
    ~AIWeatherFixture() override
    {
        Singleton<CAIWeatherSystemImpl>::Destroy();
        Singleton<EventSystem>::Destroy();
    }

    // The C library's numbers the weather draws, in turn; the last repeats.
    void FixRandom(std::vector<int32_t> numbers)
    {
        weather.randomInteger = [numbers = std::move(numbers), next = size_t(0)]() mutable {
            const int32_t value = numbers[std::min(next, numbers.size() - 1)];
            ++next;
            return value;
        };
    }

    // Weather and bounds held at one value, so a weather step changes nothing but what derives.
    void HoldWeather(float value)
    {
        weather.bounds[CAIWeatherSystemImpl::kMinWeather] = value;
        weather.bounds[CAIWeatherSystemImpl::kMaxWeather] = value;
        weather.weather = value;
    }

    static CAIWeatherSystemImpl& FreshWeather()
    {
        Singleton<CAIWeatherSystemImpl>::Destroy();
        Singleton<EventSystem>::Destroy();
        return AIWEATHERSYSTEM();
    }

    static void DeclareWeatherRecordTypes()
    {
        static const bool declared = [] {
            DataImpl& data = DATA();
            for (const char* key : {"maxfog", "minfog", "maxtemp", "mintemp", "maxwind", "minwind",
                                    "maxweatherchangeperday", "maxtemperaturechangeperday"})
            {
                data.AddDataType<float>(key);
            }
            data.AddDataType<std::vector<float>>("weathervaluelist");
            data.AddDataType<std::vector<int32_t>>("weatherdurationlist");
            return true;
        }();
        (void)declared;
    }

    CapturedLog log;
    FakeParkServices services;
    CAIWeatherSystemImpl& weather = FreshWeather();
};
