/*
 * Writes and reads a location snapshot field by field. Nothing in the body names a field, so both
 * methods must keep the same order and types.
 */
#include "online/messages/client/ClientCreateLocation.h"

#include "core/files/FolderRelations.h"
#include "online/messages/MessageFields.h"
#include "online/transport/NetStream.h"

// Fills all four area slots with defaults, so an untouched message still has a ground and a
// panorama.
ClientCreateLocation::ClientCreateLocation()
    : exteriorAreas{u"gras", GetGuiRelation(u"ground"), u"panorama0",
                    GetGuiRelation(u"environment")}
{
    messageId = MID_CLIENT_CREATELOCATION;
}

void ClientCreateLocation::WriteBody(NetStream& stream)
{
    stream.Write(locationId);
    stream.Write(terrainTiles);
    stream.Write(terrainCellsPerTile);
    WriteFloat(stream, terrainCellSize);
    stream.WriteString(locationName);
    stream.Write(aiTime);
    // Date parts 1, 2 and 3 travel as 65536 + 512 + 3 = 66051.
    stream.Write(gameDate);
    // Eight weather floats and four area names are sent without a count, so resizing either array
    // changes the message format.
    for (float value : weather)
    {
        WriteFloat(stream, value);
    }
    for (const WString& name : exteriorAreas)
    {
        stream.WriteWString(name);
    }
    WriteRecord16(stream, waterColour);
    WriteFloatList(stream, waterValues);
    stream.WriteBool(waterFlags[0]);
    stream.WriteBool(waterFlags[1]);
    stream.Write(waterMovement[0]);
    stream.Write(waterMovement[1]);
}

bool ClientCreateLocation::ReadBody(NetStream& stream)
{
    // A failed read returns at once and leaves the fields read so far overwritten, so the message
    // is unusable on false.
    if (!(stream.Read(locationId) && stream.Read(terrainTiles) &&
          stream.Read(terrainCellsPerTile) && ReadFloat(stream, terrainCellSize) &&
          stream.ReadString(locationName) && stream.Read(aiTime) && stream.Read(gameDate)))
    {
        return false;
    }
    for (float& value : weather)
    {
        if (!ReadFloat(stream, value))
        {
            return false;
        }
    }
    for (WString& name : exteriorAreas)
    {
        if (!stream.ReadWString(name))
        {
            return false;
        }
    }
    return ReadRecord16(stream, waterColour) && ReadFloatList(stream, waterValues) &&
           stream.ReadBool(waterFlags[0]) && stream.ReadBool(waterFlags[1]) &&
           stream.Read(waterMovement[0]) && stream.Read(waterMovement[1]);
}
