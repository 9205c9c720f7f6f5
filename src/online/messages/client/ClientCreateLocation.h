#pragma once
// The snapshot of one location that a client builds its world from: terrain size, name, AI
// time, date, weather, exterior areas and water. Its name is a narrow string, so the message
// can only be read from a plain stream.

#include "online/messages/client/ClientNetMessage.h"

#include <array>
#include <vector>

class ClientCreateLocation : public ClientNetMessage
{
public:
    ClientCreateLocation();

    void WriteBody(NetStream& stream) override;
    bool ReadBody(NetStream& stream) override;

    uint32_t locationId = 0;
    // Tiles, cells per tile side and cell size of the terrain.
    int32_t terrainTiles = 0;
    int32_t terrainCellsPerTile = 0;
    float terrainCellSize = 0.0f;
    String locationName = "notInitialized";
    int64_t aiTime = 0;
    // Three date parts packed as (first << 16) | (second << 8) | third.
    uint32_t gameDate = 0;
    std::array<float, 8> weather{};
    std::array<WString, 4> exteriorAreas;
    float waterColour[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    std::vector<float> waterValues;
    bool waterFlags[2] = {false, false};
    // Each vector's two floats travel as one 64-bit image.
    uint64_t waterMovement[2] = {0, 0};
};
