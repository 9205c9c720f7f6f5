/*
 * Runs the system check against a scripted Direct3D 9 adapter and looks at what it measures, logs
 * and writes back. The fixture scripts the adapter, builds a NiDX9SystemInfo from it and reads an
 * options description; Check wraps the system info in a callback for SystemCheck, or passes null
 * instead. Run then fills a Machine, adds multisample kinds to the configured modes and replaces a
 * resolution that the hardware list lacks. Direct3D and the options are process-wide, so the
 * fixture sets them up and takes them down around each test.
 */
#include "app/window/SystemCheck.h"
#include "AppTestSupport.h"
#include "WorkingFolder.h"
#include "app/options/Options.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/device/NiDX9DisplayFormatList.h"
#include "engine/renderer/dx9/device/NiDX9SystemInfo.h"
#include "platform/d3d9/ScriptedDirect3D9.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// One adapter with a hardware device: vertex shader 3.0, pixel shader 2.0,
// 32-bit modes 800x600 and 1024x768 and one 16-bit mode, windowed
// rendering in X8R8G8B8 with 2 samples on 1024x768's format only.
class SystemCheckTest : public ::testing::Test
{
protected:
    SystemCheckTest()
    {
        const D3DDEVTYPE hal = D3DDEVTYPE_HAL;
        D3DCAPS9 caps{};
        // The low word holds the version, major byte first: 0x0300 is 3.0 and 0x0200 is 2.0. The
        // high word tells vertex from pixel shaders.
        caps.VertexShaderVersion = 0xFFFE0300;
        caps.PixelShaderVersion = 0xFFFF0200;
        caps.MaxAnisotropy = 8;
        ScriptedAdapter& adapter = m_d3d->AddAdapter("Scripted adapter");
        // The 640x480 entry is there to be filtered out by its format. The 2-sample kind is
        // allowed for the colour format and the depth format alike.
        adapter.SetDesktopMode(1024, 768, 60, D3DFMT_X8R8G8B8)
            .AddMode(800, 600, 60, D3DFMT_X8R8G8B8)
            .AddMode(1024, 768, 60, D3DFMT_X8R8G8B8)
            .AddMode(640, 480, 60, D3DFMT_R5G6B5)
            .SetCaps(hal, caps)
            .AllowDeviceType(hal, D3DFMT_X8R8G8B8, TRUE)
            .AllowFormat(hal, D3DUSAGE_RENDERTARGET, D3DRTYPE_SURFACE, D3DFMT_X8R8G8B8)
            .AllowFormat(hal, D3DUSAGE_DEPTHSTENCIL, D3DRTYPE_SURFACE, D3DFMT_D24X8)
            .AllowDepthStencilMatch(hal, D3DFMT_X8R8G8B8, D3DFMT_D24X8)
            .AllowMultiSample(hal, D3DFMT_X8R8G8B8, TRUE, D3DMULTISAMPLE_2_SAMPLES, 1)
            .AllowMultiSample(hal, D3DFMT_D24X8, TRUE, D3DMULTISAMPLE_2_SAMPLES, 1);
        NiDX9Renderer::StartupDirect3D();
        // Comes after the scripting, so that the description is built from an adapter that already
        // has its modes and caps.
        m_info = std::make_unique<NiDX9SystemInfo>(m_d3d, NiDX9DisplayFormatList::GetFormats());
        Singleton<Options>::Destroy();
        // The default is a size the adapter does not offer, so a written-back value can be told
        // from it.
        folder.Write("init/options.ini", "[ScreenResolution]\nDefaultvalue = \"1280x1024\"\n");
        OPTIONS().ReadDescription({u"init"});
    }
    ~SystemCheckTest() override
    {
        Singleton<Options>::Destroy();
        // Teardown runs against the order of set-up: the description goes first, then the
        // renderer's Direct3D, then the fixture's own reference.
        m_info.reset();
        NiDX9Renderer::ReleaseDirect3D();
        m_d3d->Release();
    }

    SystemCheck Check(bool withSystem = true)
    {
        const NiDX9SystemInfo* info = withSystem ? m_info.get() : nullptr;
        // The pointer is captured by value, so the returned check doesn't refer to this function's
        // locals. It stays usable as long as m_info does.
        return SystemCheck(app, [info] { return info; });
    }

    WorkingFolder folder;
    CapturedLog log;
    TestApplication app;
    ScriptedDirect3D9* m_d3d = new ScriptedDirect3D9;
    std::unique_ptr<NiDX9SystemInfo> m_info;
};

TEST_F(SystemCheckTest, HardwareModesAreThoseOfTheColourDepth)
{
    std::deque<DisplayMode> modes;
    Check().ReadHardwareModes(modes);
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(modes[0].width, 800);
    EXPECT_EQ(modes[1].height, 768);
    // Reading the modes leaves the kinds empty; Run is what fills them in.
    EXPECT_TRUE(modes[0].multisampleKinds.empty());

    std::deque<DisplayMode> sixteen;
    // No scripted mode has this depth, so neither the 32-bit modes nor the 16-bit one appear.
    Check().ReadHardwareModes(8, sixteen);
    EXPECT_TRUE(sixteen.empty());
}

TEST_F(SystemCheckTest, MeasuresTheMachineAndReportsIt)
{
    SystemCheck::Machine machine;
    machine.width = 1024;
    machine.height = 768;
    std::deque<DisplayMode> configured = {{{}, 1024, 768}};
    // The hardware list is empty here, yet the configured mode is kept and gets its kinds.
    Check().Run(machine, configured, {});
    EXPECT_FLOAT_EQ(machine.vertexShaderVersion, 3.0f);
    EXPECT_FLOAT_EQ(machine.pixelShaderVersion, 2.0f);
    EXPECT_EQ(machine.maxAnisotropy, 8u);
    // Depends on the computer running the test, so only a non-zero amount can be expected.
    EXPECT_GT(machine.virtualMemory, 0u);
    const auto& console = log.console;
    EXPECT_NE(std::find(console.begin(), console.end(), "- Vertex shader version    : 3.0"),
              console.end());
    EXPECT_NE(
        std::find(console.begin(), console.end(), "- GraphicsAdapter          : Scripted adapter"),
        console.end());
    // Kind 0 always, then the 2-sample kind the format offers.
    ASSERT_EQ(configured.size(), 1u);
    EXPECT_EQ(configured[0].multisampleKinds, (std::vector<int32_t>{0, 2}));
}

TEST_F(SystemCheckTest, AnUnsupportedResolutionIsReplacedAndWrittenBack)
{
    SystemCheck::Machine machine;
    machine.width = 1280;
    machine.height = 1024;
    std::deque<DisplayMode> configured = {{{}, 800, 600}, {{}, 1280, 1024}};
    // 1280x1024 is configured but not in this list, and 1024x768 is the reverse. The result shows
    // that the replacement comes from the hardware and isn't simply its first entry, 800x600.
    const std::deque<DisplayMode> hardware = {{{0}, 800, 600}, {{0, 2}, 1024, 768}};
    Check().Run(machine, configured, hardware);
    EXPECT_EQ(machine.width, 1024);
    EXPECT_EQ(machine.height, 768);
    EXPECT_NE(std::find(log.console.begin(), log.console.end(),
                        "Selected Resolution [1280,1024] is not supported by the renderer"),
              log.console.end());
    const Option* option = OPTIONS().FindOption("ScreenResolution");
    ASSERT_NE(option, nullptr);
    // Both the current and the stored value change from the described default, in the form width,
    // x, height.
    EXPECT_EQ(option->value, "1024x768");
    EXPECT_EQ(option->storedValue, "1024x768");
}

TEST_F(SystemCheckTest, WithoutADescriptionNothingIsMeasured)
{
    SystemCheck::Machine machine;
    std::deque<DisplayMode> configured = {{{}, 800, 600}};
    Check(false).Run(machine, configured, {});
    // Run gives up after the error, so the machine keeps its initial zeros and the mode lacks even
    // kind 0.
    EXPECT_EQ(machine.vertexShaderVersion, 0.0f);
    EXPECT_EQ(log.errors, std::vector<std::string>{"Could not get System Description"});
    EXPECT_TRUE(configured[0].multisampleKinds.empty());
}

TEST(SystemCheckArchitectureTest, NamesAndFeatures)
{
    // The number is Windows' processor architecture. The first flag adds 3D-Now and the other
    // three add MMX, SSE and SSE2, each after a space. An architecture without a name here, such
    // as 5, leaves the front empty and gives " /".
    EXPECT_EQ(SystemCheck::ArchitectureText(9, false, true, true, true), "AMD64 / MMX SSE SSE2");
    EXPECT_EQ(SystemCheck::ArchitectureText(0, true, false, false, false), "INTEL / 3D-Now");
    EXPECT_EQ(SystemCheck::ArchitectureText(5, false, false, false, false), " /");
}

} // namespace
