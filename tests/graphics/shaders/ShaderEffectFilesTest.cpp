// Every effect file of the game's shader folder compiles through the real
// HLSL route, and together they name each shader the shader system loads.
#include "graphics/shaders/CShaderSystem.h"
#include "support/EffectShaderNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

// Checks the effect folder against the EShader list in both directions. The first loop compiles
// each .fx file directly in the folder and gathers the shader names it yields, and the second asks
// CShaderSystem for the name of each enum value. The two sets must then match, so a new shader
// needs both an enum name and exactly one effect.
TEST(ShaderEffectFiles, EveryEffectCompilesAndEveryNamedShaderHasOne)
{
    const std::filesystem::path folder = std::filesystem::path(TOLVENAR_SOURCE_DIR) / "data/shader";
    std::set<std::string> provided;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        if (entry.path().extension() != ".fx")
        {
            continue;
        }
        std::string error;
        const std::set<std::string> names = CompiledEffectShaderNames(entry.path().string(), error);
        EXPECT_TRUE(error.empty()) << entry.path() << ": " << error;
        EXPECT_FALSE(names.empty()) << entry.path();
        for (const std::string& name : names)
        {
            // insert reports false in second when the name is already there, which is how a name
            // claimed by two files shows up.
            EXPECT_TRUE(provided.insert(name).second) << name << " has two effects";
        }
    }

    std::set<std::string> missing;
    std::set<std::string> known;
    // Value 0 is left out, and values with an empty name are skipped below.
    for (int32_t value = 1; value < SHADER_COUNT; ++value)
    {
        const std::string name = CShaderSystem::GetShaderName(static_cast<EShader>(value));
        if (!name.empty())
        {
            known.insert(name);
            if (!provided.contains(name))
            {
                missing.insert(name);
            }
        }
    }
    // Comparing whole sets makes a failure print every missing name at once.
    EXPECT_EQ(missing, std::set<std::string>()) << "shaders without an effect";
    for (const std::string& name : provided)
    {
        EXPECT_TRUE(known.contains(name)) << name << " is no shader of the shader system";
    }
}
