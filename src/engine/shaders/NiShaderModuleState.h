#pragma once
// What a shader library module keeps with the engine: registered once,
// however often asked, and started from its start-up until its shut-down.

#include "engine/system/NiStaticDataRegistry.h"

#include <utility>

class NiShaderModuleState
{
public:
    // Registers the pair with the engine the first time only.
    void Register(NiStaticDataRegistry::Function startup, NiStaticDataRegistry::Function shutdown)
    {
        if (m_bRegistered)
            return;
        m_bRegistered = true;
        NiStaticDataRegistry::AddLibrary(startup, shutdown);
    }
    // Each returns whether the module had started before.
    bool Start() { return std::exchange(m_bStarted, true); }
    bool Stop() { return std::exchange(m_bStarted, false); }
    bool IsStarted() const { return m_bStarted; }

private:
    bool m_bRegistered = false;
    bool m_bStarted = false;
};
