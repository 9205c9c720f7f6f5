/*
 * Sends all ids, then all names; the lists are read separately and their lengths are not compared
 * here.
 */
#include "online/messages/client/ClientUpdateLocationList.h"

#include "online/messages/MessageFields.h"

void ClientUpdateLocationList::WriteBody(NetStream& stream)
{
    WriteIdList(stream, locationIds);
    WriteStringList(stream, locationNames);
}

bool ClientUpdateLocationList::ReadBody(NetStream& stream)
{
    return ReadIdList(stream, locationIds) && ReadStringList(stream, locationNames);
}
