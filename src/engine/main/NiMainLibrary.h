#pragma once
// Start-up and shutdown of the main engine library: the default property
// instances, the NIF class-loader registry and the registration of every
// class this library can load.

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
};
