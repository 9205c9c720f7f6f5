/*
 * Forwards each picking question to the graphics, cursor, camera or focus service, fetched anew on
 * every call so that no state is kept here; a missing graphics system counts as nothing picked.
 */
#include "game/input/GamePicking.h"

#include "app/FrameServices.h"
#include "graphics/GraphicsServices.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "park/ParkServices.h"
#include "park/ui/CameraControllerLink.h"
#include "park/ui/FocusSystem.h"

uint32_t GamePicking::PickObjectByColor(int32_t x, int32_t y)
{
    GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    return graphics ? graphics->PickObjectByColor(x, y) : 0;
}

bool GamePicking::GetGroundPoint(NiPoint3& point) const
{
    const GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    // Without a hit the caller's point keeps its old value.
    if (!graphics || !graphics->HasGroundHit())
    {
        return false;
    }
    point = graphics->GetGroundPosition();
    return true;
}

bool GamePicking::PickGround(NiPoint3& point, float heightOffset)
{
    GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    return graphics && graphics->PickGround(point, heightOffset);
}

void GamePicking::SetCursor(int32_t kind)
{
    if (CursorLink* cursor = FRAMESERVICES().cursor)
    {
        cursor->SetCursor(kind, false);
    }
}

bool GamePicking::IsCameraRotating() const
{
    // The camera controller must be installed by the time this is asked.
    return PARKSERVICES().cameraController->IsRotating();
}

void GamePicking::AnimateFocus(float time)
{
    // Without a focus system there is no arrow to move.
    if (FocusSystem* focus = PARKSERVICES().focus)
    {
        focus->UpdateArrow(time);
    }
}
