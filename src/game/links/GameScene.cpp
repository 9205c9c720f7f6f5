#include "game/links/GameScene.h"

#include "app/events/EventSystem.h"
#include "app/options/OptionTargets.h"
#include "graphicobjects/indication/IndicationSystem.h"
#include "graphics/system/GraphicSettings.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "park/ParkServices.h"
#include "park/ui/CameraSystemLink.h"

void GameScene::SetCamera(std::u16string_view name)
{
    // The camera system logs a name no camera has.
    if (CameraSystemLink* cameras = PARKSERVICES().cameras)
    {
        cameras->SetCamera(name);
    }
}

void GameScene::SetGroundViewer(bool on)
{
    GRAPHICSYSTEM().SetGroundDrawing(on);
}

void GameScene::RemoveAllIndications()
{
    if (IndicationSystem* indications = GRAPHICSYSTEM().GetIndicationSystem())
    {
        indications->ClearIndicationObjects();
    }
}

uint32_t GameScene::PickObjectAtMouse()
{
    const EventSystem& events = EVENTSYSTEM();
    return GRAPHICSYSTEM().PickObjectByColor(events.GetMouseX(), events.GetMouseY());
}

bool GameScene::AreIconsAvailable() const
{
    return (GRAPHICSETTINGS().capabilities & kFeatureIcons) != 0;
}

void GameScene::SetIconsEnabled(bool on)
{
    uint32_t& options = GRAPHICSETTINGS().options;
    options = on ? options | kFeatureIcons : options & ~kFeatureIcons;
}
