// Feeds arbitrary bytes to the reader of a level's terrain section as its XML
// document. What the reader accepts is laid onto a base terrain of the read
// size the way loading does: every stored element must land on a cell.
#include "FuzzSupport.h"
#include "ai/terrain/TerrainImpl.h"
#include "core/xml/XMLDocument.h"
#include "environment/terrain/TerrainLevelData.h"
#include "objects/GameObject.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>

namespace {
// Larger grids are accepted by the reader but would only slow the run.
constexpr int32_t kLargestAppliedSide = 257;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        fuzzing::QuietServices<DataImpl>();
        const std::filesystem::path& root = fuzzing::RunFolder::Path();
        std::ofstream(root / "datatypes.ini") << "defaultterrainheight = float\n";
        std::ofstream(root / "terrain.ini") << "defaultterrainheight = 0\n";
        return fuzzing::InitDataService(root, &GameObject::MakeRecordObject);
    }();
    if (!ready)
    {
        return 0;
    }
    const fuzzing::InputPath input("level.xml");
    input.Write(data, size);
    XMLDocument document;
    TerrainLevelData level;
    if (!document.Open(input.Wide(), XMLDocument::kRead) ||
        !level.Read(document, {u"grass", u"sand", u"rock"}))
    {
        return 0;
    }
    if (level.CellsPerSide() > kLargestAppliedSide)
    {
        return 0;
    }
    TerrainImpl terrain;
    terrain.SetWaterUnavailable(false);
    if (!terrain.Initialize(level.tiles, level.cellsPerTileSide, level.cellSize, 1))
    {
        std::abort(); // the reader accepted a size the terrain refuses
    }
    GroundGrid& grid = terrain.GetGroundGrid();
    const size_t cells = level.CellCount();
    if (grid.Surfaces().GetSize() != cells)
    {
        std::abort();
    }
    level.heights.ForEachCell(
        cells, [&grid](int32_t cell, float height) { grid.Heights().GetCell(cell) = height; });
    level.surfaces.ForEachCell(cells, [&grid](int32_t cell, int32_t surface) {
        if (surface < 0 || surface > 2)
        {
            std::abort(); // an index outside the surface list
        }
        grid.Surfaces().GetCell(cell).baseSurface = surface;
    });
    level.flags.ForEachCell(cells, [&grid](int32_t cell, uint32_t flags) {
        grid.Surfaces().GetCell(cell).flags = flags;
    });
    grid.ComputeHeightRange();
    grid.ComputeNormals();
    return 0;
}
