// The level editor's fine placement (turning and nudging the focused and the
// multi-selected objects by keys) and the presses on the ground: the selected
// ground cell and the start of a ground stroke.

#include "buildmode/BuildSystemImpl.h"

#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "buildmode/BuildModeServices.h"
#include "buildmode/BuildModeToolsLink.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/Multiselection.h"
#include "park/ParkServices.h"
#include "park/ui/CameraSystemLink.h"
#include "park/ui/FocusSystem.h"
#include "park/world/UndoSystemLink.h"

#include <cmath>

namespace {

GameObjectPtr EditingFirstFocused()
{
    const FocusSystem* focus = PARKSERVICES().focus;
    if (!focus)
    {
        return GameObjectPtr();
    }
    const std::vector<uint32_t> ids = focus->GetFocusedIds();
    return ids.empty() ? GameObjectPtr() : GAMEOBJECTMANAGER().FindObject(ids.front());
}

// The heading of the current camera's object; 0 without one.
float EditingCameraHeading()
{
    const CameraSystemLink* cameras = PARKSERVICES().cameras;
    const GameObjectPtr camera =
        cameras ? GAMEOBJECTMANAGER().FindObject(cameras->GetMaster()) : GameObjectPtr();
    return camera ? camera->GetVariable<NiPoint3>(ROTATION).z : 0.0f;
}

} // namespace

float BuildSystemImpl::GetHeading(const GameObject& object)
{
    const NiPoint3* rotation = object.FindVariableQuiet<NiPoint3>(ROTATION);
    return rotation ? rotation->z : 0.0f;
}

void BuildSystemImpl::RotateFocused(float angle)
{
    const GameObjectPtr object = EditingFirstFocused();
    if (!object || !std::isfinite(angle))
    {
        return;
    }
    // A fixed object leaves the world while it turns, so that it does not collide with itself.
    const bool fixed = IsObjectFixed(*object);
    if (fixed)
    {
        DeactivateObjectTree(object->id);
    }
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    const float old = GetHeading(*object);
    collision.SetObstacleRotation(object, old + angle);
    if (!CheckPlacement(object, nullptr))
    {
        collision.SetObstacleRotation(object, old);
    }
    if (fixed)
    {
        ActivateObjectTree(object->id);
    }
}

void BuildSystemImpl::NudgeFocused(const NiPoint3& offset)
{
    if (const GameObjectPtr object = EditingFirstFocused())
    {
        NudgeObject(object->id, offset, true);
    }
}

void BuildSystemImpl::NudgeSelection(const NiPoint3& offset)
{
    // Copied: a refused move may change the selection's objects but not the set.
    const std::set<uint32_t> ids = GetMultiselection();
    for (const uint32_t id : ids)
    {
        NudgeObject(id, offset, false);
    }
}

void BuildSystemImpl::NudgeObject(uint32_t id, const NiPoint3& offset, bool relativeToObject)
{
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
    if (!object || !std::isfinite(offset.x) || !std::isfinite(offset.y) || !std::isfinite(offset.z))
    {
        return;
    }
    const bool fixed = IsObjectFixed(*object);
    if (fixed)
    {
        DeactivateObjectTree(id);
    }
    // The key's offset (dx, -dy) turned by the object's or the camera's heading.
    const float a = relativeToObject ? GetHeading(*object) : EditingCameraHeading();
    const float c = std::cos(a);
    const float s = std::sin(a);
    const NiPoint3 old = object->GetVariable<NiPoint3>(TRANSLATION);
    const NiPoint3 moved(old.x + c * offset.x - s * offset.y, old.y - s * offset.x - c * offset.y,
                         old.z + offset.z);
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    if (collision.PlaceObjectAt(object, moved.x, moved.y, moved.z) &&
        !CheckPlacement(object, nullptr))
    {
        collision.PlaceObjectAt(object, old.x, old.y, old.z);
    }
    if (fixed)
    {
        ActivateObjectTree(id);
    }
}

void BuildSystemImpl::SelectGroundCell(float x, float y)
{
    ClearGroundSelection();
    TerrainImpl& terrain = TERRAIN();
    const float s = terrain.GetInverseWorldSize();
    const int32_t cell = terrain.GetVertexGrid().GetCellIndex(x * s, y * s);
    const int32_t count = terrain.GetVerticesPerSide() * terrain.GetVerticesPerSide();
    BuildFocusLink* focus = BUILDMODESERVICES().focus;
    if (focus && cell >= 0 && cell < count)
    {
        focus->HighlightCell(cell);
    }
}

void BuildSystemImpl::ClearGroundSelection()
{
    // The terraform system keeps no modes of its own to reset here; its Reset would restart
    // its step clock and run a burst of edits at the next held press.
    if (BuildFocusLink* focus = BUILDMODESERVICES().focus)
    {
        focus->ClearCellHighlight();
    }
}

void BuildSystemImpl::BeginGroundStroke()
{
    if (UndoSystemLink* undo = PARKSERVICES().undo)
    {
        undo->BeginRecord();
    }
    if (TERRAIN().GetCurrentTool().kind == TerraformTool::kBulldozer)
    {
        if (BuildModeToolsLink* tools = BUILDMODESERVICES().tools)
        {
            tools->SetBulldozing(true);
            tools->Bulldoze();
        }
    }
}
