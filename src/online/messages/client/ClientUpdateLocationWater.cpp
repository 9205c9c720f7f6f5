#include "online/messages/client/ClientUpdateLocationWater.h"

#include "online/messages/MessageFields.h"
#include "online/transport/NetStream.h"

#include <sstream>

void ClientUpdateLocationWater::WriteBody(NetStream& stream)
{
    stream.Write(locationId);
    WriteFloat(stream, waterHeight);
}

bool ClientUpdateLocationWater::ReadBody(NetStream& stream)
{
    return stream.Read(locationId) && ReadFloat(stream, waterHeight);
}

String& ClientUpdateLocationWater::Dump(String& text)
{
    NetMessage::Dump(text);
    std::ostringstream line;
    line << "\nWaterheight = " << waterHeight;
    text += line.str();
    return text;
}
