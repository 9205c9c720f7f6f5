/*
 * Turns a source texture into a Direct3D texture and keeps its contents current. Create sends cube
 * maps to their own class; for the rest CreateFromPixels first tries LoadDirectly, where D3DX
 * reads the file's bytes, and otherwise gets the pixels, picks a format, converts them and uploads
 * through CreateSurf and CopyAllLevels. When that path finds no usable pixels or format it uploads
 * an error image, and m_bReplacementData then switches Update off. Update compares the remembered
 * pixel revision and palette with the current ones and copies into the existing Direct3D texture,
 * without making a new one.
 */
#include "engine/renderer/dx9/textures/NiDX9SourceTextureData.h"

#include "engine/main/image/NiImageHandler.h"
#include "engine/main/texture/NiSourceCubeMap.h"
#include "engine/renderer/NiD3DErrorName.h"
#include "engine/renderer/NiD3DHold.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/device/NiDX9DebugOutput.h"
#include "engine/renderer/dx9/textures/NiDX9SourceCubeMapData.h"
#include "engine/system/NiBufferedFile.h"
#include "platform/d3d9/D3D9.h"
#include "platform/d3dx9/images/D3DX9Tex.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <strings.h>
#include <vector>

// Read once per texture, in CreateSurf, which keeps its own clamped copy in m_uiSkippedLevels.
// Changing it later affects only textures made afterwards.
uint32_t NiDX9SourceTextureData::ms_uiSkipLevels = 0;

NiDX9SourceTextureData* NiDX9SourceTextureData::Create(NiSourceTexture* texture,
                                                       NiDX9Renderer* renderer)
{
    if (!texture || !renderer)
    {
        return nullptr;
    }
    // A cube map also arrives as a NiSourceTexture pointer, so it has to be sorted out before the
    // flat path takes it.
    if (auto* cube = NiDynamicCast<NiSourceCubeMap>(texture))
    {
        return NiDX9SourceCubeMapData::Create(cube, renderer);
    }
    auto data =
        std::unique_ptr<NiDX9SourceTextureData>(new NiDX9SourceTextureData(texture, renderer));
    // Reports no result: the data is handed over even when no Direct3D texture could be made, so
    // users of it must expect GetD3DTexture to give null.
    data->CreateFromPixels(*texture);
    return HandTo(texture, std::move(data));
}

// Also serves cube data, which keeps its cube texture in the same member and adds no cleanup of
// its own.
NiDX9SourceTextureData::~NiDX9SourceTextureData()
{
    ReleaseTexture(m_pkD3DTexture);
}

bool NiDX9SourceTextureData::CanLoadDirectly(const char* fileName)
{
    // The last dot counts, so "wall.old.DDS" passes; a null name or one without a dot gives false.
    const char* dot = fileName ? std::strrchr(fileName, '.') : nullptr;
    return dot && (strcasecmp(dot, ".bmp") == 0 || strcasecmp(dot, ".tga") == 0 ||
                   strcasecmp(dot, ".dds") == 0);
}

namespace {

// Larger texture files are not read whole into memory.
constexpr uint32_t kNiDX9MaxDirectFileBytes = 256u << 20;

// The whole file through the engine's file layer; false when it cannot be
// read or is empty or too large.
bool NiDX9ReadTextureFile(const char* fileName, std::vector<uint8_t>& bytes)
{
    std::unique_ptr<NiBufferedFile> file =
        NiBufferedFile::GetFile(fileName, NiBufferedFile::READ_ONLY, 32768);
    if (!file || !file->IsGood())
    {
        return false;
    }
    const uint32_t size = file->GetFileSize();
    // Checked before the resize so that an oversized file costs no memory. The limit is 268435456
    // bytes, and a file of exactly that size still passes.
    if (size == 0 || size > kNiDX9MaxDirectFileBytes)
    {
        return false;
    }
    bytes.resize(size);
    // A short read counts as failure, and the buffer then holds incomplete data that the caller
    // must not use.
    return file->Read(bytes.data(), size) == size;
}

// Formats with signed U and V components, including those that add luminance, such as L6V5U5.
bool NiDX9IsBumpFormat(D3DFORMAT format)
{
    switch (format)
    {
    case D3DFMT_V8U8:
    case D3DFMT_L6V5U5:
    case D3DFMT_X8L8V8U8:
    case D3DFMT_Q8W8V8U8:
    case D3DFMT_V16U16:
    case D3DFMT_A2W10V10U10:
    case D3DFMT_Q16W16V16U16:
    case D3DFMT_CxV8U8:
        return true;
    default:
        return false;
    }
}

// The texture one of the D3DX file readers makes of the bytes; null when it
// fails.
template <class TTexture>
IDirect3DBaseTexture9* NiDX9ReadTexture(HRESULT (*read)(IDirect3DDevice9*, const void*, UINT,
                                                        TTexture**),
                                        IDirect3DDevice9* device, const std::vector<uint8_t>& bytes)
{
    // TTexture is deduced from the reader passed in, so one body serves flat, cube and volume
    // textures and returns each as the common base type.
    TTexture* texture = nullptr;
    return SUCCEEDED(read(device, bytes.data(), static_cast<UINT>(bytes.size()), &texture))
               ? texture
               : nullptr;
}

// The Direct3D texture of the file's resource type, made from its bytes.
IDirect3DBaseTexture9* NiDX9CreateTextureFromFileBytes(IDirect3DDevice9* device,
                                                       const std::vector<uint8_t>& bytes,
                                                       D3DRESOURCETYPE type)
{
    // The reader has to match the file's resource type, because later code casts the base pointer
    // down according to GetType. Another type gives null, which sends the caller back to the
    // converter path.
    switch (type)
    {
    case D3DRTYPE_TEXTURE:
        return NiDX9ReadTexture(&D3DXCreateTextureFromFileInMemory, device, bytes);
    case D3DRTYPE_CUBETEXTURE:
        return NiDX9ReadTexture(&D3DXCreateCubeTextureFromFileInMemory, device, bytes);
    case D3DRTYPE_VOLUMETEXTURE:
        return NiDX9ReadTexture(&D3DXCreateVolumeTextureFromFileInMemory, device, bytes);
    default:
        return nullptr;
    }
}

} // namespace

bool NiDX9SourceTextureData::LoadDirectly(const char* fileName)
{
    std::vector<uint8_t> bytes;
    D3DXIMAGE_INFO info;
    // The order matters: the name test avoids reading files of other types, and the image header
    // can be parsed only once the bytes are there.
    if (!CanLoadDirectly(fileName) || !NiDX9ReadTextureFile(fileName, bytes) ||
        FAILED(
            D3DXGetImageInfoFromFileInMemory(bytes.data(), static_cast<UINT>(bytes.size()), &info)))
    {
        return false;
    }
    // The bump-map preference takes only bump formats from a file.
    if (m_pkTexture->GetFormatPreferences().m_ePixelLayout ==
            NiTexture::FormatPreferences::LAYOUT_RAW_RGBA32 &&
        !NiDX9IsBumpFormat(info.Format))
    {
        return false;
    }
    IDirect3DBaseTexture9* texture =
        NiDX9CreateTextureFromFileBytes(m_pkRenderer->GetD3DDevice(), bytes, info.ResourceType);
    if (!texture)
    {
        return false;
    }
    // On success the data holds its own reference.
    const bool initialized = InitializeFromD3DTexture(texture);
    // Gives up the reference the D3DX reader returned; when the texture was refused, as palettised
    // formats are, this frees it.
    texture->Release();
    return initialized;
}

NiPixelDataPtr NiDX9SourceTextureData::GetOrReadPixels(NiPixelData* pixels, const char* fileName)
{
    // Pixels in memory win over the file. An image read from the file is only returned, not stored
    // in the texture here.
    if (pixels)
    {
        return pixels;
    }
    NiImageHandler* handler = NiImageHandler::GetImageHandler();
    return handler && fileName ? handler->ReadImage(fileName, nullptr) : nullptr;
}

NiPixelDataPtr NiDX9SourceTextureData::Convert(NiPixelData* pixels, const NiPixelLayout& layout,
                                               bool mipmap)
{
    NiImageHandler* handler = NiImageHandler::GetImageHandler();
    // Null pixels give null, so a failed read can be passed straight in and shows up as a failed
    // conversion.
    return handler && pixels ? handler->ConvertImage(pixels, layout, nullptr, mipmap) : nullptr;
}

bool NiDX9SourceTextureData::WantsMipmaps(bool defaultAllows) const
{
    // An explicit yes overrides the caller's default, and a value other than yes or default means
    // no mipmaps.
    const int32_t mipmap = m_pkTexture->GetFormatPreferences().m_eMipMapped;
    return mipmap == NiTexture::FormatPreferences::MIPMAP_YES ||
           (mipmap == NiTexture::FormatPreferences::MIPMAP_DEFAULT && defaultAllows);
}

bool NiDX9SourceTextureData::PaletteChanged(const NiPalette* palette) const
{
    // The pointer test catches a palette that was swapped, the revision test one edited in place:
    // revision 3 remembered and 4 now gives true. No palette before and none now gives false.
    return palette != m_spPalette || (palette && palette->GetRevisionID() != m_uiPalRevID);
}

void NiDX9SourceTextureData::RememberPalette(NiPalette* palette)
{
    m_spPalette = palette;
    m_uiPalRevID = palette ? palette->GetRevisionID() : 0;
}

void NiDX9SourceTextureData::CreateFromPixels(NiSourceTexture& texture)
{
    const char* fileName =
        texture.GetPlatformFileName() ? texture.GetPlatformFileName() : texture.GetFileName();
    // Direct loading is tried only when there are no pixels in memory, as those take precedence
    // over the file.
    if (!texture.GetSourcePixelData() && texture.GetLoadDirectly() && LoadDirectly(fileName))
    {
        return;
    }
    NiPixelDataPtr pixels = GetOrReadPixels(texture.GetSourcePixelData(), fileName);
    const NiDX9FormatSlots& slots = m_pkRenderer->GetFormatSlots();
    NiImageHandler* handler = NiImageHandler::GetImageHandler();
    const NiDX9FormatSlots::Entry* entry = nullptr;
    // Zero means no error. The tests below form one chain, so the first that fails decides which
    // error image is asked for.
    uint32_t error = 0;
    if (!pixels)
    {
        error = ERROR_NO_PIXELS;
    }
    else if (!IsPowerOfTwo(pixels->GetWidth()) || !IsPowerOfTwo(pixels->GetHeight()))
    {
        // Each side is tested alone: 256x128 is accepted, 300x200 is not.
        error = ERROR_SIZE;
    }
    else if (!handler ||
             !(entry = FindFormat(pixels->GetPixelFormat(), texture.GetFormatPreferences(), slots,
                                  NiDX9FormatSlots::TEX_DEFAULT, *handler)))
    {
        error = ERROR_NO_FORMAT;
    }
    m_bMipmap = WantsMipmaps(NiSourceTexture::GetUseMipmapping());
    // entry is set only when all the tests above passed, so the pixels are known to exist here.
    NiPixelDataPtr converted = entry ? Convert(pixels, entry->m_kPixelFormat, m_bMipmap) : nullptr;
    // A format was found but the conversion itself failed; this is treated like having no format.
    if (entry && !converted)
    {
        error = ERROR_NO_FORMAT;
    }
    if (error)
    {
        // Makes Update return at once from now on, even if the texture gets usable pixels later.
        m_bReplacementData = true;
        entry = slots.GetDefault(NiDX9FormatSlots::TEX_DEFAULT);
        NiPixelData* replacement = NiTexture::GetErrorImage(&texture, error);
        converted = entry ? Convert(replacement, entry->m_kPixelFormat, m_bMipmap) : nullptr;
        if (!converted)
        {
            // Not even the error image could be converted, so the data stays without a Direct3D
            // texture.
            return;
        }
    }
    m_uiPixelRevID = pixels ? pixels->GetRevisionID() : 0;
    // Must come before CreateSurf, which passes m_eD3DFormat to the device.
    SetFormat(*entry);
    CreateSurf(*converted);
    // CreateSurf shows failure only by leaving this member null.
    if (m_pkD3DTexture)
    {
        CopyAllLevels(*converted);
    }
    RememberPalette(pixels ? pixels->GetPalette() : nullptr);
    m_uiTotalSize = converted->GetTotalSizeInBytes();
}

void NiDX9SourceTextureData::CreateSurf(const NiPixelData& pixels)
{
    const uint32_t levels = pixels.GetNumMipmapLevels();
    // At least one level is kept: with 2 to skip, a chain of 9 loses 2, while a single-level image
    // loses min(2, 0) = 0. The pixels must have at least one level, since the subtraction is
    // unsigned.
    m_uiSkippedLevels = std::min(ms_uiSkipLevels, levels - 1);
    // Counts the whole chain of the pixels; the Direct3D texture has m_uiSkippedLevels fewer.
    m_uiLevels = levels;
    // Each skipped level halves both sides, and a side never drops below 1: 256x2 with 2 skipped
    // becomes 64x1, where the shift alone would give a height of 0.
    m_uiWidth = std::max(pixels.GetWidth() >> m_uiSkippedLevels, 1u);
    m_uiHeight = std::max(pixels.GetHeight() >> m_uiSkippedLevels, 1u);
    IDirect3DDevice9* device = m_pkRenderer->GetD3DDevice();
    IDirect3DTexture9* texture = nullptr;
    const HRESULT result =
        device ? device->CreateTexture(m_uiWidth, m_uiHeight, levels - m_uiSkippedLevels, 0,
                                       m_eD3DFormat, D3DPOOL_MANAGED, &texture, nullptr)
               : D3DERR_INVALIDCALL;
    if (FAILED(result))
    {
        NiDX9DebugOutput::Output("NiDX9SourceTextureData::CreateSurf> Failed CreateImageSurface "
                                 "- %s\n",
                                 NiD3DErrorName(result));
        return;
    }
    m_pkD3DTexture = texture;
}

void NiDX9SourceTextureData::CopyLevel(const NiPixelData& pixels, uint32_t level,
                                       uint8_t* destination, uint32_t pitch)
{
    const NiPixelLayout& layout = pixels.GetPixelFormat();
    uint32_t rowSize = pixels.GetRowSize(level);
    uint32_t rows = pixels.GetHeight(level);
    if (layout.IsCompressed())
    {
        // Compressed rows are counted in 4x4 blocks, rounded up. A 64x64 DXT1 level has 16 rows of
        // 16 * 8 = 128 bytes, and a 2x2 level still takes one whole block of 8.
        const uint32_t blockBytes = layout.GetFormat() == NiPixelLayout::PF_DXT1 ? 8 : 16;
        rowSize = (pixels.GetWidth(level) + 3) / 4 * blockBytes;
        rows = (rows + 3) / 4;
    }
    const uint8_t* source = pixels.GetPixels(level);
    if (!source)
    {
        return;
    }
    // With equal spacing on both sides the level is one solid run, capped at the size the pixels
    // really have.
    if (rowSize == pitch)
    {
        std::memcpy(destination, source,
                    std::min<size_t>(pixels.GetSizeInBytes(level), size_t{rowSize} * rows));
        return;
    }
    // The smaller row length keeps the copy inside both rows. With rows of 12 bytes and a pitch of
    // 16, row 2 goes from source byte 24 to destination byte 32, and the 4 padding bytes stay
    // untouched.
    const uint32_t copied = std::min(rowSize, pitch);
    for (uint32_t row = 0; row < rows; ++row)
    {
        std::memcpy(destination + size_t{row} * pitch, source + size_t{row} * rowSize, copied);
    }
}

void NiDX9SourceTextureData::CopyAllLevels(const NiPixelData& pixels)
{
    // Direct loading can leave a cube or volume texture in this member, for which the cast below
    // would be wrong.
    if (m_pkD3DTexture->GetType() != D3DRTYPE_TEXTURE)
    {
        return;
    }
    auto* texture = static_cast<IDirect3DTexture9*>(m_pkD3DTexture);
    // Texture level 0 holds pixel level m_uiSkippedLevels: with 2 skipped, texture level 3 is
    // filled from pixel level 5. The minimum keeps the loop within the texture when the pixels
    // have more levels.
    const uint32_t levels = std::min<uint32_t>(pixels.GetNumMipmapLevels() - m_uiSkippedLevels,
                                               texture->GetLevelCount());
    for (uint32_t level = 0; level < levels; ++level)
    {
        D3DSURFACE_DESC desc;
        HRESULT result = texture->GetLevelDesc(level, &desc);
        if (FAILED(result))
        {
            NiDX9DebugOutput::Output("NiDX9SourceTextureData::CopyDataToSurface> Failed GetDesc "
                                     "- %s",
                                     NiD3DErrorName(result));
            // One level that fails is logged and passed over; the remaining levels are still
            // uploaded.
            continue;
        }
        // Pixels whose size changed since the texture was made would be
        // written past the level's memory.
        if (desc.Width != pixels.GetWidth(level + m_uiSkippedLevels) ||
            desc.Height != pixels.GetHeight(level + m_uiSkippedLevels))
        {
            continue;
        }
        D3DLOCKED_RECT locked;
        result = texture->LockRect(level, &locked, nullptr, 0);
        if (FAILED(result))
        {
            NiDX9DebugOutput::Output("NiDX9SourceTextureData::CopyDataToSurface> Failed "
                                     "GetSurfaceLevel - %s",
                                     NiD3DErrorName(result));
            continue;
        }
        CopyLevel(pixels, level + m_uiSkippedLevels, static_cast<uint8_t*>(locked.pBits),
                  static_cast<uint32_t>(locked.Pitch));
        texture->UnlockRect(level);
    }
}

void NiDX9SourceTextureData::Update()
{
    auto* texture = static_cast<NiSourceTexture*>(m_pkTexture);
    NiPixelData* pixels = texture->GetSourcePixelData();
    // A texture whose image came from a file can have no pixels in memory, and then there is
    // nothing to compare or upload.
    if (m_bReplacementData || !pixels)
    {
        return;
    }
    if (!PaletteChanged(pixels->GetPalette()) && pixels->GetRevisionID() == m_uiPixelRevID)
    {
        return;
    }
    NiPixelDataPtr converted = Convert(pixels, m_kPixelFormat, m_bMipmap);
    if (!converted)
    {
        return;
    }
    // Revision and palette are recorded only after the conversion worked, so a failed one is tried
    // again at the next call.
    m_uiPixelRevID = pixels->GetRevisionID();
    RememberPalette(pixels->GetPalette());
    // Without a Direct3D texture only the records above are brought up to date.
    if (m_pkD3DTexture)
    {
        CopyAllLevels(*converted);
    }
}

bool NiDX9SourceTextureData::InitializeFromD3DTexture(IDirect3DBaseTexture9* texture)
{
    // The base call comes first because it fills in m_eD3DFormat and m_uiLevels, which the rest
    // reads. Texels of the two refused formats are palette indices, meaningless without a palette.
    if (!NiDX9TextureData::InitializeFromD3DTexture(texture) || m_eD3DFormat == D3DFMT_P8 ||
        m_eD3DFormat == D3DFMT_A8P8)
    {
        return false;
    }
    const D3DRESOURCETYPE type = texture->GetType();
    uint64_t total = 0;
    for (uint32_t level = 0; level < m_uiLevels; ++level)
    {
        const int bits = NiDX9Renderer::GetFormatBitDepth(m_eD3DFormat);
        uint64_t texels = 0;
        if (type == D3DRTYPE_VOLUMETEXTURE)
        {
            D3DVOLUME_DESC desc;
            static_cast<IDirect3DVolumeTexture9*>(texture)->GetLevelDesc(level, &desc);
            texels = uint64_t{desc.Width} * desc.Height * desc.Depth;
        }
        else
        {
            D3DSURFACE_DESC desc;
            if (type == D3DRTYPE_TEXTURE)
            {
                static_cast<IDirect3DTexture9*>(texture)->GetLevelDesc(level, &desc);
            }
            else
            {
                static_cast<IDirect3DCubeTexture9*>(texture)->GetLevelDesc(level, &desc);
            }
            texels = uint64_t{desc.Width} * desc.Height;
        }
        // Multiplying before dividing keeps depths under 8 bits from rounding to nothing. A 4x4
        // level at 32 bits adds 16 * 32 / 8 = 64 bytes, and a negative depth counts as 0.
        total += texels * static_cast<uint64_t>(std::max(bits, 0)) / 8;
    }
    if (type == D3DRTYPE_CUBETEXTURE)
    {
        // The level descriptions cover a single face of the cube.
        total *= 6;
    }
    // Summed in 64 bits and capped, so a huge texture reports the largest 32-bit value instead of
    // wrapping to a small one.
    m_uiTotalSize = static_cast<uint32_t>(std::min<uint64_t>(total, UINT32_MAX));
    // Done last, so a refused texture never reaches m_pkD3DTexture.
    NiD3DHold(m_pkD3DTexture, texture);
    return true;
}
