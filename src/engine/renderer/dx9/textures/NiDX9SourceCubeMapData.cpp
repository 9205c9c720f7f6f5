/*
 * Builds and refreshes a Direct3D cube texture from six face images. Create makes the data object,
 * lets CreateFromFaces check, convert and upload the faces, and hands the object to the cube map
 * once that has worked. Face 0 sets the size, level count and pixel format the other five are
 * compared with, and a fault in one face swaps all six for an error image. CopyFace does the
 * upload both at creation and in Update, which converts again the faces whose revision differs
 * from m_auiFaceRevID, or all faces in memory when the palette changed.
 */
#include "engine/renderer/dx9/textures/NiDX9SourceCubeMapData.h"

#include "engine/main/image/NiImageHandler.h"
#include "engine/main/texture/NiSourceCubeMap.h"
#include "engine/renderer/NiD3DErrorName.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/device/NiDX9DebugOutput.h"
#include "platform/d3d9/D3D9.h"

#include <algorithm>
#include <memory>

NiDX9SourceCubeMapData* NiDX9SourceCubeMapData::Create(NiSourceCubeMap* cubeMap,
                                                       NiDX9Renderer* renderer)
{
    if (!cubeMap || !renderer)
    {
        return nullptr;
    }
    if (!renderer->GetFormatSlots().GetDefault(NiDX9FormatSlots::TEX_CUBE))
    {
        NiDX9DebugOutput::Output(
            "NiDX9SourceCubeMapData::Create> No Cube Map texture formats supported\n");
        return nullptr;
    }
    // Owned by a unique_ptr until HandTo, so a failure in CreateFromFaces destroys the half-built
    // data and the cube map never sees it.
    auto data =
        std::unique_ptr<NiDX9SourceCubeMapData>(new NiDX9SourceCubeMapData(cubeMap, renderer));
    if (!data->CreateFromFaces(*cubeMap))
    {
        return nullptr;
    }
    return HandTo(cubeMap, std::move(data));
}

// Returns false in three cases: no default format, no converted error image, or a failed
// CreateCubeTexture. Bad faces alone still give a usable cube, filled with the error image.
bool NiDX9SourceCubeMapData::CreateFromFaces(NiSourceCubeMap& cubeMap)
{
    Faces faces;
    std::array<uint32_t, 6> errors{};
    for (uint32_t face = 0; face < 6; ++face)
    {
        // The platform file name wins over the plain one; either is read only when the face has no
        // pixels in memory.
        const char* fileName = cubeMap.GetFacePlatformFileName(face)
                                   ? cubeMap.GetFacePlatformFileName(face)
                                   : cubeMap.GetFaceFileName(face);
        faces[face] = GetOrReadPixels(cubeMap.GetFacePixelData(face), fileName);
        if (!faces[face])
        {
            errors[face] = ERROR_NO_PIXELS;
            continue;
        }
        // Taken from the source pixels, not the converted copy, because Update compares it with
        // the source again.
        m_auiFaceRevID[face] = faces[face]->GetRevisionID();
        const NiPixelData& pixels = *faces[face];
        const NiPixelData* first = faces[0];
        // Face 0 is tested on its own: 256x256 passes, 256x128 and 100x100 fail. Later faces need
        // only match it, and they all fail when face 0 could not be read.
        if (face == 0)
        {
            if (pixels.GetWidth() != pixels.GetHeight() || !IsPowerOfTwo(pixels.GetWidth()))
            {
                errors[face] = ERROR_SIZE;
            }
        }
        else if (!first || pixels.GetWidth() != first->GetWidth() ||
                 pixels.GetHeight() != first->GetHeight() ||
                 pixels.GetNumMipmapLevels() != first->GetNumMipmapLevels())
        {
            errors[face] = ERROR_SIZE;
        }
        else if (pixels.GetPixelFormat() != first->GetPixelFormat())
        {
            errors[face] = ERROR_CUBE_FACES;
        }
    }

    const NiDX9FormatSlots& slots = m_pkRenderer->GetFormatSlots();
    NiImageHandler* handler = NiImageHandler::GetImageHandler();
    // Face 0 alone decides the format, since a face that differs from it has already been marked
    // as an error.
    const NiDX9FormatSlots::Entry* entry =
        faces[0] && handler ? FindFormat(faces[0]->GetPixelFormat(), cubeMap.GetFormatPreferences(),
                                         slots, NiDX9FormatSlots::TEX_CUBE, *handler)
                            : nullptr;
    if (!entry)
    {
        errors.fill(ERROR_CUBE_FACES);
        entry = slots.GetDefault(NiDX9FormatSlots::TEX_DEFAULT);
        if (!entry)
        {
            return false;
        }
    }
    // The format and m_bMipmap must be set before the conversion below, which reads both; Update
    // uses them again so that later uploads keep the same layout.
    SetFormat(*entry);
    m_bMipmap =
        WantsMipmaps(NiSourceTexture::GetUseMipmapping() && m_pkRenderer->GetMipmapCubeMaps());

    Faces converted;
    // Any non-zero code counts; which code a face got makes no difference to the image shown.
    const bool anyError = std::any_of(errors.begin(), errors.end(), [](uint32_t e) { return e; });
    if (anyError || !ConvertFaces(faces, converted))
    {
        // One face that cannot be shown spoils the cube: all faces show it.
        m_bReplacementData = true;
        // The image is converted once and all six entries share the result, so testing the first
        // entry covers them all.
        converted.fill(Convert(NiTexture::GetErrorImage(&cubeMap, ERROR_CUBE_FACES), m_kPixelFormat,
                               m_bMipmap));
        if (!converted[0])
        {
            return false;
        }
    }
    // Read from the converted pixels because the error image may have another size than the faces.
    m_uiWidth = m_uiHeight = converted[0]->GetWidth();
    m_uiLevels = m_pkRenderer->GetMipmapCubeMaps() ? converted[0]->GetNumMipmapLevels() : 1;
    // The faces are equal in size, so one stands for all: 16384 bytes a face gives 98304.
    m_uiTotalSize = 6 * converted[0]->GetTotalSizeInBytes();

    IDirect3DDevice9* device = m_pkRenderer->GetD3DDevice();
    IDirect3DCubeTexture9* cube = nullptr;
    // A missing device is turned into an error code so that it takes the same logged exit as a
    // failed call.
    const HRESULT result = device
                               ? device->CreateCubeTexture(m_uiWidth, m_uiLevels, 0, m_eD3DFormat,
                                                           D3DPOOL_MANAGED, &cube, nullptr)
                               : D3DERR_INVALIDCALL;
    if (FAILED(result))
    {
        NiDX9DebugOutput::Output("NiDX9SourceCubeMapData::CreateSurf> Failed CreateImageSurface "
                                 "- %s\n",
                                 NiD3DErrorName(result));
        return false;
    }
    // Stored before the loop because CopyFace writes through this member.
    m_pkD3DTexture = cube;
    for (uint32_t face = 0; face < 6; ++face)
    {
        CopyFace(face, *converted[face]);
    }
    RememberPalette(faces[0] ? faces[0]->GetPalette() : nullptr);
    return true;
}

// Stops at the first face that fails and leaves the earlier entries filled; a null face fails too,
// as Convert returns null for it.
bool NiDX9SourceCubeMapData::ConvertFaces(const Faces& faces, Faces& converted) const
{
    for (uint32_t face = 0; face < 6; ++face)
    {
        converted[face] = Convert(faces[face], m_kPixelFormat, m_bMipmap);
        if (!converted[face])
        {
            return false;
        }
    }
    return true;
}

void NiDX9SourceCubeMapData::CopyFace(uint32_t face, const NiPixelData& pixels)
{
    auto* cube = static_cast<IDirect3DCubeTexture9*>(m_pkD3DTexture);
    // The pixels can have a longer chain than the texture, which has one level when cube mipmaps
    // are off.
    const uint32_t levels = std::min(m_uiLevels, pixels.GetNumMipmapLevels());
    for (uint32_t level = 0; level < levels; ++level)
    {
        D3DSURFACE_DESC desc;
        // A level of another size is left as it was, since copying it could run past the locked
        // memory.
        if (FAILED(cube->GetLevelDesc(level, &desc)) || desc.Width != pixels.GetWidth(level) ||
            desc.Height != pixels.GetHeight(level))
        {
            continue;
        }
        D3DLOCKED_RECT locked;
        const HRESULT result =
            cube->LockRect(static_cast<D3DCUBEMAP_FACES>(face), level, &locked, nullptr, 0);
        if (FAILED(result))
        {
            NiDX9DebugOutput::Output("NiDX9SourceCubeMapData::CopyDataToSurface> Failed "
                                     "GetSurfaceLevel (%d)- %s",
                                     static_cast<int>(level), NiD3DErrorName(result));
            continue;
        }
        CopyLevel(pixels, level, static_cast<uint8_t*>(locked.pBits),
                  static_cast<uint32_t>(locked.Pitch));
        // Reached only after a successful lock; the failure paths above skip both copy and unlock.
        cube->UnlockRect(static_cast<D3DCUBEMAP_FACES>(face), level);
    }
}

void NiDX9SourceCubeMapData::Update()
{
    if (m_bReplacementData || !m_pkD3DTexture)
    {
        return;
    }
    auto* cubeMap = static_cast<NiSourceCubeMap*>(m_pkTexture);
    NiPalette* palette = nullptr;
    // Takes the first palette found among the faces in memory.
    for (uint32_t face = 0; face < 6 && !palette; ++face)
    {
        if (NiPixelData* pixels = cubeMap->GetFacePixelData(face))
        {
            palette = pixels->GetPalette();
        }
    }
    const bool paletteChanged = PaletteChanged(palette);
    for (uint32_t face = 0; face < 6; ++face)
    {
        NiPixelData* pixels = cubeMap->GetFacePixelData(face);
        // A new palette changes the colours without touching a face's revision, so it forces every
        // face in memory through the conversion.
        if (!pixels || (!paletteChanged && pixels->GetRevisionID() == m_auiFaceRevID[face]))
        {
            continue;
        }
        if (NiPixelDataPtr converted = Convert(pixels, m_kPixelFormat, m_bMipmap))
        {
            // Recorded only after a successful conversion, so a face whose revision differs is
            // tried again at the next Update.
            m_auiFaceRevID[face] = pixels->GetRevisionID();
            CopyFace(face, *converted);
        }
    }
    // Must follow the loop's use of paletteChanged, which was worked out against the previously
    // remembered palette.
    RememberPalette(palette);
}
