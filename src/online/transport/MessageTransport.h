#pragma once
// What a connection needs of the transport that carries messages between processes: opening a
// link to a peer, sending an addressed message and delivering what arrived. NetTransport is
// the real one; tests use a fake.

#include "online/login/LoginProof.h"

#include <cstdint>

class NetConnection;
class NetMessage;

class MessageTransport
{
public:
    virtual ~MessageTransport() = default;

    // True when a link to the peer is open, opening it first when there is none (bounded).
    virtual bool Connect(uint32_t address, uint16_t port) = 0;
    // The hello the peer sent when the link opened: the host's nonce of a login.
    virtual bool GetHello(uint32_t address, uint16_t port, LoginNonce& hello) = 0;
    // The salt and count the host sent for the login's user name.
    virtual bool GetLoginChallenge(uint32_t address, uint16_t port, LoginChallenge& challenge) = 0;
    // The signature the host sent before its login data.
    virtual bool GetLoginSignature(uint32_t address, uint16_t port, LoginDigest& signature) = 0;
    // Sends the message to its destination address and port; false when no link leads there.
    virtual bool Send(NetMessage& message) = 0;
    // Closes every link; a later Connect opens a new one with a new hello.
    virtual void Disconnect() = 0;
    // Moves what can move now and hands each received message to the connection's handler.
    virtual void Poll(NetConnection& connection) = 0;
};
