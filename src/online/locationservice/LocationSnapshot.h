#pragma once
// The world state a location carries beside its terrain and objects: the AI
// time and date, the weather record and the scenery (exterior textures and
// water look). The location service fills a creation message from the
// running world; a client applies a received one.

class ClientCreateLocation;

class LocationSnapshot
{
public:
    // The weather record's values in message order: message value i is record value kOrder[i].
    static constexpr int kWeatherOrder[8] = {6, 2, 5, 1, 7, 3, 4, 0};

    static void Fill(ClientCreateLocation& message);
    // Values a peer sent that the world cannot take are refused with a log entry; the rest
    // is applied.
    static void Apply(const ClientCreateLocation& message);
};
