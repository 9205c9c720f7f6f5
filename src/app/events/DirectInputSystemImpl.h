#pragma once
// The raw mouse: the engine's DirectInput system with only the mouse open,
// polled on every pass of the message pump. Each poll turns the mouse's
// movement since the last one into direct-mouse events (X, then Y, then the
// wheel), unaccelerated and independent of the cursor. Polls do nothing
// until start-up has finished and after shutdown has begun.

#include "core/Singleton.h"
#include "engine/input/NiInputSystem.h"
#include "platform/window/WinUser.h"

class NiRenderer;

class DirectInputSystemImpl
{
public:
    virtual ~DirectInputSystemImpl() = default;

    // Creates the engine system and opens the mouse; false when the system
    // cannot be made or its devices were not enumerated. A missing mouse is
    // no failure.
    bool Initialize(HWND window, HINSTANCE instance, NiRenderer* renderer);
    // True when at least one event was posted; the pump then skips the
    // window's message queue for this pass.
    bool Poll();
    // Drops the engine system; it closes its devices with its last reference.
    void Release() { m_spInputSystem = nullptr; }

    bool IsActive() const { return m_active; }
    void SetActive(bool on) { m_active = on; }
    NiInputSystem* GetInputSystem() const { return m_spInputSystem; }

private:
    NiInputSystemPtr m_spInputSystem;
    bool m_active = false;
};

inline DirectInputSystemImpl& DIRECTINPUTSYSTEM()
{
    return Singleton<DirectInputSystemImpl>::Instance();
}
