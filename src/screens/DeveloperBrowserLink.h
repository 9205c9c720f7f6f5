#pragma once
// What the object browser link needs of the developer tools' folder browser,
// object browser and live object editor.

#include "core/Strings.h"

#include <cstdint>

class DeveloperBrowserLink
{
public:
    virtual ~DeveloperBrowserLink() = default;

    // The folder browser.
    virtual bool IsFolderBrowserShownAtOnce() const = 0;
    virtual WString GetCurrentFolder() const = 0;
    virtual WString GetSelectedFolder() const = 0;
    virtual void SelectFolderOf(uint32_t objectId) = 0;
    virtual void ClearFolderSelection() = 0;

    // The object browser: the text of its selected row, empty when none.
    virtual bool IsObjectBrowserInitialised() const = 0;
    virtual bool IsObjectBrowserVisible() const = 0;
    virtual WString GetSelectedRowText() const = 0;
    virtual void SelectObject(uint32_t objectId) = 0;
    virtual void ClearObjectList() = 0;
    virtual void SetObjectFolder(const WString& folder) = 0;
    // Resets the selected row's colour, forgets it and rebuilds the list.
    virtual void ResetSelectedRow() = 0;
    virtual void MarkObjectListForRebuild() = 0;

    // The live object editor.
    virtual bool IsEditorVisible() const = 0;
    virtual uint32_t GetEditorPickedObject() const = 0;
    virtual void SetEditedObject(uint32_t objectId) = 0;
    // Clears the picked flag and the edited object and refreshes, now when
    // visible or at the next showing otherwise.
    virtual void ClearEditor(bool now) = 0;
};
