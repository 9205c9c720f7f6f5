/*
 * Passes the calls of the input actions on to the build system, the terraform system, the undo
 * system and the build mode tools. The class holds no state of its own: the services are looked up
 * again on each call, so one installed or removed between two calls is noticed at once. Queries
 * answer with an idle, empty, zero or false value while their service is absent, and commands then
 * do nothing. A ground press runs through PreparePress, FocusGroundCell, StartTerraformPress,
 * ApplyTool and EndPress, which all act on the one build system, so what they change is kept
 * there.
 */
#include "game/input/BuildModeInput.h"

#include "ai/terrain/TerrainImpl.h"
#include "buildmode/BuildModeServices.h"
#include "buildmode/BuildModeToolsLink.h"
#include "buildmode/BuildSystemImpl.h"
#include "core/ServiceNotice.h"
#include "engine/main/math/NiPoint3.h"
#include "park/ParkServices.h"
#include "park/world/BuildSystemLink.h"
#include "park/world/TerraformSystemLink.h"
#include "park/world/UndoSystemLink.h"

#include <utility>

namespace {
// Runs an action of the build system; nothing happens while none is installed.
template <typename Action> void WithBuild(Action&& action)
{
    IfInstalled(PARKSERVICES().build, std::forward<Action>(action));
}
} // namespace

// The build system's pointer modes are the link's states: 0 follow (idle), 1 rotate
// (turning), 3 path drag (dragging).
int32_t BuildModeInput::GetState() const
{
    const BuildSystemLink* build = PARKSERVICES().build;
    // Without a build system the state reads as follow, the idle mode, so a caller sees neither a
    // turn nor a drag under way.
    return build ? build->GetPointerMode() : BuildSystemImpl::kFollowMode;
}

void BuildModeInput::SetState(int32_t state)
{
    WithBuild([&](BuildSystemLink& build) { build.SetPointerMode(state); });
}

WString BuildModeInput::GetActiveTool() const
{
    const BuildSystemLink* build = PARKSERVICES().build;
    return build ? build->GetToolName() : WString();
}

WString BuildModeInput::GetSelectedRecord() const
{
    const BuildSystemLink* build = PARKSERVICES().build;
    // The empty fallback reads the same as no chosen folder, so a missing build system looks like
    // being outside build mode.
    return build ? build->GetBuildFolder() : WString();
}

uint32_t BuildModeInput::GetBuildObjectId() const
{
    const BuildSystemLink* build = PARKSERVICES().build;
    return build ? build->GetCurrentObjectId() : 0;
}

uint32_t BuildModeInput::GetPendingObjectId() const
{
    const BuildSystemLink* build = PARKSERVICES().build;
    return build ? build->GetCarriedActor() : 0;
}

uint32_t BuildModeInput::GetDragDistanceThreshold() const
{
    const BuildSystemLink* build = PARKSERVICES().build;
    // With no build system the threshold is 0, and so is the time threshold below.
    return build ? build->GetMoveThreshold() : 0;
}

int32_t BuildModeInput::GetDragTimeThreshold() const
{
    const BuildSystemLink* build = PARKSERVICES().build;
    return build ? int32_t(build->GetMoveSpecialDelay()) : 0;
}

void BuildModeInput::PlacePendingObject(bool release)
{
    WithBuild([&](BuildSystemLink& build) { build.DropCarried(release); });
}

void BuildModeInput::SetTerrainEditorFlag(bool /*editor*/)
{
    // Nothing to keep: the placement rules ask the application whether an editor dialog is
    // open each time they test a cell.
}

void BuildModeInput::PreparePress()
{
    WithBuild([&](BuildSystemLink& build) { build.ClearGroundSelection(); });
}

void BuildModeInput::FocusGroundCell(float x, float y)
{
    WithBuild([&](BuildSystemLink& build) { build.SelectGroundCell(x, y); });
}

float BuildModeInput::GetCellSize() const
{
    // Asks the terrain directly, so the size does not depend on an installed build system.
    return TERRAIN().GetCellSize();
}

void BuildModeInput::SetTerraformReferenceHeight(float height)
{
    IfInstalled(PARKSERVICES().terraform, [&](TerraformSystemLink& terraform) {
        // The height comes in cells and is scaled to terrain units here: a height of 3 with a cell
        // size of 2 sets the plateau at 6.
        terraform.SetPlateauHeight(height * TERRAIN().GetCellSize());
    });
}

void BuildModeInput::StartTerraformPress()
{
    // The terraform system follows the held button through its own event callback; the press
    // opens the stroke's undo step and starts the bulldozer.
    WithBuild([&](BuildSystemLink& build) { build.BeginGroundStroke(); });
}

// The repeat flag is ignored, so a first press and a repeat of a held button place in the same
// way.
void BuildModeInput::ApplyTool(bool /*repeat*/)
{
    WithBuild([&](BuildSystemLink& build) { build.Place(nullptr); });
}

void BuildModeInput::EndPress()
{
    WithBuild([&](BuildSystemLink& build) { build.FinishAction(); });
}

void BuildModeInput::MoveToolTo(const NiPoint3& point)
{
    WithBuild([&](BuildSystemLink& build) { build.MoveInHand(point); });
}

void BuildModeInput::MoveFocusedObjectTo(const NiPoint3& /*point*/)
{
    // Build state 2 (an object moved with the pointer) belongs to the application terrain's
    // object move, which build mode does not hold; nothing enters that state yet.
}

void BuildModeInput::UpdateDrag()
{
    WithBuild([&](BuildSystemLink& build) { build.DragPathStep(); });
}

bool BuildModeInput::CanStartDrag(std::u16string_view tool) const
{
    const BuildModeToolsLink* tools = BUILDMODESERVICES().tools;
    // The order matters: the tools pointer is tested first, then whether the given tool is
    // building a path, and the path controller is asked for only when both hold.
    return tools && tools->IsPathBuildActive(tool) && tools->QueryPathController();
}

bool BuildModeInput::StartDrag()
{
    // Accepts without a test or any setup; the conditions are in CanStartDrag, and the path itself
    // advances in UpdateDrag.
    return true;
}

void BuildModeInput::RotateBuildObject(float angle)
{
    WithBuild([&](BuildSystemLink& build) { build.RotateInHand(angle); });
}

void BuildModeInput::RemoveFocusedObjects()
{
    WithBuild([&](BuildSystemLink& build) { build.DeleteFocused(); });
}

void BuildModeInput::RemoveCollectedObjects()
{
    WithBuild([&](BuildSystemLink& build) { build.DeleteMultiSelection(); });
}

void BuildModeInput::ChangeToolSize(bool larger)
{
    // The brushes belong to the build mode services, not the park services, so this can work or do
    // nothing independently of the build system.
    IfInstalled(BUILDMODESERVICES().tools,
                [&](BuildModeToolsLink& tools) { tools.ResizeBrush(larger); });
}

void BuildModeInput::TurnSelection(float angle)
{
    WithBuild([&](BuildSystemLink& build) { build.RotateFocused(angle); });
}

void BuildModeInput::MoveFocusedObject(uint32_t id, const NiPoint3& offset)
{
    WithBuild([&](BuildSystemLink& build) { build.NudgeObject(id, offset, true); });
}

void BuildModeInput::MoveSelection(const NiPoint3& offset)
{
    WithBuild([&](BuildSystemLink& build) { build.NudgeSelection(offset); });
}

void BuildModeInput::MoveBuildObject(const NiPoint3& offset)
{
    // Only the z part of the offset counts; x and y are dropped. It is added to the height already
    // set, so calls accumulate: at a height offset of 1, a z of 0.5 gives 1.5, and a second call
    // gives 2.
    WithBuild(
        [&](BuildSystemLink& build) { build.SetHeightOffset(build.GetHeightOffset() + offset.z); });
}

bool BuildModeInput::IsGridBased() const
{
    const BuildSystemLink* build = PARKSERVICES().build;
    return build && build->IsGridSnapDefault();
}

void BuildModeInput::SetGridBased(bool on)
{
    // Building and terraforming each keep their own snap setting, so both are set to hold them in
    // step. Either one is updated even when the other system is absent, while IsGridBased reads
    // the build system's alone.
    WithBuild([&](BuildSystemLink& build) { build.SetGridSnapDefault(on); });
    if (TerraformSystemLink* terraform = PARKSERVICES().terraform)
    {
        terraform->SetGridSnap(on);
    }
}

void BuildModeInput::Undo()
{
    // Undo and redo go straight to the undo system, so they do not need a build system to be
    // installed.
    IfInstalled(PARKSERVICES().undo, [](UndoSystemLink& undo) { undo.Undo(); });
}

void BuildModeInput::Redo()
{
    IfInstalled(PARKSERVICES().undo, [](UndoSystemLink& undo) { undo.Redo(); });
}
