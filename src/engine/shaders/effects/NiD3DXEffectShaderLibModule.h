#pragma once
// The effect shader module's start-up and shut-down with the engine: the
// shut-down lets go of the effect factory, the state manager and the bone
// scratch array.

class NiD3DXEffectShaderLibModule
{
public:
    // Registers the pair with the engine once, however often it is called.
    static void Register();
    static void Startup();
    static void Shutdown();
    static bool IsStarted();
};
