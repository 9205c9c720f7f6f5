// The shipped effects that draw the park's scene test depth in every pass.
// The renderer leaves the depth function at "always" for geometry an effect
// draws (the effect's passes set the render states), so a pass that does not
// state its own depth test draws whatever comes last on top: the ground's
// skirts over the ground, the grass over the buildings.
#include "platform/d3d9/recording/RecordingDevice9.h"
#include "platform/d3dx9/effects/D3DX9Effect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

TEST(SceneEffectDepth, EveryPassOfTheSceneEffectsTestsDepthAsLessOrEqual)
{
    D3DCAPS9 caps{};
    caps.VertexShaderVersion = D3DVS_VERSION(3, 0);
    caps.PixelShaderVersion = D3DPS_VERSION(3, 0);
    for (const char* file : {"ExtArea", "Grass", "GroundTile", "Picking", "Reflection", "Sky",
                             "Skinning", "Standard", "Vegetation", "Water"})
    {
        SCOPED_TRACE(file);
        auto* device = new RecordingDevice9(std::make_shared<D3D9CallLog>(), caps);
        ID3DXEffect* effect = nullptr;
        ID3DXBuffer* errors = nullptr;
        const std::string path = std::string(TOLVENAR_SOURCE_DIR) + "/data/shader/" + file + ".fx";
        ASSERT_EQ(D3DXCreateEffectFromFileA(device, path.c_str(), nullptr, nullptr, 0, nullptr,
                                            &effect, &errors),
                  D3D_OK)
            << (errors ? static_cast<const char*>(errors->GetBufferPointer()) : "");
        D3DXEFFECT_DESC desc{};
        ASSERT_EQ(effect->GetDesc(&desc), D3D_OK);
        for (UINT t = 0; t < desc.Techniques; ++t)
        {
            const D3DXHANDLE technique = effect->GetTechnique(t);
            D3DXTECHNIQUE_DESC techniqueDesc{};
            effect->GetTechniqueDesc(technique, &techniqueDesc);
            ASSERT_EQ(effect->SetTechnique(technique), D3D_OK);
            UINT passes = 0;
            ASSERT_EQ(effect->Begin(&passes, 0), D3D_OK);
            for (UINT p = 0; p < passes; ++p)
            {
                SCOPED_TRACE(testing::Message() << techniqueDesc.Name << " pass " << p);
                device->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
                device->SetRenderState(D3DRS_ZFUNC, D3DCMP_ALWAYS);
                ASSERT_EQ(effect->BeginPass(p), D3D_OK);
                DWORD enabled = 0;
                DWORD function = 0;
                device->GetRenderState(D3DRS_ZENABLE, &enabled);
                device->GetRenderState(D3DRS_ZFUNC, &function);
                EXPECT_TRUE(enabled == D3DZB_FALSE || function == D3DCMP_LESSEQUAL)
                    << "depth " << enabled << ", function " << function;
                effect->EndPass();
            }
            effect->End();
        }
        effect->Release();
        device->Release();
    }
}
