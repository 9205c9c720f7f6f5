#pragma once
// The binary shader module's start-up and shut-down with the engine: the
// start-up installs the reader of binary shader files into the library.

class NSBShaderLibModule
{
public:
    // Registers the pair with the engine once, however often it is called.
    static void Register();
    // Returns whether the module had started before.
    static bool Startup();
    static void Shutdown();
    static bool IsStarted();
};
