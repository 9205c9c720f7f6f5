/*
 * Checks what the renderer learns about adapters, display modes, formats and multisampling, and
 * what it chooses from that. The fixture describes a machine in a scripted Direct3D object,
 * installs it and starts the renderer's Direct3D support, so the answers follow from the entries
 * in its constructor and not from the computer running the tests. Reference counts on that object
 * show when the renderer holds on to it. The tests at the end need no machine and cover the
 * display format list and the format tables.
 */
#include "engine/renderer/dx9/device/NiDX9SystemInfo.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/device/NiDX9DisplayFormatList.h"
#include "platform/d3d9/Direct3D9Module.h"
#include "platform/d3d9/ScriptedDirect3D9.h"

#include <gtest/gtest.h>

namespace {
// A machine with one adapter: a hardware device on an X8R8G8B8 desktop that
// renders windowed in X8R8G8B8 and R5G6B5; no reference device.
class NiDX9SystemInfoFixture : public ::testing::Test
{
protected:
    NiDX9SystemInfoFixture()
    {
        const D3DDEVTYPE hal = D3DDEVTYPE_HAL;
        ScriptedAdapter& adapter = m_pkD3D->AddAdapter("Scripted adapter");
        // Modes are grouped by format and size, so these six make four groups: two refresh rates
        // each for 640 x 480 and 800 x 600 in X8R8G8B8, and one each for the two 16-bit formats.
        // X1R5G5B5 gets a mode but no device type entry, which leaves it fullscreen only.
        adapter.SetDesktopMode(1024, 768, 60, D3DFMT_X8R8G8B8)
            .AddMode(640, 480, 60, D3DFMT_X8R8G8B8)
            .AddMode(640, 480, 75, D3DFMT_X8R8G8B8)
            .AddMode(800, 600, 70, D3DFMT_X8R8G8B8)
            .AddMode(800, 600, 80, D3DFMT_X8R8G8B8)
            .AddMode(640, 480, 60, D3DFMT_R5G6B5)
            .AddMode(640, 480, 60, D3DFMT_X1R5G5B5)
            .SetCaps(hal, D3DCAPS9{})
            .AllowDeviceType(hal, D3DFMT_X8R8G8B8, TRUE)
            .AllowDeviceType(hal, D3DFMT_R5G6B5, TRUE)
            .AllowMultiSample(hal, D3DFMT_X8R8G8B8, FALSE, D3DMULTISAMPLE_2_SAMPLES, 1)
            .AllowMultiSample(hal, D3DFMT_D24X8, FALSE, D3DMULTISAMPLE_2_SAMPLES, 1)
            .AllowMultiSample(hal, D3DFMT_X8R8G8B8, TRUE, D3DMULTISAMPLE_NONMASKABLE, 4)
            .AllowMultiSample(hal, D3DFMT_D16, TRUE, D3DMULTISAMPLE_NONMASKABLE, 4);
        // A8R8G8B8 can be rendered to, but no depth/stencil format is matched with it below. It
        // stands for a render target that ends up without a record.
        for (const D3DFORMAT format :
             {D3DFMT_X8R8G8B8, D3DFMT_R5G6B5, D3DFMT_X1R5G5B5, D3DFMT_A8R8G8B8})
        {
            adapter.AllowFormat(hal, D3DUSAGE_RENDERTARGET, D3DRTYPE_SURFACE, format);
        }
        for (const D3DFORMAT format : {D3DFMT_D16_LOCKABLE, D3DFMT_D16, D3DFMT_D24X8, D3DFMT_D24S8})
        {
            adapter.AllowFormat(hal, D3DUSAGE_DEPTHSTENCIL, D3DRTYPE_SURFACE, format);
        }
        // D24S8 is left out here although the device knows it. Only R5G6B5 is matched with it, so
        // the stencil check has to use that format.
        for (const D3DFORMAT format : {D3DFMT_D16_LOCKABLE, D3DFMT_D16, D3DFMT_D24X8})
        {
            adapter.AllowDepthStencilMatch(hal, D3DFMT_X8R8G8B8, format);
        }
        adapter.AllowDepthStencilMatch(hal, D3DFMT_R5G6B5, D3DFMT_D16)
            .AllowDepthStencilMatch(hal, D3DFMT_R5G6B5, D3DFMT_D24S8);
        // The scripted object must be in place before the renderer starts using Direct3D.
        ScriptedDirect3D9::Install(m_pkD3D);
        NiDX9Renderer::StartupDirect3D();
    }
    ~NiDX9SystemInfoFixture() override
    {
        // The renderer gives up its reference first and the fixture its own last. The
        // missing-library flag is global and is reset here too, in case a failed assertion ended a
        // test while it was set.
        NiDX9Renderer::ReleaseDirect3D();
        ScriptedDirect3D9::Install(nullptr);
        Direct3D9Module::SetLibraryMissing(false);
        m_pkD3D->Release();
    }

    const NiDX9DeviceInfo& Hardware()
    {
        const NiDX9SystemInfo* info = NiDX9Renderer::GetAdapterInfo();
        // ASSERT macros return without a value and cannot be used in a function that returns one,
        // hence EXPECT.
        EXPECT_NE(info, nullptr);
        return *info->GetAdapter(0)->GetDeviceInfo(D3DDEVTYPE_HAL);
    }

    // The fixture's own reference. A count of 1 therefore means that nobody else holds the object.
    ScriptedDirect3D9* m_pkD3D = new ScriptedDirect3D9;
};

// COM objects have no call to read the count, but Release returns what is left, which after the
// matching AddRef is the count before the call.
ULONG NiDX9SystemInfoRefCount(IUnknown* object)
{
    object->AddRef();
    return object->Release();
}
} // namespace

TEST_F(NiDX9SystemInfoFixture, DescribesAdaptersModesAndDeviceTypes)
{
    const NiDX9SystemInfo* info = NiDX9Renderer::GetAdapterInfo();
    ASSERT_NE(info, nullptr);
    // The description is built once: a second request returns the same object.
    EXPECT_EQ(NiDX9Renderer::GetAdapterInfo(), info);
    ASSERT_EQ(info->GetAdapterCount(), 1u);
    EXPECT_EQ(info->GetAdapter(1), nullptr);
    const NiDX9AdapterInfo* adapter = info->GetAdapter(0);
    EXPECT_STREQ(adapter->GetDescription(), "Scripted adapter");

    ASSERT_EQ(adapter->GetModeGroupCount(), 4u);
    const NiDX9DisplayModeGroup* first = adapter->GetModeGroup(0);
    EXPECT_EQ(first->GetFormat(), D3DFMT_X8R8G8B8);
    EXPECT_EQ(first->GetBitDepth(), 32);
    EXPECT_EQ(first->GetRefreshRates(), (std::vector<UINT>{60, 75}));
    // Groups keep the order in which the modes were listed. The two X8R8G8B8 sizes are groups 0
    // and 1, so the first 16-bit format is group 2.
    EXPECT_EQ(adapter->GetModeGroup(2)->GetFormat(), D3DFMT_R5G6B5);
    EXPECT_EQ(adapter->GetModeGroup(2)->GetBitDepth(), 16);

    const NiDX9DeviceInfo* hal = adapter->GetDeviceInfo(D3DDEVTYPE_HAL);
    EXPECT_TRUE(hal->IsAvailable());
    EXPECT_TRUE(hal->CanRenderWindowed());
    // Three and not four, because A8R8G8B8 is a render target here but not a display format.
    ASSERT_EQ(hal->GetFormatInfoCount(), 3u);
    const D3DFORMAT order[] = {D3DFMT_X8R8G8B8, D3DFMT_R5G6B5, D3DFMT_X1R5G5B5};
    const bool windowed[] = {true, true, false};
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(hal->GetFormatInfoAt(i)->GetDisplayFormat(), order[i]);
        EXPECT_EQ(hal->GetFormatInfoAt(i)->IsWindowed(), windowed[i]);
        EXPECT_TRUE(hal->GetFormatInfoAt(i)->IsFullscreen());
    }

    // Without caps the reference device stays, empty and with device type 0.
    const NiDX9DeviceInfo* ref = adapter->GetDeviceInfo(D3DDEVTYPE_REF);
    ASSERT_NE(ref, nullptr);
    EXPECT_FALSE(ref->IsAvailable());
    EXPECT_EQ(ref->GetCaps().DeviceType, 0u);
    EXPECT_EQ(ref->GetFormatInfoCount(), 0u);
    // A software device gives null, unlike the reference device, which keeps an empty record.
    EXPECT_EQ(adapter->GetDeviceInfo(D3DDEVTYPE_SW), nullptr);
}

TEST_F(NiDX9SystemInfoFixture, ChoosesFrameBufferFormats)
{
    const NiDX9DeviceInfo& hal = Hardware();
    // Windowed, the bit depth plays no part.
    EXPECT_EQ(hal.FindFrameBufferFormat(true, 16), NiDX9Renderer::FBFMT_X8R8G8B8);
    // Fullscreen, the bit depth decides. R5G6B5 and X1R5G5B5 both have 16 bits, and the one that
    // comes first in the format order is taken.
    EXPECT_EQ(hal.FindFrameBufferFormat(false, 16), NiDX9Renderer::FBFMT_R5G6B5);
    EXPECT_EQ(hal.FindFrameBufferFormat(false, 32), NiDX9Renderer::FBFMT_X8R8G8B8);
    // No display format has 24 bits, and no near match is offered instead.
    EXPECT_EQ(hal.FindFrameBufferFormat(false, 24), NiDX9Renderer::FBFMT_UNKNOWN);
}

TEST_F(NiDX9SystemInfoFixture, ChoosesTheClosestDepthStencilFormat)
{
    const NiDX9DeviceInfo& hal = Hardware();
    const D3DFORMAT x8 = D3DFMT_X8R8G8B8;
    // D16_LOCKABLE and D16 tie; the later in the table wins.
    EXPECT_EQ(hal.FindDepthStencilFormat(x8, x8, 16, false), D3DFMT_D16);
    // No format matched with X8R8G8B8 has 32 depth bits, so the closest, D24X8 with 24, is taken.
    EXPECT_EQ(hal.FindDepthStencilFormat(x8, x8, 32, false), D3DFMT_D24X8);
    // Stencil aims at 24 depth and 8 stencil bits, on a 16-bit frame buffer too.
    EXPECT_EQ(hal.FindDepthStencilFormat(D3DFMT_R5G6B5, D3DFMT_R5G6B5, 16, true), D3DFMT_D24S8);
    EXPECT_EQ(hal.FindDepthStencilFormat(D3DFMT_A8R8G8B8, x8, 16, false), D3DFMT_UNKNOWN);

    // A render-target format without any depth/stencil format has no record.
    const NiDX9DisplayFormatInfo* info = hal.GetFormatInfo(x8);
    EXPECT_EQ(info->FindSupport(D3DFMT_A8R8G8B8), nullptr);
    EXPECT_EQ(info->FindClosestDepthStencilFormat(D3DFMT_A8R8G8B8, 16, 0), D3DFMT_UNKNOWN);
    EXPECT_FALSE(info->IsMultiSampleSupported(false, 0, D3DFMT_A8R8G8B8, D3DFMT_D16));
    EXPECT_EQ(info->GetQualityLevels(false, D3DFMT_A8R8G8B8, D3DFMT_D16), 0);
    EXPECT_EQ(info->FindClosestDepthStencilFormat(24, 0), D3DFMT_D24X8);
}

TEST_F(NiDX9SystemInfoFixture, KnowsMultisamplingPerDepthStencilFormatAndMode)
{
    const NiDX9DisplayFormatInfo* info = Hardware().GetFormatInfo(D3DFMT_X8R8G8B8);
    const D3DFORMAT x8 = D3DFMT_X8R8G8B8;
    // Two samples were allowed for the color format and for D24X8, in fullscreen only. The same
    // question fails windowed, and it fails for D16, which has no entry for two samples.
    EXPECT_TRUE(info->IsMultiSampleSupported(false, 2, x8, D3DFMT_D24X8));
    EXPECT_FALSE(info->IsMultiSampleSupported(true, 2, x8, D3DFMT_D24X8));
    EXPECT_FALSE(info->IsMultiSampleSupported(false, 2, x8, D3DFMT_D16));
    // Type 0 means no multisampling and needs no entry of its own for the pair.
    EXPECT_TRUE(info->IsMultiSampleSupported(false, 0, x8, D3DFMT_D16));
    EXPECT_TRUE(info->IsMultiSampleSupported(true, 1, x8, D3DFMT_D16));
    // Type 1 was entered with 4 quality levels, for windowed use only. Fullscreen, the same pair
    // therefore has 0.
    EXPECT_EQ(info->GetQualityLevels(true, x8, D3DFMT_D16), 4);
    EXPECT_EQ(info->GetQualityLevels(false, x8, D3DFMT_D16), 0);
    // Formats outside the depth/stencil table and types above 16 have no entry.
    EXPECT_FALSE(info->IsMultiSampleSupported(true, 1, x8, D3DFMT_A8));
    EXPECT_EQ(info->GetQualityLevels(true, x8, D3DFMT_A8), 0);
    EXPECT_FALSE(info->IsMultiSampleSupported(false, 17, x8, D3DFMT_D24X8));
}

TEST_F(NiDX9SystemInfoFixture, FindsModeGroupsAndTheirClosestRefreshRate)
{
    const NiDX9AdapterInfo* adapter = NiDX9Renderer::GetAdapterInfo()->GetAdapter(0);
    struct Case
    {
        UINT width;
        UINT requested;
        UINT expected;
    };
    // The nearest rate wins: 70 lies 10 from 60 but 5 from 75, and 67 lies 7 from 60 but 8 from
    // 75. At 800 x 600, a request for 75 is 5 away from both 70 and 80, and the lower rate is
    // taken. A request of 0 is left at 0.
    const Case cases[] = {{640, 0, 0},   {640, 60, 60}, {640, 70, 75},
                          {640, 67, 60}, {800, 75, 70}, {800, 200, 80}};
    for (const Case& c : cases)
    {
        // The rate is passed by reference and overwritten with the one chosen, so each case works
        // on a copy.
        UINT rate = c.requested;
        const UINT height = c.width == 640 ? 480 : 600;
        ASSERT_NE(adapter->FindModeGroup(D3DFMT_X8R8G8B8, c.width, height, rate), nullptr);
        EXPECT_EQ(rate, c.expected) << c.width << " at " << c.requested;
    }
    UINT rate = 60;
    EXPECT_EQ(adapter->FindModeGroup(D3DFMT_X1R5G5B5, 800, 600, rate), nullptr);
    // When no group matches, the caller's rate is left as it was.
    EXPECT_EQ(rate, 60u);
}

TEST_F(NiDX9SystemInfoFixture, LoadsDirect3DOnceAndRetriesWhileItIsMissing)
{
    Direct3D9Module::SetLibraryMissing(true);
    EXPECT_EQ(NiDX9Renderer::LoadDirect3D(), -1);
    EXPECT_EQ(NiDX9Renderer::GetAdapterInfo(), nullptr);
    EXPECT_EQ(NiDX9Renderer::GetDirect3D(), nullptr);
    Direct3D9Module::SetLibraryMissing(false);

    // The earlier failure was not remembered: the same call succeeds as soon as the library is
    // back.
    ASSERT_NE(NiDX9Renderer::GetAdapterInfo(), nullptr);
    // The description's object was temporary.
    EXPECT_EQ(NiDX9SystemInfoRefCount(m_pkD3D), 1u);
    // Both loads succeed, but the second takes no further reference. The count is therefore 2, the
    // fixture's and the renderer's, and a single release brings it back to 1.
    EXPECT_EQ(NiDX9Renderer::LoadDirect3D(), 0);
    EXPECT_EQ(NiDX9Renderer::LoadDirect3D(), 0);
    EXPECT_EQ(NiDX9Renderer::GetDirect3D(), m_pkD3D);
    EXPECT_EQ(NiDX9SystemInfoRefCount(m_pkD3D), 2u);

    NiDX9Renderer::ReleaseDirect3D();
    EXPECT_EQ(NiDX9SystemInfoRefCount(m_pkD3D), 1u);
    EXPECT_EQ(NiDX9Renderer::GetDirect3D(), nullptr);
    // Releasing Direct3D also empties the global list of display formats.
    EXPECT_TRUE(NiDX9DisplayFormatList::GetFormats().empty());

    // Without a Direct3D object the export is there but creation fails.
    ScriptedDirect3D9::Install(nullptr);
    EXPECT_EQ(NiDX9Renderer::LoadDirect3D(), -1);
}

TEST(NiDX9DisplayFormatList, KeepsOrderWithoutDuplicates)
{
    // The list is global, so it is cleared before the test in case something was left in it, and
    // afterwards so that nothing is passed on.
    NiDX9DisplayFormatList::Clear();
    NiDX9DisplayFormatList::AddDefaults();
    // X8R8G8B8 is already among the defaults and keeps its first place; A8R8G8B8 is new and goes
    // to the end.
    NiDX9DisplayFormatList::Add(D3DFMT_X8R8G8B8);
    NiDX9DisplayFormatList::Add(D3DFMT_A8R8G8B8);
    EXPECT_EQ(
        NiDX9DisplayFormatList::GetFormats(),
        (std::vector<D3DFORMAT>{D3DFMT_X8R8G8B8, D3DFMT_R5G6B5, D3DFMT_X1R5G5B5, D3DFMT_A8R8G8B8}));
    NiDX9DisplayFormatList::Clear();
}

TEST(NiDX9Renderer, FormatHelpersAnswerByTheirTables)
{
    // Two answers must be kept apart: 0 for a known value without a bit depth of its own, such as
    // a compressed format, and -1 for a number that is no format at all. Depth/stencil formats
    // count both parts, so D24FS8 has 24 + 8 = 32.
    const std::pair<D3DFORMAT, int> depths[] = {{D3DFMT_UNKNOWN, 0},  {D3DFMT_VERTEXDATA, 0},
                                                {D3DFMT_DXT1, 0},     {D3DFMT_UYVY, 0},
                                                {D3DFMT_A4L4, 8},     {D3DFMT_INDEX16, 16},
                                                {D3DFMT_R8G8B8, 24},  {D3DFMT_D24FS8, 32},
                                                {D3DFMT_G32R32F, 64}, {D3DFMT_A32B32G32R32F, 128},
                                                {D3DFORMAT(300), -1}, {D3DFORMAT(45), -1}};
    for (const auto& [format, bits] : depths)
    {
        EXPECT_EQ(NiDX9Renderer::GetFormatBitDepth(format), bits) << format;
    }

    // Starting at -1 would reveal an output that is not written.
    int depth = -1;
    int stencil = -1;
    NiDX9Renderer::GetDepthStencilBits(D3DFMT_D15S1, depth, stencil);
    EXPECT_EQ(depth, 15);
    EXPECT_EQ(stencil, 1);
    NiDX9Renderer::GetDepthStencilBits(D3DFMT_D32F_LOCKABLE, depth, stencil);
    // The 15 and 1 from the call before must be overwritten with zeros and not left standing.
    EXPECT_EQ(depth + stencil, 0);

    EXPECT_EQ(NiDX9Renderer::GetDepthStencilIndex(D3DFMT_D16_LOCKABLE), 0u);
    // D16 comes after D16_LOCKABLE in this table, which is why it wins their tie in the depth
    // format search. Index 9 is the answer for a format outside the table.
    EXPECT_EQ(NiDX9Renderer::GetDepthStencilIndex(D3DFMT_D16), 8u);
    EXPECT_EQ(NiDX9Renderer::GetDepthStencilIndex(D3DFMT_A8), 9u);

    EXPECT_EQ(NiDX9Renderer::GetD3DFormat(NiDX9Renderer::FBFMT_A8), D3DFMT_A8);
    // A number past the frame buffer formats gives D3DFMT_UNKNOWN, and in the other direction a
    // depth format gives FBFMT_UNKNOWN.
    EXPECT_EQ(NiDX9Renderer::GetD3DFormat(12), D3DFMT_UNKNOWN);
    EXPECT_EQ(NiDX9Renderer::GetFBFormat(D3DFMT_X4R4G4B4), NiDX9Renderer::FBFMT_X4R4G4B4);
    EXPECT_EQ(NiDX9Renderer::GetFBFormat(D3DFMT_D16), NiDX9Renderer::FBFMT_UNKNOWN);
}
