// The shipped filter and outline effects compile and name the shaders the
// filter effects and the selection outline ask for.
#include "graphics/shaders/CShaderSystem.h"
#include "support/EffectShaderNames.h"

#include <gtest/gtest.h>

TEST(OutlineEffect, ShippedEffectCompilesWithTheFilterAndOutlineShaderNames)
{
    std::string error;
    const std::set<std::string> names = CompiledEffectShaderNames(
        std::string(TOLVENAR_SOURCE_DIR) + "/data/shader/Outline.fx", error);
    EXPECT_TRUE(error.empty()) << error;
    std::set<std::string> expected;
    for (const EShader shader :
         {SHADER_BLURX, SHADER_BLURXADD, SHADER_BLURY, SHADER_BLURYADD, SHADER_HIGHLIGHT_POSTFX})
    {
        expected.insert(CShaderSystem::GetShaderName(shader));
    }
    EXPECT_EQ(names, expected);
}
