/*
 * Carries terrain cells between the terrain and a message in two stages: reading only stores the
 * cell list and raw bytes, and applying decodes them into the terrain later.
 */
#include "online/messages/GroundUpdateData.h"

#include "online/messages/MessageFields.h"
#include "online/messages/NetMessageHelpers.h"
#include "online/transport/NetStream.h"
#include "park/ParkServices.h"
#include "park/world/AppTerrainLink.h"

#include <set>

void GroundUpdateData::Write(NetStream& stream)
{
    WriteIntList(stream, cells);
    if (!m_received)
    {
        BitStream bits;
        // The inner block copies the outer stream's packing, because the receiver decodes the
        // bytes with the packing of the stream they came in.
        NetStream block(bits, stream.IsPacked());
        WriteTerrainCells(cells, block);
        int32_t used = 0;
        groundData = bits.CopyOut(used);
    }
    stream.WriteBytes(groundData.data(), int32_t(groundData.size()));
}

bool GroundUpdateData::ReadOnly(NetStream& stream)
{
    m_received = true;
    m_packed = stream.IsPacked();
    // The order matters: the raw data has no length of its own and takes all whole bytes left, so
    // nothing can follow it in a message.
    return ReadIntList(stream, cells) && !cells.empty() && ReadRestOfStream(stream, groundData);
}

bool GroundUpdateData::Apply()
{
    BitStream bits(groundData.data(), int32_t(groundData.size()));
    NetStream block(bits, m_packed);
    return ReadTerrainCells(cells, block);
}

void GroundUpdateData::RefreshTerrain() const
{
    if (AppTerrainLink* terrain = PARKSERVICES().appTerrain)
    {
        terrain->RefreshCells(std::set<int32_t>(cells.begin(), cells.end()));
    }
}
