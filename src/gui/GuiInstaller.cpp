/*
 * Registers the style defaults and the text renderer with the ServiceInstaller as callbacks that
 * do the real work when they are run. The renderer's start-up reads its font from the style
 * defaults, so the style service has to be initialised before it.
 */
#include "gui/GuiInstaller.h"

#include "app/Application.h"
#include "app/services/ServiceInstaller.h"
#include "core/ErrorImpl.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "graphics/device/DXDevice.h"
#include "graphics/gui/GuiRendererDX.h"
#include "graphics/gui/SpriteTransformPool.h"
#include "graphics/textures/DXTextureFactory.h"
#include "gui/style/StdValues.h"

namespace {

// The GUI's Direct3D modules on the renderer's device: the text renderer
// with the style defaults' font, then the device object, the texture
// factory and the sprite-transform pool.
bool InitDxModuls(const Application& application)
{
    // Without a renderer there is no device to ask for, so the start fails here without a log
    // entry of its own.
    NiDX9Renderer* renderer = application.GetRenderer();
    if (!renderer)
    {
        return false;
    }
    IDirect3DDevice9* device = renderer->GetD3DDevice();
    const gui::StdValues& style = gui::GUISTDVALUES();
    GuiRendererDX& text = GUIRENDERERDX();
    // The screen height is handed over before Initialize, which then receives the device and the
    // font.
    text.SetScreenHeight(application.GetHeight());
    if (!text.Initialize(device, style.GetFont(), style.fontSize))
    {
        ERRORLOG()
            .At(u"Source\\Application", __LINE__)
            .Error("Init dx moduls. Could not create GUIRENDERERDX!");
        return false;
    }
    if (!device)
    {
        ERRORLOG()
            .At(u"Source\\Application", __LINE__)
            .Error("Init dx moduls. Could not create dxdevice!");
        return false;
    }
    // The device is set before the two accessors below are called; their results are dropped, as
    // the calls themselves are all that is wanted.
    DXDEVICE().SetDevice(device);
    DXTEXTUREFACTORY();
    SPRITETRANSFORMPOOL();
    return true;
}

} // namespace

// The start-up callback holds the application by reference, so the application must outlive any
// run of it. The last callback serves device resets: true means before the reset, where the
// renderer is told the device is lost, and false means after it.
void GuiInstaller::InstallTextRenderer(Application& application)
{
    ServiceInstaller::Install(
        "GUIRENDERERDX", [&application] { return InitDxModuls(application); }, nullptr,
        [](bool before) {
            if (before)
            {
                GUIRENDERERDX().OnLostDevice();
            }
            else
            {
                GUIRENDERERDX().OnResetDevice();
            }
            return true;
        });
}

void GuiInstaller::InstallStyle()
{
    ServiceInstaller::Install(
        "GUISTDVALUES", [] { return gui::GUISTDVALUES().Initialize(); }, nullptr);
}
