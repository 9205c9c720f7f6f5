#pragma once
// The level editor's dialog registry as the park sees it: the dialogs that
// follow the park's objects, and whether any editor dialog is open.

#include <cstdint>

class DialogSystemLink
{
public:
    virtual ~DialogSystemLink() = default;

    // Refills the way editor's list of target objects (the OBJECTNAME of
    // every DECORATION object), when the editor has the dialog open.
    virtual void RefreshTargetObjects() = 0;
    // The way editor's lists of ways and of the chosen way's waypoints, when
    // the editor has the dialog open.
    virtual void RefreshWayList() = 0;
    virtual void RefreshWaypointList() = 0;
    // Whether any dialog of the level editor is open.
    virtual bool AnyOpen() const = 0;
    // The id of the way the way editor dialog edits; false while that dialog
    // does not exist.
    virtual bool GetSelectedWay(uint32_t& wayId) const = 0;
    // The way editor shows the waypoint and its way, when the editor has the dialog open.
    virtual void SelectWaypoint(uint32_t waypointId) = 0;
    // The animation dialog plays its pending request, when the dialog is open.
    virtual void PlayPendingAnimation() = 0;
    // The object-set editor's lists follow the multi-selection, when it is open.
    virtual void RefreshSelectionList() = 0;
    // The park view in or out of the handheld edition's DS mode.
    virtual void SetDSEditorMode(bool on) = 0;
    // Opens the slot's dialog, or closes it when open.
    virtual void ToggleDialog(uint32_t slot) = 0;
    virtual void CloseDialog(uint32_t slot) = 0;
    virtual bool IsDialogOpen(uint32_t slot) const = 0;
};
