// Feeds arbitrary bytes to the terrain cell reader over a 5 x 5 terrain. The first byte selects
// the packed form (bit 0) and the number of cell indexes (the other bits); the indexes follow
// as little-endian 32-bit values, then the stream. The read cells are written back.
#include "FuzzSupport.h"
#include "ai/terrain/TerrainImpl.h"
#include "objects/GameObject.h"
#include "online/messages/NetMessageHelpers.h"
#include "online/transport/NetStream.h"

#include <cstring>
#include <fstream>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        fuzzing::QuietServices<DataImpl, TerrainImpl>();
        const std::filesystem::path& root = fuzzing::RunFolder::Path();
        std::ofstream(root / "datatypes.ini")
            << "autorockcosangle = float\ndefaultterrainheight = float\n"
               "minterrainheight = float\nmaxterrainheight = float\nplateaustepheight = float\n";
        std::ofstream(root / "terrain.ini")
            << "autorockcosangle = 0.7\ndefaultterrainheight = 0\nminterrainheight = -200\n"
               "maxterrainheight = 10000\nplateaustepheight = 100\n";
        if (!fuzzing::InitDataService(root, &GameObject::MakeRecordObject))
        {
            return false;
        }
        TERRAIN().SetWaterUnavailable(false);
        return TERRAIN().Initialize(1, 5, 100.0f, 1);
    }();
    if (!ready || size < 1)
    {
        return 0;
    }
    const bool packed = (data[0] & 1) != 0;
    const size_t count = data[0] >> 1;
    ++data;
    --size;
    std::vector<int32_t> cells;
    for (size_t i = 0; i < count && size >= 4; ++i, data += 4, size -= 4)
    {
        int32_t cell = 0;
        std::memcpy(&cell, data, 4);
        cells.push_back(cell);
    }
    BitStream bits(data, int32_t(size));
    NetStream stream(bits, packed);
    if (ReadTerrainCells(cells, stream))
    {
        NetStream out(std::make_unique<BitStream>(), packed);
        WriteTerrainCells(cells, out);
    }
    return 0;
}
