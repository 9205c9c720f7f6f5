#pragma once
// The run flag of the main loop and the application's network role.

#include "core/ApplicationFlags.h"

#include <cstdint>

class BaseApplication
{
public:
    static constexpr uint32_t kRoleStandAlone = 0x1;
    static constexpr uint32_t kRoleClient = kClientRole;
    static constexpr uint32_t kRoleServer = kLocationServiceRole;

    virtual ~BaseApplication() = default;

    // Ends the main loop, after asking the player when ask is set and the loop runs.
    virtual void QuitConfirmation(bool ask);

    bool IsRunning() const { return m_running; }
    void SetRunning(bool running) { m_running = running; }
    // Clears the run flag and remembers the quit, also one asked while starting up.
    void Quit();
    // Sets the run flag for the main loop unless a quit came first (a closed
    // window or a script's end during start-up); false when the loop must not run.
    bool BeginRunning();
    bool HasQuit() const { return m_quit; }
    uint32_t GetNetworkRole() const { return m_networkRole; }
    void SetNetworkRole(uint32_t role) { m_networkRole = role; }

private:
    bool m_running = false;
    bool m_quit = false;
    uint32_t m_networkRole = kRoleStandAlone;
};
