/*
 * Builds one NiDX9AdapterInfo for each adapter Direct3D reports and hands them out by ordinal.
 */
#include "engine/renderer/dx9/device/NiDX9SystemInfo.h"

NiDX9SystemInfo::NiDX9SystemInfo(IDirect3D9* d3d, const std::vector<D3DFORMAT>& displayFormats)
{
    const UINT count = d3d->GetAdapterCount();
    for (UINT ordinal = 0; ordinal < count; ++ordinal)
    {
        auto adapter = std::make_unique<NiDX9AdapterInfo>(ordinal);
        adapter->Build(d3d, displayFormats);
        // Appending in ordinal order makes the vector index equal the ordinal, which GetAdapter
        // relies on.
        m_adapters.push_back(std::move(adapter));
    }
}

const NiDX9AdapterInfo* NiDX9SystemInfo::GetAdapter(UINT ordinal) const
{
    return ordinal < m_adapters.size() ? m_adapters[ordinal].get() : nullptr;
}
