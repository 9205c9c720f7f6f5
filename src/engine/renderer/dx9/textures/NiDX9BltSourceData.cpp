/*
 * Puts the pixels of a blit source into a system-memory surface in the back buffer's format.
 * Create takes the pixels the source already holds, or else reads its image file, has the image
 * handler convert them, copies them row by row into the locked surface and gives the finished
 * object to the source. Until that last step a local unique_ptr owns the object, so an early
 * return deletes it and its destructor releases a surface already made.
 */
#include "engine/renderer/dx9/textures/NiDX9BltSourceData.h"

#include "engine/main/image/NiBltSource.h"
#include "engine/main/image/NiImageHandler.h"
#include "engine/renderer/NiD3DErrorName.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/device/NiDX9DebugOutput.h"
#include "engine/renderer/dx9/device/NiDX9PixelFormat.h"
#include "platform/d3d9/D3D9.h"

#include <algorithm>
#include <cstring>
#include <memory>

NiDX9BltSourceData* NiDX9BltSourceData::Create(NiBltSource* source, NiDX9Renderer* renderer)
{
    IDirect3DDevice9* device = renderer ? renderer->GetD3DDevice() : nullptr;
    NiImageHandler* handler = NiImageHandler::GetImageHandler();
    if (!source || !device || !handler)
    {
        return nullptr;
    }
    NiPixelDataPtr pixels = source->GetSourcePixelData();
    if (!pixels)
    {
        // The platform file name wins over the plain one. With neither, pixels stays null and the
        // test after the conversion ends the call.
        const char* name =
            source->GetPlatformFileName() ? source->GetPlatformFileName() : source->GetFileName();
        pixels = name ? handler->ReadImage(name, nullptr) : nullptr;
    }
    const D3DFORMAT format = renderer->GetPresentParameters().BackBufferFormat;
    NiPixelLayout layout;
    NiDX9PixelFormatFromD3D(format, layout);
    NiPixelDataPtr converted =
        pixels ? handler->ConvertImage(pixels, layout, nullptr, false) : nullptr;
    if (!converted)
    {
        return nullptr;
    }
    // The constructor is private, which std::make_unique cannot reach, hence the plain new.
    auto data = std::unique_ptr<NiDX9BltSourceData>(new NiDX9BltSourceData(source, renderer));
    data->m_uiWidth = converted->GetWidth();
    data->m_uiHeight = converted->GetHeight();
    data->m_uiBitsPerPixel = layout.GetBitsPerPixel();
    HRESULT result = device->CreateOffscreenPlainSurface(
        data->m_uiWidth, data->m_uiHeight, format, D3DPOOL_SYSTEMMEM, &data->m_pkSurface, nullptr);
    if (FAILED(result))
    {
        // The destructor releases a non-null surface, so the pointer must be null after a failed
        // creation.
        data->m_pkSurface = nullptr;
        NiDX9DebugOutput::Output("NiDX9BltSourceData::CreateSurf> Failed CreateImageSurface - %s",
                                 NiD3DErrorName(result));
        return nullptr;
    }
    D3DSURFACE_DESC desc;
    result = data->m_pkSurface->GetDesc(&desc);
    if (FAILED(result))
    {
        NiDX9DebugOutput::Output("NiDX9BltSourceData::CreateSurf> Failed GetDesc - %s",
                                 NiD3DErrorName(result));
        return nullptr;
    }
    D3DLOCKED_RECT locked;
    result = data->m_pkSurface->LockRect(&locked, nullptr, 0);
    if (FAILED(result))
    {
        NiDX9DebugOutput::Output("NiDX9BltSourceData::CreateSurf> Failed kLockRect - %s",
                                 NiD3DErrorName(result));
        return nullptr;
    }
    // The surface's pitch and the image's row size may differ, so the smaller is copied and each
    // side steps by its own stride. With rows of 6 bytes and a pitch of 8, row 2 is read at offset
    // 12 and written at 16.
    const uint32_t rowSize =
        std::min(converted->GetRowSize(0), static_cast<uint32_t>(locked.Pitch));
    for (uint32_t row = 0; row < std::min(desc.Height, data->m_uiHeight); ++row)
    {
        std::memcpy(static_cast<uint8_t*>(locked.pBits) + size_t{row} * locked.Pitch,
                    converted->GetPixels(0) + size_t{row} * converted->GetRowSize(0), rowSize);
    }
    data->m_pkSurface->UnlockRect();
    // Read before the move, which empties the unique_ptr.
    NiDX9BltSourceData* created = data.get();
    source->SetRendererData(std::move(data));
    return created;
}

NiDX9BltSourceData::~NiDX9BltSourceData()
{
    if (m_pkSurface)
    {
        m_pkSurface->Release();
    }
}
