/*
 * Frames a message as prefix plus body: derived classes supply the body, while the prefix code
 * here keeps the timestamp ahead of the id on both sides.
 */
#include "online/messages/NetMessage.h"

#include "core/StringConvert.h"
#include "online/transport/NetStream.h"

void NetMessage::WritePrefix(NetStream& stream)
{
    if (hasTimestamp)
    {
        stream.WriteRaw8(timestampTag);
        stream.Write(timestamp);
    }
    stream.WriteRaw8(messageId);
}

bool NetMessage::ReadPrefix(NetStream& stream)
{
    // Without a timestamp the test short-circuits and the id is the first byte read.
    if (hasTimestamp && !(stream.ReadRaw8(timestampTag) && stream.Read(timestamp)))
    {
        return false;
    }
    return stream.ReadRaw8(messageId);
}

void NetMessage::WriteRoleHeader(NetStream& stream, uint32_t roleId)
{
    WritePrefix(stream);
    stream.Write(roleId);
}

bool NetMessage::ReadRoleHeader(NetStream& stream, uint32_t& roleId)
{
    return ReadPrefix(stream) && stream.Read(roleId);
}

void NetMessage::WriteHeader(NetStream& stream)
{
    WritePrefix(stream);
    WriteBody(stream);
}

bool NetMessage::ReadHeader(NetStream& stream)
{
    return ReadPrefix(stream) && ReadBody(stream);
}

String& NetMessage::Dump(String& text)
{
    // This assigns, so earlier content of the text is lost; an override adding lines has to call
    // it first.
    text = "Type: " + MessageIdName(messageId) + "\n";
    if (hasTimestamp)
    {
        text += "Delay: " + ToString(delay) + "\n";
    }
    return text;
}
