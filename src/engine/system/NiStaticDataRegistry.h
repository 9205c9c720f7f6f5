#pragma once
// The engine libraries' start-up and shut-down functions, registered by static
// objects before the application starts and run once by its start-up and exit.

#include <cstdint>

class NiStaticDataRegistry
{
public:
    using Function = void (*)();
    static constexpr uint32_t MaxLibraries = 16;

    // Refuses (false) a seventeenth library instead of overrunning the tables.
    static bool AddLibrary(Function startup, Function shutdown);
    static void SetHooks(Function startupHook, Function shutdownHook);
    // The log start-up step of Init; none by default.
    static void SetLogStartup(Function logStartup);

    static void Init();
    static void Shutdown();

    static uint32_t GetNumLibraries() { return ms_uiNumLibraries; }
    // Forgets every registration; for programs that start the engine again.
    static void Clear();

private:
    static Function ms_apfnStartup[MaxLibraries];
    static Function ms_apfnShutdown[MaxLibraries];
    static uint32_t ms_uiNumLibraries;
    static Function ms_pfnStartupHook;
    static Function ms_pfnShutdownHook;
    static Function ms_pfnLogStartup;
};
