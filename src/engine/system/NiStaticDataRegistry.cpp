/*
 * Runs registered functions in a fixed sequence around the life of the log table. Init prepares
 * the log table, then runs the log step, the start-up hook and the libraries; Shutdown runs the
 * libraries, then its hook, and closes the log table last, so functions on both sides can still
 * write to logs. Null function pointers are skipped.
 */
#include "engine/system/NiStaticDataRegistry.h"

#include "engine/system/NiLogFileTable.h"

// These tables have constant initial values, so they are ready before the constructors of static
// objects in other source files call AddLibrary.
NiStaticDataRegistry::Function NiStaticDataRegistry::ms_apfnStartup[MaxLibraries] = {};
NiStaticDataRegistry::Function NiStaticDataRegistry::ms_apfnShutdown[MaxLibraries] = {};
uint32_t NiStaticDataRegistry::ms_uiNumLibraries = 0;
NiStaticDataRegistry::Function NiStaticDataRegistry::ms_pfnStartupHook = nullptr;
NiStaticDataRegistry::Function NiStaticDataRegistry::ms_pfnShutdownHook = nullptr;
NiStaticDataRegistry::Function NiStaticDataRegistry::ms_pfnLogStartup = nullptr;

bool NiStaticDataRegistry::AddLibrary(Function startup, Function shutdown)
{
    if (ms_uiNumLibraries >= MaxLibraries)
    {
        return false;
    }
    // Both entries share one index; a library without one of the functions passes null and still
    // takes a place.
    ms_apfnStartup[ms_uiNumLibraries] = startup;
    ms_apfnShutdown[ms_uiNumLibraries] = shutdown;
    ++ms_uiNumLibraries;
    return true;
}

void NiStaticDataRegistry::SetHooks(Function startupHook, Function shutdownHook)
{
    ms_pfnStartupHook = startupHook;
    ms_pfnShutdownHook = shutdownHook;
}

void NiStaticDataRegistry::SetLogStartup(Function logStartup)
{
    ms_pfnLogStartup = logStartup;
}

void NiStaticDataRegistry::Init()
{
    NiLogFileTable::Initialize();
    if (ms_pfnLogStartup)
    {
        ms_pfnLogStartup();
    }
    if (ms_pfnStartupHook)
    {
        ms_pfnStartupHook();
    }
    for (uint32_t i = 0; i < ms_uiNumLibraries; ++i)
    {
        if (ms_apfnStartup[i])
        {
            ms_apfnStartup[i]();
        }
    }
}

void NiStaticDataRegistry::Shutdown()
{
    // Registration order, not reversed.
    for (uint32_t i = 0; i < ms_uiNumLibraries; ++i)
    {
        if (ms_apfnShutdown[i])
        {
            ms_apfnShutdown[i]();
        }
    }
    if (ms_pfnShutdownHook)
    {
        ms_pfnShutdownHook();
    }
    NiLogFileTable::Shutdown();
}

// Only empties the tables and calls no shut-down function, so Shutdown comes first where those
// must run.
void NiStaticDataRegistry::Clear()
{
    for (uint32_t i = 0; i < MaxLibraries; ++i)
    {
        ms_apfnStartup[i] = nullptr;
        ms_apfnShutdown[i] = nullptr;
    }
    ms_uiNumLibraries = 0;
    ms_pfnStartupHook = nullptr;
    ms_pfnShutdownHook = nullptr;
    ms_pfnLogStartup = nullptr;
}
