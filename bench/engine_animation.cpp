// Animation hot paths: hinted key evaluation of every kind over 100 keys at
// steadily increasing times (as playback does), blends of 2 and 4 float
// entries, and a controller manager updating 60 bones driven by 2 sequences.

#include "engine/animation/NiAnimationLibrary.h"
#include "engine/animation/NiControllerManager.h"
#include "engine/animation/blend/NiBlendFloatInterpolator.h"
#include "engine/animation/controllers/NiTransformController.h"
#include "engine/animation/interp/NiFloatInterpolator.h"
#include "engine/animation/interp/NiTransformInterpolator.h"
#include "engine/animation/keys/KeyTypeOps.h"
#include "engine/animation/keys/NiKeyEvaluation.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/scene/NiNode.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {
// With one key per time unit, the last key lies at time 99.
constexpr uint32_t KeyCount = 100;

// 100 keys of the row, one per time unit, with varied values.
NiAnimationKey* MakeBenchKeys(KeyValueType type, KeyKind kind)
{
    // The row supplies the create function, key size and fill function that belong together for
    // this type and kind.
    const KeyTypeOps::Row& row = KeyTypeOps::GetRow(type, kind);
    NiAnimationKey* keys = row.m_pfnCreateArray(KeyCount);
    for (uint32_t i = 0; i < KeyCount; ++i)
    {
        // Keys are reached by byte size, because the real key type is larger than the base type of
        // the pointer and plain indexing would land inside a key.
        NiAnimationKey* key = KeyTypeOps::KeyAt(keys, i, row.m_ucKeySize);
        key->m_fTime = float(i);
        const float v = std::sin(0.3f * float(i));
        if (type == KEY_FLOAT)
        {
            static_cast<NiValueKey<float>*>(key)->m_kValue = v;
        }
        else if (type == KEY_POINT3)
        {
            static_cast<NiValueKey<NiPoint3>*>(key)->m_kValue = NiPoint3(v, 2 * v, 1.0f);
        }
        else if (type == KEY_ROTATION)
        {
            // The squares of cosine and sine add up to 1, so every quaternion has unit length.
            static_cast<NiValueKey<NiRotQuat>*>(key)->m_kValue =
                NiRotQuat(std::cos(v), std::sin(v), 0.0f, 0.0f);
        }
        else if (type == KEY_COLOR)
        {
            static_cast<NiValueKey<NiColorA>*>(key)->m_kValue = NiColorA(v, v, v, 1.0f);
        }
        else
        {
            static_cast<NiValueKey<bool>*>(key)->m_kValue = (i % 2) == 0;
        }
    }
    // Runs after the loop because derived data can only be filled in once all times and values are
    // set.
    row.m_pfnFillDerived(keys, KeyCount, row.m_ucKeySize);
    // The caller takes over the array. BM_HintedKeyEvaluation frees it through DeleteArray with
    // the same type and kind.
    return keys;
}

void BM_HintedKeyEvaluation(benchmark::State& state)
{
    const auto type = static_cast<KeyValueType>(state.range(0));
    const auto kind = static_cast<KeyKind>(state.range(1));
    NiAnimationKey* keys = MakeBenchKeys(type, kind);
    const uint8_t size = KeyTypeOps::KeySize(type, kind);
    // Kept outside the loop so that one evaluation can start from where the last one ended. It
    // isn't reset when the time wraps, so the first call after a wrap comes with a hint from the
    // end of the keys.
    uint32_t hint = 0;
    float time = 0.0f;
    for (auto _ : state)
    {
        // About 30 evaluations fall between two neighbouring keys, so most calls stay in the same
        // interval as the one before.
        time += 0.033f;
        // Keeps the time within the keys, 0 to 99. A wrap comes about once in 3000 passes and
        // hardly affects the average.
        if (time > float(KeyCount - 1))
        {
            time = 0.0f;
        }
        // The value type is a template argument and must be known at compile time, so the run-time
        // choice needs a switch. It takes the same branch in every pass.
        switch (type)
        {
        case KEY_FLOAT:
            benchmark::DoNotOptimize(
                EvaluateKeysWithHint<float>(time, keys, kind, KeyCount, hint, size));
            break;
        case KEY_POINT3:
            benchmark::DoNotOptimize(
                EvaluateKeysWithHint<NiPoint3>(time, keys, kind, KeyCount, hint, size));
            break;
        case KEY_ROTATION:
            benchmark::DoNotOptimize(
                EvaluateKeysWithHint<NiRotQuat>(time, keys, kind, KeyCount, hint, size));
            break;
        case KEY_COLOR:
            benchmark::DoNotOptimize(
                EvaluateKeysWithHint<NiColorA>(time, keys, kind, KeyCount, hint, size));
            break;
        // Reached by KEY_BOOL, the one remaining type registered below.
        default:
            benchmark::DoNotOptimize(
                EvaluateKeysWithHint<bool>(time, keys, kind, KeyCount, hint, size));
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    KeyTypeOps::DeleteArray(type, kind, keys);
}
// The first number of each pair is read as range(0), the type, and the second as range(1), the
// kind.
BENCHMARK(BM_HintedKeyEvaluation)
    ->ArgNames({"type", "kind"})
    ->Args({KEY_FLOAT, KEY_LINEAR})
    ->Args({KEY_FLOAT, KEY_BEZIER})
    ->Args({KEY_FLOAT, KEY_TCB})
    ->Args({KEY_FLOAT, KEY_STEP})
    ->Args({KEY_POINT3, KEY_LINEAR})
    ->Args({KEY_POINT3, KEY_BEZIER})
    ->Args({KEY_POINT3, KEY_TCB})
    ->Args({KEY_ROTATION, KEY_LINEAR})
    ->Args({KEY_ROTATION, KEY_BEZIER})
    ->Args({KEY_ROTATION, KEY_TCB})
    ->Args({KEY_COLOR, KEY_LINEAR})
    ->Args({KEY_BOOL, KEY_STEP});

// Entries of different priorities and eases, their weights changing every
// update so the normalised weights are recomputed each time.
void BM_FloatBlend(benchmark::State& state)
{
    const auto entries = static_cast<int>(state.range(0));
    NiBlendFloatInterpolator blend(false, 0.0f, 2);
    for (int i = 0; i < entries; ++i)
    {
        // Priorities alternate, 0, 1, 0, 1 for four entries, so with four each priority is shared
        // by two. Entry i has its own value i, which keeps the blended inputs different.
        blend.AddEntry(NiInterpolatorPtr(new NiFloatInterpolator(float(i))), 1.0f,
                       static_cast<int8_t>(i % 2), 0.5f);
    }
    float time = 0.0f;
    float value = 0.0f;
    for (auto _ : state)
    {
        time += 0.033f;
        // Only entry 0 changes. Its weight swings between 0.5 and 1.5 and so never reaches zero,
        // which keeps the entry taking part.
        blend.SetEntryWeight(1.0f + 0.5f * std::sin(time), 0);
        benchmark::DoNotOptimize(blend.Update(time, nullptr, value));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FloatBlend)->ArgName("entries")->Arg(2)->Arg(4);

// 60 bones under one root, two looping sequences that move every bone with
// 30 linear keys each, cross-faded at equal weight.
void BM_ManagerUpdate(benchmark::State& state)
{
    // The benchmark library may call this function several times while it settles the number of
    // passes; the static makes the startup happen once per process.
    static const bool started = [] {
        NiMainLibrary::Startup();
        NiAnimationLibrary::Startup();
        return true;
    }();
    (void)started;
    constexpr int Bones = 60;
    NiRefPtr<NiNode> root = new NiNode;
    root->SetName("Root");
    std::vector<std::string> names;
    for (int i = 0; i < Bones; ++i)
    {
        NiRefPtr<NiNode> bone = new NiNode;
        // The same string names the bone here and its controller in both sequences below. No
        // target is set on a controller, so this name is the only link made between them.
        names.push_back("Bone" + std::to_string(i));
        bone->SetName(names.back().c_str());
        // Adds the one flag and keeps those already set.
        bone->SetFlags(bone->GetFlags() | NiAVObject::SELECTIVE_UPDATE_MASK);
        root->AttachChild(bone);
    }
    NiControllerManagerPtr manager = new NiControllerManager(root, false);
    std::vector<NiControllerSequencePtr> sequences;
    for (int s = 0; s < 2; ++s)
    {
        NiControllerSequencePtr sequence =
            new NiControllerSequence(s == 0 ? "walk" : "run", Bones, 1);
        for (int i = 0; i < Bones; ++i)
        {
            // Every bone has its own data in each sequence, 120 objects in all, so no keys are
            // shared between bones.
            NiRefPtr<NiTransformData> data = new NiTransformData;
            NiAnimationKey* keys = KeyTypeOps::GetRow(KEY_POINT3, KEY_LINEAR).m_pfnCreateArray(30);
            for (int k = 0; k < 30; ++k)
            {
                auto* key = static_cast<NiValueKey<NiPoint3>*>(
                    KeyTypeOps::KeyAt(keys, k, KeyTypeOps::KeySize(KEY_POINT3, KEY_LINEAR)));
                // Key times run from 0 to 29/30, just short of the sequence's end at 1.0.
                key->m_fTime = k / 30.0f;
                // The sequences differ by one unit in x: at key 10, "walk" is at 10 and "run" at
                // 11. The y value tells the bones apart.
                key->m_kValue = NiPoint3(float(k + s), float(i), 0.0f);
            }
            data->GetPositions().ReplaceKeys(keys, 30, KEY_LINEAR);
            data->GetRotations().ReplaceKeys(MakeBenchKeys(KEY_ROTATION, KEY_LINEAR), KeyCount,
                                             KEY_LINEAR);
            NiRefPtr<NiTransformController> controller = new NiTransformController;
            controller->SetInterpolator(NiInterpolatorPtr(new NiTransformInterpolator(data)), 0);
            sequence->AddController(names[i].c_str(), controller);
        }
        // The range is set and the sequence handed to the manager before it is activated.
        sequence->SetKeyTimes(0.0f, 1.0f);
        manager->AddSequence(sequence);
        sequence->Activate(0, true, 1.0f, 0.0f, nullptr, false);
        sequences.push_back(sequence);
    }
    float time = 0.0f;
    for (auto _ : state)
    {
        time += 0.033f;
        // Only the root is updated; the manager, created on that root, is never called directly.
        // Time keeps growing past the end of the sequences, which relies on their looping.
        root->Update(time);
    }
    // One item is an update of the whole tree, not of one bone.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ManagerUpdate);
} // namespace
