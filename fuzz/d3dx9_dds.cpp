// Feeds any bytes (DDS, PNG) to the D3DX texture loader as a file in memory, and makes
// the kind of texture the file says it holds on a recording device.
#include "platform/d3d9/recording/RecordingDevice9.h"
#include "platform/d3dx9/images/D3DX9Tex.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > (1u << 24))
    {
        return 0;
    }
    D3DXIMAGE_INFO info;
    if (FAILED(D3DXGetImageInfoFromFileInMemory(data, UINT(size), &info)))
    {
        return 0;
    }
    auto* device = new RecordingDevice9;
    IDirect3DBaseTexture9* texture = nullptr;
    HRESULT hr = E_FAIL;
    if (info.ResourceType == D3DRTYPE_CUBETEXTURE)
    {
        IDirect3DCubeTexture9* cube = nullptr;
        hr = D3DXCreateCubeTextureFromFileInMemory(device, data, UINT(size), &cube);
        texture = cube;
    }
    else if (info.ResourceType == D3DRTYPE_VOLUMETEXTURE)
    {
        IDirect3DVolumeTexture9* volume = nullptr;
        hr = D3DXCreateVolumeTextureFromFileInMemory(device, data, UINT(size), &volume);
        texture = volume;
    }
    else
    {
        IDirect3DTexture9* plain = nullptr;
        hr = D3DXCreateTextureFromFileInMemory(device, data, UINT(size), &plain);
        texture = plain;
    }
    if (SUCCEEDED(hr) != (texture != nullptr) || FAILED(hr) ||
        texture->GetLevelCount() != info.MipLevels)
    {
        std::abort(); // a described file must load as described
    }
    texture->Release();
    device->Release();
    return 0;
}
