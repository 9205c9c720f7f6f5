#pragma once
// Opens the network session recording of the application's role: the client's connection as a
// client, the location service's as a server; a stand-alone game has none. A replay file takes
// the place of the peers' input, a record file receives it.

#include "core/Strings.h"

#include <functional>

class BaseApplication;
class NetConnection;

class GameNetRecording
{
public:
    // The connection objects of the two roles, each null while its manager has none.
    struct Connections
    {
        NetConnection* client = nullptr;
        NetConnection* server = nullptr;
    };
    using ConnectionSource = std::function<Connections()>;

    GameNetRecording(const BaseApplication& application, ConnectionSource connections);

    // Without a connection object of the role, nothing. A file that does not open leaves the
    // connection without one.
    void Open(const WString& path, bool replay) const;

private:
    const BaseApplication& m_application;
    ConnectionSource m_connections;
};
