#pragma once
// The input actions' way into build mode: the pointer mode, the object in hand
// and the carried actor of the build system, the brushes of the build tools and
// the undo steps, behind the link the input actions call.

#include "game/input/BuildToolsLink.h"

class BuildModeInput : public BuildToolsLink
{
public:
    int32_t GetState() const override;
    void SetState(int32_t state) override;
    WString GetActiveTool() const override;
    // Non-empty while a build folder is chosen (build mode); the folder's name.
    WString GetSelectedRecord() const override;
    uint32_t GetBuildObjectId() const override;
    uint32_t GetPendingObjectId() const override;
    uint32_t GetDragDistanceThreshold() const override;
    int32_t GetDragTimeThreshold() const override;

    void PlacePendingObject(bool release) override;
    void SetTerrainEditorFlag(bool editor) override;
    void PreparePress() override;
    void FocusGroundCell(float x, float y) override;
    float GetCellSize() const override;
    void SetTerraformReferenceHeight(float height) override;
    void StartTerraformPress() override;
    void ApplyTool(bool repeat) override;
    void EndPress() override;
    void MoveToolTo(const NiPoint3& point) override;
    void MoveFocusedObjectTo(const NiPoint3& point) override;
    void UpdateDrag() override;
    bool CanStartDrag(std::u16string_view tool) const override;
    bool StartDrag() override;
    void RotateBuildObject(float angle) override;
    void RemoveFocusedObjects() override;
    void RemoveCollectedObjects() override;
    void ChangeToolSize(bool larger) override;

    void TurnSelection(float angle) override;
    void MoveFocusedObject(uint32_t id, const NiPoint3& offset) override;
    void MoveSelection(const NiPoint3& offset) override;
    void MoveBuildObject(const NiPoint3& offset) override;

    bool IsGridBased() const override;
    void SetGridBased(bool on) override;
    void Undo() override;
    void Redo() override;
};
