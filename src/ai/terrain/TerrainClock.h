#pragma once
// The AI clock's terrain clock (AITime::SetTerrainClock): the terrain's
// fixed-step clock follows the AI clock's run time, so a level's loaded tick
// count never sets it back.

class TerrainClock
{
public:
    TerrainClock() = delete;

    // Sets the last step time of the terrain once it exists; nothing before.
    static void SetLastStepTime(float seconds);
};
