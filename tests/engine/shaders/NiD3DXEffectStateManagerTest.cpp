/*
 * Calls the effect state manager directly, in the role D3DX has while it applies a pass, and
 * checks what reaches the device and the renderer's state cache. The manager is fetched per
 * renderer, and each test builds its own bed and so its own renderer. Results are read from three
 * places: the manager's return values, the state cache, and the bed's count of device calls.
 */
#include "EffectTestBed.h"
#include "engine/renderer/dx9/device/NiDX9StateCache.h"

#include <gtest/gtest.h>

TEST(NiD3DXEffectStateManagerTest, AnswersOnlyForItsOwnInterfaces)
{
    EffectTestBed bed;
    NiD3DXEffectStateManager* manager = NiD3DXEffectStateManager::GetInstance(bed.Renderer());
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(NiD3DXEffectStateManager::GetInstance(bed.Renderer()), manager);

    // Starts as a non-null pointer so that the null after the refused query shows that the manager
    // cleared it.
    void* object = &bed;
    EXPECT_EQ(manager->QueryInterface(IID_ID3DXEffect, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    for (const GUID& iid : {IID_IUnknown, IID_ID3DXEffectStateManager})
    {
        ASSERT_EQ(manager->QueryInterface(iid, &object), D3D_OK);
        EXPECT_EQ(object, manager);
        // By COM rules a successful QueryInterface adds a reference, and this gives it back.
        manager->Release();
    }
}

TEST(NiD3DXEffectStateManagerTest, SamplerValueSetTwiceReachesTheDeviceOnce)
{
    EffectTestBed bed;
    NiD3DXEffectStateManager* manager = NiD3DXEffectStateManager::GetInstance(bed.Renderer());
    // Setup may already have made such calls, so only the difference counts: 7 and 7 again add one
    // call, and the change to 8 adds a second.
    const size_t before = bed.CountCalls("SetSamplerState");
    manager->SetSamplerState(1, D3DSAMP_MAXANISOTROPY, 7);
    manager->SetSamplerState(1, D3DSAMP_MAXANISOTROPY, 7);
    EXPECT_EQ(bed.CountCalls("SetSamplerState"), before + 1);
    EXPECT_EQ(
        bed.Renderer()->GetStateCache()->GetSamplerState(1, NiD3DRenderState::SAMP_MAXANISOTROPY),
        7u);
    manager->SetSamplerState(1, D3DSAMP_MAXANISOTROPY, 8);
    EXPECT_EQ(bed.CountCalls("SetSamplerState"), before + 2);
}

TEST(NiD3DXEffectStateManagerTest, KeepsTheHighestTextureStageUntilReset)
{
    EffectTestBed bed;
    NiD3DXEffectStateManager* manager = NiD3DXEffectStateManager::GetInstance(bed.Renderer());
    EXPECT_EQ(manager->GetHighestTextureStage(), -1);
    // A null texture still counts as use of its stage. Stage 1 coming after stage 2 does not lower
    // the result, and -1 stands for no stage since the last reset.
    manager->SetTexture(2, nullptr);
    manager->SetTexture(1, nullptr);
    EXPECT_EQ(manager->GetHighestTextureStage(), 2);
    manager->ResetHighestTextureStage();
    EXPECT_EQ(manager->GetHighestTextureStage(), -1);
}

TEST(NiD3DXEffectStateManagerTest, VertexShaderResetsTheStagesCoordinatesUnlessNull)
{
    EffectTestBed bed;
    NiDX9StateCache* states = bed.Renderer()->GetStateCache();
    NiD3DXEffectStateManager* manager = NiD3DXEffectStateManager::GetInstance(bed.Renderer());
    // Both values differ from what a reset gives, which for stage 3 is coordinate index 3 and
    // transform flags 0. Setting a null shader must therefore leave 0 and COUNT2 in place.
    states->SetTextureStageState(3, D3DTSS_TEXCOORDINDEX, 0);
    states->SetTextureStageState(3, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);

    manager->SetVertexShader(nullptr);
    EXPECT_EQ(states->GetTextureStageState(3, D3DTSS_TEXCOORDINDEX), 0u);
    EXPECT_EQ(states->GetTextureStageState(3, D3DTSS_TEXTURETRANSFORMFLAGS),
              uint32_t{D3DTTFF_COUNT2});

    NiD3DXEffectFile* file = bed.Load(kEffectFolder + "params.fx");
    ASSERT_NE(file, nullptr);
    auto* effect = static_cast<ID3DXEffect*>(file->GetEffect());
    // The compiled code of the effect's first pass supplies a real vertex shader for the manager
    // to set.
    D3DXPASS_DESC pass;
    ASSERT_EQ(effect->GetPassDesc(effect->GetPass(effect->GetTechnique(0), 0), &pass), D3D_OK);
    IDirect3DVertexShader9* shader = nullptr;
    ASSERT_EQ(
        bed.Renderer()->GetD3DDevice()->CreateVertexShader(pass.pVertexShaderFunction, &shader),
        D3D_OK);
    manager->SetVertexShader(shader);
    EXPECT_EQ(states->GetVertexShader(), shader);
    EXPECT_EQ(states->GetTextureStageState(3, D3DTSS_TEXCOORDINDEX), 3u);
    EXPECT_EQ(states->GetTextureStageState(3, D3DTSS_TEXTURETRANSFORMFLAGS), 0u);
    // Unset before the test gives up its own reference, so the shader is not still the current one
    // when it is released.
    manager->SetVertexShader(nullptr);
    shader->Release();
}

TEST(NiD3DXEffectStateManagerTest, ConstantsGoToTheShadowRegisters)
{
    EffectTestBed bed;
    NiD3DXEffectStateManager* manager = NiD3DXEffectStateManager::GetInstance(bed.Renderer());
    const float values[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(manager->SetPixelShaderConstantF(0, values, 2), D3D_OK);
    const uint32_t registers =
        bed.Renderer()->GetStateCache()->GetShaderConstantCache()->GetFloatCount(
            NiDX9ShaderConstantCache::PIXEL);
    // Registers run from 0 to the count less one, so a start equal to the count is the first that
    // is out of range.
    EXPECT_EQ(manager->SetPixelShaderConstantF(registers, values, 1), D3DERR_INVALIDCALL);
}
