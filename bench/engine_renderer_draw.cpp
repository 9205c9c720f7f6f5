// The renderer's drawing paths, timed per iteration: a frame of 10,000 shape
// draws on the recording device (reporting the device calls it makes) through
// a one-pass fixed-function test shader (argument 0) or the renderer's
// default shader, which builds its passes for every draw (argument 1), and
// through the test shader on the GL device (headless runs draw on Mesa's
// llvmpipe); a precache flush of 1,000 static shapes into the shared
// buffers; and the bone matrices of a 30-bone skin, once per frame.
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/main/scene/NiNode.h"
#include "engine/renderer/NiDX9RendererMachine.h"
#include "engine/renderer/NiDX9TestShader.h"
#include "engine/renderer/NiSkinInstanceRendererData.h"
#include "engine/renderer/dx9/buffers/NiDX9VertexBufferManager.h"
#include "platform/d3d9/Direct3D9Module.h"
#include "platform/d3d9/gl/GLDirect3D9.h"
#include "platform/window/WinUser.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// The counter device_calls_per_10k_draws reports the calls of one frame undivided, so its name
// holds only while this is 10,000.
constexpr int kDrawsPerFrame = 10000;

// A null shader is allowed and leaves the shape to the renderer's default shader. The shape has
// positions only: no normals, colours or texture sets.
NiRefPtr<NiTriShape> MakeBenchTriangle(NiD3DShaderInterface* shader)
{
    auto positions = std::make_unique<NiPoint3[]>(3);
    // The corners go counter-clockwise as seen from +z.
    positions[0] = NiPoint3(-0.5f, 0.5f, 0.0f);
    positions[1] = NiPoint3(-0.5f, -0.5f, 0.0f);
    positions[2] = NiPoint3(0.5f, 0.5f, 0.0f);
    auto triangles = std::make_unique<uint16_t[]>(3);
    triangles[0] = 0;
    triangles[1] = 1;
    triangles[2] = 2;
    auto* data = new NiTriShapeData(3, std::move(positions), nullptr, nullptr, nullptr, 0, 0, 1,
                                    std::move(triangles));
    data->SetConsistency(NiGeometryData::STATIC);
    NiRefPtr<NiTriShape> shape = new NiTriShape(data);
    shape->SetShader(shader);
    // The shape has no parent whose update would reach it, so it is updated here, once, before it
    // is drawn.
    shape->Update(0.0f);
    return shape;
}

// One frame of draws, a tenth of them each of ten shapes.
void DrawBenchFrame(NiDX9Renderer& renderer, const std::vector<NiRefPtr<NiTriShape>>& shapes)
{
    renderer.BeginFrame();
    for (int draw = 0; draw < kDrawsPerFrame; ++draw)
    {
        // Shapes take turns, so with ten of them no draw repeats the shape of the draw before it:
        // draws 0 to 9 use shapes 0 to 9 and draw 10 returns to shape 0. The list must not be
        // empty, as its size is the divisor.
        renderer.RenderShape(shapes[draw % shapes.size()]);
    }
    renderer.EndFrame();
}

std::vector<NiRefPtr<NiTriShape>> MakeBenchShapes(NiD3DShaderInterface* shader, size_t count)
{
    std::vector<NiRefPtr<NiTriShape>> shapes;
    for (size_t i = 0; i < count; ++i)
    {
        shapes.push_back(MakeBenchTriangle(shader));
    }
    return shapes;
}

void BM_RendererDrawsOnTheRecordingDevice(benchmark::State& state)
{
    // The machine is declared before the renderer it creates, so it is destroyed after it.
    NiDX9RendererMachine machine;
    NiDX9RendererPtr renderer = machine.Create();
    NiDX9TestShaderPtr shader = new NiDX9TestShader;
    // Step recording is switched off before the first draw, to keep the test shader's own
    // bookkeeping out of the measured time.
    shader->m_bRecordSteps = false;
    shader->Initialize(renderer);
    // Shapes without a shader of their own draw with the default shader.
    const auto shapes = MakeBenchShapes(state.range(0) == 0 ? shader.Get() : nullptr, 10);
    D3D9CallLog& log = machine.m_pkD3D->GetLog();
    // One untimed frame comes first, so that work done only on a shape's first draw stays out of
    // the measurement.
    DrawBenchFrame(*renderer, shapes);
    size_t calls = 0;
    for (auto _ : state)
    {
        // Clearing before each frame leaves exactly one frame in the log when its size is read
        // below. The counter therefore shows the last frame's calls, not a sum over the
        // iterations.
        log.ClearCalls();
        DrawBenchFrame(*renderer, shapes);
        calls = log.GetCalls().size();
    }
    state.counters["device_calls_per_10k_draws"] = double(calls);
}
BENCHMARK(BM_RendererDrawsOnTheRecordingDevice)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

LRESULT DrawBenchWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

void BM_RendererDrawsOnTheGLDevice(benchmark::State& state)
{
    WNDCLASSEXW windowClass;
    windowClass.lpfnWndProc = &DrawBenchWindowProcedure;
    windowClass.lpszClassName = u"RendererDrawBench";
    RegisterClassExW(&windowClass);
    HWND window = CreateWindowExW(0, u"RendererDrawBench", u"Renderer draw bench", WS_CAPTION, 0, 0,
                                  256, 256, nullptr, nullptr, nullptr, nullptr);
    // The factory must be in place before StartupDirect3D, so that startup gets its Direct3D
    // object from the GL implementation.
    Direct3D9Module::SetObjectFactory(&GLDirect3D9::Make);
    NiDX9Renderer::StartupDirect3D();
    {
        // The inner scope ends the lives of the renderer, the shader and the shapes before
        // Direct3D is released and the window is destroyed below.
        NiDX9RendererPtr renderer =
            NiDX9Renderer::Create(256, 256, NiDX9Renderer::USE_STENCIL, window, window);
        if (!renderer)
        {
            // A failed creation marks the benchmark as skipped and does not return, so the release
            // and the window's destruction after the scope still run.
            state.SkipWithError(NiDX9Renderer::GetLastError());
        }
        else
        {
            NiDX9TestShaderPtr shader = new NiDX9TestShader;
            shader->m_bRecordSteps = false;
            shader->Initialize(renderer);
            const auto shapes = MakeBenchShapes(shader, 10);
            DrawBenchFrame(*renderer, shapes);
            for (auto _ : state)
            {
                DrawBenchFrame(*renderer, shapes);
                // Reading a pixel waits for the frame's draws to finish.
                const RECT corner = {0, 0, 0, 0};
                benchmark::DoNotOptimize(renderer->TakeScreenshot(&corner));
            }
        }
    }
    NiDX9Renderer::ReleaseDirect3D();
    DestroyWindow(window);
}
// Real time is used because llvmpipe rasterizes on worker threads, whose work the calling thread's
// CPU time would leave out.
BENCHMARK(BM_RendererDrawsOnTheGLDevice)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PrecacheFlushOf1000Shapes(benchmark::State& state)
{
    NiDX9RendererMachine machine;
    NiDX9RendererPtr renderer = machine.Create();
    NiDX9TestShaderPtr shader = new NiDX9TestShader;
    shader->Initialize(renderer);
    // Every shape has geometry data of its own, so a flush handles 1,000 separate pieces of data.
    const auto shapes = MakeBenchShapes(shader, 1000);
    D3D9CallLog& log = machine.m_pkD3D->GetLog();
    for (auto _ : state)
    {
        // Marking and queueing are preparation and stay untimed; only the flush is measured.
        state.PauseTiming();
        for (NiTriShape* shape : shapes)
        {
            // After the first iteration the shapes have been packed already. Marking all their
            // data as changed gives each later flush the same work to do again.
            shape->GetModelData()->MarkAsChanged(NiGeometryData::DIRTY_MASK);
            renderer->PrecacheGeometry(shape);
        }
        log.ClearCalls();
        state.ResumeTiming();
        renderer->FlushPrecache();
    }
}
BENCHMARK(BM_PrecacheFlushOf1000Shapes)->Unit(benchmark::kMicrosecond);

void BM_BoneMatricesOf30Bones(benchmark::State& state)
{
    NiDX9RendererMachine machine;
    NiDX9RendererPtr renderer = machine.Create();
    NiRefPtr<NiNode> root = new NiNode;
    std::vector<NiRefPtr<NiNode>> bones;
    std::vector<NiAVObject*> bonePointers;
    std::vector<NiSkinData::BoneData> boneData(30);
    for (int i = 0; i < 30; ++i)
    {
        bones.push_back(new NiNode);
        // Every bone gets its own transform: bone 0 is at the origin with scale 1, bone 29 at x =
        // 29 with scale 1.029. The bones are not attached to root, so each one is updated by
        // itself.
        bones.back()->SetTranslate(NiPoint3(float(i), 0.0f, 0.0f));
        bones.back()->SetScale(1.0f + 0.001f * float(i));
        bones.back()->Update(0.0f);
        bonePointers.push_back(bones.back());
    }
    // bonePointers holds plain pointers, while bones owns references that keep the nodes alive
    // until after skin is gone. Bone data and pointers correspond by index, so both lists need the
    // same 30 entries.
    NiRefPtr<NiSkinInstance> skin =
        new NiSkinInstance(new NiSkinData(NiXform(), std::move(boneData)), root, bonePointers);
    NiXform world;
    for (auto _ : state)
    {
        // A new frame ID makes each call the first one of its frame for this skin. Without it,
        // later iterations could get the matrices already worked out for the frame.
        renderer->GetVBManager()->IncrementFrameID();
        benchmark::DoNotOptimize(renderer->CalculateBoneMatrices(
            *skin, world, true, NiSkinInstanceRendererData::MATRIX_4X3, false));
    }
}
BENCHMARK(BM_BoneMatricesOf30Bones);

} // namespace
