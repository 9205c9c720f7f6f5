#pragma once
// Start-up and shutdown of the particle module: the class loader of every
// particle class a scene file may name. Register is called where the main
// library's is (engine start, tests, fuzz targets); there are no static
// registration objects.

#include <cstdint>

class NiParticleLibrary
{
public:
    // Hands Startup and Shutdown to the static-data registry, once however
    // often it is called.
    static void Register();
    // Runs once until Shutdown, however often it is called.
    static void Startup();
    static void Shutdown();
    static bool IsStarted();

    static const char* GetVersion() { return "NiParticle Radavado Version 1.2.2.0"; }
    // The class names this module registers, in registration order.
    static uint32_t GetClassLoaderCount();
    static const char* GetClassLoaderName(uint32_t index);
};
