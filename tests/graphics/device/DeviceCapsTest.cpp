/*
 * Checks how a device's D3DCAPS9 turns into answers about texture filters, texture sizes and
 * instancing. The fixture's Read puts the caps a test has filled in behind a recording device,
 * runs ReadDeviceCaps on it and returns the fixture's DeviceCaps to be questioned. Instancing has
 * two inputs, the vertex shader version and a format the scripted Direct3D object may know, and
 * its side effect is looked up in the device's call log. The texture size test builds its own
 * devices, because it reads several caps in one run.
 */
#include "graphics/device/DeviceCaps.h"
#include "platform/d3d9/ScriptedDirect3D9.h"
#include "platform/d3d9/recording/RecordingDevice9.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {
// Mip filtering has point and linear only, so with this set no filter that the options choose is
// lowered.
constexpr DWORD kAllFilters = D3DPTFILTERCAPS_MINFPOINT | D3DPTFILTERCAPS_MINFLINEAR |
                              D3DPTFILTERCAPS_MINFANISOTROPIC | D3DPTFILTERCAPS_MAGFPOINT |
                              D3DPTFILTERCAPS_MAGFLINEAR | D3DPTFILTERCAPS_MAGFANISOTROPIC |
                              D3DPTFILTERCAPS_MIPFPOINT | D3DPTFILTERCAPS_MIPFLINEAR;

// A recording device with the caps, and a Direct3D object that knows the
// "INST" format or not.
class DeviceCapsTest : public testing::Test
{
protected:
    ~DeviceCapsTest() override
    {
        // A test that never calls Read has no device to release.
        if (m_pkDevice)
        {
            m_pkDevice->Release();
        }
        m_pkDirect3D->Release();
    }

    // Call this once per test: a second call would overwrite m_pkDevice, and the destructor
    // releases only the last one.
    DeviceCaps& Read(const D3DCAPS9& caps, bool knowsInstancing = false)
    {
        if (knowsInstancing)
        {
            m_pkDirect3D->AddAdapter("adapter").AllowFormat(
                D3DDEVTYPE_HAL, 0, D3DRTYPE_SURFACE, D3DFORMAT(MakeFourCC('I', 'N', 'S', 'T')));
        }
        m_pkDevice = new RecordingDevice9(std::make_shared<D3D9CallLog>(), caps);
        EXPECT_TRUE(m_kCaps.ReadDeviceCaps(m_pkDevice, m_pkDirect3D));
        return m_kCaps;
    }

    bool SwitchedInstancingOn() const
    {
        const auto& calls = m_pkDevice->GetLog().GetCalls();
        // The log holds calls as text with decimal arguments. The four characters pack with the
        // first in the low byte, 0x54534E49, so the value appears as 1414745673.
        const std::string call = "SetRenderState(" + std::to_string(D3DRS_POINTSIZE) + ", " +
                                 std::to_string(MakeFourCC('I', 'N', 'S', 'T')) + ")";
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    DeviceCaps m_kCaps;
    RecordingDevice9* m_pkDevice = nullptr;
    ScriptedDirect3D9* m_pkDirect3D = new ScriptedDirect3D9;
};
} // namespace

TEST_F(DeviceCapsTest, UnreadCapsAnswerNo)
{
    EXPECT_FALSE(m_kCaps.AreCapsRead());
    EXPECT_EQ(m_kCaps.GetSupportedTextureFilter(DeviceCaps::FILTER_LINEAR, DeviceCaps::STAGE_MIN),
              0u);
    EXPECT_FALSE(m_kCaps.SupportsAnyTextureSize());
    EXPECT_EQ(m_kCaps.ChooseTextureFiltering(2, 8), (DeviceCaps::TextureFiltering{0, 0, 0, 1}));
    EXPECT_FALSE(m_kCaps.ReadDeviceCaps(nullptr, m_pkDirect3D));
    EXPECT_FALSE(m_kCaps.AreCapsRead());
}

TEST_F(DeviceCapsTest, FiltersAreLoweredToWhatTheStageSupports)
{
    D3DCAPS9 caps;
    caps.TextureFilterCaps = D3DPTFILTERCAPS_MINFPOINT | D3DPTFILTERCAPS_MINFLINEAR |
                             D3DPTFILTERCAPS_MAGFPOINT | D3DPTFILTERCAPS_MIPFLINEAR;
    const DeviceCaps& read = Read(caps);
    struct Case
    {
        uint32_t filter;
        uint32_t stage;
        uint32_t expected;
    };
    // Stages 0, 1 and 2 are min, mag and mip. An unsupported filter steps down until one fits: 3
    // at mag falls past 2 to 1, and 1 at mip ends at 0. Filter 7 is unknown and passes unchanged,
    // while the unknown stage 3 gives 0.
    const Case cases[] = {{3, 0, 2}, {1, 0, 1}, {3, 1, 1}, {2, 1, 1}, {3, 2, 2},
                          {1, 2, 0}, {0, 0, 0}, {7, 0, 7}, {2, 3, 0}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(read.GetSupportedTextureFilter(c.filter, c.stage), c.expected)
            << c.filter << " at stage " << c.stage;
    }
}

TEST_F(DeviceCapsTest, FilterOptionsBecomeDeviceFilters)
{
    D3DCAPS9 caps;
    caps.TextureFilterCaps = kAllFilters;
    caps.MaxAnisotropy = 4;
    const DeviceCaps& read = Read(caps);
    struct Case
    {
        int32_t mode;
        int32_t anisotropy;
        DeviceCaps::TextureFiltering expected;
    };
    // An anisotropy above 1 overrides the mode and is capped by the device, so 8 becomes 4; at 1
    // or less the mode decides and the last value is 1. Modes outside 0 to 5 give no filtering.
    const Case cases[] = {{2, 8, {3, 3, 2, 4}}, {0, 2, {3, 3, 2, 2}}, {0, 1, {1, 1, 0, 1}},
                          {1, 0, {2, 2, 0, 1}}, {2, 1, {2, 2, 2, 1}}, {3, 1, {1, 1, 1, 1}},
                          {4, 1, {1, 1, 2, 1}}, {5, 1, {2, 2, 1, 1}}, {6, 1, {0, 0, 0, 1}},
                          {-1, 1, {0, 0, 0, 1}}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(read.ChooseTextureFiltering(c.mode, c.anisotropy), c.expected)
            << "mode " << c.mode << " anisotropy " << c.anisotropy;
    }
}

TEST_F(DeviceCapsTest, AnyTextureSizeNeedsNeitherPowerOfTwoRestriction)
{
    for (const DWORD restriction :
         {DWORD{0}, D3DPTEXTURECAPS_POW2, D3DPTEXTURECAPS_NONPOW2CONDITIONAL})
    {
        D3DCAPS9 caps;
        caps.TextureCaps = restriction | D3DPTEXTURECAPS_MIPMAP;
        DeviceCaps deviceCaps;
        RecordingDevice9* device = new RecordingDevice9(std::make_shared<D3D9CallLog>(), caps);
        // A null Direct3D object is accepted here, unlike a null device.
        ASSERT_TRUE(deviceCaps.ReadDeviceCaps(device, nullptr));
        EXPECT_EQ(deviceCaps.SupportsAnyTextureSize(), restriction == 0) << restriction;
        device->Release();
    }
}

TEST_F(DeviceCapsTest, VertexShaderThreeInstancesWithoutTheFormatProbe)
{
    D3DCAPS9 caps;
    caps.VertexShaderVersion = D3DVS_VERSION(3, 0);
    EXPECT_TRUE(Read(caps).IsInstancingSupported());
    // Shader version 3.0 is enough by itself, so the render state stays untouched.
    EXPECT_FALSE(SwitchedInstancingOn());
}

TEST_F(DeviceCapsTest, OlderDevicesInstanceOnlyWhenTheDriverKnowsTheFormat)
{
    D3DCAPS9 caps;
    caps.VertexShaderVersion = D3DVS_VERSION(2, 0);
    EXPECT_FALSE(Read(caps).IsInstancingSupported());
    EXPECT_FALSE(SwitchedInstancingOn());
}

TEST_F(DeviceCapsTest, TheInstancingFormatSwitchesInstancingOn)
{
    D3DCAPS9 caps;
    caps.VertexShaderVersion = D3DVS_VERSION(2, 0);
    EXPECT_TRUE(Read(caps, true).IsInstancingSupported());
    EXPECT_TRUE(SwitchedInstancingOn());
}
