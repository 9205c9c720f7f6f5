// The shipped filter and outline effects compile and name the shaders the
// filter effects and the selection outline ask for.
#include "graphics/CShaderSystem.h"
#include "platform/d3dx9/D3DX9Effect.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(OutlineEffect, ShippedEffectCompilesWithTheFilterAndOutlineShaderNames)
{
    const std::string path = std::string(TOLVENAR_SOURCE_DIR) + "/data/shader/Outline.fx";
    ID3DXEffectCompiler* compiler = nullptr;
    ID3DXBuffer* errors = nullptr;
    // The error buffer stays null when the compiler has no message to give, so the failure text
    // falls back to the path it tried.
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
        // A technique without a "shadername" annotation yields a null handle and is skipped, so
        // helper techniques may exist without failing the test.
        const D3DXHANDLE annotation =
            compiler->GetAnnotationByName(compiler->GetTechnique(i), "shadername");
        const char* name = nullptr;
        if (annotation && SUCCEEDED(compiler->GetString(annotation, &name)))
        {
            // The set keeps its own copy of the text, because the pointer from GetString belongs
            // to the compiler that is released below.
            names.insert(name);
        }
    }
    std::set<std::string> expected;
    for (const EShader shader : {SHADER_BLURX, SHADER_BLURXADD, SHADER_BLURY, SHADER_BLURYADD,
                                 SHADER_HIGHLIGHT_POSTFX})
    {
        expected.insert(CShaderSystem::GetShaderName(shader));
    }
    // Comparing whole sets fails both on a missing name and on one nobody expects. Two techniques
    // with the same name count once.
    EXPECT_EQ(names, expected);
    for (ID3DXBuffer* buffer : {compiled, errors})
    {
        if (buffer)
        {
            buffer->Release();
        }
    }
    compiler->Release();
}
