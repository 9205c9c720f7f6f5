/*
 * Takes a snapshot of the application's state and location, and tests state names against a fixed
 * list. Each call to Get builds a fresh value, so a kept one does not follow later state changes;
 * without an application or a location link the matching fields keep their defaults.
 */
#include "game/CurrentPlace.h"

#include "app/Application.h"
#include "park/ParkServices.h"
#include "park/online/LocationStatesLink.h"

#include <algorithm>
#include <string_view>

CurrentPlace CurrentPlace::Get()
{
    CurrentPlace place;
    if (const Application* application = GetApplication())
    {
        place.state = application->GetCurrentState();
    }
    if (const LocationStatesLink* states = PARKSERVICES().locationStates)
    {
        place.inLocationState = states->GetCurrentLocation(place.location);
        if (!place.inLocationState)
        {
            // A failed query may have written to the text, so location stays empty whenever
            // inLocationState is false.
            place.location.clear();
        }
    }
    return place;
}

bool CurrentPlace::IsWorldState(const String& state)
{
    static constexpr std::string_view kWorldStates[] = {
        "outdoor",  "debug",      "camp",    "client",   "stabling",     "medicroom",
        "newgame",  "loadgame",   "replay",  "training", "dressingroom", "locationservice",
        "jyq3test", "stresstest", "airport", "room"};
    return std::find(std::begin(kWorldStates), std::end(kWorldStates), state) !=
           std::end(kWorldStates);
}
