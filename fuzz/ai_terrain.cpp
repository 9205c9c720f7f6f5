// Feeds arbitrary bytes to the terrain as level data: the first 14 bytes are the
// level's "numtiles" and "numcellspertileside" (int32), "cellsize" (float) and the
// detail level (uint16), all little-endian; the rest is the text of the "terrain"
// record. Each input initialises the terrain and runs height, box and footprint
// queries over and around it.
#include "FuzzSupport.h"
#include "ai/terrain/TerrainImpl.h"
#include "objects/GameObject.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {
template <typename T> T Take(const uint8_t*& data, size_t& size)
{
    T value{};
    if (size >= sizeof(T))
    {
        std::memcpy(&value, data, sizeof(T));
        data += sizeof(T);
        size -= sizeof(T);
    }
    return value;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The type table is the run's; the record "terrain" is each input's.
    static const bool ready = [] {
        fuzzing::QuietServices<DataImpl>();
        const std::filesystem::path& root = fuzzing::RunFolder::Path();
        std::ofstream(root / "datatypes.ini")
            << "autorockcosangle = float\ndefaultterrainheight = float\n"
               "minterrainheight = float\nmaxterrainheight = float\nplateaustepheight = float\n";
        std::ofstream(root / "terrain.ini") << "defaultterrainheight = 1\n";
        return fuzzing::InitDataService(root, &GameObject::MakeRecordObject);
    }();
    if (!ready)
    {
        return 0;
    }
    const auto tiles = Take<int32_t>(data, size);
    const auto cellsPerTile = Take<int32_t>(data, size);
    const auto cellSize = Take<float>(data, size);
    const auto detail = Take<uint16_t>(data, size);
    const fuzzing::InputPath record("terrain.ini");
    record.Write(data, size);
    DATA().ReloadRecord(u"terrain", u".");

    TerrainImpl terrain;
    terrain.SetWaterUnavailable(false);
    if (!terrain.Initialize(tiles, cellsPerTile, cellSize, detail))
    {
        return 0;
    }
    const float world = terrain.GetWorldSize();
    const int32_t n = terrain.GetVerticesPerSide();
    terrain.LockBorderCells();
    terrain.GetGroundGrid().Heights().GetCell(n + 1) = 0.25f;
    terrain.UpdateCells({n + 1, n * n - 1});
    for (float f : {-0.5f, 0.0f, 0.1f, 0.5f, 0.99f, 1.0f, 2.0f})
    {
        NiPoint3 normal;
        float height = 0.0f;
        terrain.GetHeightAndNormal(f * world, (1.0f - f) * world, true, height, &normal);
        terrain.GetHeightAndNormal(f * world, f * world, false, height, &normal);
        std::vector<int32_t> cells;
        terrain.GetCellsInBox(f * world, world, f * world, 0.5f * world, cells);
        terrain.GetFootprintMinHeight({f * world, f * world, 0.0f}, world * f, 3.0f, f, false);
    }
    terrain.IsCellDry(n * n);
    terrain.IsCellLocked(n * n / 2);
    return 0;
}
