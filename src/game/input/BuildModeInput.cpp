#include "game/input/BuildModeInput.h"

#include "ai/terrain/TerrainImpl.h"
#include "buildmode/BuildModeServices.h"
#include "buildmode/BuildModeToolsLink.h"
#include "buildmode/BuildSystemImpl.h"
#include "engine/main/math/NiPoint3.h"
#include "park/ParkServices.h"
#include "park/world/TerraformSystemLink.h"
#include "park/world/UndoSystemLink.h"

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
    // Nothing to keep: the placement rules ask the application whether an editor dialog is
    // open each time they test a cell.
}

void BuildModeInput::PreparePress()
{
    BUILDSYSTEM().ClearGroundSelection();
}

void BuildModeInput::FocusGroundCell(float x, float y)
{
    BUILDSYSTEM().SelectGroundCell(x, y);
}

float BuildModeInput::GetCellSize() const
{
    return TERRAIN().GetCellSize();
}

void BuildModeInput::SetTerraformReferenceHeight(float height)
{
    if (TerraformSystemLink* terraform = PARKSERVICES().terraform)
    {
        terraform->SetPlateauHeight(height * TERRAIN().GetCellSize());
    }
}

void BuildModeInput::StartTerraformPress()
{
    // The terraform system follows the held button through its own event callback; the press
    // opens the stroke's undo step and starts the bulldozer.
    BUILDSYSTEM().BeginGroundStroke();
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
    // Build state 2 (an object moved with the pointer) belongs to the application terrain's
    // object move, which build mode does not hold; nothing enters that state yet.
}

void BuildModeInput::UpdateDrag()
{
    BUILDSYSTEM().DragPathStep();
}

bool BuildModeInput::CanStartDrag(std::u16string_view tool) const
{
    const BuildModeToolsLink* tools = BUILDMODESERVICES().tools;
    return tools && tools->IsPathBuildActive(tool) && tools->QueryPathController();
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
    if (BuildModeToolsLink* tools = BUILDMODESERVICES().tools)
    {
        tools->ResizeBrush(larger);
    }
}

void BuildModeInput::TurnSelection(float angle)
{
    BUILDSYSTEM().RotateFocused(angle);
}

void BuildModeInput::MoveFocusedObject(uint32_t id, const NiPoint3& offset)
{
    BUILDSYSTEM().NudgeObject(id, offset, true);
}

void BuildModeInput::MoveSelection(const NiPoint3& offset)
{
    BUILDSYSTEM().NudgeSelection(offset);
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
    if (TerraformSystemLink* terraform = PARKSERVICES().terraform)
    {
        terraform->SetGridSnap(on);
    }
}

void BuildModeInput::Undo()
{
    if (UndoSystemLink* undo = PARKSERVICES().undo)
    {
        undo->Undo();
    }
}

void BuildModeInput::Redo()
{
    if (UndoSystemLink* undo = PARKSERVICES().undo)
    {
        undo->Redo();
    }
}
