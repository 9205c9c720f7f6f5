#pragma once
// One adapter of the machine: its identifier, its display modes grouped by
// size and format, and its hardware and reference device types.

#include "engine/renderer/dx9/device/NiDX9DeviceInfo.h"
#include "engine/renderer/dx9/device/NiDX9DisplayModeGroup.h"

#include <memory>
#include <vector>

class NiDX9AdapterInfo
{
public:
    explicit NiDX9AdapterInfo(UINT ordinal);

    void Build(IDirect3D9* d3d, const std::vector<D3DFORMAT>& displayFormats);

    UINT GetAdapterOrdinal() const { return m_uiOrdinal; }
    const D3DADAPTER_IDENTIFIER9& GetIdentifier() const { return m_kIdentifier; }
    const char* GetDescription() const { return m_kIdentifier.Description; }
    size_t GetModeGroupCount() const { return m_modeGroups.size(); }
    const NiDX9DisplayModeGroup* GetModeGroup(size_t index) const;
    // The info of the hardware or the reference device type, null for others.
    const NiDX9DeviceInfo* GetDeviceInfo(D3DDEVTYPE deviceType) const;

    // The group of that format and size, null when there is none; when
    // found, the refresh rate becomes the group's rate closest to it.
    const NiDX9DisplayModeGroup* FindModeGroup(D3DFORMAT format, UINT width, UINT height,
                                               UINT& refreshRate) const;

private:
    NiDX9DisplayModeGroup* FindGroup(D3DFORMAT format, UINT width, UINT height) const;

    UINT m_uiOrdinal;
    D3DADAPTER_IDENTIFIER9 m_kIdentifier;
    std::vector<std::unique_ptr<NiDX9DisplayModeGroup>> m_modeGroups;
    NiDX9DeviceInfo m_kHAL{D3DDEVTYPE_HAL};
    NiDX9DeviceInfo m_kREF{D3DDEVTYPE_REF};
};
