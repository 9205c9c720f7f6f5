// The cost of a constant-map entry per draw: a 16-entry vertex map (plain
// constants, attributes read through the geometry's constant-map data, time
// and Taylor values, operators) set for 10,000 draws into a vertex program on
// the recording device. Reported as items: one item is one entry set.
#include "engine/main/extradata/NiFloatExtraData.h"
#include "engine/main/extradata/NiFloatsExtraData.h"
#include "engine/renderer/D3DShaderTestRenderer.h"
#include "engine/renderer/NiSCMExtraData.h"
#include "engine/renderer/programs/NiD3DAsmVertexShader.h"
#include "engine/shaders/NiD3DVertexShaderConstantMap.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using Entry = NiD3DShaderConstantEntry;
// The sum of what is added below: 6 constants, 4 attributes, 3 time and Taylor values and 3
// operators. Change it together with those loops, as both the check and the item count use it.
constexpr uint32_t kEntries = 16;
constexpr int kDraws = 10000;

void BM_ConstantMap16Entries10000Draws(benchmark::State& state)
{
    D3DShaderTestRenderer renderer;
    NiRefPtr<NiD3DVertexShaderConstantMap> map = new NiD3DVertexShaderConstantMap(renderer.Get());
    const float values[4] = {1, 2, 3, 4};
    // Grows by one per entry, so an entry's register equals its position in the map: constants
    // take 0 to 5, attributes 6 to 9, the defined values 10 to 12 and operators 13 to 15. The
    // operand numbers of the operators below depend on this order.
    uint32_t reg = 0;
    for (int i = 0; i < 6; ++i)
        map->AddEntry(("constant" + std::to_string(i)).c_str(), Entry::KIND_CONSTANT | 7, 0, reg++,
                      1, nullptr, 16, 4, values, true);
    NiRefPtr<NiTriShape> shape = new NiTriShape(D3DShaderTestRenderer::MakeShapeData());
    NiRefPtr<NiSCMExtraData> scm = new NiSCMExtraData(NiSCMExtraData::NAME, 4, 0);
    for (uint32_t i = 0; i < 4; ++i)
    {
        const std::string key = "attribute" + std::to_string(i);
        NiRefPtr<NiFloatsExtraData> extra = new NiFloatsExtraData;
        extra->SetArray(4, values);
        extra->SetName(key.c_str());
        shape->AddExtraData(extra);
        // Uses reg before the AddEntry call below advances it, so the geometry's data and the map
        // entry name the same register: 6 for attribute0. Swapping the two calls would shift the
        // keys by one.
        scm->SetEntry(NiSCMExtraData::VERTEX_LIST, i, NiSCMExtraData::MakeKey(0, reg), extra);
        map->AddEntry(key.c_str(), Entry::KIND_ATTRIBUTE | 7, 0, reg++, 1, nullptr, 16, 4, values,
                      true);
    }
    shape->AddExtraData(scm);
    NiRefPtr<NiFloatExtraData> time = new NiFloatExtraData(0.25f);
    time->SetName("NDL_UpdateTime");
    shape->AddExtraData(time);
    for (const char* key : {"time", "time_sin_cos_tan", "TaylorSin"})
        map->AddEntry(key, Entry::KIND_DEFINED, 0, reg++, 1, nullptr, 0, 0, nullptr, false);
    // Constant 0 times constant 1, attribute 0 plus constant 2, time times
    // constant 3.
    const uint32_t operators[] = {0x10000000 | (1u << 12) | 0u, 0x30000000 | (2u << 12) | 6u,
                                  0x10000000 | (3u << 12) | 10u};
    // In an operator word the low 12 bits number the first operand and the bits from 12 up the
    // second, with the operation in the top digit. 0x30000000 | (2 << 12) | 6 adds entry 6,
    // attribute0, and entry 2, constant2.
    for (uint32_t i = 0; i < 3; ++i)
        map->AddEntry(("operator" + std::to_string(i)).c_str(), Entry::KIND_OPERATOR | 7,
                      operators[i], reg++, 1, nullptr, 0, 0, nullptr, false);
    // With another count the item rate, which multiplies by kEntries, would be wrong.
    if (map->GetEntryCount() != kEntries)
    {
        state.SkipWithError("the map does not hold 16 entries");
        return;
    }

    NiRefPtr<NiD3DAsmVertexShader> program = new NiD3DAsmVertexShader(renderer.Get());
    NiD3DDrawContext context;
    context.m_pkGeometry = shape;
    for (auto _ : state)
    {
        for (int draw = 0; draw < kDraws; ++draw)
        {
            // Runs before each draw and inside the timed loop, so its cost is part of the figure
            // per entry.
            scm->Reset();
            benchmark::DoNotOptimize(map->SetShaderConstants(program, context, 0));
        }
    }
    // An iteration counts 10,000 x 16 = 160,000 items. The iteration count comes first, which
    // makes the product 64 bits wide.
    state.SetItemsProcessed(state.iterations() * kDraws * kEntries);
}
BENCHMARK(BM_ConstantMap16Entries10000Draws)->Unit(benchmark::kMillisecond);

} // namespace
