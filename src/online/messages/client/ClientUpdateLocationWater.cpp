/*
 * Adds the water height on a new line after the base dump.
 */
#include "online/messages/client/ClientUpdateLocationWater.h"

#include <sstream>

String& ClientUpdateLocationWater::Dump(String& text)
{
    NetMessage::Dump(text);
    std::ostringstream line;
    line << "\nWaterheight = " << waterHeight;
    text += line.str();
    return text;
}
