#pragma once
// What a scripted Direct3D object tells about one adapter: its identifier,
// desktop mode and display modes, the caps of each device type it offers, and
// the format combinations it accepts. A combination not scripted is refused
// with D3DERR_NOTAVAILABLE.

#include "platform/d3d9/D3D9.h"

#include <map>
#include <set>
#include <string_view>
#include <tuple>
#include <vector>

class ScriptedAdapter
{
public:
    explicit ScriptedAdapter(std::string_view description);

    ScriptedAdapter& SetDesktopMode(UINT width, UINT height, UINT refreshRate, D3DFORMAT format);
    ScriptedAdapter& AddMode(UINT width, UINT height, UINT refreshRate, D3DFORMAT format);
    // The device type becomes available with these caps (device type and
    // ordinal filled in).
    ScriptedAdapter& SetCaps(D3DDEVTYPE type, const D3DCAPS9& caps);
    // CheckDeviceType accepts the back-buffer format in that windowed mode.
    ScriptedAdapter& AllowDeviceType(D3DDEVTYPE type, D3DFORMAT backBufferFormat, BOOL windowed);
    // CheckDeviceFormat accepts the format for the resource type with any
    // usage within the given usage bits, on any adapter format.
    ScriptedAdapter& AllowFormat(D3DDEVTYPE type, DWORD usage, D3DRESOURCETYPE resourceType,
                                 D3DFORMAT format);
    ScriptedAdapter& AllowDepthStencilMatch(D3DDEVTYPE type, D3DFORMAT renderTarget,
                                            D3DFORMAT depthStencil);
    // CheckDeviceMultiSampleType accepts the type for the surface format in
    // that windowed mode, answering the quality levels.
    ScriptedAdapter& AllowMultiSample(D3DDEVTYPE type, D3DFORMAT format, BOOL windowed,
                                      D3DMULTISAMPLE_TYPE multiSample, DWORD qualityLevels);

    // CreateDevice refuses more back buffers than this, lowering the count
    // in the caller's parameters as Direct3D does; 3 by default.
    ScriptedAdapter& SetMaxBackBuffers(UINT count);

    const D3DADAPTER_IDENTIFIER9& GetIdentifier() const { return m_kIdentifier; }
    UINT GetMaxBackBuffers() const { return m_uiMaxBackBuffers; }
    const D3DDISPLAYMODE& GetDesktopMode() const { return m_kDesktop; }
    // The modes of one format in the order they were added.
    std::vector<D3DDISPLAYMODE> ModesOf(D3DFORMAT format) const;
    const D3DCAPS9* FindCaps(D3DDEVTYPE type) const;
    bool AcceptsDeviceType(D3DDEVTYPE type, D3DFORMAT backBufferFormat, BOOL windowed) const;
    bool AcceptsFormat(D3DDEVTYPE type, DWORD usage, D3DRESOURCETYPE resourceType,
                       D3DFORMAT format) const;
    bool AcceptsDepthStencilMatch(D3DDEVTYPE type, D3DFORMAT renderTarget,
                                  D3DFORMAT depthStencil) const;
    // The quality levels of an accepted multisample type, null when refused.
    const DWORD* FindMultiSample(D3DDEVTYPE type, D3DFORMAT format, BOOL windowed,
                                 D3DMULTISAMPLE_TYPE multiSample) const;

private:
    D3DADAPTER_IDENTIFIER9 m_kIdentifier;
    D3DDISPLAYMODE m_kDesktop;
    UINT m_uiMaxBackBuffers = 3;
    std::vector<D3DDISPLAYMODE> m_modes;
    std::map<D3DDEVTYPE, D3DCAPS9> m_caps;
    std::set<std::tuple<D3DDEVTYPE, D3DFORMAT, bool>> m_deviceTypes;
    std::map<std::tuple<D3DDEVTYPE, D3DRESOURCETYPE, D3DFORMAT>, DWORD> m_formats;
    std::set<std::tuple<D3DDEVTYPE, D3DFORMAT, D3DFORMAT>> m_depthMatches;
    std::map<std::tuple<D3DDEVTYPE, D3DFORMAT, bool, D3DMULTISAMPLE_TYPE>, DWORD> m_multiSamples;
};
