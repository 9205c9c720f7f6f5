/*
 * Copies the world's date, weather and scenery into a location creation message and back. Fill and
 * Apply mirror each other: both reach the weather through SnapshotWeatherRecord and kWeatherOrder,
 * and the water movement through PackMotion and UnpackMotion, so a change to one side needs the
 * same change on the other. Date and weather are handled first and the scenery last, because the
 * scenery service may be absent.
 */
#include "online/locationservice/LocationSnapshot.h"

#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "core/ErrorImpl.h"
#include "online/OnlineServices.h"
#include "online/messages/client/ClientCreateLocation.h"
#include "park/online/LocationSceneryLink.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace {

constexpr char16_t kSnapshotLogSource[] = u"Source\\LocationSnapshot";

// The weather record: the eight floats the location service and its clients share.
std::array<float*, 8> SnapshotWeatherRecord(CAIWeatherSystemImpl& weather)
{
    // The order of these pointers is what kWeatherOrder indexes, so reordering them changes the
    // message layout. They point into the weather system itself, so writing through them changes
    // the live weather.
    return {
        &weather.temperature, &weather.targetTemperature, &weather.weather, &weather.targetWeather,
        &weather.wind,        &weather.windDirection,     &weather.fog,     &weather.precipitation};
}

uint64_t PackMotion(const std::array<float, 2>& motion)
{
    // Stores the bit patterns, first value in the low half: {1.0, 2.0} becomes 0x400000003F800000.
    // The second value is widened before the shift, since shifting a 32-bit value by 32 is
    // undefined.
    return uint64_t(std::bit_cast<uint32_t>(motion[0])) |
           (uint64_t(std::bit_cast<uint32_t>(motion[1])) << 32);
}

std::array<float, 2> UnpackMotion(uint64_t image)
{
    return {std::bit_cast<float>(uint32_t(image)), std::bit_cast<float>(uint32_t(image >> 32))};
}

LocationSceneryLink* SnapshotScenery()
{
    OnlineServices& services = ONLINESERVICES();
    return services.Get(services.scenery, "LocationScenery");
}

void ApplySnapshotWeather(const std::array<float, 8>& values)
{
    // One NaN or infinity rejects all eight values, so the weather is never a mix of old and new.
    // Date and scenery are not affected.
    if (!std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); }))
    {
        ERRORLOG().At(kSnapshotLogSource, __LINE__).Debug(u"Weather with invalid values refused");
        return;
    }
    const std::array<float*, 8> record = SnapshotWeatherRecord(AIWEATHERSYSTEM());
    // Message value 0 goes to record slot 6, the fog, and value 7 to slot 0, the temperature. The
    // table names each slot once, so every field is written exactly once.
    for (size_t i = 0; i < values.size(); ++i)
    {
        *record[LocationSnapshot::kWeatherOrder[i]] = values[i];
    }
}

} // namespace

void LocationSnapshot::Fill(ClientCreateLocation& message)
{
    const CDateImpl& date = GLOBALDATE();
    // The start date with the AI time gives the client the same date.
    message.gameDate = date.GetStoredDate();
    message.aiTime = AITIME().GetCount();
    const std::array<float*, 8> record = SnapshotWeatherRecord(AIWEATHERSYSTEM());
    for (size_t i = 0; i < message.weather.size(); ++i)
    {
        message.weather[i] = *record[kWeatherOrder[i]];
    }
    LocationSceneryLink* link = SnapshotScenery();
    // Without a scenery service the message keeps its default textures and water values.
    if (!link)
    {
        return;
    }
    const LocationScenery scenery = link->GetScenery();
    for (size_t i = 0; i < scenery.exteriorAreas.size(); ++i)
    {
        // A world without a texture keeps the message's default.
        if (!scenery.exteriorAreas[i].empty())
        {
            message.exteriorAreas[i] = scenery.exteriorAreas[i];
        }
    }
    std::copy(scenery.waterColour.begin(), scenery.waterColour.end(), message.waterColour);
    message.waterValues = scenery.waterValues;
    message.waterMovement[0] = PackMotion(scenery.waterMovement[0]);
    message.waterMovement[1] = PackMotion(scenery.waterMovement[1]);
    std::copy(scenery.waterFlags.begin(), scenery.waterFlags.end(), message.waterFlags);
}

void LocationSnapshot::Apply(const ClientCreateLocation& message)
{
    // If the date cannot be loaded from the stored values, the AI time alone is still taken over.
    if (!GLOBALDATE().LoadStoredTime(message.aiTime, message.gameDate))
    {
        AITIME().SetCount(message.aiTime);
    }
    ApplySnapshotWeather(message.weather);
    LocationSceneryLink* link = SnapshotScenery();
    if (!link)
    {
        return;
    }
    LocationScenery scenery;
    scenery.exteriorAreas = message.exteriorAreas;
    std::copy(std::begin(message.waterColour), std::end(message.waterColour),
              scenery.waterColour.begin());
    scenery.waterValues = message.waterValues;
    scenery.waterMovement = {UnpackMotion(message.waterMovement[0]),
                             UnpackMotion(message.waterMovement[1])};
    std::copy(std::begin(message.waterFlags), std::end(message.waterFlags),
              scenery.waterFlags.begin());
    link->SetScenery(scenery);
}
