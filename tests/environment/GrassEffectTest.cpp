/*
 * Compiles Grass.fx from the data folder and compares the shader names found in it with the four
 * names CShaderSystem gives.
 */
#include "graphics/shaders/CShaderSystem.h"
#include "support/EffectShaderNames.h"

#include <gtest/gtest.h>

// The shipped grass effects compile and name the shaders the grass asks for.
TEST(GrassEffect, ShippedEffectCompilesWithTheGrassShaderNames)
{
    std::string error;
    const std::set<std::string> names = CompiledEffectShaderNames(
        std::string(TOLVENAR_TEST_DATA) + "/../../../data/shader/Grass.fx", error);
    EXPECT_TRUE(error.empty()) << error;
    // Sets are compared whole, so a missing name fails as much as an extra one.
    EXPECT_EQ(names, (std::set<std::string>{
                         CShaderSystem::GetShaderName(SHADER_GRASS),
                         CShaderSystem::GetShaderName(SHADER_ANIMATEDGRASS),
                         CShaderSystem::GetShaderName(SHADER_SHADOWMAPGENERATION_ANIMATEDGRASS),
                         CShaderSystem::GetShaderName(SHADER_SHADOWMAPGENERATION_GRASS)}));
}
