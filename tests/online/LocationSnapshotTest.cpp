/*
 * Checks that a location's weather, date, time and scenery survive the trip from one side to the
 * other inside a ClientCreateLocation message. Fill reads the process-wide singletons and the
 * scenery service into the message, and Apply writes a message back into the same places. Both
 * ends therefore share one state, so a test must change that state between the two calls, or give
 * Apply values that differ from it, to see what Apply did.
 */
#include "online/locationservice/LocationSnapshot.h"
#include "RecordedScenery.h"

#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "online/OnlineServices.h"
#include "online/messages/client/ClientCreateLocation.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class LocationSnapshotTest : public ::testing::Test
{
protected:
    LocationSnapshotTest() { ONLINESERVICES().scenery = &scenery; }
    ~LocationSnapshotTest() override
    {
        // The services hold a pointer to this fixture's scenery member, so they are reset here,
        // before the members are destroyed.
        ONLINESERVICES() = OnlineServices{};
        Singleton<CAIWeatherSystemImpl>::Destroy();
        Singleton<CDateImpl>::Destroy();
        Singleton<AITime>::Destroy();
    }
    // The weather record's eight values, in record order.
    static std::array<float, 8> Weather()
    {
        const CAIWeatherSystemImpl& w = AIWEATHERSYSTEM();
        return {w.temperature, w.targetTemperature, w.weather, w.targetWeather,
                w.wind,        w.windDirection,     w.fog,     w.precipitation};
    }
    // Takes the values in the order Weather() returns them, so the two can be compared directly.
    static void SetWeather(const std::array<float, 8>& v)
    {
        CAIWeatherSystemImpl& w = AIWEATHERSYSTEM();
        w.temperature = v[0];
        w.targetTemperature = v[1];
        w.weather = v[2];
        w.targetWeather = v[3];
        w.wind = v[4];
        w.windDirection = v[5];
        w.fog = v[6];
        w.precipitation = v[7];
    }

    RecordedScenery scenery;
    CapturedLog log;
};

TEST_F(LocationSnapshotTest, TheClientGetsTheServersWeatherDateAndScenery)
{
    SetWeather({10, 11, 12, 13, 14, 15, 16, 17});
    // The date is set at count 0 and updated at count 95. With 10 ticks a day that is nine whole
    // days and a half, which takes 4 March to the 13th.
    AITIME().SetCount(0);
    GLOBALDATE().SetTicksPerDay(10);
    GLOBALDATE().SetDate(2005, 3, 4);
    AITIME().SetCount(95);
    GLOBALDATE().Update(true);
    scenery.held.exteriorAreas = {u"sand", u"", u"hills", u"environment\\far"};
    scenery.held.waterColour = {0.1f, 0.2f, 0.3f, 0.9f};
    scenery.held.waterValues = {1.0f, 2.0f, 3.0f};
    scenery.held.waterMovement = {{{0.01f, -0.04f}, {0.5f, 2.0f}}};
    scenery.held.waterFlags = {true, false};

    ClientCreateLocation message;
    LocationSnapshot::Fill(message);
    // The message has its own order: fog, weather, wind direction, target temperature,
    // precipitation, target weather, wind, temperature.
    EXPECT_EQ(message.weather, (std::array<float, 8>{16, 12, 15, 11, 17, 13, 14, 10}));
    EXPECT_EQ(message.exteriorAreas[0], u"sand");
    EXPECT_EQ(message.exteriorAreas[1], ClientCreateLocation().exteriorAreas[1])
        << "an empty name keeps the default";

    // Kept now because the resets below overwrite the date; without them the checks after Apply
    // would pass even if it did nothing.
    const int32_t day = GLOBALDATE().day;
    SetWeather({});
    GLOBALDATE().SetDate(1, 1, 1);
    AITIME().SetCount(0);
    scenery.held = LocationScenery{};
    LocationSnapshot::Apply(message);
    EXPECT_EQ(Weather(), (std::array<float, 8>{10, 11, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(AITIME().GetCount(), 95);
    EXPECT_EQ(GLOBALDATE().year, 2005);
    EXPECT_EQ(GLOBALDATE().month, 3);
    EXPECT_EQ(GLOBALDATE().day, day);
    EXPECT_EQ(day, 13) << "nine and a half days after the 4th";
    EXPECT_EQ(scenery.held.exteriorAreas[0], u"sand");
    EXPECT_EQ(scenery.held.exteriorAreas[3], u"environment\\far");
    EXPECT_EQ(scenery.held.waterColour, (std::array<float, 4>{0.1f, 0.2f, 0.3f, 0.9f}));
    EXPECT_EQ(scenery.held.waterValues, (std::vector<float>{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(scenery.held.waterMovement[0], (std::array<float, 2>{0.01f, -0.04f}));
    EXPECT_EQ(scenery.held.waterMovement[1], (std::array<float, 2>{0.5f, 2.0f}));
    EXPECT_EQ(scenery.held.waterFlags, (std::array<bool, 2>{true, false}));
}

TEST_F(LocationSnapshotTest, APeersInvalidWeatherAndDateChangeNothingButTheTime)
{
    SetWeather({1, 2, 3, 4, 5, 6, 7, 8});
    GLOBALDATE().SetDate(2001, 2, 3);
    ClientCreateLocation message;
    // Slot 4 carries precipitation. One NaN there rejects the whole record, so all eight old
    // values stay.
    message.weather[4] = std::numeric_limits<float>::quiet_NaN();
    message.gameDate = CDateImpl::EncodeDate(2009, 13, 1);
    message.aiTime = 40;
    LocationSnapshot::Apply(message);
    EXPECT_EQ(Weather(), (std::array<float, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(GLOBALDATE().startYear, 2001) << "month 13 is no date";
    EXPECT_EQ(AITIME().GetCount(), 40);
    EXPECT_EQ(scenery.sets, 1);

    // Without the scenery service the rest still arrives.
    ONLINESERVICES().scenery = nullptr;
    // Zeros are valid and differ from the 1 to 8 still in place, so they show that Apply reached
    // the weather.
    message.weather = {};
    LocationSnapshot::Apply(message);
    EXPECT_EQ(Weather(), (std::array<float, 8>{}));
}

} // namespace
