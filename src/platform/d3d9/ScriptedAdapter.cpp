/*
 * Holds a scripted description of a display adapter: setters that return the adapter for chaining
 * fill it, and const queries look up the answers. What was not entered is refused, as a missing
 * entry gives false, null or an empty list. Windowed flags are reduced to true or false both when
 * stored and when looked up, so any nonzero BOOL matches another.
 */
#include "platform/d3d9/ScriptedAdapter.h"

#include <algorithm>

ScriptedAdapter::ScriptedAdapter(std::string_view description)
{
    // Cuts a long description so that the last place of the array stays free for the terminating
    // zero. Neither copy writes that zero, so both rely on m_kIdentifier being zeroed beforehand.
    const size_t length = std::min(description.size(), size_t{MAX_DEVICE_IDENTIFIER_STRING - 1});
    std::copy_n(description.data(), length, m_kIdentifier.Description);
    constexpr std::string_view kDriver = "recording";
    std::copy(kDriver.begin(), kDriver.end(), m_kIdentifier.Driver);
}

ScriptedAdapter& ScriptedAdapter::SetDesktopMode(UINT width, UINT height, UINT refreshRate,
                                                 D3DFORMAT format)
{
    m_kDesktop = D3DDISPLAYMODE{width, height, refreshRate, format};
    return *this;
}

ScriptedAdapter& ScriptedAdapter::AddMode(UINT width, UINT height, UINT refreshRate,
                                          D3DFORMAT format)
{
    m_modes.push_back(D3DDISPLAYMODE{width, height, refreshRate, format});
    return *this;
}

ScriptedAdapter& ScriptedAdapter::SetMaxBackBuffers(UINT count)
{
    m_uiMaxBackBuffers = count;
    return *this;
}

ScriptedAdapter& ScriptedAdapter::SetCaps(D3DDEVTYPE type, const D3DCAPS9& caps)
{
    m_caps[type] = caps;
    // The key decides the device type, whatever the caller's caps say, so the entry and its
    // content agree.
    m_caps[type].DeviceType = type;
    return *this;
}

ScriptedAdapter& ScriptedAdapter::AllowDeviceType(D3DDEVTYPE type, D3DFORMAT backBufferFormat,
                                                  BOOL windowed)
{
    m_deviceTypes.insert({type, backBufferFormat, windowed != FALSE});
    return *this;
}

ScriptedAdapter& ScriptedAdapter::AllowFormat(D3DDEVTYPE type, DWORD usage,
                                              D3DRESOURCETYPE resourceType, D3DFORMAT format)
{
    // Usage bits add up over calls: allowing 1 and then 2 leaves 3. A usage of 0 still creates the
    // entry, which makes the format acceptable without any usage.
    m_formats[{type, resourceType, format}] |= usage;
    return *this;
}

ScriptedAdapter& ScriptedAdapter::AllowDepthStencilMatch(D3DDEVTYPE type, D3DFORMAT renderTarget,
                                                         D3DFORMAT depthStencil)
{
    m_depthMatches.insert({type, renderTarget, depthStencil});
    return *this;
}

ScriptedAdapter& ScriptedAdapter::AllowMultiSample(D3DDEVTYPE type, D3DFORMAT format, BOOL windowed,
                                                   D3DMULTISAMPLE_TYPE multiSample,
                                                   DWORD qualityLevels)
{
    // A repeated call replaces the quality levels, where AllowFormat adds to its entry.
    m_multiSamples[{type, format, windowed != FALSE, multiSample}] = qualityLevels;
    return *this;
}

std::vector<D3DDISPLAYMODE> ScriptedAdapter::ModesOf(D3DFORMAT format) const
{
    std::vector<D3DDISPLAYMODE> modes;
    // Keeps the order in which the modes were added, duplicates included.
    std::copy_if(m_modes.begin(), m_modes.end(), std::back_inserter(modes),
                 [format](const D3DDISPLAYMODE& mode) { return mode.Format == format; });
    return modes;
}

const D3DCAPS9* ScriptedAdapter::FindCaps(D3DDEVTYPE type) const
{
    const auto found = m_caps.find(type);
    return found != m_caps.end() ? &found->second : nullptr;
}

bool ScriptedAdapter::AcceptsDeviceType(D3DDEVTYPE type, D3DFORMAT backBufferFormat,
                                        BOOL windowed) const
{
    return m_deviceTypes.count({type, backBufferFormat, windowed != FALSE}) != 0;
}

bool ScriptedAdapter::AcceptsFormat(D3DDEVTYPE type, DWORD usage, D3DRESOURCETYPE resourceType,
                                    D3DFORMAT format) const
{
    const auto found = m_formats.find({type, resourceType, format});
    // All requested bits must be allowed: with 3 stored, 1 and 3 pass, while 4 fails since 3 & 4
    // is 0.
    return found != m_formats.end() && (found->second & usage) == usage;
}

bool ScriptedAdapter::AcceptsDepthStencilMatch(D3DDEVTYPE type, D3DFORMAT renderTarget,
                                               D3DFORMAT depthStencil) const
{
    return m_depthMatches.count({type, renderTarget, depthStencil}) != 0;
}

const DWORD* ScriptedAdapter::FindMultiSample(D3DDEVTYPE type, D3DFORMAT format, BOOL windowed,
                                              D3DMULTISAMPLE_TYPE multiSample) const
{
    const auto found = m_multiSamples.find({type, format, windowed != FALSE, multiSample});
    // Null means the combination was not entered, which is distinct from a pointer to a stored
    // count of 0.
    return found != m_multiSamples.end() ? &found->second : nullptr;
}
