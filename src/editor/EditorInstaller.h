#pragma once
// The level editor's dialog registry, through which the park reaches its
// dialogs, and the customiser dialog's preview on the graphic system.
class Application;

class EditorInstaller
{
public:
    static void Install(const Application& application);
};
