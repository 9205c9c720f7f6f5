// Feeds arbitrary bytes to the terrain as level data: the first 14 bytes are the
// level's "numtiles" and "numcellspertileside" (int32), "cellsize" (float) and the
// detail level (uint16), all little-endian; the rest is the text of the "terrain"
// record. Each input initialises the terrain and runs height, box and footprint
// queries over and around it.
#include "ai/terrain/TerrainImpl.h"
#include "core/DataImpl.h"
#include "core/ErrorImpl.h"
#include "core/SingletonRegistry.h"
#include "core/StringConvert.h"
#include "objects/GameObject.h"
#include "platform/win32/FileSystem.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
const std::filesystem::path& RunFolder()
{
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() /
                    ("tolvenar-fuzz-terrain-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        std::ofstream(path / "datatypes.ini")
            << "autorockcosangle = float\ndefaultterrainheight = float\n"
               "minterrainheight = float\nmaxterrainheight = float\nplateaustepheight = float\n";
        std::ofstream(path / "terrain.ini") << "defaultterrainheight = 1\n";
        return path;
    }();
    return folder;
}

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
    static const bool ready = [] {
        ERRORLOG().SetConsoleFlag(false);
        ERRORLOG().SetDebugFlag(false);
        ErrorImpl::SetLogFolder(NarrowToWide(RunFolder().string()) + u"/");
        DataImpl& service = DATA();
        const std::filesystem::path module(platform::ToHostPath(service.GetModuleFolder()));
        const WString root(
            platform::FromHostPath(std::filesystem::relative(RunFolder(), module).string()));
        service.AddDataRoot(root);
        service.AddTypeRoot(root);
        service.SetObjectFactory(&GameObject::MakeRecordObject);
        std::atexit([] {
            SingletonRegistry::Instance().DestroyAll();
            std::error_code ignored;
            std::filesystem::remove_all(RunFolder(), ignored);
        });
        return service.Init(u".");
    }();
    if (!ready)
    {
        return 0;
    }
    const auto tiles = Take<int32_t>(data, size);
    const auto cellsPerTile = Take<int32_t>(data, size);
    const auto cellSize = Take<float>(data, size);
    const auto detail = Take<uint16_t>(data, size);
    std::ofstream(RunFolder() / "terrain.ini", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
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
