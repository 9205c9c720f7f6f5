#pragma once
// Start-up and shut-down of the renderer's shader side: the shader factory,
// current from start-up on, and the program loaders registered with the
// program factory. Both run once until the other runs.

class NiD3DShaderModule
{
public:
    static void Startup();
    static void Shutdown();
    // Hands Startup and Shutdown to the engine's static-data registry; false
    // when its table is full.
    static bool RegisterLibrary();
};
