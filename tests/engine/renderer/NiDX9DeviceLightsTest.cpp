/*
 * Checks how scene lights and properties are turned into D3D9 light calls and lighting render
 * states. Each SetState call takes an effect set, a texturing property and a vertex colour
 * property, where null stands for none. Render states are read back from the state cache, while
 * light calls are read from the recording device's log. Both matter, because part of the contract
 * is which calls are not made.
 */
#include "engine/renderer/dx9/device/NiDX9DeviceLights.h"

#include "engine/main/image/NiPixelData.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/properties/NiVertexColorProperty.h"
#include "engine/main/scene/lights/NiAmbientLight.h"
#include "engine/main/scene/lights/NiEffectStateSet.h"
#include "engine/main/scene/lights/NiSpotLight.h"
#include "engine/renderer/dx9/device/NiDX9StateCache.h"
#include "platform/d3d9/recording/RecordingDevice9.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Device lights over a state cache on a recording device.
class NiDX9DeviceLightsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_spCache = new NiDX9StateCache(m_pkDevice, D3DCAPS9(), NiDX9StateCache::Options());
        m_spLights = new NiDX9DeviceLights(m_spCache, m_pkDevice);
        // Drops the calls made while the objects were built, so the tests see only what they cause
        // themselves.
        Log().ClearCalls();
    }
    void TearDown() override
    {
        // Released in reverse order of creation. The two pointers are members and would otherwise
        // outlive this function, and with it the device reference released last.
        m_spLights = nullptr;
        m_spCache = nullptr;
        m_pkDevice->Release();
    }
    D3D9CallLog& Log() { return m_pkDevice->GetLog(); }
    // Matches by prefix, so "LightEnable" and "SetLight" are separate groups and "Light" covers
    // only the first.
    std::vector<std::string> CallsNamed(const std::string& prefix)
    {
        std::vector<std::string> calls;
        for (const std::string& call : Log().GetCalls())
        {
            if (call.rfind(prefix, 0) == 0)
            {
                calls.push_back(call);
            }
        }
        return calls;
    }
    // Takes the slot from the light's own index, so the tests do not depend on which numbers are
    // handed out.
    std::string Enable(const NiLight& light, bool on)
    {
        return "LightEnable(" + std::to_string(light.GetIndex()) + ", " + (on ? "1" : "0") + ")";
    }

    RecordingDevice9* m_pkDevice = new RecordingDevice9;
    NiDX9StateCachePtr m_spCache;
    NiDX9DeviceLightsPtr m_spLights;
};

TEST_F(NiDX9DeviceLightsTest, ReplacingBaseTextureIsDrawnUnlit)
{
    NiRefPtr<NiPointLight> light = new NiPointLight;
    NiEffectStateSetPtr effects = new NiEffectStateSet;
    effects->AddEffect(light);
    NiRefPtr<NiTexturingProperty> texturing =
        new NiTexturingProperty(new NiPixelData(2, 2, NiPixelLayout::RGB24, 1));
    texturing->SetApplyMode(0);
    m_spLights->SetState(effects, texturing, nullptr);
    EXPECT_EQ(m_spCache->GetRenderState(D3DRS_LIGHTING), 0u);
    EXPECT_TRUE(CallsNamed("Light").empty());

    texturing->SetApplyMode(2);
    // The same objects are passed as before, so only the changed apply mode can switch lighting
    // back on. State derived from the properties has to be worked out again.
    m_spLights->SetState(effects, texturing, nullptr);
    EXPECT_EQ(m_spCache->GetRenderState(D3DRS_LIGHTING), 1u);
    EXPECT_EQ(CallsNamed("LightEnable"), (std::vector<std::string>{Enable(*light, true)}));
}

TEST_F(NiDX9DeviceLightsTest, DimLightsAreSwitchedOffAtTheNextUpdate)
{
    NiRefPtr<NiPointLight> light = new NiPointLight;
    NiEffectStateSetPtr first = new NiEffectStateSet;
    first->AddEffect(light);
    m_spLights->SetState(first, nullptr, nullptr);
    ASSERT_EQ(m_spLights->GetEnabledCount(), 1u);

    light->SetDimmer(0.005f);
    // The copy is a different set holding the same light, unlike the repeated identical state
    // tested further down.
    NiEffectStateSetPtr second = first->Copy();
    m_spLights->SetState(second, nullptr, nullptr);
    EXPECT_EQ(m_spLights->GetEnabledCount(), 0u);
    // The light is switched on once and off once, and the dim value does not cause another enable
    // in between.
    EXPECT_EQ(CallsNamed("LightEnable"),
              (std::vector<std::string>{Enable(*light, true), Enable(*light, false)}));
}

TEST_F(NiDX9DeviceLightsTest, AmbientLightsAddUpAndSaturate)
{
    NiEffectStateSetPtr effects = new NiEffectStateSet;
    std::vector<NiRefPtr<NiAmbientLight>> lights;
    for (int i = 0; i < 3; ++i)
    {
        lights.push_back(new NiAmbientLight);
        lights.back()->SetAmbientColor(NiColor(0.5f, 0.5f, 0.5f));
        effects->AddEffect(lights.back());
    }
    m_spLights->SetState(effects, nullptr, nullptr);
    // Three lights of 0.5 add up to 1.5 per channel, which is clamped to 1 before conversion.
    // Without the clamp the value would not fit into 8 bits.
    EXPECT_EQ(m_spCache->GetRenderState(D3DRS_AMBIENT), 0xFFFFFFFFu);
    // Ambient lights end up in the render state only and take up no device light.
    EXPECT_TRUE(CallsNamed("SetLight").empty());

    lights[0]->SetDimmer(0.2f);
    lights.resize(1);
    NiEffectStateSetPtr one = new NiEffectStateSet;
    one->AddEffect(lights[0]);
    m_spLights->SetState(one, nullptr, nullptr);
    // 0.5 times the dimmer 0.2 is 0.1, and 0.1 * 255 = 25.5 is cut to 25, which is 0x19. Rounding
    // up would give 0x1A.
    EXPECT_EQ(m_spCache->GetRenderState(D3DRS_AMBIENT), 0xFF191919u);
}

TEST_F(NiDX9DeviceLightsTest, TheSameStateTwiceLeavesTheDeviceAlone)
{
    NiRefPtr<NiSpotLight> spot = new NiSpotLight;
    spot->SetSpotAngle(30.0f);
    NiEffectStateSetPtr effects = new NiEffectStateSet;
    effects->AddEffect(spot);
    m_spLights->SetState(effects, nullptr, nullptr);
    const size_t calls = Log().GetCalls().size();
    m_spLights->SetState(effects, nullptr, nullptr);
    EXPECT_EQ(Log().GetCalls().size(), calls);

    const std::vector<std::string> sets = CallsNamed("SetLight");
    ASSERT_EQ(sets.size(), 1u);
    // Phi is the last of the light's values.
    const std::string phi = sets[0].substr(sets[0].rfind(' ') + 1);
    // Phi is the full cone in radians, while the light stores half of it in degrees: 30 becomes 60
    // degrees, about 1.047. The closing bracket left in the text does no harm, as stof stops at
    // it.
    EXPECT_NEAR(std::stof(phi), 30.0f * std::numbers::pi_v<float> / 90.0f, 1e-5f) << sets[0];
    EXPECT_EQ(sets[0].rfind("SetLight(" + std::to_string(spot->GetIndex()) + ", type 2", 0), 0u);
}

TEST_F(NiDX9DeviceLightsTest, VertexColoursChooseTheMaterialSources)
{
    NiRefPtr<NiVertexColorProperty> colours = new NiVertexColorProperty;
    colours->SetSourceMode(NiVertexColorProperty::SOURCE_AMB_DIFF);
    m_spLights->SetState(nullptr, nullptr, colours);
    EXPECT_EQ(m_spCache->GetRenderState(D3DRS_DIFFUSEMATERIALSOURCE), uint32_t{D3DMCS_COLOR1});
    // Only ambient and diffuse follow the vertex colours in this mode; emissive stays with the
    // material.
    EXPECT_EQ(m_spCache->GetRenderState(D3DRS_EMISSIVEMATERIALSOURCE), uint32_t{D3DMCS_MATERIAL});

    // Emissive-only lighting of emissive vertex colours is drawn unlit.
    colours->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
    colours->SetSourceMode(NiVertexColorProperty::SOURCE_EMISSIVE);
    m_spLights->SetState(nullptr, nullptr, colours);
    EXPECT_EQ(m_spCache->GetRenderState(D3DRS_LIGHTING), 0u);
}

TEST_F(NiDX9DeviceLightsTest, ADestroyedLightLeavesItsSlot)
{
    NiRefPtr<NiPointLight> light = new NiPointLight;
    // Built before the light is removed, so the expected text does not depend on what its index is
    // afterwards.
    const std::string disable = Enable(*light, false);
    NiEffectStateSetPtr effects = new NiEffectStateSet;
    effects->AddEffect(light);
    m_spLights->SetState(effects, nullptr, nullptr);
    // Takes effect at once, without another SetState: the slot is disabled and the count falls to
    // 0 even though the effect set still lists the light.
    m_spLights->RemoveLight(light);
    EXPECT_EQ(m_spLights->GetEnabledCount(), 0u);
    EXPECT_EQ(CallsNamed("LightEnable").back(), disable);
}

} // namespace
