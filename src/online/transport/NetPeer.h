#pragma once
// One TCP link of the transport: its socket, the peer's address, the bytes received but not
// yet framed, the bytes not yet sent, and its state.

#include "online/login/LoginProof.h"
#include "platform/winsock/Winsock.h"

#include <cstdint>
#include <optional>
#include <vector>

struct NetPeer
{
    winsock::SOCKET socket = winsock::INVALID_SOCKET;
    uint32_t address = 0;
    uint16_t port = 0;
    std::vector<uint8_t> received;
    std::vector<uint8_t> unsent;
    // Each login value once it came (the host's own hello once it was made).
    std::optional<LoginNonce> hello;
    // A client's: what the host sent during the login.
    std::optional<LoginChallenge> challenge;
    std::optional<LoginDigest> signature;
    bool loggedIn = false;
    // The logged-in user, stamped into what the peer sends.
    uint32_t userId = 0;
    // Closed once the unsent bytes are out.
    bool closeWhenSent = false;
    bool closed = false;
    // The peer closed its side; what it sent before is still taken.
    bool remoteClosed = false;
    // Closed by this side on purpose: no connection-lost message follows.
    bool quiet = false;
    int64_t openedMs = 0;
    int64_t lastHeardMs = 0;
};
