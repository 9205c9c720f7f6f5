/*
 * Checks which device calls the state cache and the shader constant cache make, and which they
 * leave out because the device already holds the value. A recording device writes each call down
 * as text, and most checks compare that list or the values the cache reports. The state cache
 * fixture builds device and cache together, lets the cache send its defaults and then empties the
 * log, so that a test sees just its own calls. The constant cache tests build their own device and
 * let the cache go before releasing it.
 */
#include "engine/renderer/dx9/device/NiDX9StateCache.h"

#include "engine/main/math/NiXform.h"
#include "engine/main/properties/NiFogProperty.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/properties/NiStencilProperty.h"
#include "engine/system/NiErrorReport.h"
#include "platform/d3d9/recording/RecordingDevice9.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

namespace {

// The report handler is a plain function without a context argument, so what it collects has to
// live at namespace scope. The test that installs the handler clears the list first.
std::vector<std::string> g_stateCacheReports;

void NiDX9StateCacheCollect(const char* file, const char* reason)
{
    g_stateCacheReports.push_back(std::string(file) + ": " + reason);
}

// A state cache over a recording device with shader model 3 caps, reset to
// the engine defaults and with the call list emptied.
class NiDX9StateCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The caps must be complete before Make, which hands them to both the device and the
        // cache.
        m_kCaps.MaxTextureBlendStages = 8;
        m_kCaps.MaxSimultaneousTextures = 8;
        m_kCaps.VertexShaderVersion = D3DVS_VERSION(3, 0);
        m_kCaps.PixelShaderVersion = D3DPS_VERSION(3, 0);
        m_kCaps.MaxVertexShaderConst = 256;
        // The fog caps are what the later checks for D3DFOG_LINEAR as table mode and for TABLE_FOG
        // build on.
        m_kCaps.RasterCaps = D3DPRASTERCAPS_FOGTABLE | D3DPRASTERCAPS_WFOG;
        Make();
        Log().ClearCalls();
    }
    void TearDown() override
    {
        // The cache works on the device, so it is let go first.
        m_spCache = nullptr;
        m_pkDevice->Release();
        // Takes the collecting handler out again, so that reports from later tests do not end up
        // in its list.
        NiErrorReport::SetHandler(nullptr);
    }
    // May be called again within a test, after changing the caps or options. It then drops the old
    // cache and device, and the new device starts with a log of its own, which holds the calls
    // made by InitRenderState.
    void Make(const NiDX9StateCache::Options& options = {})
    {
        if (m_pkDevice)
        {
            m_spCache = nullptr;
            m_pkDevice->Release();
        }
        m_pkDevice = new RecordingDevice9(std::make_shared<D3D9CallLog>(), m_kCaps);
        m_spCache = new NiDX9StateCache(m_pkDevice, m_kCaps, options);
        m_spCache->InitRenderState();
    }
    D3D9CallLog& Log() { return m_pkDevice->GetLog(); }
    const std::vector<std::string>& Calls() { return Log().GetCalls(); }
    float FloatState(D3DRENDERSTATETYPE state)
    {
        // Direct3D keeps float render states as the bits of a 32-bit integer. Converting the
        // number instead of the bits would give a meaningless value.
        return std::bit_cast<float>(m_spCache->GetRenderState(state));
    }

    D3DCAPS9 m_kCaps;
    // Holds the reference that came with new; Make and TearDown release it.
    RecordingDevice9* m_pkDevice = nullptr;
    NiDX9StateCachePtr m_spCache;
};

TEST_F(NiDX9StateCacheTest, RedundantRenderStateSetMakesNoCallButRecordsTheSave)
{
    m_spCache->SetRenderState(D3DRS_LIGHTING, 0);
    Log().ClearCalls();
    // The value is already 0, so the device is left alone, but 0 is still noted as the value to
    // return to. Without that note, the restore below could not be relied on to send 0 after the
    // change to 1.
    m_spCache->SetRenderState(D3DRS_LIGHTING, 0, true);
    EXPECT_TRUE(Calls().empty());

    m_spCache->SetRenderState(D3DRS_LIGHTING, 1);
    m_spCache->RestoreRenderState(D3DRS_LIGHTING);
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"SetRenderState(137, 1)", "SetRenderState(137, 0)"}));
}

TEST_F(NiDX9StateCacheTest, SamplerSetToItsValueWithSaveRecordsNothing)
{
    m_spCache->SetSamplerState(0, NiD3DRenderState::SAMP_MAGFILTER, D3DTEXF_LINEAR);
    // Here the save is skipped together with the call, unlike for render states. The saved value
    // therefore stays at the default 1 and does not become D3DTEXF_LINEAR, which is 2.
    m_spCache->SetSamplerState(0, NiD3DRenderState::SAMP_MAGFILTER, D3DTEXF_LINEAR, true);
    ASSERT_EQ(Calls(), (std::vector<std::string>{"SetSamplerState(0, 5, 2)"}));

    // The saved value is still the default, so restoring reaches the device.
    m_spCache->RestoreSamplerState(0, NiD3DRenderState::SAMP_MAGFILTER);
    EXPECT_EQ(Calls().back(), "SetSamplerState(0, 5, 1)");
}

TEST_F(NiDX9StateCacheTest, FormatAndDeclarationFollowEachOther)
{
    // The second element, with stream 0xFF, is the end mark that Direct3D requires in a
    // declaration.
    const D3DVERTEXELEMENT9 elements[] = {{0, 0, D3DDECLTYPE_FLOAT3, 0, 0, 0},
                                          {0xFF, 0, D3DDECLTYPE_UNUSED, 0, 0, 0}};
    IDirect3DVertexDeclaration9* declaration = nullptr;
    ASSERT_EQ(m_pkDevice->CreateVertexDeclaration(elements, &declaration), D3D_OK);

    m_spCache->SetFVF(0x142);
    // Setting a declaration resets the cached format to 0. That is why the same format reaches the
    // device again further down instead of being dropped as redundant.
    m_spCache->SetDeclaration(declaration);
    EXPECT_EQ(m_spCache->GetFVF(), 0u);
    EXPECT_EQ(m_spCache->GetDeclaration(), declaration);
    Log().ClearCalls();

    // Clearing the current format under a declaration does nothing.
    m_spCache->ClearFVF(0x142);
    EXPECT_TRUE(Calls().empty());
    // The same format is set again, since the declaration replaced it.
    m_spCache->SetFVF(0x142);
    // The log prints decimal numbers: 0x142 is 322.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"SetFVF(322)"}));
    EXPECT_EQ(m_spCache->GetDeclaration(), nullptr);
    m_spCache->ClearFVF(0x142);
    // Clearing the format that is really current puts format 2 in its place.
    EXPECT_EQ(Calls().back(), "SetFVF(2)");
    // Gives back the reference from CreateVertexDeclaration.
    declaration->Release();
}

TEST_F(NiDX9StateCacheTest, NormalizesNormalsOfScaledModelsOnly)
{
    struct Case
    {
        float scale;
        bool force;
        uint32_t expected;
    };
    // A small deviation from 1 is tolerated: 0.005 leaves normalizing off, 0.02 in either
    // direction turns it on. The force flag turns it on even at a scale of exactly 1.
    for (const Case& c : {Case{1.005f, false, 0}, Case{1.02f, false, 1}, Case{0.98f, false, 1},
                          Case{1.0f, true, 1}})
    {
        m_spCache->SetForceNormalizeNormals(c.force);
        NiXform transform;
        transform.m_fScale = c.scale;
        m_spCache->SetModelTransform(transform);
        EXPECT_EQ(m_spCache->GetRenderState(D3DRS_NORMALIZENORMALS), c.expected)
            << "scale " << c.scale << " force " << c.force;
    }
}

TEST_F(NiDX9StateCacheTest, FogFollowsTheCameraRange)
{
    ASSERT_TRUE(m_spCache->SetCameraNearAndFar(1.0f, 101.0f));
    // An empty range is refused and the previous one kept, as the fog distances below still follow
    // from 1 and 101.
    EXPECT_FALSE(m_spCache->SetCameraNearAndFar(5.0f, 5.0f));
    NiFogPropertyPtr fog = new NiFogProperty;
    fog->SetFog(true);
    fog->SetDepth(0.5f);
    fog->SetFogColor(NiColor(1.0f, 0.5f, 0.0f));
    m_spCache->SetFog(fog);
    EXPECT_EQ(m_spCache->GetRenderState(D3DRS_FOGENABLE), 1u);
    // The range is 101 - 1 = 100, and a depth of 0.5 covers its last 50 units. Fog therefore
    // starts at 101 - 50 = 51 and ends at 101, with a density of 1 / 50 = 0.02.
    EXPECT_FLOAT_EQ(FloatState(D3DRS_FOGDENSITY), 0.02f);
    EXPECT_FLOAT_EQ(FloatState(D3DRS_FOGSTART), 51.0f);
    EXPECT_FLOAT_EQ(FloatState(D3DRS_FOGEND), 101.0f);
    EXPECT_EQ(m_spCache->GetRenderState(D3DRS_FOGTABLEMODE), uint32_t{D3DFOG_LINEAR});
    // Green is 0.5 * 255 = 127.5, cut off to 127, which is 7F. Alpha is filled with FF.
    EXPECT_EQ(m_spCache->GetRenderState(D3DRS_FOGCOLOR), 0xFFFF7F00u);

    m_spCache->SetMaxFogValue(0.5f);
    // The fog is set again to bring the new maximum into the states. Reaching only half strength
    // at 101 stretches the 50 units to 50 / 0.5 = 100, so the end moves to 51 + 100 = 151.
    m_spCache->SetFog(fog);
    EXPECT_FLOAT_EQ(FloatState(D3DRS_FOGEND), 151.0f);

    fog->SetFogFunction(NiFogProperty::FOG_VERTEX_ALPHA);
    m_spCache->SetFog(fog);
    EXPECT_EQ(m_spCache->GetRenderState(D3DRS_FOGENABLE), 0u);
}

TEST_F(NiDX9StateCacheTest, MaterialIsSentOnceUntilItsRevisionChanges)
{
    NiMaterialPropertyPtr material = new NiMaterialProperty;
    material->SetAlpha(0.25f);
    m_spCache->SetMaterial(material);
    m_spCache->SetMaterial(material);
    ASSERT_EQ(Calls().size(), 1u);
    // rfind with position 0 tests for a prefix, so the rest of the material's text is left open.
    EXPECT_EQ(Calls()[0].rfind("SetMaterial({0.5 0.5 0.5 0.25", 0), 0u) << Calls()[0];

    // The colors stay as they were, so it is the revision alone that causes the second call.
    material->SetRevisionID(material->GetRevisionID() + 1);
    m_spCache->SetMaterial(material);
    EXPECT_EQ(Calls().size(), 2u);
    // Destroying the property frees what the cache kept for it.
    material = nullptr;
}

TEST_F(NiDX9StateCacheTest, StencilCullModeFollowsTheFrontFaceFlip)
{
    NiStencilPropertyPtr stencil = new NiStencilProperty;
    stencil->SetDrawMode(NiStencilProperty::DRAW_CW);
    m_spCache->SetStencil(stencil);
    // Drawing clockwise faces means culling the counterclockwise ones, and the swap reverses this.
    // The property is set again after the swap, and the cull mode is applied although the stencil
    // test itself stays off.
    EXPECT_EQ(m_spCache->GetRenderState(D3DRS_CULLMODE), uint32_t{D3DCULL_CCW});
    m_spCache->SetLeftRightSwap(true);
    m_spCache->SetStencil(stencil);
    EXPECT_EQ(m_spCache->GetRenderState(D3DRS_CULLMODE), uint32_t{D3DCULL_CW});
    EXPECT_EQ(m_spCache->GetRenderState(D3DRS_STENCILENABLE), 0u);
}

TEST_F(NiDX9StateCacheTest, StateNumbersBeyondTheTablesAreRefused)
{
    NiErrorReport::SetHandler(&NiDX9StateCacheCollect);
    g_stateCacheReports.clear();
    // Six calls, each with one number beyond its table, must give six reports and no device call.
    // The refused set asks for a save as well, so that path is covered too.
    m_spCache->SetRenderState(static_cast<D3DRENDERSTATETYPE>(256), 1, true);
    m_spCache->RestoreRenderState(static_cast<D3DRENDERSTATETYPE>(1000));
    m_spCache->SetTextureStageState(16, D3DTSS_COLOROP, 1);
    m_spCache->SetTextureStageState(0, static_cast<D3DTEXTURESTAGESTATETYPE>(33), 1);
    m_spCache->SetSamplerState(0, 17, 1);
    m_spCache->SetSamplerState(16, 0, 1);
    EXPECT_TRUE(Calls().empty());
    ASSERT_EQ(g_stateCacheReports.size(), 6u);
    EXPECT_EQ(g_stateCacheReports[0],
              "NiDX9StateCache::SetRenderState: render state 256 out of range");
    EXPECT_EQ(m_spCache->GetRenderState(static_cast<D3DRENDERSTATETYPE>(300)),
              NiDX9StateCache::NO_VALUE);
}

TEST_F(NiDX9StateCacheTest, EngineDefaultsReachTheDevice)
{
    NiDX9StateCache::Options options;
    options.m_bWantWBuffer = true;
    m_kCaps.RasterCaps |= D3DPRASTERCAPS_WBUFFER;
    // Using a W-buffer takes both the wish in the options and the cap, and both must be in place
    // before the cache is built anew.
    Make(options);

    DWORD value = 0;
    // Read from the device and not from the cache, to show that the defaults were really sent.
    m_pkDevice->GetRenderState(D3DRS_ZENABLE, &value);
    EXPECT_EQ(value, uint32_t{D3DZB_USEW});
    m_pkDevice->GetRenderState(D3DRS_CULLMODE, &value);
    EXPECT_EQ(value, uint32_t{D3DCULL_CW});
    m_pkDevice->GetTextureStageState(1, D3DTSS_COLOROP, &value);
    EXPECT_EQ(value, uint32_t{D3DTOP_DISABLE});
    m_pkDevice->GetTextureStageState(3, D3DTSS_TEXCOORDINDEX, &value);
    // Stage 3 reads texture coordinate set 3, its own number.
    EXPECT_EQ(value, 3u);
    m_pkDevice->GetSamplerState(15, D3DSAMP_DMAPOFFSET, &value);
    EXPECT_EQ(value, 256u);
    EXPECT_TRUE(m_spCache->GetFlags() & NiDX9StateCache::TABLE_FOG);
}

TEST(NiDX9ShaderConstantCacheTest, CommitsOneCallPerKindOverTheDirtyRange)
{
    D3DCAPS9 caps;
    caps.VertexShaderVersion = D3DVS_VERSION(2, 0);
    caps.PixelShaderVersion = D3DPS_VERSION(2, 0);
    caps.MaxVertexShaderConst = 16;
    auto* device = new RecordingDevice9(std::make_shared<D3D9CallLog>(), caps);
    {
        NiDX9ShaderConstantCachePtr cache = new NiDX9ShaderConstantCache(device, caps, false);
        EXPECT_EQ(cache->GetFloatCount(NiDX9ShaderConstantCache::PIXEL), 32u);
        EXPECT_EQ(cache->GetBoolCount(NiDX9ShaderConstantCache::VERTEX), 0u);
        const float values[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        // Registers 5 and 6 and then 2 make one dirty range from 2 to 6. Commit sends it as a
        // single call of 5 registers, with the untouched registers 3 and 4 as zeros.
        EXPECT_TRUE(cache->SetFloats(NiDX9ShaderConstantCache::VERTEX, 5, values, 2, false));
        EXPECT_TRUE(cache->SetFloats(NiDX9ShaderConstantCache::VERTEX, 2, values, 1, false));
        // Two registers from 15 on would need register 16, but there are 16 in all, numbered 0 to
        // 15. The call is refused as a whole, and register 15 does not widen the range.
        EXPECT_FALSE(cache->SetFloats(NiDX9ShaderConstantCache::VERTEX, 15, values, 2, false));
        const int ints[4] = {9, 8, 7, 6};
        EXPECT_TRUE(cache->SetInts(NiDX9ShaderConstantCache::PIXEL, 3, ints, 1, true));
        cache->Commit(false);
        // Nothing is dirty any more, so the second commit adds no call.
        cache->Commit(false);
        EXPECT_EQ(device->GetLog().GetCalls(),
                  (std::vector<std::string>{
                      "SetVertexShaderConstantF(2, {1 2 3 4 0 0 0 0 0 0 0 0 1 2 3 4 5 6 7 8}, 5)",
                      "SetPixelShaderConstantI(3, {9 8 7 6}, 1)"}));
    }
    device->Release();
}

TEST(NiDX9ShaderConstantCacheTest, SoftwareConstantsAreDroppedUnderHardwareProcessing)
{
    D3DCAPS9 caps;
    caps.VertexShaderVersion = D3DVS_VERSION(1, 1);
    auto* device = new RecordingDevice9(std::make_shared<D3D9CallLog>(), caps);
    {
        NiDX9ShaderConstantCachePtr cache = new NiDX9ShaderConstantCache(device, caps, true);
        ASSERT_TRUE(cache->HasSoftwareConstants());
        EXPECT_EQ(cache->GetFloatCount(NiDX9ShaderConstantCache::VERTEX), 8192u);
        const float values[4] = {1, 2, 3, 4};
        cache->SetFloats(NiDX9ShaderConstantCache::VERTEX, 8000, values, 1, false);
        cache->Commit(false);
        EXPECT_TRUE(device->GetLog().GetCalls().empty());
        // Set again because the commit under hardware processing discarded the change to register
        // 8000.
        cache->SetFloats(NiDX9ShaderConstantCache::VERTEX, 8000, values, 1, false);
        cache->Commit(true);
        EXPECT_EQ(device->GetLog().GetCalls().size(), 1u);
    }
    device->Release();
}

} // namespace
