#include "game/BuildModeInput.h"

#include "ai/terrain/TerrainImpl.h"
#include "buildmode/BuildSystemImpl.h"
#include "buildmode/CBuildToolsImpl.h"
#include "buildmode/CUndoSystemImpl.h"
#include "buildmode/TerraformSystem.h"
#include "engine/main/math/NiPoint3.h"

// The build system's pointer modes are the link's states: 0 follow (idle), 1 rotate
// (turning), 3 path drag (dragging).
int32_t BuildModeInput::GetState() const
{
    return BUILDSYSTEM().GetPointerMode();
}

void BuildModeInput::SetState(int32_t state)
{
    BUILDSYSTEM().SetPointerMode(state);
}

WString BuildModeInput::GetActiveTool() const
{
    return BUILDSYSTEM().GetToolName();
}

WString BuildModeInput::GetSelectedRecord() const
{
    return BUILDSYSTEM().GetBuildFolder();
}

uint32_t BuildModeInput::GetBuildObjectId() const
{
    return BUILDSYSTEM().GetObjectInHand();
}

uint32_t BuildModeInput::GetPendingObjectId() const
{
    return BUILDSYSTEM().GetCarriedActor();
}

uint32_t BuildModeInput::GetDragDistanceThreshold() const
{
    return BUILDSYSTEM().GetMoveThreshold();
}

int32_t BuildModeInput::GetDragTimeThreshold() const
{
    return int32_t(BUILDSYSTEM().GetMoveSpecialDelay());
}

void BuildModeInput::PlacePendingObject(bool release)
{
    BUILDSYSTEM().DropCarried(release);
}

void BuildModeInput::SetTerrainEditorFlag(bool /*editor*/)
{
    // Not wired yet: build mode keeps no editor switch of its own for the terrain.
}

void BuildModeInput::PreparePress()
{
    // The bulldozer works from the press on, and again on every move while the button is held.
    CBuildToolsImpl& tools = BUILDTOOLS();
    if (BUILDSYSTEM().GetToolName() == u"bulldozertool")
    {
        tools.SetBulldozing(true);
        tools.Bulldoze();
    }
}

void BuildModeInput::FocusGroundCell(float /*x*/, float /*y*/)
{
    // The editor's cell focus belongs to the focus system, which build mode does not own.
}

float BuildModeInput::GetCellSize() const
{
    return TERRAIN().GetCellSize();
}

void BuildModeInput::SetTerraformReferenceHeight(float height)
{
    TERRAFORMSYSTEM().SetPlateauHeight(height * TERRAIN().GetCellSize());
}

void BuildModeInput::StartTerraformPress()
{
    // The terraform system follows the left button through its own event callback.
}

void BuildModeInput::ApplyTool(bool /*repeat*/)
{
    BUILDSYSTEM().Place(nullptr);
}

void BuildModeInput::EndPress()
{
    BUILDSYSTEM().FinishAction();
}

void BuildModeInput::MoveToolTo(const NiPoint3& point)
{
    BUILDSYSTEM().MoveInHand(point);
}

void BuildModeInput::MoveFocusedObjectTo(const NiPoint3& /*point*/)
{
    // The editor's fine placement is not part of build mode yet.
}

void BuildModeInput::UpdateDrag()
{
    BUILDSYSTEM().DragPathStep();
}

bool BuildModeInput::CanStartDrag(std::u16string_view tool) const
{
    const CBuildToolsImpl& tools = BUILDTOOLS();
    return tools.IsPathBuildActive(tool) && tools.QueryPathController();
}

bool BuildModeInput::StartDrag()
{
    return true;
}

void BuildModeInput::RotateBuildObject(float angle)
{
    BUILDSYSTEM().RotateInHand(angle);
}

void BuildModeInput::RemoveFocusedObjects()
{
    BUILDSYSTEM().DeleteFocused();
}

void BuildModeInput::RemoveCollectedObjects()
{
    BUILDSYSTEM().DeleteMultiSelection();
}

void BuildModeInput::ChangeToolSize(bool larger)
{
    BUILDTOOLS().ResizeBrush(larger);
}

void BuildModeInput::TurnSelection(float /*angle*/)
{
    // The editor's nudges of the selection are not part of build mode yet.
}

void BuildModeInput::MoveFocusedObject(uint32_t /*id*/, const NiPoint3& /*offset*/)
{
    // The editor's nudges of the focused object are not part of build mode yet.
}

void BuildModeInput::MoveSelection(const NiPoint3& /*offset*/)
{
    // The editor's nudges of the selection are not part of build mode yet.
}

void BuildModeInput::MoveBuildObject(const NiPoint3& offset)
{
    BuildSystemImpl& build = BUILDSYSTEM();
    build.SetHeightOffset(build.GetHeightOffset() + offset.z);
}

bool BuildModeInput::IsGridBased() const
{
    return BUILDSYSTEM().IsGridSnapDefault();
}

void BuildModeInput::SetGridBased(bool on)
{
    BUILDSYSTEM().SetGridSnapDefault(on);
    TERRAFORMSYSTEM().SetGridSnap(on);
}

void BuildModeInput::Undo()
{
    UNDOSYSTEM().Undo();
}

void BuildModeInput::Redo()
{
    UNDOSYSTEM().Redo();
}
