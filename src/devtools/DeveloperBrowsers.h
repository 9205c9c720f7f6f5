/*
 * Answers the game's object-browser screen by forwarding its calls to the folder browser, the
 * object browser and the object editor. The class keeps no state of its own: answers are read from
 * the windows at the time of the call, and changes go straight to them.
 */
#pragma once
// The game's object-browser screen on the developer windows: the folder and
// object browsers and the object editor.
#include "devtools/BrowserFolder.h"
#include "devtools/BrowserObject.h"
#include "devtools/EditObject.h"
#include "screens/DeveloperBrowserLink.h"

class DeveloperBrowsers final : public DeveloperBrowserLink
{
public:
    bool IsFolderBrowserShownAtOnce() const override
    {
        return gui::GUIBROWSERFOLDER().IsShownAtOnce();
    }
    // The folder whose objects are listed, as held by the object browser. GetSelectedFolder asks
    // the folder browser instead, so the two are separate values.
    WString GetCurrentFolder() const override { return gui::GUIBROWSEROBJECT().GetFolder(); }
    WString GetSelectedFolder() const override
    {
        return gui::GUIBROWSERFOLDER().GetSelectedFolder();
    }
    void SelectFolderOf(uint32_t objectId) override
    {
        gui::GUIBROWSERFOLDER().SelectFolderOfObject(objectId);
    }
    void ClearFolderSelection() override { gui::GUIBROWSERFOLDER().ClearSelection(); }
    bool IsObjectBrowserInitialised() const override { return gui::GUIBROWSEROBJECT().IsBuilt(); }
    bool IsObjectBrowserVisible() const override { return gui::GUIBROWSEROBJECT().IsVisible(); }
    WString GetSelectedRowText() const override
    {
        const gui::Button* row = gui::GUIBROWSEROBJECT().GetSelectedRow();
        // An empty string stands for no selected row.
        return row ? row->GetName() : WString();
    }
    void SelectObject(uint32_t objectId) override
    {
        gui::GUIBROWSEROBJECT().SelectObjectById(objectId);
    }
    void ClearObjectList() override { gui::GUIBROWSEROBJECT().ClearFolder(); }
    // Setting the folder drops the selected row and rebuilds now when the
    // browser is visible, at its next show otherwise.
    void SetObjectFolder(const WString& folder) override
    {
        gui::GUIBROWSEROBJECT().SetFolder(folder);
    }
    void ResetSelectedRow() override
    {
        // Sets the folder it already has, purely for the side effects of SetFolder: the row is
        // dropped and the list rebuilt, while the folder stays the same.
        gui::GUIBROWSEROBJECT().SetFolder(gui::GUIBROWSEROBJECT().GetFolder());
    }
    // Shares that path, so marking the list for a rebuild also loses the selected row.
    void MarkObjectListForRebuild() override { ResetSelectedRow(); }
    bool IsEditorVisible() const override { return gui::GUIEDITOBJECT().IsVisible(); }
    uint32_t GetEditorPickedObject() const override
    {
        const gui::EditObject& editor = gui::GUIEDITOBJECT();
        // 0 tells the caller that the editor holds no object, so the id is read only after
        // HasObject.
        return editor.HasObject() ? editor.GetObjectId() : 0;
    }
    void SetEditedObject(uint32_t objectId) override
    {
        gui::GUIEDITOBJECT().SetObjectById(objectId);
    }
    // The argument is ignored; either value clears the editor.
    void ClearEditor(bool) override { gui::GUIEDITOBJECT().ClearObject(); }
};
