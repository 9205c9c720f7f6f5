/*
 * Tests the renderer from creation to teardown against a scripted Direct3D, checking both its own
 * answers and the calls that reached the device. A typical test sets up a machine, creates a
 * renderer, makes chosen device calls fail through the call log, and then compares state, error
 * texts, notifications or logged calls. FailCall with a count fails that many calls and then lets
 * them succeed; without one the failure lasts until it is replaced. Reference counts are checked
 * by taking an extra reference and expecting the final Release to return 0.
 */
#include "engine/renderer/NiDX9Renderer.h"
#include "NiDX9RendererMachine.h"
#include "engine/main/image/NiFullImageHandler.h"
#include "engine/main/texture/NiRenderedTexture.h"
#include "engine/renderer/NiD3DDefaultShader.h"
#include "engine/renderer/dx9/buffers/NiDX9BufferGroup.h"
#include "engine/renderer/dx9/buffers/NiDX9GeometryBufferData.h"
#include "engine/renderer/dx9/device/NiDX9CameraMatrices.h"
#include "engine/renderer/dx9/device/NiDX9DisplayFormatList.h"
#include "engine/renderer/dx9/textures/NiDX9Direct3DTexture.h"
#include "engine/renderer/dx9/textures/NiDX9RenderedTextureData.h"
#include "engine/renderer/dx9/textures/NiDX9SourceTextureData.h"
#include "engine/renderer/programs/NiD3DProgramLoader.h"
#include "engine/renderer/programs/NiD3DShaderProgramFactory.h"
#include "engine/renderer/shaderdesc/NiD3DShaderFactory.h"
#include "engine/system/NiStaticDataRegistry.h"
#include "platform/d3d9/Direct3D9Module.h"
#include "platform/d3d9/ScriptedDirect3D9.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// What the notification callbacks below have seen. A pointer to it is registered as their user
// data, so it has to live as long as the renderer may still call them.
struct NiDX9NotifyCounts
{
    // One entry per call in order: true for the call before a reset, false for the one after it.
    std::vector<bool> m_resets;
    int m_iLost = 0;
    bool m_bAllowReset = true;
};

// Returns m_bAllowReset, so one callback serves both the tests that let a reset go on and the one
// that vetoes it.
bool NiDX9CountReset(bool before, void* data)
{
    auto* counts = static_cast<NiDX9NotifyCounts*>(data);
    counts->m_resets.push_back(before);
    return counts->m_bAllowReset;
}

bool NiDX9CountLost(void* data)
{
    ++static_cast<NiDX9NotifyCounts*>(data)->m_iLost;
    return true;
}

// Counts the call like NiDX9CountLost but returns false, which keeps the functions registered
// after it from being called.
bool NiDX9RefuseLost(void* data)
{
    ++static_cast<NiDX9NotifyCounts*>(data)->m_iLost;
    return false;
}

// Plain unsigned values, to sit in the same pairs as the numbers CreateDeviceCalls parses from the
// log.
constexpr unsigned kNiDX9Hal = D3DDEVTYPE_HAL;
constexpr unsigned kNiDX9Ref = D3DDEVTYPE_REF;

} // namespace

TEST(NiDX9RendererTest, CreatesAWindowedPureDeviceAndReadsItsLimits)
{
    NiDX9RendererMachine machine;
    // Caps have to be set before Create, which hands them to the scripted adapter.
    machine.m_kCaps.TextureCaps = D3DPTEXTURECAPS_PROJECTED | D3DPTEXTURECAPS_MIPCUBEMAP;
    machine.m_kCaps.PrimitiveMiscCaps = D3DPMISCCAPS_MRTINDEPENDENTBITDEPTHS;
    NiDX9RendererPtr renderer =
        machine.Create(NiDX9Renderer::USE_STENCIL | NiDX9Renderer::USE_MULTITHREADED |
                       NiDX9Renderer::USE_FPU_PRESERVE);
    ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
    EXPECT_EQ(NiRenderer::GetCurrentRenderer(), renderer);
    ASSERT_NE(renderer->GetD3DDevice(), nullptr);

    EXPECT_EQ(renderer->GetDeviceType(), D3DDEVTYPE_HAL);
    // 0x50 is D3DCREATE_HARDWARE_VERTEXPROCESSING (0x40) with D3DCREATE_PUREDEVICE (0x10); the two
    // requested USE flags add their own bits on top.
    EXPECT_EQ(renderer->GetBehaviorFlags(),
              0x50u | D3DCREATE_MULTITHREADED | D3DCREATE_FPU_PRESERVE);
    EXPECT_FALSE(renderer->IsSoftwareVertexProcessing());
    EXPECT_FALSE(renderer->IsMixedVertexProcessing());

    const D3DPRESENT_PARAMETERS& parameters = renderer->GetPresentParameters();
    EXPECT_EQ(parameters.BackBufferFormat, D3DFMT_X8R8G8B8);
    // The machine offers D16 as well; USE_STENCIL is what leads to the format with stencil bits.
    EXPECT_EQ(parameters.AutoDepthStencilFormat, D3DFMT_D24S8);
    EXPECT_TRUE(parameters.EnableAutoDepthStencil);
    EXPECT_EQ(renderer->GetBackBufferWidth(), 640u);
    EXPECT_EQ(renderer->GetBackBufferHeight(), 480u);

    // As the table in RendererFlagsFollowTheDepthFormatAndCaps shows, 0x80 comes with a stencil
    // buffer and 0x200 with four blend matrices. This device has both.
    EXPECT_EQ(renderer->GetFlags(), 0x6Du | 0x80u | 0x200u);
    EXPECT_EQ(renderer->GetFeatureFlags(), renderer->GetFlags());
    EXPECT_EQ(renderer->GetMaxVertexBlendMatrices(), 4u);
    EXPECT_EQ(renderer->GetMaxStreams(), 16u);
    EXPECT_EQ(renderer->GetMaxSimultaneousRenderTargets(), 4u);
    EXPECT_TRUE(renderer->GetMipmapCubeMaps());
    EXPECT_TRUE(renderer->GetIndependentBitDepths());
    EXPECT_FALSE(renderer->GetMRTPostPixelShaderBlending());
    // 0xFFFF0300 is D3DPS_VERSION(3, 0) and 0xFFFE0300 is D3DVS_VERSION(3, 0), the two versions
    // the machine's caps report. The high half tells pixel from vertex shaders.
    const std::array<uint32_t, 10> versions = {0xFFFF0300, 0xFFFF0000, 0xFFFF0300, 0xFFFE0300,
                                               0xFFFE0000, 0xFFFE0300, 0xFFFE0000, 0xFFFE0000,
                                               0xFFFE0000, 2};
    EXPECT_EQ(renderer->GetShaderVersionDesc(), versions);
    EXPECT_EQ(NiDX9Renderer::GetMaxTextureBlendStages(), 8u);
    EXPECT_EQ(NiDX9Renderer::GetMaxSamplers(), 16u);
    // 259 is D3DTTFF_PROJECTED (256) with D3DTTFF_COUNT3 (3). It depends on the projected texture
    // cap set above; without that cap the value is 2.
    EXPECT_EQ(NiDX9Renderer::GetProjectedTextureFlags(), 259u);
    EXPECT_FALSE(NiDX9Renderer::Is16BitZBuffer());
}

// Each row provokes one way for creation to fail and checks three results: a null pointer, the
// exact text, and no current renderer left behind.
TEST(NiDX9RendererTest, EveryCreationFailureLeavesItsText)
{
    using Machine = NiDX9RendererMachine;
    struct Case
    {
        const char* text;
        std::function<NiDX9RendererPtr(Machine&)> attempt;
    };
    // Prepares a machine on which every later use of one call fails. Its ASSERT can leave only
    // this lambda, not the test, so the attempt that follows still runs.
    const auto failEvery = [](Machine& machine, const char* call) {
        machine.Script();
        // The description reads the caps before the calls start failing.
        ASSERT_NE(NiDX9Renderer::GetAdapterInfo(), nullptr);
        machine.m_pkD3D->GetLog().FailCall(call, D3DERR_NOTAVAILABLE);
    };
    const Case cases[] = {
        {"Creation failed: Could not initialize DirectX9",
         [](Machine& machine) {
             // This is a process-wide switch; the machine's destructor turns it back, so the next
             // row finds the library again.
             Direct3D9Module::SetLibraryMissing(true);
             return machine.Create();
         }},
        {"Creation failed: Invalid 3D device type",
         [](Machine& machine) { return machine.Create(NiDX9Renderer::USE_STENCIL, 7); }},
        {"Creation failed: Invalid Adapter",
         [](Machine& machine) {
             // The script adds a single adapter, number 0, so adapter 1 does not exist.
             machine.Script();
             return NiDX9Renderer::Create(640, 480, 0, nullptr, nullptr, 1);
         }},
        {"Creation failed: Requested device not valid",
         [](Machine& machine) {
             // Without USE_FULLSCREEN the request is a windowed one, which this setting removes
             // for both device types.
             machine.m_bWindowed = false;
             return machine.Create();
         }},
        {"Creation failed: Could not find desired framebuffer format",
         [](Machine& machine) {
             // The scripted display modes are all X8R8G8B8, so no 16-bit framebuffer can be found.
             return machine.Create(NiDX9Renderer::USE_FULLSCREEN | NiDX9Renderer::USE_16BITBUFFERS);
         }},
        {"Creation failed: Could not find desired depth/stencil format",
         [](Machine& machine) {
             // The script pairs A8R8G8B8 with D24S8 alone, while flags of 0 ask for no stencil, so
             // the depth search ends with nothing.
             machine.Script();
             return NiDX9Renderer::Create(640, 480, 0, nullptr, nullptr, 0, 0,
                                          NiDX9Renderer::FBFMT_A8R8G8B8);
         }},
        {"Creation failed: Could not match desired fullscreen mode",
         [](Machine& machine) {
             // The largest fullscreen mode scripted is 800x600, so 1280x1024 has no match.
             return machine.Create(NiDX9Renderer::USE_FULLSCREEN, 0, 1280, 1024);
         }},
        {"Creation failed: Could not create reference device",
         [&](Machine& machine) {
             failEvery(machine, "CreateDevice");
             return machine.Create(0, NiDX9Renderer::DEVDESC_REF);
         }},
        {"Creation failed: Could not create hardware device",
         [&](Machine& machine) {
             failEvery(machine, "CreateDevice");
             return machine.Create();
         }},
        {"Creation failed: Could not query device caps",
         [&](Machine& machine) {
             // The adapter description has read its caps by then, so creation gets as far as the
             // renderer's own query before it fails.
             failEvery(machine, "GetDeviceCaps");
             return machine.Create();
         }},
        {"Creation failed: Device does not support single-pass multi-texture",
         [](Machine& machine) {
             // The blend stages stay at 8, so it is the count of simultaneous textures that is
             // refused.
             machine.m_kCaps.MaxSimultaneousTextures = 1;
             return machine.Create();
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // A fresh machine per row keeps one row's failing calls and changed caps out of the next.
        Machine machine;
        EXPECT_EQ(c.attempt(machine), nullptr);
        EXPECT_STREQ(NiDX9Renderer::GetLastError(), c.text);
        EXPECT_EQ(NiRenderer::GetCurrentRenderer(), nullptr);
    }
}

// The flags show the order of retreat: 0x50 is hardware and pure, 0x40 hardware, 0x80 mixed and
// 0x20 software vertex processing. A hardware request goes down to 0x20. A reference request with
// hardware or mixed processing stops after 0x80 and reports an invalid type; 0x20 on the reference
// device is tried only when DEVDESC_REF asks for it.
TEST(NiDX9RendererTest, FallsBackThroughVertexProcessingButNeverToThePlainReferenceDevice)
{
    struct Case
    {
        uint32_t selector;
        // Device type and behaviour flags of the expected CreateDevice calls, in order.
        std::vector<std::pair<unsigned, unsigned>> calls;
        const char* text;
    };
    const Case cases[] = {
        {NiDX9Renderer::DEVDESC_PURE,
         {{kNiDX9Hal, 0x50}, {kNiDX9Hal, 0x40}, {kNiDX9Hal, 0x80}, {kNiDX9Hal, 0x20}},
         "Creation failed: Could not create hardware device"},
        {NiDX9Renderer::DEVDESC_HAL_MIXEDVERTEX,
         {{kNiDX9Hal, 0x80}, {kNiDX9Hal, 0x20}},
         "Creation failed: Could not create hardware device"},
        {NiDX9Renderer::DEVDESC_REF_HWVERTEX,
         {{kNiDX9Ref, 0x40}, {kNiDX9Ref, 0x80}},
         "Creation failed: Invalid 3D device type"},
        {NiDX9Renderer::DEVDESC_REF_MIXEDVERTEX,
         {{kNiDX9Ref, 0x80}},
         "Creation failed: Invalid 3D device type"},
        {NiDX9Renderer::DEVDESC_REF,
         {{kNiDX9Ref, 0x20}},
         "Creation failed: Could not create reference device"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.selector);
        NiDX9RendererMachine machine;
        machine.Script();
        // Has the adapter described while the calls still work, so that the only failures are
        // those of CreateDevice.
        ASSERT_NE(NiDX9Renderer::GetAdapterInfo(), nullptr);
        machine.m_pkD3D->GetLog().FailCall("CreateDevice", D3DERR_NOTAVAILABLE);
        // Create calls Script once more, which does nothing because the adapter is already there.
        EXPECT_EQ(machine.Create(0, c.selector), nullptr);
        EXPECT_EQ(machine.CreateDeviceCalls(), c.calls);
        EXPECT_STREQ(NiDX9Renderer::GetLastError(), c.text);
    }
}

TEST(NiDX9RendererTest, AFallbackKeepsTheTextAnEarlierStepWrote)
{
    NiDX9RendererMachine machine;
    machine.Script();
    ASSERT_NE(NiDX9Renderer::GetAdapterInfo(), nullptr);
    // The first attempt cannot match its depth format; the later ones are refused.
    machine.m_pkD3D->GetLog().FailCall("CreateDevice", D3DERR_NOTAVAILABLE);
    // Both failures are needed: this one writes the depth text in the first step, and the refused
    // CreateDevice calls make sure no fallback succeeds.
    machine.m_pkD3D->GetLog().FailCall("CheckDepthStencilMatch", D3DERR_NOTAVAILABLE);
    EXPECT_EQ(
        NiDX9Renderer::Create(640, 480, 0, nullptr, nullptr, 0, 0, NiDX9Renderer::FBFMT_A8R8G8B8),
        nullptr);
    // The last steps failed in CreateDevice, yet the text is not "Could not create hardware
    // device": an earlier reason is kept.
    EXPECT_STREQ(NiDX9Renderer::GetLastError(),
                 "Creation failed: Could not find desired depth/stencil format");
}

TEST(NiDX9RendererTest, ADeviceWithoutHardwareVertexProcessingGetsSoftwareSkinningLimits)
{
    NiDX9RendererMachine machine;
    // Takes away hardware transform as well as pure devices, so 0x50, 0x40 and 0x80 are each tried
    // and refused before 0x20 works.
    machine.m_kCaps.DevCaps = 0;
    // Zero from the caps would rule skinning out; the limit of 4 expected below can therefore only
    // come from software processing.
    machine.m_kCaps.MaxVertexBlendMatrices = 0;
    NiDX9RendererPtr renderer = machine.Create();
    ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
    const std::vector<std::pair<unsigned, unsigned>> calls = {
        {kNiDX9Hal, 0x50}, {kNiDX9Hal, 0x40}, {kNiDX9Hal, 0x80}, {kNiDX9Hal, 0x20}};
    EXPECT_EQ(machine.CreateDeviceCalls(), calls);
    EXPECT_EQ(renderer->GetBehaviorFlags(), 0x20u);
    EXPECT_TRUE(renderer->IsSoftwareVertexProcessing());
    // Software vertex processing blends four matrices whatever the caps say.
    EXPECT_EQ(renderer->GetMaxVertexBlendMatrices(), 4u);
    EXPECT_TRUE(renderer->GetFlags() & NiDX9Renderer::CAPS_HARDWARE_SKINNING);
}

// Every row makes a 640x480 renderer from raw request values and compares the present parameters
// that result. Windowed rows must ignore the interval and refresh rate; fullscreen rows must fit
// them to what the machine offers.
TEST(NiDX9RendererTest, BuildsPresentParametersFromTheRequest)
{
    struct Case
    {
        const char* name;
        uint32_t flags;
        // Used in fullscreen only: 0 gives immediate if the device offers it, 2 is not offered and
        // becomes one, and 7 is no known request and takes the default, also one. Windowed rows
        // pass 1 and still get immediate.
        uint32_t interval;
        // In the rows 0 leads to discard, 2 to flip and 3 to copy; 9 matches none of them and ends
        // as discard. Multisampling overrides a request for flip, since Direct3D 9 takes
        // multisampled back buffers only with discard.
        uint32_t swapEffect;
        // A small number is a sample count: 2 is offered, while 4 is not and falls back to none.
        // With FBMODE_QUALITY the low part is a quality level: 7 is above the machine's 4 levels
        // and becomes 3.
        uint32_t mode;
        // Kept between 1 and 3: a request for 0 becomes 1 and a request for 5 becomes 3.
        uint32_t backBuffers;
        // The machine has 60 and 75 Hz at this size, so 70 ends at 75 and 60 stays. Zero stays 0,
        // and so does any rate in a window.
        uint32_t refresh;
        D3DPRESENT_PARAMETERS expected;
    };
    // Fills only the eight fields that the loop compares; size, formats and window are left out of
    // the comparison.
    const auto expect = [](UINT backBuffers, D3DMULTISAMPLE_TYPE type, DWORD quality,
                           D3DSWAPEFFECT swap, BOOL windowed, DWORD flags, UINT refresh,
                           UINT interval) {
        D3DPRESENT_PARAMETERS p;
        p.BackBufferCount = backBuffers;
        p.MultiSampleType = type;
        p.MultiSampleQuality = quality;
        p.SwapEffect = swap;
        p.Windowed = windowed;
        p.Flags = flags;
        p.FullScreen_RefreshRateInHz = refresh;
        p.PresentationInterval = interval;
        return p;
    };
    const uint32_t full = NiDX9Renderer::USE_FULLSCREEN;
    const UINT immediate = D3DPRESENT_INTERVAL_IMMEDIATE;
    const UINT one = D3DPRESENT_INTERVAL_ONE;
    const D3DMULTISAMPLE_TYPE none = D3DMULTISAMPLE_NONE;
    const D3DMULTISAMPLE_TYPE nonMaskable = D3DMULTISAMPLE_NONMASKABLE;
    const D3DSWAPEFFECT discard = D3DSWAPEFFECT_DISCARD;
    const Case cases[] = {
        {"windowed is immediate at no rate", 0, 1, 0, 0, 1, 75,
         expect(1, none, 0, discard, TRUE, 0, 0, immediate)},
        {"five back buffers become three", 0, 1, 2, 0, 5, 0,
         expect(3, none, 0, D3DSWAPEFFECT_FLIP, TRUE, 0, 0, immediate)},
        {"no back buffer becomes one", 0, 1, 3, 0, 0, 0,
         expect(1, none, 0, D3DSWAPEFFECT_COPY, TRUE, 0, 0, immediate)},
        {"lockable has no multisampling", 0, 1, 9, NiDX9Renderer::FBMODE_LOCKABLE, 1, 0,
         expect(1, none, 0, discard, TRUE, D3DPRESENTFLAG_LOCKABLE_BACKBUFFER, 0, immediate)},
        {"multisampling discards", 0, 1, 2, 2, 1, 0,
         expect(1, D3DMULTISAMPLE_2_SAMPLES, 0, discard, TRUE, 0, 0, immediate)},
        {"four samples the device lacks", 0, 1, 0, 4, 1, 0,
         expect(1, none, 0, discard, TRUE, 0, 0, immediate)},
        {"quality above the levels", 0, 1, 0, NiDX9Renderer::FBMODE_QUALITY | 7, 1, 0,
         expect(1, nonMaskable, 3, discard, TRUE, 0, 0, immediate)},
        {"fullscreen interval offered", full, 0, 0, 0, 1, 70,
         expect(1, none, 0, discard, FALSE, 0, 75, immediate)},
        {"fullscreen interval not offered", full, 2, 0, 0, 1, 0,
         expect(1, none, 0, discard, FALSE, 0, 0, one)},
        {"fullscreen default interval", full, 7, 0, 0, 1, 60,
         expect(1, none, 0, discard, FALSE, 0, 60, one)},
    };
    // One machine serves all rows. Each renderer is released at the end of its pass, before the
    // next is created.
    NiDX9RendererMachine machine;
    machine.Script();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The zeros before the interval leave adapter, device, framebuffer format and depth format
        // to their defaults, so only the named columns vary.
        NiDX9RendererPtr renderer =
            NiDX9Renderer::Create(640, 480, c.flags, nullptr, nullptr, 0, 0, 0, D3DFMT_UNKNOWN,
                                  c.interval, c.swapEffect, c.mode, c.backBuffers, c.refresh);
        ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
        const D3DPRESENT_PARAMETERS& p = renderer->GetPresentParameters();
        EXPECT_EQ(p.BackBufferCount, c.expected.BackBufferCount);
        EXPECT_EQ(p.MultiSampleType, c.expected.MultiSampleType);
        EXPECT_EQ(p.MultiSampleQuality, c.expected.MultiSampleQuality);
        EXPECT_EQ(p.SwapEffect, c.expected.SwapEffect);
        EXPECT_EQ(p.Windowed, c.expected.Windowed);
        EXPECT_EQ(p.Flags, c.expected.Flags);
        EXPECT_EQ(p.FullScreen_RefreshRateInHz, c.expected.FullScreen_RefreshRateInHz);
        EXPECT_EQ(p.PresentationInterval, c.expected.PresentationInterval);
        // A multisampled back buffer renders to one target only.
        EXPECT_EQ(renderer->GetMaxSimultaneousRenderTargets(), p.MultiSampleType == none ? 4u : 1u);
    }
}

// Direct3D lowers the back buffer count in the parameters when a device cannot supply that many,
// and the call fails. The renderer must repeat the call with the lowered count before it turns to
// weaker vertex processing, hence two calls with the same flags.
TEST(NiDX9RendererTest, ADeviceThatLowersTheBackBufferCountIsAskedOnceMore)
{
    NiDX9RendererMachine machine;
    // Below the three buffers requested, and within the renderer's own limit, so it is the device
    // that has to object.
    machine.m_uiMaxBackBuffers = 2;
    machine.Script();
    NiDX9RendererPtr renderer =
        NiDX9Renderer::Create(640, 480, 0, nullptr, nullptr, 0, 0, 0, D3DFMT_UNKNOWN, 0, 0, 0, 3);
    ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
    const std::vector<std::pair<unsigned, unsigned>> calls = {{kNiDX9Hal, 0x50}, {kNiDX9Hal, 0x50}};
    EXPECT_EQ(machine.CreateDeviceCalls(), calls);
    EXPECT_EQ(renderer->GetPresentParameters().BackBufferCount, 2u);
}

TEST(NiDX9RendererTest, AMultisampleTypeWithoutQualityLevelsGetsQualityZero)
{
    NiDX9RendererMachine machine;
    // The highest quality is the level count less one; for an unsigned 0 that would wrap to
    // 4294967295, so this case must yield 0 instead.
    machine.m_uiNonMaskableLevels = 0;
    machine.Script();
    NiDX9RendererPtr renderer =
        NiDX9Renderer::Create(640, 480, 0, nullptr, nullptr, 0, 0, 0, D3DFMT_UNKNOWN, 0, 0,
                              NiDX9Renderer::FBMODE_QUALITY);
    ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
    EXPECT_EQ(renderer->GetPresentParameters().MultiSampleType, D3DMULTISAMPLE_NONMASKABLE);
    EXPECT_EQ(renderer->GetPresentParameters().MultiSampleQuality, 0u);
}

// Every expected value holds 0x6D, and each row adds or removes one condition: 0x80 for stencil
// bits, 0x100 for a w-buffer, 0x002 for power-of-two textures and 0x200 for enough blend matrices.
TEST(NiDX9RendererTest, RendererFlagsFollowTheDepthFormatAndCaps)
{
    struct Case
    {
        const char* name;
        uint32_t useFlags;
        // Passed to Create as an explicit depth format, so the renderer does not choose one from
        // the flags.
        D3DFORMAT depth;
        DWORD rasterCaps;
        DWORD textureCaps;
        // Four are needed for 0x200. With 2 the flag is missing, unless software vertex processing
        // is selected, which blends four regardless of the caps.
        DWORD blendMatrices;
        uint32_t selector;
        uint32_t flags;
    };
    // With this flag the device makes no depth buffer of its own, so even D24S8 gives no stencil
    // flag.
    const uint32_t manual = NiDX9Renderer::USE_MANUALDEPTHSTENCIL;
    const Case cases[] = {
        {"stencil buffer", 0, D3DFMT_D24S8, 0, 0, 4, 0, 0x6D | 0x80 | 0x200},
        {"D15S1 has stencil", 0, D3DFMT_D15S1, 0, 0, 4, 0, 0x6D | 0x80 | 0x200},
        {"no stencil bits", 0, D3DFMT_D16, 0, 0, 4, 0, 0x6D | 0x200},
        {"no automatic depth buffer", manual, D3DFMT_D24S8, 0, 0, 4, 0, 0x6D | 0x200},
        {"w-buffer", 0, D3DFMT_D16, D3DPRASTERCAPS_WBUFFER, 0, 4, 0, 0x6D | 0x100 | 0x200},
        {"power-of-two textures", 0, D3DFMT_D16, 0, D3DPTEXTURECAPS_POW2, 4, 0,
         0x6D | 0x002 | 0x200},
        {"too few blend matrices", 0, D3DFMT_D16, 0, 0, 2, 0, 0x6D},
        {"software blends four", 0, D3DFMT_D16, 0, 0, 2, NiDX9Renderer::DEVDESC_HAL_SWVERTEX,
         0x6D | 0x200},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        NiDX9RendererMachine machine;
        machine.m_kCaps.RasterCaps = c.rasterCaps;
        machine.m_kCaps.TextureCaps = c.textureCaps;
        machine.m_kCaps.MaxVertexBlendMatrices = c.blendMatrices;
        machine.Script();
        NiDX9RendererPtr renderer = NiDX9Renderer::Create(640, 480, c.useFlags, nullptr, nullptr, 0,
                                                          c.selector, 0, c.depth);
        ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
        EXPECT_EQ(renderer->GetFlags(), c.flags);
        // D15S1 counts as a 16-bit format along with D16; of the formats in the table only D24S8
        // does not.
        EXPECT_EQ(NiDX9Renderer::Is16BitZBuffer(), c.depth != D3DFMT_D24S8);
    }
}

// These limits are static, shared by the whole module, so a weaker device has to overwrite what an
// earlier and stronger one left there. The values here differ from those in the first test for
// that reason.
TEST(NiDX9RendererTest, AskingForFewerTexturesOrOlderShadersNarrowsTheModuleTables)
{
    NiDX9RendererMachine machine;
    machine.m_kCaps.MaxTextureBlendStages = 4;
    machine.m_kCaps.MaxSimultaneousTextures = 2;
    machine.m_kCaps.PixelShaderVersion = D3DPS_VERSION(1, 4);
    NiDX9RendererPtr renderer = machine.Create();
    ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
    EXPECT_EQ(NiDX9Renderer::GetMaxTextureBlendStages(), 4u);
    EXPECT_EQ(NiDX9Renderer::GetMaxSimultaneousTextures(), 2u);
    // Pixel shader 1.4 and four blend stages give 4 samplers, where shader 3.0 gave 16.
    EXPECT_EQ(NiDX9Renderer::GetMaxSamplers(), 4u);
    // D3DTTFF_COUNT2 alone: this machine does not report projected textures.
    EXPECT_EQ(NiDX9Renderer::GetProjectedTextureFlags(), 2u);

    D3DTEXTUREADDRESS u;
    D3DTEXTUREADDRESS v;
    // Mode 1 clamps u and wraps v, so a swap of the two outputs would show.
    NiDX9Renderer::GetAddressModes(1, u, v);
    EXPECT_EQ(std::make_pair(u, v), std::make_pair(D3DTADDRESS_CLAMP, D3DTADDRESS_WRAP));
    D3DTEXTUREFILTERTYPE mag;
    D3DTEXTUREFILTERTYPE min;
    D3DTEXTUREFILTERTYPE mip;
    NiDX9Renderer::GetFilterModes(5, mag, min, mip);
    EXPECT_EQ(mag, D3DTEXF_LINEAR);
    EXPECT_EQ(min, D3DTEXF_LINEAR);
    EXPECT_EQ(mip, D3DTEXF_POINT);
}

TEST(NiDX9RendererTest, FillsFormatSlotsFromWhatTheDeviceTakes)
{
    NiDX9RendererMachine machine;
    NiDX9RendererPtr renderer = machine.Create();
    ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
    const NiDX9FormatSlots& slots = renderer->GetFormatSlots();

    // The machine scripts DXT1 as a plain texture format but not A4R4G4B4, so one slot is filled
    // and the other is empty.
    EXPECT_NE(slots.GetEntry(NiDX9FormatSlots::TEX_DEFAULT, NiDX9FormatSlots::TEX_DXT1), nullptr);
    EXPECT_EQ(slots.GetEntry(NiDX9FormatSlots::TEX_DEFAULT, NiDX9FormatSlots::TEX_RGBA4444),
              nullptr);
    // 16-bit RGB is the first choice of a default.
    const NiDX9FormatSlots::Entry* plain = slots.GetDefault(NiDX9FormatSlots::TEX_DEFAULT);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->m_eD3DFormat, D3DFMT_R5G6B5);
    EXPECT_EQ(plain->m_uiSlot, NiDX9FormatSlots::TEX_RGB565);
    // No cube format is scripted. A use with no formats has neither a default nor a replacement
    // image, so callers must be ready for null from both.
    EXPECT_EQ(slots.GetDefault(NiDX9FormatSlots::TEX_CUBE), nullptr);
    EXPECT_EQ(slots.GetReplacementImage(NiDX9FormatSlots::TEX_CUBE), nullptr);

    const NiPixelData* replacement = slots.GetReplacementImage(NiDX9FormatSlots::TEX_DEFAULT);
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(replacement->GetWidth(), 4u);
    // 4 by 4 pixels at two bytes each in the 16-bit default format make 32 bytes; all bits set is
    // white.
    EXPECT_EQ(replacement->GetTotalSizeInBytes(), 32u);
    for (uint32_t i = 0; i < replacement->GetTotalSizeInBytes(); ++i)
    {
        EXPECT_EQ(replacement->GetPixels()[i], 0xFF) << i;
    }

    // The render-target table pairs each slot with a depth format; the last
    // RGB or RGBA slot is the default render-target slot.
    EXPECT_EQ(slots.GetDefault(NiDX9FormatSlots::TEX_RENDERTARGET)->m_eD3DFormat, D3DFMT_X8R8G8B8);
    // The stencil depth format is paired with this slot because the machine matches A8R8G8B8 with
    // D24S8.
    EXPECT_EQ(slots.GetRenderTargetDepthFormat(NiDX9FormatSlots::TEX_RGBA8888), D3DFMT_D24S8);
    // R5G6B5 can be sampled but not rendered to on this machine, so it has no depth partner.
    EXPECT_EQ(slots.GetRenderTargetDepthFormat(NiDX9FormatSlots::TEX_RGB565), D3DFMT_UNKNOWN);
    EXPECT_EQ(slots.GetDefaultRenderTargetSlot(), uint32_t{NiDX9FormatSlots::TEX_RGBA8888});

    const NiSourceTexture* clip = renderer->GetClipTexture();
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(clip->GetSourcePixelData(), nullptr);
    const NiPixelData& clipPixels = *clip->GetSourcePixelData();
    EXPECT_EQ(clipPixels.GetWidth(), 2u);
    EXPECT_EQ(clipPixels.GetHeight(), 1u);
    const uint8_t expected[] = {0x00, 0x00, 0xFF, 0xFF};
    EXPECT_EQ(std::vector<uint8_t>(clipPixels.GetPixels(), clipPixels.GetPixels() + 4),
              std::vector<uint8_t>(std::begin(expected), std::end(expected)));
    EXPECT_EQ(clip->GetFormatPreferences().m_eMipMapped, NiTexture::FormatPreferences::MIPMAP_NO);
}

// Follows the device through working, lost, ready for reset and working again. Lost functions run
// once for each loss, however often the device is checked, and the loss ends only with a
// successful reset.
TEST(NiDX9RendererTest, ALostDeviceNotifiesOncePerLossAndResetsWhenItCan)
{
    NiDX9RendererMachine machine;
    NiDX9RendererPtr renderer = machine.Create();
    ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
    NiDX9NotifyCounts counts;
    // Each kind of notification numbers its functions separately, so both of these get index 0.
    EXPECT_EQ(renderer->AddResetNotificationFunc(&NiDX9CountReset, &counts), 0u);
    EXPECT_EQ(renderer->AddLostDeviceNotificationFunc(&NiDX9CountLost, &counts), 0u);
    D3D9CallLog& log = machine.m_pkD3D->GetLog();

    EXPECT_TRUE(renderer->CheckDevice());
    // No count is given, so the device stays lost through the repeated checks below.
    log.FailCall("TestCooperativeLevel", D3DERR_DEVICELOST);
    EXPECT_FALSE(renderer->CheckDevice());
    EXPECT_FALSE(renderer->CheckDevice());
    EXPECT_FALSE(renderer->CheckDevice());
    EXPECT_EQ(counts.m_iLost, 1);
    EXPECT_TRUE(renderer->IsDeviceLost());
    // A device that reports D3DERR_DEVICELOST cannot be reset yet; Reset must wait for
    // D3DERR_DEVICENOTRESET.
    EXPECT_EQ(machine.CountCalls("Reset("), 0u);

    // This replaces the lasting failure and answers just once, after which the device reports that
    // it works.
    log.FailCall("TestCooperativeLevel", D3DERR_DEVICENOTRESET, 1);
    EXPECT_TRUE(renderer->CheckDevice());
    EXPECT_FALSE(renderer->IsDeviceLost());
    EXPECT_EQ(machine.CountCalls("Reset("), 1u);
    EXPECT_EQ(renderer->GetResetCounter(), 1u);
    // One call before the reset and one after it, in that order.
    EXPECT_EQ(counts.m_resets, (std::vector<bool>{true, false}));

    // A second loss notifies again.
    log.FailCall("TestCooperativeLevel", D3DERR_DEVICELOST);
    EXPECT_FALSE(renderer->CheckDevice());
    EXPECT_EQ(counts.m_iLost, 2);
}

TEST(NiDX9RendererTest, LostDeviceNotificationsStopAtTheFirstRefusal)
{
    NiDX9RendererMachine machine;
    NiDX9RendererPtr renderer = machine.Create();
    ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
    NiDX9NotifyCounts first;
    NiDX9NotifyCounts second;
    renderer->AddLostDeviceNotificationFunc(&NiDX9RefuseLost, &first);
    // The index is the place in the calling order: this function is second, behind the one that
    // refuses.
    EXPECT_EQ(renderer->AddLostDeviceNotificationFunc(&NiDX9CountLost, &second), 1u);
    machine.m_pkD3D->GetLog().FailCall("TestCooperativeLevel", D3DERR_DEVICELOST);
    // The refusal ends the notifications but does not change the answer; the device is lost either
    // way.
    EXPECT_FALSE(renderer->CheckDevice());
    EXPECT_EQ(first.m_iLost, 1);
    EXPECT_EQ(second.m_iLost, 0);
}

TEST(NiDX9RendererTest, AResetRefusedBeforehandLeavesTheDeviceAlone)
{
    NiDX9RendererMachine machine;
    NiDX9RendererPtr renderer = machine.Create();
    ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
    NiDX9NotifyCounts counts;
    // Makes the callback veto the reset when it is called beforehand.
    counts.m_bAllowReset = false;
    renderer->AddResetNotificationFunc(&NiDX9CountReset, &counts);

    EXPECT_FALSE(renderer->Recreate());
    EXPECT_EQ(machine.CountCalls("Reset("), 0u);
    // There is no call with false, since no reset took place that it could report.
    EXPECT_EQ(counts.m_resets, std::vector<bool>{true});
    EXPECT_EQ(renderer->GetResetCounter(), 0u);

    // Through the device check the device stays lost and is tried again.
    machine.m_pkD3D->GetLog().FailCall("TestCooperativeLevel", D3DERR_DEVICENOTRESET);
    EXPECT_FALSE(renderer->CheckDevice());
    EXPECT_TRUE(renderer->IsDeviceLost());
    EXPECT_EQ(machine.CountCalls("Reset("), 0u);
}

TEST(NiDX9RendererTest, ADeviceResetReleasesTheDynamicBuffers)
{
    NiDX9RendererMachine machine;
    NiDX9RendererPtr renderer = machine.Create();
    ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
    ASSERT_NE(renderer->GetBufferGroupManager(), nullptr);
    ASSERT_NE(renderer->GetDefaultBufferGroup(), nullptr);
    EXPECT_FALSE(renderer->GetDefaultBufferGroup()->IsDynamic());
    NiDX9BufferGroup* dynamic = renderer->GetDynamicBufferGroup();
    ASSERT_TRUE(dynamic && dynamic->IsDynamic());

    // A triangle list of four vertices with a stride of 12 bytes, three floats for D3DFVF_XYZ,
    // takes 48 bytes in the dynamic group.
    NiDX9GeometryBufferData* data = dynamic->CreateData(0, D3DPT_TRIANGLELIST);
    data->SetFVF(D3DFVF_XYZ);
    data->SetStride(0, 12);
    data->SetVertexCount(4);
    ASSERT_TRUE(dynamic->AllocateStream(0, *data));
    IDirect3DVertexBuffer9* ring = data->GetStreamBuffer(0)->GetVertexBuffer();
    // Holds the buffer past the reset, so that the Release below can show whether the renderer let
    // go of it.
    ring->AddRef();
    machine.m_pkD3D->GetLog().FailCall("TestCooperativeLevel", D3DERR_DEVICENOTRESET, 1);
    EXPECT_TRUE(renderer->CheckDevice());
    // The data object outlives the reset but has lost its vertex buffer; the stream must be
    // allocated again before it is drawn.
    EXPECT_EQ(data->GetStreamBuffer(0)->GetVertexBuffer(), nullptr);
    // Zero means that the test's own reference was the last one. Direct3D 9 cannot reset a device
    // while default-pool resources remain.
    EXPECT_EQ(ring->Release(), 0u);
    dynamic->ReleaseData(data);
}

// RESET_CHANGED means the new mode is in use, RESET_RESTORED that it failed and the old one was
// set again, and RESET_FAILED that neither took. In the last two cases the present parameters must
// show the old width.
TEST(NiDX9RendererTest, ResetModeReportsNewOldOrNoParameters)
{
    struct Case
    {
        const char* name;
        uint32_t flags;
        uint32_t width;
        // How many Reset calls fail in a row: 1 fails the new mode only, 2 fails the return to the
        // old mode as well.
        unsigned failedResets;
        NiDX9Renderer::ResetResult result;
        UINT width_after;
        // A refused mode costs a second Reset for the old parameters. A fullscreen mode the
        // adapter lacks is turned down before the device is touched, hence 0.
        size_t resets;
    };
    const uint32_t full = NiDX9Renderer::USE_FULLSCREEN;
    const Case cases[] = {
        {"new mode", 0, 800, 0, NiDX9Renderer::RESET_CHANGED, 800, 1},
        {"new mode refused, old one restored", 0, 800, 1, NiDX9Renderer::RESET_RESTORED, 640, 2},
        {"no mode takes", 0, 800, 2, NiDX9Renderer::RESET_FAILED, 640, 2},
        {"mode the adapter lacks", full, 1280, 0, NiDX9Renderer::RESET_FAILED, 640, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        NiDX9RendererMachine machine;
        NiDX9RendererPtr renderer = machine.Create();
        ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
        if (c.failedResets)
        {
            machine.m_pkD3D->GetLog().FailCall("Reset", D3DERR_DEVICELOST, c.failedResets);
        }
        // The height follows as three quarters of the width: 800 gives 600, which the machine has,
        // and 1280 gives 960, which it has not.
        const NiDX9Renderer::ResetResult result =
            renderer->ResetMode(c.width, c.width * 3 / 4, c.flags, nullptr, 0, D3DFMT_UNKNOWN,
                                NiDX9Renderer::PRESENT_INTERVAL_ONE, 0, 0, 1, 0);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(renderer->GetPresentParameters().BackBufferWidth, c.width_after);
        EXPECT_EQ(machine.CountCalls("Reset("), c.resets);
    }
}

TEST(NiDX9RendererTest, FindsTextureFormatsInPreferenceOrder)
{
    NiDX9RendererMachine machine;
    // With A8R8G8B8 gone, the added A4R4G4B4 is the only texture format with full alpha, so a
    // 32-bit request has to fall back to it.
    machine.m_bAlphaRenderTextures = false;
    machine.m_kExtraTextureFormats = {{D3DRTYPE_TEXTURE, D3DFMT_A4R4G4B4}};
    NiDX9RendererPtr renderer = machine.Create();
    ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
    using Prefs = NiTexture::FormatPreferences;
    struct Case
    {
        int32_t layout;
        int32_t alpha;
        uint32_t slot;
    };
    // The slot count is no valid slot index, so it can stand for a null entry in the table.
    constexpr uint32_t none = NiDX9FormatSlots::TEX_SLOTS;
    for (const Case& c :
         {Case{Prefs::LAYOUT_32BIT, Prefs::ALPHA_FULL, NiDX9FormatSlots::TEX_RGBA4444},
          Case{Prefs::LAYOUT_DEFAULT, Prefs::ALPHA_NONE, NiDX9FormatSlots::TEX_RGB888},
          Case{Prefs::LAYOUT_COMPRESSED, Prefs::ALPHA_NONE, NiDX9FormatSlots::TEX_DXT1},
          Case{Prefs::LAYOUT_16BIT, Prefs::ALPHA_NONE, NiDX9FormatSlots::TEX_RGB565},
          Case{Prefs::LAYOUT_16BIT, Prefs::ALPHA_DEFAULT, none},
          Case{Prefs::LAYOUT_RAW_RGBA32, Prefs::ALPHA_NONE, none},
          Case{-1, Prefs::ALPHA_NONE, none}})
    {
        Prefs prefs;
        prefs.m_ePixelLayout = c.layout;
        prefs.m_eAlphaFmt = c.alpha;
        const NiDX9FormatSlots::Entry* entry = renderer->FindTextureFormat(prefs);
        // A lookup without a match returns null, and so does a layout outside the known range,
        // such as -1.
        EXPECT_EQ(entry ? entry->m_uiSlot : none, c.slot) << c.layout << "/" << c.alpha;
    }
}

// The default target object is the same before and after a reset; only its surfaces are fetched
// again. Passing null to SetRenderTarget selects it.
TEST(NiDX9RendererTest, DefaultTargetIsCurrentAndSurvivesAReset)
{
    NiDX9RendererMachine machine;
    NiDX9RendererPtr renderer = machine.Create();
    ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
    NiDX9DefaultRenderTarget* target = renderer->GetDefaultRenderTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(renderer->GetCurrentRenderTarget(), target);
    EXPECT_EQ(target->GetWidth(), 640u);
    EXPECT_EQ(renderer->GetRenderState(), renderer->GetStateCache());
    ASSERT_TRUE(renderer->Recreate());
    EXPECT_NE(target->GetColorSurface(), nullptr);
    EXPECT_TRUE(renderer->SetRenderTarget(nullptr));
    EXPECT_EQ(renderer->GetCurrentRenderTarget(), target);
}

// Returns the matching log lines in call order, as copies that stay valid when the log is cleared.
std::vector<std::string> NiDX9CallsNamed(NiDX9RendererMachine& machine, const std::string& prefix)
{
    std::vector<std::string> calls;
    for (const std::string& call : machine.m_pkD3D->GetLog().GetCalls())
    {
        if (call.rfind(prefix, 0) == 0)
        {
            calls.push_back(call);
        }
    }
    return calls;
}

// The engine's mask bits differ from Direct3D's clear flags. Without stencil, mask 6 becomes 2
// (D3DCLEAR_ZBUFFER) and mask 2 leaves nothing, so in the engine 4 means depth and 2 means
// stencil. Bits for surfaces the target lacks must be dropped, because Direct3D fails a clear that
// names a missing buffer.
TEST(NiDX9RendererFrameTest, ClearMasksFollowTheTargetsSurfaces)
{
    struct Case
    {
        uint32_t useFlags;
        uint32_t mask;
        // Null where no bit is left: the clear then succeeds without a Clear call.
        const char* clear;
    };
    // The background is 0xFF808080 (4286611584), depth 1, stencil 0.
    for (const Case& c :
         {Case{NiDX9Renderer::USE_MANUALDEPTHSTENCIL, 5,
               "Clear(1, {{0 0 640 480}}, 1, 4286611584, 1, 0)"},
          Case{NiDX9Renderer::USE_STENCIL, 7, "Clear(1, {{0 0 640 480}}, 7, 4286611584, 1, 0)"},
          Case{NiDX9Renderer::USE_NOFLAGS, 6, "Clear(1, {{0 0 640 480}}, 2, 4286611584, 1, 0)"},
          Case{NiDX9Renderer::USE_NOFLAGS, 2, nullptr}})
    {
        NiDX9RendererMachine machine;
        NiDX9RendererPtr renderer = machine.Create(c.useFlags);
        ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
        // Drops the calls made during creation, so only those of ClearBuffer are compared.
        machine.m_pkD3D->GetLog().ClearCalls();
        EXPECT_TRUE(renderer->ClearBuffer(nullptr, c.mask));
        const std::vector<std::string> clears = NiDX9CallsNamed(machine, "Clear");
        EXPECT_EQ(clears, c.clear ? std::vector<std::string>{c.clear} : std::vector<std::string>{})
            << "flags " << c.useFlags << " mask " << c.mask;
        // The viewport is set in each case, even when there is nothing to clear.
        EXPECT_EQ(NiDX9CallsNamed(machine, "SetViewport"),
                  (std::vector<std::string>{"SetViewport({0 0 640 480 0 1})"}));
    }
}

TEST(NiDX9RendererFrameTest, ClearRectanglesCountFromTheTop)
{
    NiDX9RendererMachine machine;
    NiDX9RendererPtr renderer = machine.Create();
    ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
    renderer->SetBackgroundColor(NiColor(1.0f, 0.0f, 0.0f));
    machine.m_pkD3D->GetLog().ClearCalls();
    // Left 0.25, right 0.5, top 1 and bottom 0.5, with y counted upwards. On 640x480 that is x
    // from 160 to 320, and y from (1 - 1) * 480 = 0 to (1 - 0.5) * 480 = 240.
    const NiFloatRect rect(0.25f, 0.5f, 1.0f, 0.5f);
    renderer->ClearBuffer(&rect, NiRenderer::CLEAR_BACKBUFFER);
    // 4294901760 is 0xFFFF0000, opaque red.
    EXPECT_EQ(NiDX9CallsNamed(machine, "Clear"),
              (std::vector<std::string>{"Clear(1, {{160 0 320 240}}, 1, 4294901760, 1, 0)"}));
    NiColorA colour;
    renderer->GetBackgroundColor(colour);
    // A colour set without alpha reads back with alpha 1.
    EXPECT_EQ(colour, NiColorA(1.0f, 0.0f, 0.0f, 1.0f));
}

TEST(NiDX9RendererFrameTest, TargetsChangeOnlyBetweenFrames)
{
    NiDX9RendererMachine machine;
    NiDX9RendererPtr renderer = machine.Create();
    ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
    // Ending a frame that was not begun is refused, and the EndScene count below shows that the
    // device never hears of it.
    EXPECT_FALSE(renderer->EndFrame());
    ASSERT_TRUE(renderer->BeginFrame());
    // Inside a frame even a return to the back buffer is refused; the same call succeeds after
    // EndFrame.
    EXPECT_FALSE(renderer->SetRenderTargetTexture(nullptr));
    EXPECT_FALSE(renderer->SetRenderTargetAt(1, nullptr));
    EXPECT_EQ(renderer->GetCurrentRenderTarget(), renderer->GetDefaultRenderTarget());
    EXPECT_TRUE(renderer->EndFrame());
    EXPECT_FALSE(renderer->EndFrame());
    EXPECT_EQ(machine.CountCalls("EndScene"), 1u);
    EXPECT_TRUE(renderer->SetRenderTargetTexture(nullptr));
    EXPECT_TRUE(renderer->DisplayFrame());
    EXPECT_EQ(machine.CountCalls("Present"), 1u);

    // A lost device opens no frame and presents nothing.
    machine.m_pkD3D->GetLog().FailCall("TestCooperativeLevel", D3DERR_DEVICELOST);
    EXPECT_FALSE(renderer->BeginFrame());
    EXPECT_FALSE(renderer->DisplayFrame());
    EXPECT_FALSE(renderer->ClearBuffer(nullptr, NiRenderer::CLEAR_ALL));
    // The single BeginScene belongs to the first frame; the refused BeginFrame added none.
    EXPECT_EQ(machine.CountCalls("BeginScene"), 1u);
}

TEST(NiDX9RendererFrameTest, ScreenshotsCopyTheBackBufferInsideTheRectangle)
{
    NiDX9RendererMachine machine;
    NiDX9RendererPtr renderer = machine.Create();
    ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
    renderer->SetBackgroundColor(NiColorA(0.0f, 1.0f, 0.0f, 1.0f));
    ASSERT_TRUE(renderer->ClearBuffer(nullptr, NiRenderer::CLEAR_ALL));

    // The right and bottom edges are part of the copy: 0 to 9 is 10 pixels and 0 to 4 is 5.
    const RECT rect = {0, 0, 9, 4};
    NiPixelDataPtr shot = renderer->TakeScreenshot(&rect);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->GetWidth(), 10u);
    EXPECT_EQ(shot->GetHeight(), 5u);
    uint32_t pixel = 0;
    // The last pixel of the copy, so a wrong pitch or an edge left out would show.
    std::memcpy(&pixel, shot->GetPixelAddress(9, 4), sizeof(pixel));
    EXPECT_EQ(pixel, 0xFF00FF00u);

    // Reaches beyond the 640x480 buffer and is cut to it: 640 - 630 = 10 columns and 480 - 470 =
    // 10 rows.
    const RECT edge = {630, 470, 700, 900};
    shot = renderer->TakeScreenshot(&edge);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->GetWidth(), 10u);
    EXPECT_EQ(shot->GetHeight(), 10u);
    EXPECT_EQ(renderer->TakeScreenshot(nullptr)->GetWidth(), 640u);

    // Refused rather than cut: right before left, bottom above top, a start beyond the right edge,
    // and a negative start.
    for (const RECT& bad :
         {RECT{9, 0, 0, 4}, RECT{0, 4, 9, 0}, RECT{640, 0, 700, 4}, RECT{-1, 0, 9, 4}})
    {
        EXPECT_EQ(renderer->TakeScreenshot(&bad), nullptr)
            << bad.left << " " << bad.top << " " << bad.right << " " << bad.bottom;
    }
}

TEST(NiDX9RendererFrameTest, DriverInfoNamesAdapterDeviceAndProcessing)
{
    {
        // The inner block ends this machine before the next one is made, because both install
        // themselves in the same process-wide place.
        NiDX9RendererMachine machine;
        NiDX9RendererPtr renderer = machine.Create();
        ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
        EXPECT_STREQ(renderer->GetDriverInfo(), "Scripted adapter (HAL-PURE HWVP)");
    }
    // A description that fills the adapter's whole field is cut to the buffer.
    NiDX9RendererMachine machine;
    machine.m_sDescription = std::string(600, 'x');
    NiDX9RendererPtr renderer = machine.Create();
    ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
    // 511 characters and the terminating zero fill 512 bytes, so nothing is left for the device
    // and processing names.
    EXPECT_EQ(std::string(renderer->GetDriverInfo()), std::string(511, 'x'));
}

TEST(NiDX9RendererFrameTest, CameraProjectsMirrorsAndClips)
{
    NiDX9RendererMachine machine;
    NiDX9RendererPtr renderer = machine.Create();
    ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
    // A camera at the origin that looks along x with z up, so its right side is -y.
    const NiPoint3 origin(0, 0, 0);
    const NiPoint3 direction(1, 0, 0);
    const NiPoint3 up(0, 0, 1);
    const NiPoint3 right(0, -1, 0);
    const NiViewFrustum frustum(-0.5f, 0.5f, 0.5f, -0.5f, 1.0f, 100.0f, false);
    // Left 0, right 0.5, top 1, bottom 0: the left half of the screen at full height, 320x480.
    const NiFloatRect port(0.0f, 0.5f, 1.0f, 0.0f);
    ASSERT_TRUE(renderer->SetCameraData(origin, direction, up, right, frustum, port));
    const D3DMATRIX plain = renderer->GetProjectionMatrix();
    const D3DVIEWPORT9 viewport = renderer->GetViewport();
    EXPECT_EQ(viewport.Width, 320u);
    EXPECT_EQ(viewport.Height, 480u);

    EXPECT_TRUE(renderer->SetFlipHorizontal(true));
    // The camera is set again so that the projection is rebuilt with the flip. Only the horizontal
    // scale changes sign; the viewport stays.
    ASSERT_TRUE(renderer->SetCameraData(origin, direction, up, right, frustum, port));
    EXPECT_FLOAT_EQ(renderer->GetProjectionMatrix().m[0][0], -plain.m[0][0]);
    EXPECT_FLOAT_EQ(renderer->GetProjectionMatrix().m[1][1], plain.m[1][1]);
    EXPECT_EQ(renderer->GetViewport().Width, viewport.Width);
    renderer->SetFlipHorizontal(false);

    // Depth over w of a world point; Direct3D clips below 0.
    const auto depth = [&renderer](const NiPoint3& point) {
        // View comes first because Direct3D multiplies row vectors from the left; column 2 of the
        // product then gives z and column 3 gives w.
        const D3DMATRIX m = NiDX9CameraMatrices::Multiply(renderer->GetViewMatrix(),
                                                          renderer->GetProjectionMatrix());
        const float p[4] = {point.x, point.y, point.z, 1.0f};
        float z = 0.0f;
        float w = 0.0f;
        for (int k = 0; k < 4; ++k)
        {
            z += p[k] * m.m[k][2];
            w += p[k] * m.m[k][3];
        }
        return z / w;
    };
    // x = 2 lies between the near distance 1 and the far distance 100, so it is visible until the
    // plane is added.
    EXPECT_GE(depth(NiPoint3(2, 0, 0)), 0.0f);
    // Points with x below 5 are behind this plane: 2 - 5 is negative and gets clipped, 10 - 5 is
    // positive and stays.
    const NiPlaneEq plane(NiPoint3(1, 0, 0), 5.0f);
    ASSERT_TRUE(renderer->SetCameraData(origin, direction, up, right, frustum, port, &plane));
    EXPECT_LT(depth(NiPoint3(2, 0, 0)), 0.0f);
    EXPECT_GE(depth(NiPoint3(10, 0, 0)), 0.0f);
}

TEST(NiDX9RendererFrameTest, ModelTransformBecomesTheWorldMatrix)
{
    NiDX9RendererMachine machine;
    NiDX9RendererPtr renderer = machine.Create();
    ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
    // A quarter turn about z (x to y), doubled in size, moved by (1, 2, 3).
    NiXform transform;
    transform.m_Rotate = NiRotMatrix(0, -1, 0, 1, 0, 0, 0, 0, 1);
    transform.m_fScale = 2.0f;
    transform.m_Translate = NiPoint3(1, 2, 3);
    renderer->SetModelTransform(transform);
    const D3DMATRIX& world = renderer->GetWorldMatrix();
    // The row vector (1, 0, 0, 1) lands where the engine puts the point.
    const NiPoint3 expected = transform * NiPoint3(1, 0, 0);
    EXPECT_FLOAT_EQ(world.m[0][0] + world.m[3][0], expected.x);
    EXPECT_FLOAT_EQ(world.m[0][1] + world.m[3][1], expected.y);
    EXPECT_FLOAT_EQ(world.m[0][2] + world.m[3][2], expected.z);
    // The scale of 2 would lengthen the normals and distort lighting, so the device has to
    // normalize them.
    EXPECT_EQ(renderer->GetStateCache()->GetRenderState(D3DRS_NORMALIZENORMALS), 1u);
    // The initial camera's right (0, 0, 1) is unchanged by a turn about z;
    // its up (0, 1, 0) turns back to (1, 0, 0) in model space.
    EXPECT_EQ(renderer->GetModelCameraRight(), NiPoint3(0, 0, 1));
    EXPECT_EQ(renderer->GetModelCameraUp(), NiPoint3(1, 0, 0));
    // 256 is D3DTS_WORLD; one model transform sends one world matrix.
    EXPECT_EQ(machine.CountCalls("SetTransform(256"), 1u);
}

TEST(NiDX9RendererTest, TeardownUnbindsTheDeviceAndReleasesIt)
{
    NiDX9RendererMachine machine;
    NiDX9RendererPtr renderer = machine.Create();
    ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
    IDirect3DDevice9* device = renderer->GetD3DDevice();
    // Keeps the device alive past the renderer, so that the calls of the teardown and the final
    // count can be read.
    device->AddRef();
    machine.m_pkD3D->GetLog().ClearCalls();

    renderer = nullptr;
    EXPECT_EQ(NiRenderer::GetCurrentRenderer(), nullptr);
    EXPECT_EQ(NiTextureRenderer::GetCurrent(), nullptr);
    const std::vector<std::string>& calls = machine.m_pkD3D->GetLog().GetCalls();
    // Eight texture stages and sixteen streams, as in the machine's caps, then the index buffer.
    // Resources still bound would be kept alive by the device.
    ASSERT_EQ(calls.size(), 8u + 16u + 1u);
    EXPECT_EQ(calls.front(), "SetTexture(0, null)");
    EXPECT_EQ(calls[7], "SetTexture(7, null)");
    // Streams follow the eight stages, so stream n is at index 8 + n and stream 15 at 23.
    EXPECT_EQ(calls[8], "SetStreamSource(0, null, 0, 0)");
    EXPECT_EQ(calls[23], "SetStreamSource(15, null, 0, 0)");
    EXPECT_EQ(calls.back(), "SetIndices(null)");
    // Nothing in the renderer holds the device any more; the test had the last reference.
    EXPECT_EQ(device->Release(), 0u);
}

// The shader classes keep the renderer and device in static pointers. Creation fills them and
// teardown must clear them again, or they would outlast the objects they point to.
TEST(NiDX9RendererTest, CreationHandsTheShaderStaticsTheRendererAndTeardownTakesItBack)
{
    NiDX9RendererMachine machine;
    // The factory has to exist before the renderer is created, as it is one of the places that
    // receive the pointer.
    NiD3DShaderFactory::CreateFactory();
    NiD3DShaderFactory* factory = NiD3DShaderFactory::GetD3DShaderFactory();
    NiDX9RendererPtr renderer = machine.Create();
    ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
    EXPECT_EQ(factory->GetRenderer(), renderer);
    EXPECT_EQ(NiD3DProgramLoader::GetRenderer(), renderer);
    EXPECT_EQ(NiD3DProgramLoader::GetD3DDevice(), renderer->GetD3DDevice());
    EXPECT_EQ(NiD3DRenderPass::GetD3DRenderer(), renderer);
    EXPECT_NE(NiD3DShaderProgramFactory::GetInstance(), nullptr);
    NiD3DShaderInterface* shader = renderer->GetDefaultShader();
    ASSERT_NE(shader, nullptr);
    EXPECT_TRUE(shader->GetClassRecord()->DerivesFrom(NiD3DDefaultShader::ms_kClassRecord));
    EXPECT_TRUE(shader->IsInitialized());
    EXPECT_EQ(shader->GetD3DRenderer(), renderer);

    renderer = nullptr;
    EXPECT_EQ(factory->GetRenderer(), nullptr);
    EXPECT_EQ(NiD3DProgramLoader::GetRenderer(), nullptr);
    EXPECT_EQ(NiD3DProgramLoader::GetD3DDevice(), nullptr);
    EXPECT_EQ(NiD3DRenderPass::GetD3DRenderer(), nullptr);
    EXPECT_EQ(NiD3DShaderProgramFactory::GetInstance(), nullptr);
    // The renderer's teardown clears the factory's pointer but leaves the factory itself, so the
    // test that made it destroys it.
    NiD3DShaderFactory::DestroyFactory();
}

// Registration alone does not start the module: Init fills the list of display formats and
// Shutdown empties it.
TEST(NiDX9RendererTest, RegistersTheModuleWithTheStaticDataRegistry)
{
    // Removes whatever is registered already, so that the count of one below is exact.
    NiStaticDataRegistry::Clear();
    ASSERT_TRUE(NiDX9Renderer::RegisterLibrary());
    EXPECT_EQ(NiStaticDataRegistry::GetNumLibraries(), 1u);
    // Starts from a released module, so the formats found after Init come from Init.
    NiDX9Renderer::ReleaseDirect3D();
    NiStaticDataRegistry::Init();
    EXPECT_FALSE(NiDX9DisplayFormatList::GetFormats().empty());
    NiStaticDataRegistry::Shutdown();
    EXPECT_TRUE(NiDX9DisplayFormatList::GetFormats().empty());
    NiStaticDataRegistry::Clear();
}

namespace {

// Returns null both for a texture without renderer data and for data that is not a rendered
// texture's.
NiDX9RenderedTextureData* NiDX9RenderedDataOf(NiTexture* texture)
{
    auto* data = static_cast<NiDX9TextureData*>(texture->GetRendererData());
    return data ? data->GetAsRenderedTexture() : nullptr;
}

// The first pixel of a 32-bit surface.
uint32_t NiDX9FirstPixel(IDirect3DSurface9* surface)
{
    D3DLOCKED_RECT locked;
    // A surface that cannot be locked reads as 0, so callers should compare with a colour other
    // than zero.
    if (FAILED(surface->LockRect(&locked, nullptr, D3DLOCK_READONLY)))
    {
        return 0;
    }
    uint32_t pixel = 0;
    std::memcpy(&pixel, locked.pBits, sizeof(pixel));
    surface->UnlockRect();
    return pixel;
}

// Source textures need the image converter for their uploads.
class NiDX9WithImageHandler
{
public:
    // Installs the new handler for one scope. Member initializers run before this body, so
    // m_spPrevious has already taken the old handler when it is replaced.
    NiDX9WithImageHandler() { NiImageHandler::SetImageHandler(new NiFullImageHandler); }
    ~NiDX9WithImageHandler() { NiImageHandler::SetImageHandler(m_spPrevious); }

private:
    // A counted pointer, which keeps the old handler alive until the destructor puts it back.
    NiImageHandlerPtr m_spPrevious = NiImageHandler::GetImageHandler();
};

} // namespace

TEST(NiDX9RendererTextureTest, RenderedTexturesBecomeTargetsBetweenFrames)
{
    NiDX9RendererMachine machine;
    NiDX9RendererPtr renderer = machine.Create();
    ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
    EXPECT_EQ(NiTextureRenderer::GetCurrent(), renderer);
    NiRenderedTexturePtr texture = NiRenderedTexture::Create(64, 64, renderer);
    NiRenderedTexturePtr second = NiRenderedTexture::Create(64, 64, renderer);
    ASSERT_TRUE(texture && second);
    NiDX9RenderedTextureData* data = NiDX9RenderedDataOf(texture);
    ASSERT_TRUE(data && data->GetRenderTarget());
    NiDX9RenderTarget* target = data->GetRenderTarget();
    EXPECT_EQ(target->GetWidth(), 64u);
    EXPECT_NE(target->GetDepthStencilSurface(), nullptr);

    renderer->SetBackgroundColor(NiColor(0.0f, 1.0f, 0.0f));
    // Paints the back buffer green while it is still the target; later this tells it apart from
    // the texture, which is cleared to red.
    ASSERT_TRUE(renderer->ClearBuffer(nullptr, NiRenderer::CLEAR_BACKBUFFER));
    ASSERT_TRUE(renderer->SetRenderTargetTexture(texture));
    EXPECT_EQ(renderer->GetCurrentRenderTarget(), target);
    IDirect3DSurface9* bound = nullptr;
    // GetRenderTarget adds a reference to the surface it returns, hence the Release after the
    // comparison.
    ASSERT_TRUE(SUCCEEDED(renderer->GetD3DDevice()->GetRenderTarget(0, &bound)));
    EXPECT_EQ(bound, target->GetColorSurface());
    bound->Release();

    // A clear draws into the texture and leaves the back buffer as it was.
    renderer->SetBackgroundColor(NiColor(1.0f, 0.0f, 0.0f));
    ASSERT_TRUE(renderer->ClearBuffer(nullptr, NiRenderer::CLEAR_ALL));
    // Only the three colour bytes are compared; the top byte depends on whether the format has
    // alpha.
    EXPECT_EQ(NiDX9FirstPixel(target->GetColorSurface()) & 0xFFFFFF, 0xFF0000u);
    const RECT corner = {0, 0, 0, 0};
    // A screenshot reads the back buffer even while a texture is the current target, so it must
    // still be green. The corner rectangle with both ends at 0 is one pixel.
    NiPixelDataPtr shot = renderer->TakeScreenshot(&corner);
    ASSERT_NE(shot, nullptr);
    uint32_t pixel = 0;
    std::memcpy(&pixel, shot->GetPixels(), sizeof(pixel));
    EXPECT_EQ(pixel & 0xFFFFFF, 0x00FF00u);

    // A second texture of the same size goes beside it; one without renderer
    // data cannot be a target.
    EXPECT_TRUE(renderer->SetRenderTargetAt(1, second));
    EXPECT_EQ(NiDX9RenderTarget::GetBoundSurface(1),
              NiDX9RenderedDataOf(second)->GetRenderTarget()->GetColorSurface());
    // Purging drops the renderer data and must also clear slot 1, which would otherwise hold a
    // surface whose texture is gone. The target in slot 0 is not affected.
    renderer->PurgeTexture(second);
    EXPECT_EQ(NiDX9RenderTarget::GetBoundSurface(1), nullptr);
    EXPECT_FALSE(renderer->SetRenderTargetAt(1, second));
    EXPECT_FALSE(renderer->SetRenderTargetTexture(second));
    EXPECT_EQ(renderer->GetCurrentRenderTarget(), target);

    // The target goes with its texture: the back buffer is current again.
    texture = nullptr;
    EXPECT_EQ(renderer->GetCurrentRenderTarget(), renderer->GetDefaultRenderTarget());
    ASSERT_TRUE(SUCCEEDED(renderer->GetD3DDevice()->GetRenderTarget(0, &bound)));
    EXPECT_EQ(bound, renderer->GetDefaultRenderTarget()->GetColorSurface());
    bound->Release();
}

TEST(NiDX9RendererTextureTest, AResetAtBeginFrameMakesRenderedTexturesAgain)
{
    NiDX9RendererMachine machine;
    NiDX9RendererPtr renderer = machine.Create();
    ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
    NiRenderedTexturePtr texture = NiRenderedTexture::Create(128, 64, renderer);
    ASSERT_NE(texture, nullptr);
    ASSERT_TRUE(renderer->SetRenderTargetTexture(texture));
    IDirect3DBaseTexture9* old = NiDX9RenderedDataOf(texture)->GetD3DTexture();
    // Besides allowing the count to be checked, this keeps the address from being used again, so
    // the new texture cannot compare equal to the old one by chance.
    old->AddRef();

    D3D9CallLog& log = machine.m_pkD3D->GetLog();
    // Two single answers in turn: the first BeginFrame finds the device lost, and the second finds
    // it ready, resets it and opens the frame.
    log.FailCall("TestCooperativeLevel", D3DERR_DEVICELOST, 1);
    EXPECT_FALSE(renderer->BeginFrame());
    log.FailCall("TestCooperativeLevel", D3DERR_DEVICENOTRESET, 1);
    ASSERT_TRUE(renderer->BeginFrame());
    EXPECT_TRUE(renderer->EndFrame());

    // The default-pool texture was given up before the reset and made anew.
    EXPECT_EQ(old->Release(), 0u);
    NiDX9RenderedTextureData* data = NiDX9RenderedDataOf(texture);
    ASSERT_TRUE(data && data->HasD3DTexture() && data->GetRenderTarget());
    EXPECT_NE(data->GetD3DTexture(), old);
    EXPECT_EQ(data->GetRenderTarget()->GetWidth(), 128u);
    // The reset selects the back buffer again, so a texture that was the target has to be set once
    // more.
    EXPECT_EQ(renderer->GetCurrentRenderTarget(), renderer->GetDefaultRenderTarget());
    EXPECT_TRUE(renderer->SetRenderTargetTexture(texture));
    EXPECT_EQ(NiDX9RenderTarget::GetBoundSurface(0), data->GetRenderTarget()->GetColorSurface());
}

TEST(NiDX9RendererTextureTest, DestroyedTextureDataLeavesTheStages)
{
    NiDX9WithImageHandler handler;
    NiDX9RendererMachine machine;
    NiDX9RendererPtr renderer = machine.Create();
    ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
    NiSourceTexturePtr texture =
        NiSourceTexture::Create(new NiPixelData(16, 16, NiPixelLayout::RGBA32, 1));
    ASSERT_NE(texture, nullptr);
    // Made once, however often it is asked for.
    EXPECT_TRUE(renderer->CreateSourceTextureData(texture));
    EXPECT_TRUE(renderer->PrecacheTexture(texture));
    // CreateSourceTextureData made the device texture and PrecacheTexture found it there, so the
    // device was asked once.
    EXPECT_EQ(machine.CountCalls("CreateTexture(16, 16"), 1u);
    auto* data = static_cast<NiDX9TextureData*>(texture->GetRendererData());
    ASSERT_TRUE(data && data->HasD3DTexture());

    NiDX9StateCache* cache = renderer->GetStateCache();
    // Binds the texture to a stage, so that the purge has a binding to undo.
    cache->SetTexture(2, data->GetD3DTexture());
    machine.m_pkD3D->GetLog().ClearCalls();
    EXPECT_TRUE(renderer->PurgeTexture(texture));
    EXPECT_EQ(texture->GetRendererData(), nullptr);
    EXPECT_EQ(cache->GetTexture(2), nullptr);
    // The stage is cleared on the device as well as in the cache; otherwise the device would keep
    // the texture bound and alive.
    EXPECT_EQ(machine.CountCalls("SetTexture(2, null)"), 1u);

    // Purging all takes every texture's data; use makes it again.
    EXPECT_TRUE(renderer->PrecacheTexture(texture));
    NiRenderedTexturePtr rendered = NiRenderedTexture::Create(32, 32, renderer);
    ASSERT_NE(rendered, nullptr);
    // Reaches source and rendered textures alike. The engine's texture objects stay, with no
    // renderer data, and can be given new data.
    renderer->PurgeAllTextureData();
    EXPECT_EQ(texture->GetRendererData(), nullptr);
    EXPECT_EQ(rendered->GetRendererData(), nullptr);
    EXPECT_TRUE(renderer->CreateRenderedTextureData(rendered));
    EXPECT_NE(NiDX9RenderedDataOf(rendered), nullptr);
}

TEST(NiDX9RendererTextureTest, WrapsDeviceTexturesAndRewrapsOnlyThose)
{
    NiDX9RendererMachine machine;
    NiDX9RendererPtr renderer = machine.Create();
    ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
    IDirect3DDevice9* device = renderer->GetD3DDevice();
    IDirect3DTexture9* first = nullptr;
    IDirect3DTexture9* second = nullptr;
    ASSERT_TRUE(SUCCEEDED(
        device->CreateTexture(32, 16, 1, 0, D3DFMT_X8R8G8B8, D3DPOOL_MANAGED, &first, nullptr)));
    ASSERT_TRUE(SUCCEEDED(
        device->CreateTexture(8, 4, 1, 0, D3DFMT_X8R8G8B8, D3DPOOL_MANAGED, &second, nullptr)));

    EXPECT_EQ(renderer->WrapDeviceTexture(nullptr), nullptr);
    NiDX9Direct3DTexturePtr wrapped = renderer->WrapDeviceTexture(first);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_EQ(wrapped->GetWidth(), 32u);
    // The wrapper uses the very texture passed in, not a copy, and takes its size from it.
    EXPECT_EQ(static_cast<NiDX9TextureData*>(wrapped->GetRendererData())->GetD3DTexture(), first);

    EXPECT_TRUE(renderer->RewrapDeviceTexture(wrapped, second));
    EXPECT_EQ(wrapped->GetWidth(), 8u);
    // Rewrapping gave up the wrapper's reference to the first texture, so the one from
    // CreateTexture was the last.
    EXPECT_EQ(first->Release(), 0u);
    EXPECT_FALSE(renderer->RewrapDeviceTexture(wrapped, nullptr));
    NiSourceTexturePtr source =
        NiSourceTexture::Create(new NiPixelData(4, 4, NiPixelLayout::RGBA32, 1));
    // Only a texture made by WrapDeviceTexture can change its device texture; a source texture is
    // refused.
    EXPECT_FALSE(renderer->RewrapDeviceTexture(source, second));
    wrapped = nullptr;
    // The refused call took no reference, and the wrapper returned its own when it was destroyed.
    EXPECT_EQ(second->Release(), 0u);
}

TEST(NiDX9RendererTextureTest, CopiesToTheTargetAreCutToFitBoth)
{
    NiDX9WithImageHandler handler;
    NiDX9RendererMachine machine;
    NiDX9RendererPtr renderer = machine.Create();
    ASSERT_NE(renderer, nullptr) << NiDX9Renderer::GetLastError();
    const bool preload = NiSourceTexture::GetPreload();
    // Preloading could create the renderer data at once. It is turned off for this texture, so
    // that the copy has to create it, and the old setting is restored straight after.
    NiSourceTexture::SetPreload(false);
    NiSourceTexturePtr texture =
        NiSourceTexture::Create(new NiPixelData(64, 64, NiPixelLayout::RGBA32, 1));
    NiSourceTexture::SetPreload(preload);
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(texture->GetRendererData(), nullptr);

    struct Case
    {
        RECT source;
        // When true, null is passed as the source rectangle, which means the whole texture.
        bool whole;
        int32_t x;
        int32_t y;
        const char* area; // null: nothing to copy
    };
    // At (600, 470) the 64x64 texture has 640 - 600 = 40 columns and 480 - 470 = 10 rows of room.
    // The source {-5, 8, 20, 100} is cut to the texture as {0, 8, 20, 64}, and the destination
    // does not move. A position at 640 or at -1, or an empty source, copies nothing.
    for (const Case& c : {Case{{}, true, 600, 470, "{0 0 40 10}, backbuffer0, {600 470})"},
                          Case{{-5, 8, 20, 100}, false, 0, 0, "{0 8 20 64}, backbuffer0, {0 0})"},
                          Case{{}, true, 640, 0, nullptr}, Case{{}, true, -1, 0, nullptr},
                          Case{{10, 10, 10, 20}, false, 0, 0, nullptr}})
    {
        machine.m_pkD3D->GetLog().ClearCalls();
        renderer->CopyTextureToTarget(texture, c.whole ? nullptr : &c.source, c.x, c.y);
        const std::vector<std::string> copies = NiDX9CallsNamed(machine, "UpdateSurface");
        if (!c.area)
        {
            EXPECT_TRUE(copies.empty()) << c.x << " " << c.y;
            continue;
        }
        ASSERT_EQ(copies.size(), 1u) << c.area;
        // Searches for the part of the line from the source rectangle on, since the source surface
        // comes before it in the call.
        EXPECT_NE(copies[0].find(c.area), std::string::npos) << copies[0];
    }
    // The texture's data was made for the copy.
    EXPECT_NE(texture->GetRendererData(), nullptr);
}
