/*
 * Makes textures from image files, and converts, filters and saves surfaces. Loading goes from
 * Load, which turns the bytes into levels of one format, to CreateFromMemory, which makes a
 * managed texture and copies each level in with FillLevel. The functions taking a file name read
 * it with ReadTextureFile and pass their result through ReportFile. Surface copies, mipmap
 * filtering and surface saves work on an ArgbImage instead, and files are written by
 * WriteImageFile. Refuse and ReportFile share a reason kept for each thread, so a report has to
 * come from the thread that did the loading.
 */
#include "platform/d3dx9/images/D3DX9Tex.h"

#include "platform/d3d9/D3D9Formats.h"
#include "platform/d3d9/HeldSurface.h"
#include "platform/d3dx9/images/ArgbImage.h"
#include "platform/d3dx9/images/D3DXImageDecoderLink.h"
#include "platform/d3dx9/images/DdsImage.h"
#include "platform/d3dx9/images/DdsWriter.h"
#include "platform/d3dx9/images/ImageFileEncoder.h"
#include "platform/d3dx9/images/PngDecoder.h"
#include "platform/d3dx9/shaders/D3DX9Shader.h"
#include "platform/win32/DebugOutput.h"
#include "platform/win32/FileSystem.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

namespace {
// An image file read into levels of one format: a DDS file in place, or a
// decoded image with the mipmap levels made from it.
struct LoadedImage
{
    DdsImage dds;
    bool decoded = false;
    std::vector<std::vector<DWORD>> levels; // decoded images only
    D3DXIMAGE_INFO info;

    const uint8_t* Level(UINT face, UINT level) const
    {
        // A decoded image has no faces, so the face is ignored for it. Its pointer goes into
        // levels and lasts only as long as they do.
        return decoded ? reinterpret_cast<const uint8_t*>(levels[level].data())
                       : dds.GetLevel(face, level);
    }
};

// The reason of this thread's last refusal, for the report of the file it came from.
thread_local std::string lastRefusal;
std::atomic<D3DXFileRefusalHook> fileRefusalHook{nullptr};

// ReportFile takes D3DXERR_INVALIDDATA as the sign that lastRefusal holds the reason, so a new
// refusal has to go through here, or the hook would be given an older text.
HRESULT Refuse(const std::string& reason)
{
    OutputDebugStringA(("D3DX: image file refused: " + reason + "\n").c_str());
    lastRefusal = reason;
    return D3DXERR_INVALIDDATA;
}

// Hands a refusal of the named file to the hook; other failures are no refusals of the file.
HRESULT ReportFile(const char* fileName, HRESULT result)
{
    // The hook is loaded once, so the pointer tested is the pointer called even if another thread
    // clears it in between.
    const D3DXFileRefusalHook hook = fileRefusalHook.load();
    if (result == D3DXERR_INVALIDDATA && hook)
    {
        // The text belongs to lastRefusal and changes with this thread's next refusal, so a hook
        // that wants to keep it has to copy it.
        hook(fileName ? fileName : "", lastRefusal.c_str());
    }
    return result;
}

// Each level halves the one before it, averaging 2x2 blocks of pixels
// (clamped at the edges of odd sizes).
std::vector<DWORD> HalveLevel(const std::vector<DWORD>& pixels, UINT width, UINT height)
{
    const UINT halfWidth = width > 1 ? width / 2 : 1;
    const UINT halfHeight = height > 1 ? height / 2 : 1;
    std::vector<DWORD> result(size_t(halfWidth) * halfHeight);
    for (UINT y = 0; y < halfHeight; ++y)
    {
        for (UINT x = 0; x < halfWidth; ++x)
        {
            DWORD sums[4] = {};
            for (UINT dy = 0; dy < 2; ++dy)
            {
                for (UINT dx = 0; dx < 2; ++dx)
                {
                    // The clamp only matters for a side of 1, where both samples fall on the same
                    // pixel. An odd side above 1 does not use its last column or row: at width 5
                    // the two target pixels take columns 0 to 1 and 2 to 3.
                    const UINT sx = std::min(x * 2 + dx, width - 1);
                    const UINT sy = std::min(y * 2 + dy, height - 1);
                    const DWORD pixel = pixels[size_t(sy) * width + sx];
                    for (int c = 0; c < 4; ++c)
                    {
                        sums[c] += (pixel >> (8 * c)) & 0xFF;
                    }
                }
            }
            DWORD averaged = 0;
            for (int c = 0; c < 4; ++c)
            {
                // The 2 rounds to nearest: four values summing to 10 give 12 / 4 = 3. Each average
                // is at most 255, so no channel spills into the next.
                averaged |= ((sums[c] + 2) / 4) << (8 * c);
            }
            result[size_t(y) * halfWidth + x] = averaged;
        }
    }
    return result;
}

HRESULT Load(const void* data, UINT size, LoadedImage& image)
{
    // A bad call rather than a bad file, so no reason is recorded and the hook stays silent.
    if (!data || size == 0)
    {
        return D3DERR_INVALIDCALL;
    }
    D3DXIMAGE_INFO& info = image.info;
    if (DdsImage::HasMagic(data, size))
    {
        std::string error;
        if (!DdsImage::Parse(data, size, image.dds, error))
        {
            return Refuse(error);
        }
        info.Width = image.dds.GetWidth();
        info.Height = image.dds.GetHeight();
        info.Depth = image.dds.GetDepth();
        info.MipLevels = image.dds.GetLevels();
        info.Format = image.dds.GetFormat();
        info.ResourceType = image.dds.GetType();
        info.ImageFileFormat = D3DXIFF_DDS;
        return D3D_OK;
    }
    const bool png = PngDecoder::HasSignature(data, size);
    D3DXImageDecoderLink* decoder = D3DXGetImageDecoder();
    if (!png && !decoder)
    {
        return Refuse("no image decoder is installed for this file type");
    }
    D3DXDecodedImage decoded;
    const bool read =
        png ? PngDecoder::Decode(data, size, decoded) : decoder->Decode(data, size, decoded);
    // The pixel count is checked against the size because HalveLevel and CopyRows step through the
    // pixels by width and height with no checks of their own.
    if (!read || decoded.width == 0 || decoded.height == 0 ||
        decoded.pixels.size() != size_t(decoded.width) * decoded.height)
    {
        return Refuse("the image decoder refused the file");
    }
    image.decoded = true;
    info.Width = decoded.width;
    info.Height = decoded.height;
    info.Depth = 1;
    // The loop below makes one level for each one counted here, so FillLevel can index levels up
    // to MipLevels. An 8x4 image has four: 8x4, 4x2, 2x1 and 1x1.
    info.MipLevels = D3DMipLevelCount(decoded.width, decoded.height, 1, 0);
    // Both are 32 bits per pixel with the same layout, so the decoded pixels can be copied into
    // either without conversion.
    info.Format = decoded.hasAlpha ? D3DFMT_A8R8G8B8 : D3DFMT_X8R8G8B8;
    info.ResourceType = D3DRTYPE_TEXTURE;
    const auto* bytes = static_cast<const uint8_t*>(data);
    // A decoded file that is neither PNG nor starts with BM is reported as TGA, whatever its type.
    info.ImageFileFormat = png                                               ? D3DXIFF_PNG
                           : size >= 2 && bytes[0] == 'B' && bytes[1] == 'M' ? D3DXIFF_BMP
                                                                             : D3DXIFF_TGA;
    image.levels.push_back(std::move(decoded.pixels));
    for (UINT level = 1; level < info.MipLevels; ++level)
    {
        image.levels.push_back(HalveLevel(image.levels.back(), D3DLevelSize(info.Width, level - 1),
                                          D3DLevelSize(info.Height, level - 1)));
    }
    return D3D_OK;
}

// Copies a level's packed rows into a locked level with its own pitch.
void CopyRows(uint8_t* destination, INT pitch, INT slicePitch, const uint8_t* source,
              D3DFORMAT format, UINT width, UINT height, UINT depth)
{
    // For DXT formats the rows are rows of blocks, so the height in pixels must not be used here.
    // The source has no padding, so its pointer simply runs on from row to row and slice to slice.
    const UINT rowBytes = D3DFormatPitch(format, width);
    const UINT rows = D3DFormatRows(format, height);
    for (UINT slice = 0; slice < depth; ++slice)
    {
        for (UINT row = 0; row < rows; ++row)
        {
            std::memcpy(destination + size_t(slice) * slicePitch + size_t(row) * pitch, source,
                        rowBytes);
            source += rowBytes;
        }
    }
}

// One template serves all three texture types; if constexpr leaves out the branches whose lock
// calls the type at hand does not have. The face counts only for cubes. The sizes are worked out
// from the image's, so the texture must have been created with them.
template <class TTexture>
HRESULT FillLevel(TTexture* texture, const LoadedImage& image, UINT face, UINT level)
{
    const D3DXIMAGE_INFO& info = image.info;
    const UINT width = D3DLevelSize(info.Width, level);
    const UINT height = D3DLevelSize(info.Height, level);
    const uint8_t* source = image.Level(face, level);
    if constexpr (std::is_same_v<TTexture, IDirect3DVolumeTexture9>)
    {
        D3DLOCKED_BOX box;
        HRESULT hr = texture->LockBox(level, &box, nullptr, 0);
        if (FAILED(hr))
        {
            return hr;
        }
        CopyRows(static_cast<uint8_t*>(box.pBits), box.RowPitch, box.SlicePitch, source,
                 info.Format, width, height, D3DLevelSize(info.Depth, level));
        return texture->UnlockBox(level);
    }
    else
    {
        D3DLOCKED_RECT rect;
        HRESULT hr;
        if constexpr (std::is_same_v<TTexture, IDirect3DCubeTexture9>)
        {
            hr = texture->LockRect(static_cast<D3DCUBEMAP_FACES>(face), level, &rect, nullptr, 0);
        }
        else
        {
            hr = texture->LockRect(level, &rect, nullptr, 0);
        }
        if (FAILED(hr))
        {
            return hr;
        }
        CopyRows(static_cast<uint8_t*>(rect.pBits), rect.Pitch, 0, source, info.Format, width,
                 height, 1);
        if constexpr (std::is_same_v<TTexture, IDirect3DCubeTexture9>)
        {
            return texture->UnlockRect(static_cast<D3DCUBEMAP_FACES>(face), level);
        }
        else
        {
            return texture->UnlockRect(level);
        }
    }
}

// On success the caller owns the returned reference; on a failure after the first check the
// returned pointer is null. The type argument has to name the same kind as TTexture, because the
// file is checked against the argument while the create call is picked by TTexture.
template <class TTexture>
HRESULT CreateFromMemory(IDirect3DDevice9* device, const void* data, UINT size,
                         D3DRESOURCETYPE type, TTexture** texture)
{
    if (!device || !texture)
    {
        return D3DERR_INVALIDCALL;
    }
    *texture = nullptr;
    LoadedImage image;
    HRESULT hr = Load(data, size, image);
    if (FAILED(hr))
    {
        return hr;
    }
    const D3DXIMAGE_INFO& info = image.info;
    if (info.ResourceType != type)
    {
        return Refuse("the file holds another kind of texture than asked for");
    }
    TTexture* made = nullptr;
    UINT faces = 1;
    if constexpr (std::is_same_v<TTexture, IDirect3DVolumeTexture9>)
    {
        hr = device->CreateVolumeTexture(info.Width, info.Height, info.Depth, info.MipLevels, 0,
                                         info.Format, D3DPOOL_MANAGED, &made, nullptr);
    }
    else if constexpr (std::is_same_v<TTexture, IDirect3DCubeTexture9>)
    {
        // Only the width is passed on, since a cube's faces are square.
        faces = 6;
        hr = device->CreateCubeTexture(info.Width, info.MipLevels, 0, info.Format, D3DPOOL_MANAGED,
                                       &made, nullptr);
    }
    else
    {
        hr = device->CreateTexture(info.Width, info.Height, info.MipLevels, 0, info.Format,
                                   D3DPOOL_MANAGED, &made, nullptr);
    }
    if (FAILED(hr))
    {
        return hr;
    }
    // A failure ends the inner loop, and since hr stays failed the later faces do nothing. The
    // half-filled texture is then released, and the caller never sees it.
    for (UINT face = 0; face < faces; ++face)
    {
        for (UINT level = 0; level < info.MipLevels && SUCCEEDED(hr); ++level)
        {
            hr = FillLevel(made, image, face, level);
        }
    }
    if (FAILED(hr))
    {
        made->Release();
        return hr;
    }
    *texture = made;
    return D3D_OK;
}
// The 2D texture behind a base texture, null for other kinds.
IDirect3DTexture9* AsTexture(IDirect3DBaseTexture9* texture)
{
    // The GetType test is what makes the static_cast valid. No reference is added, so the result
    // lasts only as long as the caller's own.
    return texture && texture->GetType() == D3DRTYPE_TEXTURE
               ? static_cast<IDirect3DTexture9*>(texture)
               : nullptr;
}

bool IsFileSize(UINT requested)
{
    // These values mean the size in the file. A plain number does not count, even when it equals
    // the file's size: 256 for an image 256 pixels wide gives false.
    return requested == 0 || requested == D3DX_DEFAULT || requested == D3DX_DEFAULT_NONPOW2;
}

// Texture files larger than this are refused rather than read.
constexpr std::streamoff kMaxTextureFileBytes = 256 << 20;

// D3DERR_NOTFOUND for a file that cannot be opened, a refusal for one that is empty or too large.
HRESULT ReadTextureFile(const char* fileName, std::vector<uint8_t>& bytes)
{
    // A null name becomes an empty one, which does not open and so ends as D3DERR_NOTFOUND.
    std::ifstream file(fileName ? fileName : "", std::ios::binary);
    if (!file)
    {
        return D3DERR_NOTFOUND;
    }
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    // tellg gives -1 when it fails, which the first test catches as well. The upper limit also
    // keeps the size well within the UINT that the callers cast it to.
    if (size <= 0 || size > kMaxTextureFileBytes)
    {
        return Refuse("the file is empty or larger than 256 MB");
    }
    file.seekg(0);
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return D3D_OK;
}

void CopyPitchedRows(uint8_t* destination, INT destinationPitch, const uint8_t* source,
                     INT sourcePitch, D3DFORMAT format, UINT width, UINT height)
{
    // Unlike in CopyRows, both sides are locked memory with a pitch of their own, and the two may
    // differ, so each row is addressed from its own start.
    const UINT rowBytes = D3DFormatPitch(format, width);
    for (UINT row = 0; row < D3DFormatRows(format, height); ++row)
    {
        std::memcpy(destination + size_t(row) * destinationPitch,
                    source + size_t(row) * sourcePitch, rowBytes);
    }
}

// Copies the first levels of a volume or cube texture into a new one of
// the same format with that many levels.
HRESULT KeepLevels(IDirect3DDevice9* device, IDirect3DVolumeTexture9* loaded, UINT levels,
                   IDirect3DVolumeTexture9** made)
{
    D3DVOLUME_DESC top{};
    loaded->GetLevelDesc(0, &top);
    // The new texture is left with the caller even when a later copy fails; releasing it is up to
    // the caller.
    HRESULT hr = device->CreateVolumeTexture(top.Width, top.Height, top.Depth, levels, 0,
                                             top.Format, D3DPOOL_MANAGED, made, nullptr);
    for (UINT level = 0; level < levels && SUCCEEDED(hr); ++level)
    {
        D3DVOLUME_DESC desc{};
        loaded->GetLevelDesc(level, &desc);
        D3DLOCKED_BOX from{};
        D3DLOCKED_BOX to{};
        hr = loaded->LockBox(level, &from, nullptr, D3DLOCK_READONLY);
        // hr is assigned inside the condition so that a failed second lock is what the loop sees
        // and returns.
        if (SUCCEEDED(hr) && SUCCEEDED(hr = (*made)->LockBox(level, &to, nullptr, 0)))
        {
            for (UINT slice = 0; slice < desc.Depth; ++slice)
            {
                CopyPitchedRows(
                    static_cast<uint8_t*>(to.pBits) + size_t(slice) * to.SlicePitch, to.RowPitch,
                    static_cast<const uint8_t*>(from.pBits) + size_t(slice) * from.SlicePitch,
                    from.RowPitch, desc.Format, desc.Width, desc.Height);
            }
            (*made)->UnlockBox(level);
        }
        loaded->UnlockBox(level);
    }
    return hr;
}

HRESULT KeepLevels(IDirect3DDevice9* device, IDirect3DCubeTexture9* loaded, UINT levels,
                   IDirect3DCubeTexture9** made)
{
    D3DSURFACE_DESC top{};
    loaded->GetLevelDesc(0, &top);
    HRESULT hr =
        device->CreateCubeTexture(top.Width, levels, 0, top.Format, D3DPOOL_MANAGED, made, nullptr);
    for (UINT face = 0; face < 6 && SUCCEEDED(hr); ++face)
    {
        for (UINT level = 0; level < levels && SUCCEEDED(hr); ++level)
        {
            const auto cubeFace = D3DCUBEMAP_FACES(face);
            D3DSURFACE_DESC desc{};
            loaded->GetLevelDesc(level, &desc);
            D3DLOCKED_RECT from{};
            D3DLOCKED_RECT to{};
            hr = loaded->LockRect(cubeFace, level, &from, nullptr, D3DLOCK_READONLY);
            if (SUCCEEDED(hr) &&
                SUCCEEDED(hr = (*made)->LockRect(cubeFace, level, &to, nullptr, 0)))
            {
                CopyPitchedRows(static_cast<uint8_t*>(to.pBits), to.Pitch,
                                static_cast<const uint8_t*>(from.pBits), from.Pitch, desc.Format,
                                desc.Width, desc.Height);
                (*made)->UnlockRect(cubeFace, level);
            }
            loaded->UnlockRect(cubeFace, level);
        }
    }
    return hr;
}

// A volume or cube texture from a file, with the file's size and format.
template <class TTexture>
HRESULT CreateFromFile(IDirect3DDevice9* device, const char* fileName, bool fileSize,
                       UINT mipLevels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                       D3DCOLOR colorKey, D3DXIMAGE_INFO* info, void* palette, TTexture** texture)
{
    if (!texture)
    {
        return D3DERR_INVALIDCALL;
    }
    *texture = nullptr;
    // These limits go through Refuse instead of returning D3DERR_INVALIDCALL, so the hook hears of
    // files asked for in a way this code does not support.
    if (!fileSize || usage != 0 || pool != D3DPOOL_MANAGED || colorKey != 0 || palette)
    {
        return Refuse("only the file's own size, the managed pool and no colour key are supported");
    }
    std::vector<uint8_t> bytes;
    HRESULT hr = ReadTextureFile(fileName, bytes);
    if (FAILED(hr))
    {
        return hr;
    }
    D3DXIMAGE_INFO fileInfo;
    hr = D3DXGetImageInfoFromFileInMemory(bytes.data(), UINT(bytes.size()), &fileInfo);
    if (FAILED(hr))
    {
        return hr;
    }
    if (format != D3DFMT_UNKNOWN && format != fileInfo.Format)
    {
        return Refuse("format conversion of volume and cube textures is not supported");
    }
    TTexture* loaded = nullptr;
    constexpr D3DRESOURCETYPE type = std::is_same_v<TTexture, IDirect3DVolumeTexture9>
                                         ? D3DRTYPE_VOLUMETEXTURE
                                         : D3DRTYPE_CUBETEXTURE;
    hr = CreateFromMemory(device, bytes.data(), UINT(bytes.size()), type, &loaded);
    if (FAILED(hr))
    {
        return hr;
    }
    // 0 and D3DX_DEFAULT keep the file's levels, and so does a number not below the file's count.
    // For a file with 9 levels, 3 leads to a copy with 3, while 12 leaves the 9.
    const bool fewer =
        mipLevels != 0 && mipLevels != D3DX_DEFAULT && mipLevels < loaded->GetLevelCount();
    if (fewer)
    {
        TTexture* made = nullptr;
        hr = KeepLevels(device, loaded, mipLevels, &made);
        loaded->Release();
        if (FAILED(hr))
        {
            // The new texture can exist although KeepLevels failed, when the creation worked and a
            // copy did not.
            if (made)
            {
                made->Release();
            }
            return hr;
        }
        loaded = made;
    }
    // Describes the file, not the texture: MipLevels stays at the file's count even when fewer
    // were kept.
    if (info)
    {
        *info = fileInfo;
    }
    *texture = loaded;
    return D3D_OK;
}
// Writes the bytes under a temporary name beside the target, then renames
// that over the target; on any failure the temporary goes and the target stays.
HRESULT WriteImageFile(LPCWSTR path, const std::vector<uint8_t>& bytes)
{
    const std::filesystem::path target = platform::ToHostPath(path);
    std::filesystem::path temporary = target;
    // Appends to the full name, so shot.png is first written as shot.png.tmp in the same
    // directory, and the rename does not have to cross file systems.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // A failed open or write leaves the stream in a failed state, so this one test covers
        // opening, writing and flushing.
        if (!out.flush())
        {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return D3DERR_INVALIDCALL;
        }
    }
    std::error_code error;
    // The stream's block has ended by now, so the file is closed before it is renamed. An existing
    // target is replaced.
    std::filesystem::rename(temporary, target, error);
    if (error)
    {
        std::filesystem::remove(temporary, error);
        return D3DERR_INVALIDCALL;
    }
    return D3D_OK;
}
} // namespace

void D3DXSetFileRefusalHook(D3DXFileRefusalHook hook)
{
    fileRefusalHook.store(hook);
}

HRESULT D3DXGetImageInfoFromFileInMemory(const void* data, UINT size, D3DXIMAGE_INFO* info)
{
    LoadedImage image;
    // Runs the whole load, including the mipmap levels, so success means the file could be read in
    // full. The info pointer may be null for just that test, and what it points to stays untouched
    // on failure.
    const HRESULT hr = Load(data, size, image);
    if (SUCCEEDED(hr) && info)
    {
        *info = image.info;
    }
    return hr;
}

HRESULT D3DXCreateTextureFromFileInMemory(IDirect3DDevice9* device, const void* data, UINT size,
                                          IDirect3DTexture9** texture)
{
    return CreateFromMemory(device, data, size, D3DRTYPE_TEXTURE, texture);
}

HRESULT D3DXCreateCubeTextureFromFileInMemory(IDirect3DDevice9* device, const void* data, UINT size,
                                              IDirect3DCubeTexture9** texture)
{
    return CreateFromMemory(device, data, size, D3DRTYPE_CUBETEXTURE, texture);
}

HRESULT D3DXCreateVolumeTextureFromFileInMemory(IDirect3DDevice9* device, const void* data,
                                                UINT size, IDirect3DVolumeTexture9** texture)
{
    return CreateFromMemory(device, data, size, D3DRTYPE_VOLUMETEXTURE, texture);
}

HRESULT D3DXCreateTexture(IDirect3DDevice9* device, UINT width, UINT height, UINT mipLevels,
                          DWORD usage, D3DFORMAT format, D3DPOOL pool, IDirect3DTexture9** texture)
{
    if (!device || !texture || width == 0 || height == 0)
    {
        return D3DERR_INVALIDCALL;
    }
    // D3DX_DEFAULT has to become 0 first, or it would reach D3DMipLevelCount as a huge number of
    // levels.
    const UINT levels =
        D3DMipLevelCount(width, height, 1, mipLevels == D3DX_DEFAULT ? 0 : mipLevels);
    return device->CreateTexture(width, height, levels, usage, format, pool, texture, nullptr);
}

HRESULT D3DXCreateTextureFromFileInMemoryEx(IDirect3DDevice9* device, const void* data, UINT size,
                                            UINT width, UINT height, UINT mipLevels, DWORD usage,
                                            D3DFORMAT format, D3DPOOL pool, DWORD /*filter*/,
                                            DWORD /*mipFilter*/, D3DCOLOR colorKey,
                                            D3DXIMAGE_INFO* info, void* palette,
                                            IDirect3DTexture9** texture)
{
    if (!texture || palette || !IsFileSize(width) || !IsFileSize(height))
    {
        return D3DERR_INVALIDCALL;
    }
    *texture = nullptr;
    IDirect3DTexture9* loaded = nullptr;
    // The file goes into a managed texture of its own format first. The asked usage, pool and
    // format apply only to the second texture, which gets its pixels by conversion.
    HRESULT hr = CreateFromMemory(device, data, size, D3DRTYPE_TEXTURE, &loaded);
    if (FAILED(hr))
    {
        return hr;
    }
    D3DSURFACE_DESC top{};
    loaded->GetLevelDesc(0, &top);
    if (info)
    {
        D3DXGetImageInfoFromFileInMemory(data, size, info);
    }
    IDirect3DTexture9* made = nullptr;
    hr = D3DXCreateTexture(device, top.Width, top.Height, mipLevels, usage,
                           format == D3DFMT_UNKNOWN ? top.Format : format, pool, &made);
    if (SUCCEEDED(hr))
    {
        const HeldSurface from(loaded, 0);
        const HeldSurface to(made, 0);
        // The sizes are equal, so nothing is scaled; the copy changes the format and applies the
        // colour key. ArgbImage can write fewer formats than it reads, so a target format it
        // cannot write fails here.
        hr = D3DXLoadSurfaceFromSurface(to.Get(), nullptr, nullptr, from.Get(), nullptr, nullptr,
                                        D3DX_DEFAULT, colorKey);
    }
    if (SUCCEEDED(hr))
    {
        // The lower levels are built anew from level 0, so mipmaps stored in the file are not
        // carried over.
        hr = D3DXFilterTexture(made, nullptr, 0, D3DX_FILTER_BOX);
    }
    loaded->Release();
    if (FAILED(hr))
    {
        if (made)
        {
            made->Release();
        }
        return hr;
    }
    *texture = made;
    return D3D_OK;
}

HRESULT D3DXLoadSurfaceFromSurface(IDirect3DSurface9* dest, const void* destPalette,
                                   const RECT* destRect, IDirect3DSurface9* source,
                                   const void* sourcePalette, const RECT* sourceRect, DWORD filter,
                                   D3DCOLOR colorKey)
{
    D3DSURFACE_DESC destDesc{};
    if (!dest || !source || destPalette || sourcePalette || FAILED(dest->GetDesc(&destDesc)))
    {
        return D3DERR_INVALIDCALL;
    }
    // Read unlocks the source before Write locks the target, so this function never holds both
    // locks at once.
    ArgbImage whole;
    HRESULT hr = whole.Read(source);
    if (FAILED(hr))
    {
        return hr;
    }
    ArgbImage part;
    if (!whole.Crop(sourceRect ? *sourceRect
                               : RECT{0, 0, LONG(whole.GetWidth()), LONG(whole.GetHeight())},
                    part))
    {
        return D3DERR_INVALIDCALL;
    }
    // Keying comes before scaling: averaging would blend the key colour into its neighbours, and
    // the mixed pixels would no longer match. A key of 0 means none.
    if (colorKey != 0)
    {
        part.ApplyColorKey(colorKey);
    }
    const RECT area =
        destRect ? *destRect : RECT{0, 0, LONG(destDesc.Width), LONG(destDesc.Height)};
    // The same limits Crop applies to the source. They keep the differences below positive, so
    // Scaled is given no empty size.
    if (area.left < 0 || area.top < 0 || area.right <= area.left || area.bottom <= area.top ||
        UINT(area.right) > destDesc.Width || UINT(area.bottom) > destDesc.Height)
    {
        return D3DERR_INVALIDCALL;
    }
    const bool box = filter != D3DX_FILTER_NONE && filter != D3DX_FILTER_POINT;
    return part.Scaled(UINT(area.right - area.left), UINT(area.bottom - area.top), box)
        .Write(dest, destRect);
}

HRESULT D3DXFilterTexture(IDirect3DBaseTexture9* texture, const void* palette, UINT sourceLevel,
                          DWORD /*filter*/)
{
    IDirect3DTexture9* texture2d = AsTexture(texture);
    if (!texture2d || palette)
    {
        return D3DERR_INVALIDCALL;
    }
    const UINT first = sourceLevel == D3DX_DEFAULT ? 0 : sourceLevel;
    if (first >= texture2d->GetLevelCount())
    {
        return D3DERR_INVALIDCALL;
    }
    ArgbImage image;
    HRESULT hr = image.Read(HeldSurface(texture2d, first).Get());
    for (UINT level = first + 1; level < texture2d->GetLevelCount() && SUCCEEDED(hr); ++level)
    {
        // Each level is halved from the image in memory, not read back from the level before, so
        // DXT losses do not add up down the chain. A level 0 of 8x2 gives 4x1, 2x1 and 1x1, the
        // sizes Write expects.
        image = image.Halved();
        hr = image.Write(HeldSurface(texture2d, level).Get(), nullptr);
    }
    return hr;
}

HRESULT D3DXSaveTextureToFileW(LPCWSTR path, D3DXIMAGE_FILEFORMAT format,
                               IDirect3DBaseTexture9* texture, const void* palette)
{
    IDirect3DTexture9* texture2D = AsTexture(texture);
    if (!path || !texture2D || palette)
    {
        return D3DERR_INVALIDCALL;
    }
    // DDS gets the whole texture object; the other formats go on below with level 0 alone.
    if (format == D3DXIFF_DDS)
    {
        std::vector<uint8_t> bytes;
        const HRESULT hr = DdsWriter::Encode(texture2D, bytes);
        return FAILED(hr) ? hr : WriteImageFile(path, bytes);
    }
    HeldSurface top(texture2D, 0);
    return D3DXSaveSurfaceToFileW(path, format, top.Get(), nullptr, nullptr);
}

HRESULT D3DXSaveSurfaceToFileW(LPCWSTR path, D3DXIMAGE_FILEFORMAT format,
                               IDirect3DSurface9* surface, const void* palette,
                               const RECT* sourceRect)
{
    D3DSURFACE_DESC desc{};
    if (!path || !surface || palette || FAILED(surface->GetDesc(&desc)))
    {
        return D3DERR_INVALIDCALL;
    }
    ArgbImage image;
    HRESULT hr = image.Read(surface);
    if (FAILED(hr))
    {
        return hr;
    }
    // The whole surface is read even when only a part is saved. A rectangle reaching outside it
    // fails the save instead of being clipped.
    if (sourceRect)
    {
        ArgbImage part;
        if (!image.Crop(*sourceRect, part))
        {
            return D3DERR_INVALIDCALL;
        }
        image = std::move(part);
    }
    std::vector<uint8_t> bytes;
    // The third argument is false for X8R8G8B8 alone, whose alpha Read filled in itself.
    hr = ImageFileEncoder::Encode(image, format, desc.Format != D3DFMT_X8R8G8B8, bytes);
    return FAILED(hr) ? hr : WriteImageFile(path, bytes);
}

HRESULT D3DXCreateTextureFromFileExA(IDirect3DDevice9* device, const char* fileName, UINT width,
                                     UINT height, UINT mipLevels, DWORD usage, D3DFORMAT format,
                                     D3DPOOL pool, DWORD filter, DWORD mipFilter, D3DCOLOR colorKey,
                                     D3DXIMAGE_INFO* info, void* palette,
                                     IDirect3DTexture9** texture)
{
    std::vector<uint8_t> bytes;
    const HRESULT read = ReadTextureFile(fileName, bytes);
    if (FAILED(read))
    {
        if (texture)
        {
            *texture = nullptr;
        }
        // A missing file returns D3DERR_NOTFOUND, which ReportFile passes on without calling the
        // hook.
        return ReportFile(fileName, read);
    }
    return ReportFile(fileName,
                      D3DXCreateTextureFromFileInMemoryEx(
                          device, bytes.data(), UINT(bytes.size()), width, height, mipLevels, usage,
                          format, pool, filter, mipFilter, colorKey, info, palette, texture));
}

HRESULT D3DXCreateTextureFromFileW(IDirect3DDevice9* device, LPCWSTR fileName,
                                   IDirect3DTexture9** texture)
{
    const std::string hostPath = platform::ToHostPath(fileName ? fileName : u"");
    // The defaults ask for the file's own size and format and a full set of mipmaps in the managed
    // pool, with no colour key. The path is held in a named string, so its c_str stays valid for
    // the call.
    return D3DXCreateTextureFromFileExA(device, hostPath.c_str(), D3DX_DEFAULT, D3DX_DEFAULT,
                                        D3DX_DEFAULT, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED,
                                        D3DX_DEFAULT, D3DX_DEFAULT, 0, nullptr, nullptr, texture);
}

HRESULT D3DXCreateVolumeTextureFromFileExA(IDirect3DDevice9* device, const char* fileName,
                                           UINT width, UINT height, UINT depth, UINT mipLevels,
                                           DWORD usage, D3DFORMAT format, D3DPOOL pool, DWORD,
                                           DWORD, D3DCOLOR colorKey, D3DXIMAGE_INFO* info,
                                           void* palette, IDirect3DVolumeTexture9** texture)
{
    // One flag stands for all three sides: a single explicit size is enough for CreateFromFile to
    // refuse the request. The two filter arguments have no name and no effect.
    return ReportFile(
        fileName, CreateFromFile(device, fileName,
                                 IsFileSize(width) && IsFileSize(height) && IsFileSize(depth),
                                 mipLevels, usage, format, pool, colorKey, info, palette, texture));
}

HRESULT D3DXCreateCubeTextureFromFileExA(IDirect3DDevice9* device, const char* fileName, UINT size,
                                         UINT mipLevels, DWORD usage, D3DFORMAT format,
                                         D3DPOOL pool, DWORD, DWORD, D3DCOLOR colorKey,
                                         D3DXIMAGE_INFO* info, void* palette,
                                         IDirect3DCubeTexture9** texture)
{
    return ReportFile(fileName, CreateFromFile(device, fileName, IsFileSize(size), mipLevels, usage,
                                               format, pool, colorKey, info, palette, texture));
}
