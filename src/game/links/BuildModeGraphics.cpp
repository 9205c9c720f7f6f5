/*
 * Forwards build mode's questions and orders to the camera, picking, focus and ground services.
 * The services are looked up at each call and no pointer to them is kept here. Queries that find
 * their service absent answer false or 0, and the focus orders pass their possibly null pointer
 * through IfInstalled. ShowLayer alone compares the order with the present state before acting on
 * it.
 */
#include "game/links/BuildModeGraphics.h"

#include "app/events/EventSystem.h"
#include "core/ServiceNotice.h"
#include "engine/main/scene/NiCamera.h"
#include "environment/ground/GroundViewer.h"
#include "game/input/GamePicking.h"
#include "graphics/GraphicsServices.h"
#include "graphics/scene/GroundPicker.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "park/ParkServices.h"
#include "park/ui/CameraSystemLink.h"
#include "park/ui/FocusSystem.h"
#include "park/ui/ParkCamera.h"

namespace {
// May be null. Callers either test the pointer or hand it to IfInstalled.
FocusSystem* Focus()
{
    return PARKSERVICES().focus;
}
} // namespace

bool BuildModeGraphics::GetLastGroundPoint(NiPoint3& point) const
{
    return GamePicking().GetGroundPoint(point);
}

// Writes point only on success; without a camera system or a current frame the caller's value
// stays as it was.
bool BuildModeGraphics::GetCameraPosition(NiPoint3& point) const
{
    CameraSystemLink::CameraFrame frame;
    const CameraSystemLink* cameras = PARKSERVICES().cameras;
    if (!cameras || !cameras->GetCurrentCameraFrame(frame))
    {
        return false;
    }
    point = frame.translation;
    return true;
}

uint32_t BuildModeGraphics::PickObjectAtMouse() const
{
    GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    const EventSystem& events = EVENTSYSTEM();
    return graphics ? graphics->PickObjectByColor(events.GetMouseX(), events.GetMouseY()) : 0;
}

bool BuildModeGraphics::GetGroundPointWithOffset(NiPoint3& point, float offset) const
{
    GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    return graphics && graphics->PickGround(point, offset);
}

// The camera test comes first in the condition, so without a current camera origin and direction
// are not written.
bool BuildModeGraphics::GetMousePickRay(NiPoint3& origin, NiPoint3& direction) const
{
    const NiCamera* camera = CurrentCamera();
    const EventSystem& events = EVENTSYSTEM();
    return camera &&
           camera->WindowPtToRay(events.GetMouseX(), events.GetMouseY(), origin, direction);
}

bool BuildModeGraphics::PickGroundRay(const NiPoint3& origin, const NiPoint3& direction,
                                      NiPoint3& hit) const
{
    bool found = false;
    // hit is assigned even when the ray meets no ground, so only the returned flag tells whether
    // it can be used.
    hit = GROUNDPICKER().PickGround(origin, direction, found);
    return found;
}

void BuildModeGraphics::ClearFocus()
{
    IfInstalled(Focus(), [](FocusSystem& focus) { focus.ClearFocus(); });
}

void BuildModeGraphics::ClearCellHighlight()
{
    IfInstalled(Focus(), [](FocusSystem& focus) { focus.ClearCellSelection(); });
}

void BuildModeGraphics::HighlightCell(int32_t cell)
{
    IfInstalled(Focus(), [&](FocusSystem& focus) { focus.SelectCell(cell); });
}

void BuildModeGraphics::SetFocusTexture(std::u16string_view texture, bool square)
{
    IfInstalled(Focus(),
                [&](FocusSystem& focus) { focus.SetFocusTexture(WString(texture), square); });
}

void BuildModeGraphics::SetArrowColor(const NiColorA& colour)
{
    IfInstalled(Focus(), [&](FocusSystem& focus) { focus.SetArrowColor(colour); });
}

// False means either that no focus system is installed or that SetFocus itself answered false.
bool BuildModeGraphics::FocusObject(uint32_t id, uint32_t flags)
{
    FocusSystem* focus = Focus();
    return focus && focus->SetFocus(id, flags);
}

bool BuildModeGraphics::FocusObjects(const std::vector<uint32_t>& ids, uint32_t flags)
{
    FocusSystem* focus = Focus();
    return focus && focus->SetFocusList(ids, flags);
}

void BuildModeGraphics::StartAreaVisualisation()
{
    IfInstalled(Focus(), [](FocusSystem& focus) { focus.StartAreaVisualisation(); });
}

void BuildModeGraphics::StopAreaVisualisation()
{
    IfInstalled(Focus(), [](FocusSystem& focus) { focus.StopAreaVisualisation(); });
}

void BuildModeGraphics::ShowLayer(int32_t layer)
{
    GroundViewer& ground = GROUNDVIEWER();
    // Every deselection hides the layer: when none is shown, no tile changes. A shown layer is
    // redrawn each time, since its cell values may have changed.
    if (layer == GroundViewer::kNoHighlight && ground.highlightLayer == layer)
    {
        return;
    }
    // Going from a shown layer to kNoHighlight still gets here, because highlightLayer holds the
    // old layer during the test above. A second deselection then returns early.
    ground.highlightLayer = layer;
    ground.InvalidateAllTiles();
}
