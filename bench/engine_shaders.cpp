// Start-up costs of the shader libraries: the park's water NSF compiled 100
// times, and a folder of 200 binary shader files loaded into a library. Draw
// costs: an effect's parameters set for 1,000 objects.
#include "engine/main/extradata/NiFloatExtraData.h"
#include "engine/main/extradata/NiFloatsExtraData.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/renderer/D3DShaderTestRenderer.h"
#include "engine/shaders/EffectTestBed.h"
#include "engine/shaders/effects/NiD3DXEffectShader.h"
#include "engine/shaders/nsb/NSBShaderLib.h"
#include "engine/shaders/nsb/NSBShaderLibModule.h"
#include "engine/shaders/nsf/NSFParser.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {
// Reads the whole fixture into one string, in binary mode so the bytes arrive unchanged. A file
// that cannot be opened gives an empty string, not an error.
std::string ShaderFixtureText()
{
    std::ifstream file(TOLVENAR_SHADER_FIXTURE, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void BM_CompileWaterNSF100(benchmark::State& state)
{
    // Read once, ahead of the timed loop, so that file access stays out of the compile time.
    const std::string text = ShaderFixtureText();
    for (auto _ : state)
    {
        // One iteration is 100 compiles, so the reported milliseconds divide by 100 for a single
        // one: 50 ms means 0.5 ms a compile.
        for (int i = 0; i < 100; ++i)
        {
            NSFParser parser("water.nsf", text);
            benchmark::DoNotOptimize(parser.Parse());
        }
    }
}
BENCHMARK(BM_CompileWaterNSF100)->Unit(benchmark::kMillisecond);

void BM_Load200NSBFiles(benchmark::State& state)
{
    // The process id keeps two runs on the same machine from writing into, or removing, each
    // other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tolvenar-nsb-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    NSFParser parser("water.nsf", ShaderFixtureText());
    parser.Parse();
    // A raw pointer to a shader reached through the parser, which stays in scope past the last
    // Save.
    NSBShader* water = parser.GetParsedShaders().front()->GetShader();
    for (int i = 0; i < 200; ++i)
    {
        // Each file holds a shader named like the file.
        const std::string name = "Water" + std::to_string(i);
        // One parsed shader is renamed and saved again for each file, Water0.NSB to Water199.NSB,
        // so the text is parsed once and the 200 shaders differ only in name.
        water->SetName(name.c_str());
        water->Save((folder / (name + ".NSB")).string().c_str());
    }
    NSBShaderLibModule::Startup();
    // The library reports each file it loads on the debug output.
    std::FILE* quiet = std::freopen("/dev/null", "w", stderr);
    // Holds the characters that directories[0] points to, so it has to live as long as the loop.
    const std::string directory = folder.string();
    const char* directories[] = {directory.c_str()};
    for (auto _ : state)
    {
        // The pointer goes out of scope at the end of the iteration, so dropping the library is
        // timed with loading it, and the last one is gone before Shutdown.
        NSBShaderLibPtr library = NSBShaderLib::Create(1, directories, false);
        // A library that skipped files would look faster than it is, so any count other than 200
        // ends the run with an error instead of a time.
        if (!library || library->GetShaderCount() != 200)
        {
            state.SkipWithError("not every shader loaded");
            break;
        }
    }
    (void)quiet;
    NSBShaderLibModule::Shutdown();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Load200NSBFiles)->Unit(benchmark::kMillisecond);

// A typical object effect: predefined matrices, a global colour, attribute
// values of the object and the time.
constexpr const char* kObjectEffect = R"(
float4x4 WorldViewProj : WorldViewProjection;
float4x4 World : World;
float4 Tint : GLOBAL = {1, 1, 1, 1};
float4 Shade = {1, 1, 1, 1};
float Glow = 0;
float Time : time;
float4 VS(float4 pos : POSITION) : POSITION
{
    return mul(pos, WorldViewProj) + mul(pos, World) * (Glow + Time) * Shade;
}
float4 PS() : COLOR0
{
    return Tint;
}
technique Object
{
    pass
    {
        VertexShader = compile vs_2_0 VS();
        PixelShader = compile ps_2_0 PS();
    }
}
)";

void BM_EffectParametersPerObject(benchmark::State& state)
{
    constexpr int kObjects = 1000;
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("tolvenar-fx-bench-" + std::to_string(getpid()) + ".fx");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(file) << kObjectEffect;
    EffectTestBed bed;
    NiD3DXEffectFile* effect = bed.Load(file.string());
    NiD3DXEffectShader* shader = effect ? effect->GetShader(bed.Renderer(), "Object", 0) : nullptr;
    if (!shader || !shader->Initialize(bed.Renderer()))
    {
        state.SkipWithError("the object effect did not load");
        return;
    }
    std::vector<NiRefPtr<NiTriShape>> objects;
    // Sized up front, because the loop hands out addresses of its elements and a growing vector
    // would move them.
    std::vector<NiXform> worlds(kObjects);
    const float shade[4] = {0.5f, 0.5f, 0.5f, 1.0f};
    for (int i = 0; i < kObjects; ++i)
    {
        objects.push_back(new NiTriShape(D3DShaderTestRenderer::MakeShapeData()));
        objects.back()->AddExtraData("Shade", new NiFloatsExtraData(4, shade));
        // Glow differs from object to object (object 4 gets 1.0, object 999 gets 249.75), as does
        // the world translation, while Shade is the same for all.
        objects.back()->AddExtraData("Glow", new NiFloatExtraData(0.25f * i));
        shader->SetupGeometry(objects.back());
        worlds[i].m_Translate = NiPoint3(float(i), 0.0f, 0.0f);
    }
    NiD3DDrawContext context;
    // Called once outside the loop, so the time covers the work per object and not the set-up of
    // the pass.
    shader->PreProcessPipeline(context);
    for (auto _ : state)
    {
        for (int i = 0; i < kObjects; ++i)
        {
            // The same context serves every object; only the geometry and world pointers change
            // between calls.
            context.m_pkGeometry = objects[i];
            context.m_pkWorld = &worlds[i];
            benchmark::DoNotOptimize(shader->SetupTransformations(context));
        }
    }
    // One item is one object, so 500 microseconds an iteration would be 0.5 microseconds an
    // object.
    state.SetItemsProcessed(state.iterations() * kObjects);
    std::filesystem::remove(file);
}
BENCHMARK(BM_EffectParametersPerObject)->Unit(benchmark::kMicrosecond);
} // namespace
