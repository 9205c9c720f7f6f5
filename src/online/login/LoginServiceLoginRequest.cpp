/*
 * Writes and reads the login body as a version, a step byte and then only the fields of that step.
 * Both directions must keep the same field order, as nothing in the body names its fields.
 */
#include "online/login/LoginServiceLoginRequest.h"

#include "online/transport/NetStream.h"

void LoginServiceLoginRequest::WriteBody(NetStream& stream)
{
    stream.WriteRaw32(version);
    stream.WriteRaw8(step);
    if (step == kFirst)
    {
        stream.WriteString(userName);
        stream.WriteBytes(clientNonce.data(), int32_t(clientNonce.size()));
    }
    else if (step == kProof)
    {
        stream.WriteBytes(proof.data(), int32_t(proof.size()));
    }
}

bool LoginServiceLoginRequest::ReadBody(NetStream& stream)
{
    if (!stream.ReadRaw32(version))
    {
        return false;
    }
    if (version != kLoginVersion)
    {
        // The rest is in a form this program does not know.
        step = kOtherVersion;
        // Counts as a successful read: version keeps the sender's number, while the name, nonce
        // and proof stay untouched.
        return true;
    }
    uint8_t read = 0;
    if (!stream.ReadRaw8(read))
    {
        return false;
    }
    // The byte is matched before it becomes a Step, so a 0 on the wire is refused and
    // kOtherVersion arises only from the version check.
    switch (read)
    {
    case kFirst:
        step = kFirst;
        return stream.ReadString(userName) &&
               stream.ReadBytes(clientNonce.data(), int32_t(clientNonce.size()));
    case kProof:
        step = kProof;
        return stream.ReadBytes(proof.data(), int32_t(proof.size()));
    default:
        return false;
    }
}
