#pragma once
// What the developer actions need of the client's connection beyond the
// states' links: restarting its timed work.

class ClientConnectionLink
{
public:
    virtual ~ClientConnectionLink() = default;

    // Registers the connection's timed update again, when the connection
    // manager has its connection object.
    virtual void RestartTimedUpdate() = 0;
};
