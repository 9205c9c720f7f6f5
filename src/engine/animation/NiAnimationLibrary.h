#pragma once
// Start-up and shutdown of the animation library: the registration of every
// animation class a NIF or KF file may name.

#include <cstdint>

class NiAnimationLibrary
{
public:
    // Adds Startup and Shutdown to the static-data registry, once however
    // often it is called; the application calls it before the engine starts.
    static void Register();

    // Runs once until Shutdown, however often it is called. The main
    // library's start-up (which creates the class-loader registry) runs first.
    static void Startup();
    static void Shutdown();
    static bool IsStarted();

    // The class names this library registers, in registration order.
    static uint32_t GetClassLoaderCount();
    static const char* GetClassLoaderName(uint32_t index);
};
