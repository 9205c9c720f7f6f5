/*
 * Carries the game states' requests to the camera system, the graphics system and the graphic
 * settings, looked up at each call. A request whose service is absent is dropped, and picking then
 * answers 0.
 */
#include "game/links/GameScene.h"

#include "app/events/EventSystem.h"
#include "app/options/OptionTargets.h"
#include "graphicobjects/indication/IndicationSystem.h"
#include "graphics/GraphicsServices.h"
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
    if (GraphicSystemImpl* graphics = GRAPHICSSERVICES().system)
    {
        graphics->SetGroundDrawing(on);
    }
}

void GameScene::RemoveAllIndications()
{
    // Two links can be missing here, the graphics system and its indication system; either one
    // ends the call without effect.
    const GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    if (IndicationSystem* indications = graphics ? graphics->GetIndicationSystem() : nullptr)
    {
        indications->ClearIndicationObjects();
    }
}

uint32_t GameScene::PickObjectAtMouse()
{
    GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    const EventSystem& events = EVENTSYSTEM();
    return graphics ? graphics->PickObjectByColor(events.GetMouseX(), events.GetMouseY()) : 0;
}

bool GameScene::AreIconsAvailable() const
{
    return (GRAPHICSETTINGS().capabilities & kFeatureIcons) != 0;
}

void GameScene::SetIconsEnabled(bool on)
{
    // The reference changes the settings in place. Only the icon bit is set or cleared, and the
    // other option bits keep their values.
    uint32_t& options = GRAPHICSETTINGS().options;
    options = on ? options | kFeatureIcons : options & ~kFeatureIcons;
}
