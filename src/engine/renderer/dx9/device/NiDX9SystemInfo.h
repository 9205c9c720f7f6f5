#pragma once
// The description of the machine's Direct3D adapters, built once from a
// Direct3D object and the display formats to enumerate.

#include "engine/renderer/dx9/device/NiDX9AdapterInfo.h"

#include <memory>
#include <vector>

class NiDX9SystemInfo
{
public:
    NiDX9SystemInfo(IDirect3D9* d3d, const std::vector<D3DFORMAT>& displayFormats);

    UINT GetAdapterCount() const { return static_cast<UINT>(m_adapters.size()); }
    // Null when the ordinal is not below the count.
    const NiDX9AdapterInfo* GetAdapter(UINT ordinal) const;

private:
    std::vector<std::unique_ptr<NiDX9AdapterInfo>> m_adapters;
};
