#pragma once
// The GUI's services below the screens: the style defaults, and the text
// renderer with the GUI's Direct3D modules on the renderer's device.
class Application;

class GuiInstaller
{
public:
    static void InstallTextRenderer(Application& application);
    static void InstallStyle();
};
