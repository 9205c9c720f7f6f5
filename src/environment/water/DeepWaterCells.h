#pragma once
// Where the deep-sea effects may appear: a random terrain cell whose water is
// deeper than a minimum.

#include <cstdint>

class TerrainImpl;

// A random cell of the whole terrain whose water is deeper than minDepth, and
// that depth; -1 when the terrain has no water or the drawn cell is too
// shallow. Draws from the effects' own generator.
int32_t PickDeepWaterCell(const TerrainImpl& terrain, float minDepth, float& depth);
