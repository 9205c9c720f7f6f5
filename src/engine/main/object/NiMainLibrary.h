#pragma once
// Start-up and shutdown of the main engine library: the default property
// instances, the NIF class-loader registry and the registration of every
// class this library can load.

#include <cstdint>

class NiMainLibrary
{
public:
    // Hands Startup and Shutdown to the static-data registry as the main
    // library's hooks; the application calls it once before the engine
    // starts.
    static void Register();

    // Runs once until Shutdown, however often it is called.
    static void Startup();
    static void Shutdown();
    static bool IsStarted();

    // The class names this library registers with the NIF stream, in
    // registration order.
    static uint32_t GetClassLoaderCount();
    static const char* GetClassLoaderName(uint32_t index);
};
