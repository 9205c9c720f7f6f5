/*
 * Checks ScriptedDirect3D9, a Direct3D 9 object that answers adapter, mode, format and capability
 * queries from what a test told it beforehand. The fixture writes one script, and the tests ask
 * for things inside and outside it, expecting an error or a zero count for what was not allowed.
 * Devices it creates are recording devices that share its call log.
 */
#include "platform/d3d9/ScriptedDirect3D9.h"
#include "platform/d3d9/recording/RecordingDevice9.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
// One adapter with a hardware device that offers hardware vertex processing
// but no pure device.
struct ScriptedDirect3DFixture : ::testing::Test
{
    // Builds the script in one chain of calls. Whatever is not listed here counts as unsupported,
    // so adding an entry can turn an expected refusal in the tests into a success.
    ScriptedDirect3DFixture()
    {
        D3DCAPS9 caps;
        // The only capability bit set. Without the pure device bit, a request for a pure device is
        // turned down.
        caps.DevCaps = D3DDEVCAPS_HWTRANSFORMANDLIGHT;
        d3d->AddAdapter("Test adapter")
            .SetDesktopMode(1024, 768, 60, D3DFMT_X8R8G8B8)
            .AddMode(640, 480, 60, D3DFMT_X8R8G8B8)
            .AddMode(640, 480, 60, D3DFMT_R5G6B5)
            .AddMode(800, 600, 75, D3DFMT_X8R8G8B8)
            .SetCaps(D3DDEVTYPE_HAL, caps)
            .AllowDeviceType(D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, TRUE)
            .AllowFormat(D3DDEVTYPE_HAL, D3DUSAGE_RENDERTARGET | D3DUSAGE_AUTOGENMIPMAP,
                         D3DRTYPE_TEXTURE, D3DFMT_A8R8G8B8)
            .AllowDepthStencilMatch(D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, D3DFMT_D24S8)
            .AllowMultiSample(D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, FALSE, D3DMULTISAMPLE_4_SAMPLES, 3);
    }
    // Tests release the devices they create first, since those write to this object's log.
    ~ScriptedDirect3DFixture() override { d3d->Release(); }

    ScriptedDirect3D9* d3d = new ScriptedDirect3D9;
};
} // namespace

TEST_F(ScriptedDirect3DFixture, AnswersAdapterAndModeQueriesFromTheScript)
{
    EXPECT_EQ(d3d->GetAdapterCount(), 1u);
    D3DADAPTER_IDENTIFIER9 identifier;
    ASSERT_EQ(d3d->GetAdapterIdentifier(0, 0, &identifier), D3D_OK);
    EXPECT_STREQ(identifier.Description, "Test adapter");
    EXPECT_EQ(d3d->GetAdapterIdentifier(1, 0, &identifier), D3DERR_INVALIDCALL);

    // Three modes were added, but the count is per format: two are X8R8G8B8 and one is R5G6B5.
    EXPECT_EQ(d3d->GetAdapterModeCount(0, D3DFMT_X8R8G8B8), 2u);
    EXPECT_EQ(d3d->GetAdapterModeCount(0, D3DFMT_X1R5G5B5), 0u);
    D3DDISPLAYMODE mode;
    // The index also counts within the format. Index 1 is 800x600 because the R5G6B5 mode between
    // them is skipped, and index 2 is past the end.
    ASSERT_EQ(d3d->EnumAdapterModes(0, D3DFMT_X8R8G8B8, 1, &mode), D3D_OK);
    EXPECT_EQ(mode.Width, 800u);
    EXPECT_EQ(mode.RefreshRate, 75u);
    EXPECT_EQ(d3d->EnumAdapterModes(0, D3DFMT_X8R8G8B8, 2, &mode), D3DERR_INVALIDCALL);
    ASSERT_EQ(d3d->GetAdapterDisplayMode(0, &mode), D3D_OK);
    // The desktop mode is held apart from the mode list; 1024x768 was never added as a mode.
    EXPECT_EQ(mode.Width, 1024u);

    D3DCAPS9 caps;
    ASSERT_EQ(d3d->GetDeviceCaps(0, D3DDEVTYPE_HAL, &caps), D3D_OK);
    EXPECT_EQ(caps.DeviceType, D3DDEVTYPE_HAL);
    EXPECT_EQ(d3d->GetDeviceCaps(0, D3DDEVTYPE_REF, &caps), D3DERR_NOTAVAILABLE);
}

TEST_F(ScriptedDirect3DFixture, AnswersFormatChecksFromTheScript)
{
    // Holds finished results: the checks run in row order while the table is built, before the
    // loop starts. That is why quality is filled in and the first row's call is the first in the
    // log.
    struct Case
    {
        HRESULT result;
        HRESULT expected;
    };
    DWORD quality = 0;
    // Windowed use is part of each permission: the device type is allowed only windowed and
    // multisampling only full screen, so the opposite flag is refused. A usage passes when it is
    // part of the allowed set, as render target alone is here, and fails when it lies outside, as
    // depth stencil does.
    const Case cases[] = {
        {d3d->CheckDeviceType(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, D3DFMT_X8R8G8B8, TRUE), D3D_OK},
        {d3d->CheckDeviceType(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, D3DFMT_X8R8G8B8, FALSE),
         D3DERR_NOTAVAILABLE},
        {d3d->CheckDeviceFormat(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, D3DUSAGE_RENDERTARGET,
                                D3DRTYPE_TEXTURE, D3DFMT_A8R8G8B8),
         D3D_OK},
        {d3d->CheckDeviceFormat(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, D3DUSAGE_DEPTHSTENCIL,
                                D3DRTYPE_TEXTURE, D3DFMT_A8R8G8B8),
         D3DERR_NOTAVAILABLE},
        {d3d->CheckDeviceFormat(0, D3DDEVTYPE_REF, D3DFMT_X8R8G8B8, 0, D3DRTYPE_TEXTURE,
                                D3DFMT_A8R8G8B8),
         D3DERR_NOTAVAILABLE},
        {d3d->CheckDepthStencilMatch(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, D3DFMT_X8R8G8B8,
                                     D3DFMT_D24S8),
         D3D_OK},
        {d3d->CheckDepthStencilMatch(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, D3DFMT_X8R8G8B8,
                                     D3DFMT_D16),
         D3DERR_NOTAVAILABLE},
        {d3d->CheckDeviceMultiSampleType(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, TRUE,
                                         D3DMULTISAMPLE_4_SAMPLES, nullptr),
         D3DERR_NOTAVAILABLE},
        {d3d->CheckDeviceMultiSampleType(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, FALSE,
                                         D3DMULTISAMPLE_4_SAMPLES, &quality),
         D3D_OK},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        EXPECT_EQ(cases[i].result, cases[i].expected) << "case " << i;
    }
    // The number of quality levels given to AllowMultiSample, not the sample count.
    EXPECT_EQ(quality, 3u);
    EXPECT_EQ(d3d->GetLog().GetCalls().front(), "CheckDeviceType(0, 1, 22, 22, 1)");
}

TEST_F(ScriptedDirect3DFixture, CreatesRecordingDevicesForTheBehaviourItsCapsOffer)
{
    D3DPRESENT_PARAMETERS parameters = RecordingDevice9::DefaultParameters();
    parameters.BackBufferCount = 0;
    IDirect3DDevice9* device = nullptr;
    // The two refusals differ: a known device type without the needed capability is an invalid
    // call, while a device type missing from the script is not available.
    EXPECT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_HAL, nullptr,
                                D3DCREATE_PUREDEVICE | D3DCREATE_HARDWARE_VERTEXPROCESSING,
                                &parameters, &device),
              D3DERR_INVALIDCALL);
    EXPECT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_REF, nullptr, D3DCREATE_SOFTWARE_VERTEXPROCESSING,
                                &parameters, &device),
              D3DERR_NOTAVAILABLE);
    // Neither refusal wrote to the output pointer.
    EXPECT_EQ(device, nullptr);
    ASSERT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, D3DCREATE_HARDWARE_VERTEXPROCESSING,
                                &parameters, &device),
              D3D_OK);
    // As with Reset, the back buffer count of 0 comes back as 1.
    EXPECT_EQ(parameters.BackBufferCount, 1u);

    // The device writes to the Direct3D object's call list.
    d3d->GetLog().ClearCalls();
    device->BeginScene();
    EXPECT_EQ(d3d->GetLog().GetCalls(), std::vector<std::string>{"BeginScene()"});
    device->Release();

    d3d->GetLog().FailCall("CreateDevice", D3DERR_DEVICELOST, 1);
    EXPECT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, D3DCREATE_SOFTWARE_VERTEXPROCESSING,
                                &parameters, &device),
              D3DERR_DEVICELOST);
}
