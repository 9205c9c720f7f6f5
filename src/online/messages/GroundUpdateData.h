#pragma once
// The ground of a list of terrain cells as a ground update carries it: the cell indexes, then
// the packed cell data as raw bytes to the end of the message.

#include <cstdint>
#include <vector>

class NetStream;

struct GroundUpdateData
{
    // The list, then the cells' data (which the message keeps as its ground bytes); an update
    // that was read writes the bytes as they came, not the terrain's cells of the moment.
    void Write(NetStream& stream);
    // Reads the list and the bytes without storing them into the terrain, so that a receiver
    // can check the sender first and Apply after; the data is read as packed as the stream it
    // came in. Fails on an empty list, as a ground update without cells means nothing.
    bool ReadOnly(NetStream& stream);
    bool Apply();
    // After the cells were applied the game terrain refreshes them: heights, then shading and
    // layers, then surfaces.
    void RefreshTerrain() const;

    std::vector<int32_t> cells;
    std::vector<uint8_t> groundData;

private:
    bool m_received = false;
    bool m_packed = false;
};
