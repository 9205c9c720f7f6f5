// Which object lies under the mouse and where the ground is: the object
// picker's colour pass or ray, and the ground through the ground picker.

#include "graphics/system/GraphicSystemImpl.h"
#include "graphics/system/ObjectPicker.h"

#include "ai/terrain/TerrainImpl.h"
#include "app/events/EventSystem.h"
#include "engine/main/geometry/NiLines.h"
#include "engine/main/properties/NiVertexColorProperty.h"
#include "engine/main/properties/NiZBufferProperty.h"
#include "engine/main/scene/NiCamera.h"
#include "graphics/scene/GroundPicker.h"
#include "graphics/scene/PlantSystemLink.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/ui/CameraSystemLink.h"
#include "park/ui/ParkCamera.h"

#include <algorithm>

namespace {

using PickIdList = STDvector<uint32_t>;

} // namespace

bool GraphicSystemImpl::InitializePicker()
{
    return m_pkPicker->Initialize();
}

void GraphicSystemImpl::SetColorPicking(bool on)
{
    m_pkPicker->SetColorPicking(on);
}

void GraphicSystemImpl::SetRayPicking(bool on)
{
    m_pkPicker->SetRayPicking(on);
}

bool GraphicSystemImpl::IsRayPickingUsed() const
{
    return m_pkPicker->IsRayPickingUsed();
}

NiNode* GraphicSystemImpl::GetPickRoot() const
{
    return m_pkPicker->GetPickRoot();
}

NiRayPicker* GraphicSystemImpl::GetRayPicker() const
{
    return m_pkPicker->GetRayPicker();
}

// Appends the ids of the object's descendants depth first, so a child stands ahead of its own
// children. The object's own id is not added; a caller that wants it in the list has to put it
// there. An object without a child list adds nothing.
void GraphicSystemImpl::CollectChildIds(GameObjectManager& objects, std::vector<uint32_t>& ids,
                                        GameObject& object)
{
    const PickIdList* children = object.FindVariableQuiet<PickIdList>(CHILDIDLIST);
    if (!children)
    {
        return;
    }
    // The loop runs over a copy, so it does not depend on the object's variable staying unchanged
    // while the recursion works.
    for (uint32_t id : PickIdList(*children))
    {
        // An id met before is listed again but not followed: ids from a
        // save may form a cycle.
        const bool seen = std::find(ids.begin(), ids.end(), id) != ids.end();
        // The id is listed even when no object is found for it, and duplicates stay: children 5
        // and 6, where 6 lists 5 again, give 5, 6, 5.
        ids.push_back(id);
        GameObjectPtr child = seen ? GameObjectPtr() : objects.FindObject(id);
        if (child)
        {
            CollectChildIds(objects, ids, *child);
        }
    }
}

// Applies the queued additions and removals and updates the camera first, so that the pick works
// on the current registry. Returns 0 without a current camera; RegisterGraphic refuses that id, so
// it cannot be mistaken for a registered object.
uint32_t GraphicSystemImpl::PickObjectByColor(int32_t x, int32_t y)
{
    ProcessPendingObjects();
    CameraSystemLink* cameras = PARKSERVICES().cameras;
    if (cameras)
    {
        cameras->Update();
    }
    if (m_kSlots.plants)
    {
        m_kFrame.plantShadingFactor = m_kSlots.plants->GetShadingFactor();
    }
    NiCamera* camera = cameras ? cameras->GetCurrentCamera() : nullptr;
    return camera ? m_pkPicker->Pick(*camera, x, y) : 0;
}

bool GraphicSystemImpl::IsLeftOutOfPick(const GameObject& object, const GraphicObject& graphic,
                                        uint32_t chasedId) const
{
    return m_pkPicker->IsLeftOutOfPick(object, graphic, chasedId);
}

uint32_t GraphicSystemImpl::ResolvePickedId(const NiAVObject* model) const
{
    return m_pkPicker->ResolvePickedId(model);
}

// Picks under the mouse through the current camera. The return value tells whether ground was hit;
// the position alone does not.
bool GraphicSystemImpl::PickGround(NiPoint3& position, float heightOffset)
{
    bool hit = false;
    position = NiPoint3();
    NiCamera* camera = CurrentCamera();
    if (!camera)
    {
        return false;
    }
    PickGroundAt(camera, EVENTSYSTEM().GetMouseX(), EVENTSYSTEM().GetMouseY(), heightOffset,
                 position, hit);
    return hit;
}

void GraphicSystemImpl::PickGroundAt(NiCamera* camera, int32_t x, int32_t y, float heightOffset,
                                     NiPoint3& position, bool& hit)
{
    // Both results are reset ahead of the first exit, so a caller's old values do not survive a
    // failed pick.
    hit = false;
    position = NiPoint3();
    NiPoint3 origin;
    NiPoint3 direction;
    if (!camera || !camera->WindowPtToRay(x, y, origin, direction))
    {
        return;
    }
    // Raising the origin shifts the whole ray: with an offset of 2 over level ground at height 0,
    // the hit lies where the unshifted ray would pass height -2.
    origin.z += heightOffset;
    position = GROUNDPICKER().PickGround(origin, direction, hit);
}

void GraphicSystemImpl::DrawPickRayLine(NiCamera* camera, int32_t x, int32_t y, uint32_t id)
{
    const GraphicObject* graphic = GetGraphic(id);
    NiPoint3 origin;
    NiPoint3 direction;
    if (!camera || !graphic || !graphic->GetRoot() ||
        !camera->WindowPtToRay(x, y, origin, direction))
    {
        return;
    }
    constexpr float kRayLength = 100.0f;
    NiPoint3 target = graphic->GetRoot()->GetWorldTranslate();
    // The line ends on the terrain below the object and not at the height of its model.
    target.z = TERRAIN().GetHeight(target.x, target.y, false);
    auto points = std::make_unique<NiPoint3[]>(2);
    points[0] = origin + direction * kRayLength;
    points[1] = target;
    auto colours = std::make_unique<NiColorA[]>(2);
    colours[0] = NiColorA(1.0f, 1.0f, 1.0f, 1.0f);
    colours[1] = colours[0];
    NiRefPtr<NiLines> line =
        new NiLines(2, std::move(points), std::move(colours), nullptr, 0, 0, nullptr);
    NiRefPtr<NiVertexColorProperty> vertexColours = new NiVertexColorProperty;
    vertexColours->SetSourceMode(NiVertexColorProperty::SOURCE_EMISSIVE);
    // With emissive vertex colours and emissive-only lighting the line keeps its white whatever
    // lights the scene has.
    vertexColours->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
    line->AttachProperty(vertexColours);
    NiRefPtr<NiZBufferProperty> depth = new NiZBufferProperty;
    // Without the depth test the line also shows through whatever stands before it.
    depth->SetZBufferTest(false);
    depth->SetZBufferWrite(true);
    line->AttachProperty(depth);
    NiNodePtr node = new NiNode;
    node->AttachChild(line);
    // Property states and world data are refreshed once both properties and the child are
    // attached, and before the culling that uses them.
    node->RefreshPropertyStates();
    node->Update(0.0f);
    node->Cull(*camera);
}
