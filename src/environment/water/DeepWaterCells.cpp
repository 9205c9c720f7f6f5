#include "environment/water/DeepWaterCells.h"

#include "ai/terrain/TerrainImpl.h"
#include "engine/particle/NiPSysRandom.h"

int32_t PickDeepWaterCell(const TerrainImpl& terrain, float minDepth, float& depth)
{
    const int64_t side = terrain.GetVerticesPerSide();
    const int64_t cells = side * side;
    if (!terrain.IsWaterOn() || cells <= 0)
    {
        return -1;
    }
    // Two 15-bit draws reach every cell of the largest terrains, where one
    // would never draw a cell from 32768 on.
    const uint64_t draw = uint64_t(NiPSysRandom::Next()) << 15 | NiPSysRandom::Next();
    const auto cell = int32_t(draw % uint64_t(cells));
    depth = terrain.GetWaterLevel() - terrain.GetVertexHeight(cell);
    return depth > minDepth ? cell : -1;
}
