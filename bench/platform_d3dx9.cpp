// Compile time of the textured-quad shader pairs: HLSL through glslang and
// SPIRV-Cross the first time (cache emptied each run; each stage compiles in
// a child process, so wall time counts the fork) and from the cache, and the
// assembly pairs assembled and translated to GLSL (they have no cache).
#include "platform/d3d9/shader/ShaderTokenTranslator.h"
#include "platform/d3dx9/shaders/D3DX9Shader.h"
#include "platform/d3dx9/shaders/HlslCompiler.h"
#include "support/ShaderPairs.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {
// Compiles the pair and turns both stages into GLSL as the device would.
void CompileHlslPair(benchmark::State& state)
{
    for (const char* source : {shader_pairs::kHlslVertex, shader_pairs::kHlslPixel})
    {
        ID3DXBuffer* code = nullptr;
        const char* profile = source == shader_pairs::kHlslVertex ? "vs_2_0" : "ps_2_0";
        if (FAILED(D3DXCompileShader(source, UINT(std::strlen(source)), nullptr, nullptr, "main",
                                     profile, 0, &code, nullptr, nullptr)))
        {
            state.SkipWithError("the HLSL pair does not compile");
            return;
        }
        TranslatedShader shader;
        std::string error;
        TranslateShaderTokens(static_cast<const DWORD*>(code->GetBufferPointer()), shader, error);
        benchmark::DoNotOptimize(shader.glsl.data());
        code->Release();
    }
}

void BM_HlslPairFirstCompile(benchmark::State& state)
{
    for (auto _ : state)
    {
        HlslCompiler::ClearCache();
        CompileHlslPair(state);
    }
}
BENCHMARK(BM_HlslPairFirstCompile)->Unit(benchmark::kMillisecond);

void BM_HlslPairCachedCompile(benchmark::State& state)
{
    CompileHlslPair(state);
    for (auto _ : state)
    {
        CompileHlslPair(state);
    }
}
BENCHMARK(BM_HlslPairCachedCompile)->Unit(benchmark::kMicrosecond);

void BM_AssemblyPair(benchmark::State& state, const char* vertex, const char* pixel)
{
    for (auto _ : state)
    {
        for (const char* source : {vertex, pixel})
        {
            ID3DXBuffer* code = nullptr;
            if (FAILED(D3DXAssembleShader(source, UINT(std::strlen(source)), nullptr, nullptr, 0,
                                          &code, nullptr)))
            {
                state.SkipWithError("the assembly pair does not assemble");
                return;
            }
            TranslatedShader shader;
            std::string error;
            TranslateShaderTokens(static_cast<const DWORD*>(code->GetBufferPointer()), shader,
                                  error);
            benchmark::DoNotOptimize(shader.glsl.data());
            code->Release();
        }
    }
}
BENCHMARK_CAPTURE(BM_AssemblyPair, vs_1_1_ps_1_1, shader_pairs::kAsmVertex11,
                  shader_pairs::kAsmPixel11)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AssemblyPair, vs_2_0_ps_2_0, shader_pairs::kAsmVertex20,
                  shader_pairs::kAsmPixel20)
    ->Unit(benchmark::kMicrosecond);
} // namespace
