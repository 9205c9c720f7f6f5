#pragma once
// Installs a layer's services under their names in FRAMESERVICES().services,
// where start-up and shutdown reach them by name. The installers of every layer
// share the one list, which keeps the services until the program releases them.
#include <functional>

class ServiceInstaller
{
public:
    static void Install(const char* name, std::function<bool()> start, std::function<void()> stop,
                        std::function<bool(bool)> reset = nullptr);
    // Frees every installed service; the frame's names must be cleared before.
    static void ReleaseAll();
};
