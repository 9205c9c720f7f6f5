/*
 * Collects what Direct3D reports about one adapter in a single Build call, which has to run before
 * the queries give useful answers. Build sorts the enumerated modes into groups and then passes
 * the desktop format and the same format list on to the two device infos. The lookups afterwards
 * only read these results and return pointers into this object, so they are valid no longer than
 * it is.
 */
#include "engine/renderer/dx9/device/NiDX9AdapterInfo.h"

NiDX9AdapterInfo::NiDX9AdapterInfo(UINT ordinal) : m_uiOrdinal(ordinal) {}

void NiDX9AdapterInfo::Build(IDirect3D9* d3d, const std::vector<D3DFORMAT>& displayFormats)
{
    if (FAILED(d3d->GetAdapterIdentifier(m_uiOrdinal, 0, &m_kIdentifier)))
    {
        // A failed call leaves an all-zero identifier, so the description reads as an empty
        // string.
        m_kIdentifier = D3DADAPTER_IDENTIFIER9{};
    }
    for (const D3DFORMAT format : displayFormats)
    {
        const UINT modes = d3d->GetAdapterModeCount(m_uiOrdinal, format);
        for (UINT mode = 0; mode < modes; ++mode)
        {
            D3DDISPLAYMODE displayMode;
            if (FAILED(d3d->EnumAdapterModes(m_uiOrdinal, format, mode, &displayMode)))
            {
                continue;
            }
            // Direct3D lists a size once for every refresh rate, so 1024x768 at 60 and 75 Hz
            // arrives as two modes that must end up in one group.
            NiDX9DisplayModeGroup* group = FindGroup(format, displayMode.Width, displayMode.Height);
            if (!group)
            {
                group = m_modeGroups
                            .emplace_back(std::make_unique<NiDX9DisplayModeGroup>(
                                displayMode.Width, displayMode.Height, format))
                            .get();
            }
            group->AddRefreshRate(displayMode.RefreshRate);
        }
    }
    D3DDISPLAYMODE desktop;
    if (FAILED(d3d->GetAdapterDisplayMode(m_uiOrdinal, &desktop)))
    {
        // A zero format is D3DFMT_UNKNOWN, so the device infos are still built, but without a real
        // desktop format to test windowed use against.
        desktop = D3DDISPLAYMODE{};
    }
    m_kHAL.Build(d3d, m_uiOrdinal, desktop.Format, displayFormats);
    m_kREF.Build(d3d, m_uiOrdinal, desktop.Format, displayFormats);
}

const NiDX9DisplayModeGroup* NiDX9AdapterInfo::GetModeGroup(size_t index) const
{
    return index < m_modeGroups.size() ? m_modeGroups[index].get() : nullptr;
}

const NiDX9DeviceInfo* NiDX9AdapterInfo::GetDeviceInfo(D3DDEVTYPE deviceType) const
{
    switch (deviceType)
    {
    case D3DDEVTYPE_HAL:
        return &m_kHAL;
    case D3DDEVTYPE_REF:
        return &m_kREF;
    default:
        return nullptr;
    }
}

NiDX9DisplayModeGroup* NiDX9AdapterInfo::FindGroup(D3DFORMAT format, UINT width, UINT height) const
{
    for (const auto& group : m_modeGroups)
    {
        if (group->GetFormat() == format && group->GetWidth() == width &&
            group->GetHeight() == height)
        {
            return group.get();
        }
    }
    return nullptr;
}

const NiDX9DisplayModeGroup* NiDX9AdapterInfo::FindModeGroup(D3DFORMAT format, UINT width,
                                                             UINT height, UINT& refreshRate) const
{
    const NiDX9DisplayModeGroup* group = FindGroup(format, width, height);
    if (group)
    {
        // The rate is both input and output; without a group the caller's value stays as it was.
        refreshRate = group->FindClosestRefreshRate(refreshRate);
    }
    return group;
}
