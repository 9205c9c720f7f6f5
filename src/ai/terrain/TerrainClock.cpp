/*
 * Forwards the time to the terrain singleton, checking first that it exists.
 */
#include "ai/terrain/TerrainClock.h"

#include "ai/terrain/TerrainImpl.h"
#include "core/Singleton.h"

void TerrainClock::SetLastStepTime(float seconds)
{
    if (Singleton<TerrainImpl>::Exists())
    {
        TERRAIN().SetLastStepTime(seconds);
    }
}
