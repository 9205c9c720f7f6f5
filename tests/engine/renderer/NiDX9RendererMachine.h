/*
 * Puts a scripted Direct3D 9 in place of the real one for the life of an object, so that a test
 * can create renderers and then read the calls they made from a log. The constructor sets default
 * caps and installs the script; the adapter itself is added later, by the first Script or Create,
 * from what the public fields hold at that moment. Changes to those fields must come before that
 * call. Declare the machine ahead of the renderer pointers that use it: locals are destroyed in
 * reverse order, so the renderers go first.
 */
#pragma once
// A scripted machine to create Direct3D 9 renderers on in tests: the
// renderer's device is a recording device.

#include "engine/renderer/NiDX9Renderer.h"
#include "platform/d3d9/Direct3D9Module.h"
#include "platform/d3d9/ScriptedDirect3D9.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// A machine with one adapter on an X8R8G8B8 desktop whose hardware and
// reference devices render X8R8G8B8, windowed and fullscreen at 640x480 (60
// and 75 Hz) and 800x600, with D16 and D24S8 depth buffers and 2x
// multisampling windowed. Caps may be changed until the first renderer is made.
class NiDX9RendererMachine
{
public:
    NiDX9RendererMachine()
    {
        m_kCaps.DevCaps = D3DDEVCAPS_HWTRANSFORMANDLIGHT | D3DDEVCAPS_PUREDEVICE;
        m_kCaps.PresentationIntervals = D3DPRESENT_INTERVAL_IMMEDIATE | D3DPRESENT_INTERVAL_ONE;
        m_kCaps.MaxTextureBlendStages = 8;
        m_kCaps.MaxSimultaneousTextures = 8;
        m_kCaps.MaxVertexBlendMatrices = 4;
        m_kCaps.MaxStreams = 16;
        m_kCaps.PixelShaderVersion = D3DPS_VERSION(3, 0);
        m_kCaps.VertexShaderVersion = D3DVS_VERSION(3, 0);
        m_kCaps.NumSimultaneousRTs = 4;
        ScriptedDirect3D9::Install(m_pkD3D);
        NiDX9Renderer::StartupDirect3D();
    }
    // Undoes the process-wide settings so the next test starts clear of them, including a library
    // a test marked as missing. The machine's own reference to the scripted object goes last,
    // after the renderer module and the platform layer have been told to let go of it.
    ~NiDX9RendererMachine()
    {
        NiDX9Renderer::ReleaseDirect3D();
        ScriptedDirect3D9::Install(nullptr);
        Direct3D9Module::SetLibraryMissing(false);
        m_pkD3D->Release();
    }

    // Scripts the adapter with the current caps; Create does it when needed.
    void Script()
    {
        // Tests may call Script early and Create later; without this check the second call would
        // add another adapter.
        if (m_bScripted)
        {
            return;
        }
        m_bScripted = true;
        ScriptedAdapter& adapter = m_pkD3D->AddAdapter(m_sDescription);
        adapter.SetDesktopMode(1024, 768, 60, D3DFMT_X8R8G8B8)
            .AddMode(640, 480, 60, D3DFMT_X8R8G8B8)
            .AddMode(640, 480, 75, D3DFMT_X8R8G8B8)
            .AddMode(800, 600, 60, D3DFMT_X8R8G8B8)
            .SetMaxBackBuffers(m_uiMaxBackBuffers);
        for (const D3DDEVTYPE type : {D3DDEVTYPE_HAL, D3DDEVTYPE_REF})
        {
            adapter.SetCaps(type, m_kCaps)
                .AllowDeviceType(type, D3DFMT_X8R8G8B8, FALSE)
                .AllowMultiSample(type, D3DFMT_X8R8G8B8, TRUE, D3DMULTISAMPLE_2_SAMPLES, 1)
                .AllowMultiSample(type, D3DFMT_X8R8G8B8, TRUE, D3DMULTISAMPLE_NONMASKABLE,
                                  m_uiNonMaskableLevels)
                .AllowFormat(type, D3DUSAGE_RENDERTARGET, D3DRTYPE_SURFACE, D3DFMT_X8R8G8B8)
                .AllowFormat(type, D3DUSAGE_RENDERTARGET, D3DRTYPE_SURFACE, D3DFMT_A8R8G8B8)
                .AllowFormat(type, D3DUSAGE_DEPTHSTENCIL, D3DRTYPE_SURFACE, D3DFMT_D16)
                .AllowFormat(type, D3DUSAGE_DEPTHSTENCIL, D3DRTYPE_SURFACE, D3DFMT_D24S8)
                .AllowDepthStencilMatch(type, D3DFMT_X8R8G8B8, D3DFMT_D16)
                .AllowDepthStencilMatch(type, D3DFMT_X8R8G8B8, D3DFMT_D24S8)
                .AllowDepthStencilMatch(type, D3DFMT_A8R8G8B8, D3DFMT_D24S8)
                .AllowFormat(type, 0, D3DRTYPE_TEXTURE, D3DFMT_R5G6B5)
                .AllowFormat(type, 0, D3DRTYPE_TEXTURE, D3DFMT_DXT1)
                .AllowFormat(type, D3DUSAGE_RENDERTARGET, D3DRTYPE_TEXTURE, D3DFMT_X8R8G8B8);
            // Apart from the two format lists below, this is the one place that offers A8R8G8B8
            // for textures, so clearing the switch removes it.
            if (m_bAlphaRenderTextures)
            {
                adapter.AllowFormat(type, D3DUSAGE_RENDERTARGET, D3DRTYPE_TEXTURE, D3DFMT_A8R8G8B8);
            }
            for (const auto& [resource, format] : m_kExtraTextureFormats)
            {
                adapter.AllowFormat(type, 0, resource, format);
            }
            for (const D3DFORMAT format : m_kRenderTextureFormats)
            {
                adapter.AllowFormat(type, D3DUSAGE_RENDERTARGET, D3DRTYPE_TEXTURE, format);
            }
            // Fullscreen use is allowed above in any case; leaving out this entry makes only
            // windowed requests fail.
            if (m_bWindowed)
            {
                adapter.AllowDeviceType(type, D3DFMT_X8R8G8B8, TRUE);
            }
        }
    }

    // Creates on adapter 0 with no window handles and returns null on failure, with the reason in
    // NiDX9Renderer::GetLastError. Calling the static NiDX9Renderer::Create directly skips Script,
    // so tests that do so call Script themselves.
    NiDX9RendererPtr Create(uint32_t useFlags = NiDX9Renderer::USE_STENCIL,
                            uint32_t deviceDesc = NiDX9Renderer::DEVDESC_PURE, uint32_t width = 640,
                            uint32_t height = 480)
    {
        Script();
        return NiDX9Renderer::Create(width, height, useFlags, nullptr, nullptr, 0, deviceDesc);
    }

    // Type and behaviour flags of every CreateDevice call so far.
    std::vector<std::pair<unsigned, unsigned>> CreateDeviceCalls() const
    {
        std::vector<std::pair<unsigned, unsigned>> calls;
        for (const std::string& call : m_pkD3D->GetLog().GetCalls())
        {
            unsigned adapter = 0;
            unsigned type = 0;
            unsigned flags = 0;
            // The log writes numbers in decimal: "CreateDevice(0, 1, null, 80" gives type 1 and
            // flags 80, which is 0x50. Lines of other calls match fewer than three fields and are
            // passed over.
            if (std::sscanf(call.c_str(), "CreateDevice(%u, %u, null, %u", &adapter, &type,
                            &flags) == 3)
            {
                calls.emplace_back(type, flags);
            }
        }
        return calls;
    }

    size_t CountCalls(const std::string& prefix) const
    {
        size_t count = 0;
        for (const std::string& call : m_pkD3D->GetLog().GetCalls())
        {
            // rfind from position 0 matches only at the start of the line, and the comparison adds
            // 0 or 1. A prefix such as "Reset(" keeps its parenthesis to shut out longer names.
            count += call.rfind(prefix, 0) == 0;
        }
        return count;
    }

    ScriptedDirect3D9* m_pkD3D = new ScriptedDirect3D9;
    D3DCAPS9 m_kCaps;
    bool m_bWindowed = true;
    // Quality levels count from zero, so 4 levels allow qualities 0 to 3.
    DWORD m_uiNonMaskableLevels = 4;
    UINT m_uiMaxBackBuffers = 3;
    bool m_bAlphaRenderTextures = true;
    std::string m_sDescription = "Scripted adapter";
    // Further plain texture or cube formats the devices take.
    std::vector<std::pair<D3DRESOURCETYPE, D3DFORMAT>> m_kExtraTextureFormats;
    // Further formats textures may be drawn into.
    std::vector<D3DFORMAT> m_kRenderTextureFormats;

private:
    bool m_bScripted = false;
};
