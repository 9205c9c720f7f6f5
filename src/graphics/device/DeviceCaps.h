#pragma once
// The device's capabilities, read once at graphic start-up and again after a
// device reset, and the questions later code asks of them: the best texture
// filter a stage supports, whether textures of any size work, and whether
// geometry instancing can be used. Every query answers "no" until the caps
// were read.

#include "core/Singleton.h"
#include "platform/d3d9/D3D9.h"

#include <cstdint>

class DeviceCaps
{
public:
    // Direct3D texture filter types.
    enum Filter : uint32_t
    {
        FILTER_NONE = 0,
        FILTER_POINT = 1,
        FILTER_LINEAR = 2,
        FILTER_ANISOTROPIC = 3
    };
    enum Stage : uint32_t
    {
        STAGE_MIN = 0,
        STAGE_MAG = 1,
        STAGE_MIP = 2
    };
    // What the shaders are told to filter with.
    struct TextureFiltering
    {
        uint32_t minFilter = FILTER_NONE;
        uint32_t magFilter = FILTER_NONE;
        uint32_t mipFilter = FILTER_NONE;
        uint32_t maxAnisotropy = 1;
        bool operator==(const TextureFiltering&) const = default;
    };

    // Reads the caps of the current renderer's device and probes instancing;
    // false without a renderer or when the device refuses.
    bool ReadDeviceCaps();
    // The same for a device and the Direct3D object that made it.
    bool ReadDeviceCaps(IDirect3DDevice9* device, IDirect3D9* direct3D);
    // A device with vertex shader 3.0 instances; an older one only when the
    // driver knows the "INST" format, which then switches instancing on.
    void ProbeInstancing(IDirect3DDevice9* device, IDirect3D9* direct3D);

    bool AreCapsRead() const { return m_bCapsRead; }
    const D3DCAPS9& GetCaps() const { return m_kCaps; }
    bool IsInstancingSupported() const { return m_bInstancingSupported; }
    // The filter, or the next lower one the stage supports; 0 when none, when
    // the caps are unread or the stage is unknown. Other filter values come
    // back unchanged.
    uint32_t GetSupportedTextureFilter(uint32_t filter, uint32_t stage) const;
    bool SupportsAnyTextureSize() const;
    // The filters of a texture filter option (mode 0 to 5) and anisotropy,
    // each lowered to what the device supports; (0, 0, 0, 1) with unread caps.
    TextureFiltering ChooseTextureFiltering(int32_t mode, int32_t anisotropy) const;

    // Forgets what was read (at shutdown).
    void Reset();

private:
    D3DCAPS9 m_kCaps;
    bool m_bCapsRead = false;
    bool m_bInstancingSupported = false;
};

inline DeviceCaps& DEVICECAPS()
{
    return Singleton<DeviceCaps>::Instance();
}
