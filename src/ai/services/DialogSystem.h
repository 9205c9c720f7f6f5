#pragma once
// The level editor's dialogs that follow the park's objects.

#include <cstdint>

class DialogSystem
{
public:
    virtual ~DialogSystem() = default;

    // Refills the decoration dialog's list with the OBJECTNAME of every
    // DECORATION object, when the editor has the dialog open.
    virtual void RefreshDecorationList() = 0;
    // Whether any dialog of the level editor is open.
    virtual bool IsEditorOpen() const = 0;
    // The id of the way the way editor dialog edits; false while that dialog
    // does not exist.
    virtual bool GetEditedWayId(uint32_t& wayId) const = 0;
};
