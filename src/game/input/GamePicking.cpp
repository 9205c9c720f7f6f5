#include "game/input/GamePicking.h"

#include "app/FrameServices.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "park/ParkServices.h"
#include "park/ui/CameraControllerLink.h"
#include "park/ui/FocusSystem.h"

uint32_t GamePicking::PickObjectByColor(int32_t x, int32_t y)
{
    return GRAPHICSYSTEM().PickObjectByColor(x, y);
}

bool GamePicking::GetGroundPoint(NiPoint3& point) const
{
    const GraphicSystemImpl& graphics = GRAPHICSYSTEM();
    if (!graphics.HasGroundHit())
    {
        return false;
    }
    point = graphics.GetGroundPosition();
    return true;
}

bool GamePicking::PickGround(NiPoint3& point, float heightOffset)
{
    return GRAPHICSYSTEM().PickGround(point, heightOffset);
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
    return PARKSERVICES().cameraController->IsRotating();
}

void GamePicking::AnimateFocus(float time)
{
    if (FocusSystem* focus = PARKSERVICES().focus)
    {
        focus->UpdateArrow(time);
    }
}
