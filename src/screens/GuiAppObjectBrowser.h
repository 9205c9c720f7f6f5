#pragma once
// Ties the park's object selection to the developer tools' folder browser,
// object browser and live object editor: the windows follow the selection,
// a pick in the editor selects in the park, and Delete removes the object
// (or the whole folder) chosen in the browser.

#include "game/input/ObjectBrowserLink.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>

class GuiAppObjectBrowser : public ObjectBrowserLink
{
public:
    void OnEditorPick();
    void ShowObject(const GameObjectPtr& object) override;
    void EditCellObject(int32_t cellIndex);
    void OnDeselect();
    // Drops the browsers' selection, unless the editor's pick made it: that pick is kept once.
    void ClearSelection() override;
    bool DeleteSelected() override;

private:
    uint32_t m_editorSelected = 0;
};
