#pragma once
// The developer windows, started after the GUI manager and toggled together
// by the game; the performance statistics: started after the developer
// windows, told of device resets, and writing their reports into the log
// folder at shutdown; the object browser and the developer states.
class DevToolsInstaller
{
public:
    static void Install();
};
