#pragma once
// Ties the park's object selection to the developer tools' folder browser,
// object browser and live object editor: the windows follow the selection,
// a pick in the editor selects in the park, and Delete removes the object
// (or the whole folder) chosen in the browser.

#include "objects/GameObjectPtr.h"

#include <cstdint>

class GuiAppObjectBrowser
{
public:
    virtual ~GuiAppObjectBrowser() = default;

    void OnEditorPick();
    void ShowObject(const GameObjectPtr& object);
    void EditCellObject(int32_t cellIndex);
    void OnDeselect();
    // False lets the build system's delete run.
    bool DeleteSelected();

private:
    uint32_t m_editorSelected = 0;
};

GuiAppObjectBrowser& GUIAPPOBJECTBROWSER();
