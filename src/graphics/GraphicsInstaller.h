#pragma once
// The graphics core's services: cursors, the GUI graphic system, the camera,
// light and graphic systems, the mirror pass, the device and shader set-up the
// application frame asks for, and the park's links to them.
#include "graphics/system/GraphicServiceSlots.h"

#include <functional>

class Application;
class CameraSystem;
class LightSystem;
struct GraphicSettings;

class GraphicsInstaller
{
public:
    // The cameras and lights belong to the caller and must outlive the park's slots.
    // beforeStart hands the applied settings to the services of higher layers
    // that draw with the graphic system, before it starts.
    static void Install(Application& application, const GraphicServiceSlots& slots,
                        CameraSystem& cameras, LightSystem& lights,
                        std::function<void(const GraphicSettings&)> beforeStart);
};
