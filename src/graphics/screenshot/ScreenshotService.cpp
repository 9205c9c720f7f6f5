/*
 * Ties the screenshot writer's life to the renderer: Create builds it, the two device-lost calls
 * around a reset release and remake its texture, and Destroy ends it. The renderer is looked up on
 * each call, and each shot uses a short-lived capture object over the kept writer.
 */
#include "graphics/screenshot/ScreenshotService.h"

#include "engine/renderer/NiDX9Renderer.h"
#include "graphicobjects/data/TextureUtilities.h"
#include "graphics/screenshot/ScreenshotCapture.h"

void ScreenshotService::Create()
{
    NiDX9Renderer* renderer = GetDeviceRenderer();
    if (!renderer)
    {
        return;
    }
    m_pkWriter = std::make_unique<ScreenshotWriter>(
        renderer->GetD3DDevice(), renderer->GetBackBufferWidth(), renderer->GetBackBufferHeight(),
        ScreenshotWriter::Settings::Read());
}

void ScreenshotService::Destroy()
{
    // The writer's destructor waits for a write still held, so this can block.
    m_pkWriter.reset();
}

bool ScreenshotService::OnDeviceLost(bool before)
{
    NiDX9Renderer* renderer = GetDeviceRenderer();
    if (!m_pkWriter || !renderer)
    {
        // With nothing to release or remake, the step counts as done.
        return true;
    }
    return m_pkWriter->OnDeviceLost(before, renderer->GetBackBufferWidth(),
                                    renderer->GetBackBufferHeight());
}

bool ScreenshotService::SaveScreenshot(std::u16string_view folder, std::u16string_view name)
{
    NiDX9Renderer* renderer = GetDeviceRenderer();
    if (!m_pkWriter || !renderer)
    {
        return false;
    }
    return ScreenshotCapture(renderer->GetD3DDevice(), m_pkWriter.get())
        .SaveScreenshot(folder, name);
}
