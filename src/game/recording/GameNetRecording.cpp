/*
 * Picks the connection that matches the application's network role and opens a replay or record
 * file on it.
 */
#include "game/recording/GameNetRecording.h"

#include "app/BaseApplication.h"
#include "online/transport/NetConnection.h"

GameNetRecording::GameNetRecording(const BaseApplication& application, ConnectionSource connections)
    : m_application(application), m_connections(std::move(connections))
{
}

void GameNetRecording::Open(const WString& path, bool replay) const
{
    const uint32_t role = m_application.GetNetworkRole();
    // The source is asked on every call, so a connection created or dropped since the last one is
    // noticed.
    const Connections connections = m_connections();
    NetConnection* connection = nullptr;
    // The client bit is tested first and wins if both are set.
    if (role & BaseApplication::kRoleClient)
    {
        connection = connections.client;
    }
    else if (role & BaseApplication::kRoleServer)
    {
        connection = connections.server;
    }
    if (!connection)
    {
        return;
    }
    if (replay)
    {
        connection->OpenReplayFile(path);
    }
    else
    {
        connection->OpenRecordFile(path);
    }
}
