#pragma once
// What the input actions need of build mode: the build system's state, its
// active tool and selected build record, its build and pending objects, the
// presses and drags of the tools, the moves and turns of the editor keys, the
// tool size, grid snapping and the undo steps.

#include "core/Strings.h"

#include <cstdint>
#include <string_view>

class NiPoint3;

class BuildToolsLink
{
public:
    // The build system's state.
    enum State : int32_t
    {
        kIdle = 0,     // the tool follows the cursor
        kTurning = 1,  // turning the object being placed
        kMoving = 2,   // moving the focused object
        kDragging = 3, // drag-building rails or bridge ways
    };

    virtual ~BuildToolsLink() = default;

    virtual int32_t GetState() const = 0;
    virtual void SetState(int32_t state) = 0;
    // The active tool's name ("waytool"); empty when no tool is active.
    virtual WString GetActiveTool() const = 0;
    // The record name of the item chosen for building; empty when none.
    virtual WString GetSelectedRecord() const = 0;
    // The object made from the selected build record; 0 when none.
    virtual uint32_t GetBuildObjectId() const = 0;
    // The object the cursor carries; 0 when none.
    virtual uint32_t GetPendingObjectId() const = 0;
    // A press turns into a drag past this many pixels...
    virtual uint32_t GetDragDistanceThreshold() const = 0;
    // ...held for longer than this many timer ticks.
    virtual int32_t GetDragTimeThreshold() const = 0;

    virtual void PlacePendingObject(bool release) = 0;
    // Whether the terrain edits as the level editor does.
    virtual void SetTerrainEditorFlag(bool editor) = 0;
    virtual void PreparePress() = 0;
    virtual void FocusGroundCell(float x, float y) = 0;
    // The terrain's cell size, and the terraform reference height in cells.
    virtual float GetCellSize() const = 0;
    virtual void SetTerraformReferenceHeight(float height) = 0;
    virtual void StartTerraformPress() = 0;
    virtual void ApplyTool(bool repeat) = 0;
    virtual void EndPress() = 0;
    virtual void MoveToolTo(const NiPoint3& point) = 0;
    // Moves the focused object to the ground point.
    virtual void MoveFocusedObjectTo(const NiPoint3& point) = 0;
    virtual void UpdateDrag() = 0;
    virtual bool CanStartDrag(std::u16string_view tool) const = 0;
    virtual bool StartDrag() = 0;
    virtual void RotateBuildObject(float angle) = 0;
    virtual void RemoveFocusedObjects() = 0;
    virtual void RemoveCollectedObjects() = 0;
    virtual void ChangeToolSize(bool larger) = 0;

    // The editor's keypad: turns of the selection, moves of the focused
    // object, the selection and the build object (a move up or down also
    // changes the build height offset).
    virtual void TurnSelection(float angle) = 0;
    virtual void MoveFocusedObject(uint32_t id, const NiPoint3& offset) = 0;
    virtual void MoveSelection(const NiPoint3& offset) = 0;
    virtual void MoveBuildObject(const NiPoint3& offset) = 0;

    // Grid snapping of building; setting it also sets the terraform
    // system's grid flag and the graphic system's grid display.
    virtual bool IsGridBased() const = 0;
    virtual void SetGridBased(bool on) = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
};
