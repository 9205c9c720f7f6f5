/*
 * Carries the user name and then the proof, whose size of 32 bytes is fixed on both sides.
 */
#include "online/LoginServiceLoginRequest.h"

#include "online/NetStream.h"

void LoginServiceLoginRequest::WriteBody(NetStream& stream)
{
    stream.WriteString(userName);
    stream.WriteBytes(proof.data(), int32_t(proof.size()));
}

bool LoginServiceLoginRequest::ReadBody(NetStream& stream)
{
    return stream.ReadString(userName) && stream.ReadBytes(proof.data(), int32_t(proof.size()));
}
