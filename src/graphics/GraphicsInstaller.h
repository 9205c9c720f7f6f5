#pragma once
// The graphics core's services: cursors, the GUI graphic system, the camera,
// light and graphic systems, the mirror pass, the device and shader set-up the
// application frame asks for, and the slots of the frame, the park and the
// graphics core that reach them.
#include "graphics/system/GraphicServiceSlots.h"

#include <functional>

class Application;
class CameraSystem;
class GraphicSystemImpl;
class LightSystem;
struct GraphicSettings;

class GraphicsInstaller
{
public:
    // The graphic system, cameras and lights belong to the caller and must outlive the slots;
    // Release empties the graphic system's slots.
    // beforeStart hands the applied settings to the services of higher layers
    // that draw with the graphic system, before it starts.
    static void Install(Application& application, GraphicSystemImpl& graphics,
                        const GraphicServiceSlots& slots, CameraSystem& cameras,
                        LightSystem& lights,
                        std::function<void(const GraphicSettings&)> beforeStart);
    static void Release();
};
