#pragma once
// The level editor's dialog registry, through which the park reaches its
// dialogs, and the customiser dialog's preview on the graphic system.
class Application;
class DialogSystem;

class EditorInstaller
{
public:
    // The registry belongs to the composition root; its slot is emptied when it stops.
    static void Install(const Application& application, DialogSystem& dialogs);
};
