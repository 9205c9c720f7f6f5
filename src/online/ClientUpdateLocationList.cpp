/*
 * Sends the ids and the names as two separate lists, ids first; the names are read only after the
 * ids succeeded.
 */
#include "online/ClientUpdateLocationList.h"

#include "online/MessageFields.h"

void ClientUpdateLocationList::WriteBody(NetStream& stream)
{
    WriteIdList(stream, locationIds);
    WriteStringList(stream, locationNames);
}

bool ClientUpdateLocationList::ReadBody(NetStream& stream)
{
    return ReadIdList(stream, locationIds) && ReadStringList(stream, locationNames);
}
