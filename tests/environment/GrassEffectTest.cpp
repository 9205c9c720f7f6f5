#include "graphics/CShaderSystem.h"
#include "platform/d3dx9/D3DX9Effect.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The shipped grass effects compile and name the shaders the grass asks for.
TEST(GrassEffect, ShippedEffectCompilesWithTheGrassShaderNames)
{
    const std::string path = std::string(TOLVENAR_TEST_DATA) + "/../../../data/shader/Grass.fx";
    ID3DXEffectCompiler* compiler = nullptr;
    ID3DXBuffer* errors = nullptr;
    ASSERT_TRUE(SUCCEEDED(
        D3DXCreateEffectCompilerFromFileA(path.c_str(), nullptr, nullptr, 0, &compiler, &errors)))
        << (errors ? static_cast<const char*>(errors->GetBufferPointer()) : path.c_str());
    ID3DXBuffer* compiled = nullptr;
    EXPECT_TRUE(SUCCEEDED(compiler->CompileEffect(0, &compiled, nullptr)));
    D3DXEFFECT_DESC desc{};
    ASSERT_TRUE(SUCCEEDED(compiler->GetDesc(&desc)));
    std::set<std::string> names;
    for (UINT i = 0; i < desc.Techniques; ++i)
    {
        const D3DXHANDLE annotation =
            compiler->GetAnnotationByName(compiler->GetTechnique(i), "shadername");
        const char* name = nullptr;
        if (annotation && SUCCEEDED(compiler->GetString(annotation, &name)))
        {
            names.insert(name);
        }
    }
    EXPECT_EQ(names, (std::set<std::string>{
                         CShaderSystem::GetShaderName(SHADER_GRASS),
                         CShaderSystem::GetShaderName(SHADER_ANIMATEDGRASS),
                         CShaderSystem::GetShaderName(SHADER_SHADOWMAPGENERATION_ANIMATEDGRASS)}));
    if (compiled)
    {
        compiled->Release();
    }
    if (errors)
    {
        errors->Release();
    }
    compiler->Release();
}
