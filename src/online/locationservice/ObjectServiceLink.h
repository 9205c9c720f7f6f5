#pragma once
// The object service as the location service reaches it: in this program the service host of
// the same process, joined without a transport.

class NetMessage;

class ObjectServiceLink
{
public:
    virtual ~ObjectServiceLink() = default;
    virtual void Receive(NetMessage& message) = 0;
};
