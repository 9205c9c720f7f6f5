// The shader-defines header and cache over 200 shader sources (190 headers
// and 10 effects): the first run, which copies, writes and compiles every
// effect with the effect compiler, and an unchanged run, which only copies,
// writes the header and compares the signature.
#include "app/ShaderDefinesGenerator.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {
// Writes a tree of small shader sources into a temporary folder and runs the generator on it in
// two states. The first benchmark gives every iteration an empty user folder, the second reuses
// one that was filled before timing. Both check the generator's compile count, so a run that took
// the wrong path is reported as an error and not as a time.
constexpr int kShaderHeaders = 190;
constexpr int kShaderEffects = 10;

void WriteShaderSources(const TempFolder& folder)
{
    for (int i = 0; i < kShaderHeaders; ++i)
    {
        folder.Write("shaders/include" + std::to_string(i) + ".h",
                     "// shared part " + std::to_string(i) + "\nfloat4 Value" + std::to_string(i) +
                         ";\n");
    }
    for (int i = 0; i < kShaderEffects; ++i)
    {
        // Every effect includes GlobalShaderDefines.h, which is not among the sources written
        // here, so it can compile only once the generator has supplied that header.
        folder.Write("shaders/effect" + std::to_string(i) + ".fx",
                     "#include \"GlobalShaderDefines.h\"\n"
                     "float4 Tint = {1, 0, 0, 1};\n"
                     "float4 VS(float4 p : POSITION) : POSITION { return p; }\n"
                     "float4 PS() : COLOR0 { return Tint; }\n"
                     "technique T { pass P0 {\n"
                     "  VertexShader = compile vs_2_0 VS();\n"
                     "  PixelShader = compile ps_2_0 PS(); } }\n");
    }
}

ShaderDefinesGenerator::Settings ShaderSettings(const TempFolder& folder)
{
    ShaderDefinesGenerator::Settings settings;
    // Only the shaders subfolder is a source; the user folders sit beside it and stay out of the
    // input.
    settings.sourceFolders = {folder.Path() / "shaders"};
    settings.vertexShaderVersion = 3.0f;
    settings.pixelShaderVersion = 3.0f;
    return settings;
}

void ShaderDefinesFirstRun(benchmark::State& state)
{
    TempFolder folder;
    WriteShaderSources(folder);
    int run = 0;
    for (auto _ : state)
    {
        // A new folder for each run, user0, user1 and so on, keeps one iteration from finding the
        // results of another.
        ShaderDefinesGenerator generator(folder.Path() / ("user" + std::to_string(run++)), "v1",
                                         TOLVENAR_FXC);
        ShaderDefinesGenerator::Settings settings = ShaderSettings(folder);
        if (!generator.Generate(settings, true, false) || generator.GetCompileCount() == 0)
        {
            state.SkipWithError("the first run did not compile");
        }
    }
}
BENCHMARK(ShaderDefinesFirstRun)->Unit(benchmark::kMillisecond)->Iterations(3);

void ShaderDefinesUnchangedRun(benchmark::State& state)
{
    TempFolder folder;
    WriteShaderSources(folder);
    ShaderDefinesGenerator first(folder.Path() / "user", "v1", TOLVENAR_FXC);
    ShaderDefinesGenerator::Settings settings = ShaderSettings(folder);
    // Fills the user folder outside the timed loop; the loop must use the same folder, version
    // string, compiler and settings to count as unchanged.
    first.Generate(settings, true, false);
    for (auto _ : state)
    {
        // A new generator each time means that what it knows of the earlier run comes from the
        // folder, not from the object.
        ShaderDefinesGenerator generator(folder.Path() / "user", "v1", TOLVENAR_FXC);
        if (!generator.Generate(settings, true, false) || generator.GetCompileCount() != 0)
        {
            state.SkipWithError("the unchanged run compiled");
        }
    }
}
BENCHMARK(ShaderDefinesUnchangedRun)->Unit(benchmark::kMillisecond);
} // namespace
