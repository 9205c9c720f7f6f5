#pragma once
// The level editor's dialogs that follow the park's objects.

class DialogSystem
{
public:
    virtual ~DialogSystem() = default;

    // Refills the decoration dialog's list with the OBJECTNAME of every
    // DECORATION object, when the editor has the dialog open.
    virtual void RefreshDecorationList() = 0;
};
