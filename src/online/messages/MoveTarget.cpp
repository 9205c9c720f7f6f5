/*
 * Sends and reads a move body in one fixed field order that both methods must share; a failed read
 * leaves the later fields unchanged.
 */
#include "online/messages/MoveTarget.h"

#include "online/transport/NetStream.h"

void MoveTarget::Write(NetStream& stream) const
{
    stream.Write(leading);
    stream.Write(objectId);
    stream.WritePoint3(secondPoint);
    stream.WritePoint3(firstPoint);
    stream.Write(code);
}

bool MoveTarget::Read(NetStream& stream)
{
    return stream.Read(leading) && stream.Read(objectId) && stream.ReadPoint3(secondPoint) &&
           stream.ReadPoint3(firstPoint) && stream.Read(code);
}
