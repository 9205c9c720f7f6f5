/*
 * Connects the graphics core to the rest of the program in two steps. Install first writes
 * pointers and callbacks into the frame, park and graphics registries, then registers named
 * services with ServiceInstaller, handing over callbacks to start and release them. The callbacks
 * capture references to the caller's objects or reach singletons, so handles, sizes and settings
 * are read when a callback runs, not when Install does. Release empties the three slots that hold
 * the graphic system.
 */
#include "graphics/GraphicsInstaller.h"

#include "app/Application.h"
#include "app/FrameServices.h"
#include "app/services/ServiceInstaller.h"
#include "core/Singleton.h"
#include "core/StringConvert.h"
#include "graphics/GraphicsServices.h"
#include "graphics/device/DeviceSelectionDialog.h"
#include "graphics/gui/CursorSystemImpl.h"
#include "graphics/gui/GuiGraphicSystem.h"
#include "graphics/scene/CameraSystem.h"
#include "graphics/scene/LightSystem.h"
#include "graphics/shaders/ShaderHelper.h"
#include "graphics/system/GraphicSettings.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "graphics/water/MirrorWater.h"
#include "park/ParkServices.h"
#include "park/online/FunctionSection.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

void GraphicsInstaller::Install(Application& application, GraphicSystemImpl& graphics,
                                const GraphicServiceSlots& slots, CameraSystem& cameras,
                                LightSystem& lights,
                                std::function<void(const GraphicSettings&)> beforeStart)
{
    FrameServices& frame = FRAMESERVICES();
    ParkServices& park = PARKSERVICES();
    GRAPHICSSERVICES().system = &graphics;
    frame.cursor = &Singleton<CursorSystemImpl>::Instance();
    frame.graphics = &graphics;
    park.graphics = &graphics;
    park.cameras = &cameras;
    park.lights = &lights;
    frame.selectDevice = [](HWND window) {
        return DeviceSelectionDialog().ShowDeviceSelection(window, window);
    };
    // The wide folder names are kept in the settings, while the shader helper gets narrow copies
    // that live only for the duration of the call.
    frame.setupShaderSystem = [](const WStringList& folders) {
        GRAPHICSETTINGS().shaderFolders = folders;
        std::vector<std::string> narrow;
        for (const WString& folder : folders)
        {
            narrow.emplace_back(WideToNarrow(folder).c_str());
        }
        return ShaderHelper::SetupShaderSystem(narrow);
    };
    graphics.SetServiceSlots(slots);
    ServiceInstaller::Install(
        "MIRRORWATER", [] { return MIRRORWATER().Initialize(MIRRORWATER().GetSize()); },
        [] { MIRRORWATER().Release(); });
    // The window handle and path list are fetched inside the callback, so they need to be ready
    // when the service starts, not yet at Install.
    ServiceInstaller::Install(
        "CURSORSYSTEM",
        [&application] {
            return Singleton<CursorSystemImpl>::Instance().Initialize(application.GetHandle(),
                                                                      application.m_castPathList);
        },
        [] { Singleton<CursorSystemImpl>::Instance().Release(); });
    // Second stage of the same cursor singleton, split off because it needs the renderer and the
    // screen size. It has no release callback of its own; the one of CURSORSYSTEM releases that
    // object.
    ServiceInstaller::Install(
        "RENDERCURSOR",
        [&application] {
            return Singleton<CursorSystemImpl>::Instance().InitializeRenderCursor(
                application.GetRenderer(), application.GetWidth(), application.GetHeight());
        },
        nullptr);
    ServiceInstaller::Install(
        "GUIGRAPHICSYSTEM", [] { return GUIGRAPHICSYSTEM().Initialize(); }, nullptr);
    // Initialize serves both as start and as clean-up, and the start callback reports success
    // whatever happens inside it.
    ServiceInstaller::Install(
        "CAMERASYSTEM",
        [&cameras] {
            cameras.Initialize();
            return true;
        },
        [&cameras] { cameras.Initialize(); });
    // The lights read the master light from saves and location files; they write no section.
    auto lightSection = std::make_shared<FunctionSection>(
        [&lights](XMLDocument& document, int32_t) { return lights.Load(document); }, nullptr);
    ServiceInstaller::Install(
        "LIGHTSYSTEM",
        [&lights, lightSection] {
            // The registry holds only a raw pointer. The shared_ptr copy captured by this callback
            // owns the section, so the slot is valid only while the callback exists, and the
            // release callback clears it.
            PARKSERVICES().lightSection = lightSection.get();
            return lights.Initialize();
        },
        [&lights] {
            PARKSERVICES().lightSection = nullptr;
            lights.Release();
        });
    ServiceInstaller::Install(
        "GRAPHICSYSTEM",
        [&graphics, beforeStart = std::move(beforeStart)] {
            // An empty beforeStart would throw std::bad_function_call here, so callers have to
            // pass a real function.
            beforeStart(GRAPHICSETTINGS());
            return graphics.Initialize();
        },
        [&graphics] { graphics.Shutdown(); },
        [&graphics](bool before) { return graphics.OnDeviceReset(before); });
}

// Once the system slot is null, InstalledGraphicSlots falls back to its empty set.
void GraphicsInstaller::Release()
{
    GRAPHICSSERVICES().system = nullptr;
    PARKSERVICES().graphics = nullptr;
    FRAMESERVICES().graphics = nullptr;
}
