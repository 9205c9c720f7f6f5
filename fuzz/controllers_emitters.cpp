// Runs the emitter controller on a small flat park over emitters whose variables come from the
// input as raw values: target, folder and state lists of different lengths, counts, limits and
// chances of any value, offsets that are not finite, and links to themselves, to each other and
// to ids that name nothing. Adding, 100 updates and the after-load fill may neither crash, nor
// hang, nor create without bound.
#include "FuzzPark.h"

#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "controllers/animation/EmitterController.h"
#include "core/MTRand.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "objects/links/ObjectSubordinator.h"

#include <cstdint>

namespace {
using EmitterInput = fuzzing::ByteReader;

constexpr uint32_t kEmitters = 4;
// Ids of the emitters in the reserved top range, so that emitted objects never take them.
constexpr uint32_t kFirstEmitter = 0xFFFFE000;

STDvector<String> Names(EmitterInput& in)
{
    static const char* const kNames[] = {"dung", "lamb", "", "nothing", "outdoor", "fuzz"};
    STDvector<String> names;
    const uint8_t count = in.Raw<uint8_t>() % 5;
    for (uint8_t i = 0; i < count; ++i)
    {
        names.emplace_back(kNames[in.Raw<uint8_t>() % std::size(kNames)]);
    }
    return names;
}

void FillEmitter(GameObject& emitter, EmitterInput& in)
{
    emitter.AddVariable<NiPoint3>("translation", in.Point());
    emitter.AddVariable<NiPoint3>("rotation", in.Point());
    emitter.AddVariable<STDvector<uint32_t>>("linkedobjects", {});
    if (in.Flag())
    {
        emitter.AddVariable<STDvector<String>>("emittertarget", Names(in));
    }
    if (in.Flag())
    {
        emitter.AddVariable<STDvector<String>>("emitterfolder", Names(in));
    }
    if (in.Flag())
    {
        emitter.AddVariable<STDvector<String>>("emitterstate", Names(in));
    }
    for (const char* name : {"emittercount", "emittermax", "emitterglobalmin", "emitterglobalmax"})
    {
        if (in.Flag())
        {
            emitter.AddVariable<uint32_t>(name, in.Raw<uint32_t>());
        }
    }
    if (in.Flag())
    {
        emitter.AddVariable<float>("chanceemission", in.Raw<float>());
    }
    if (in.Flag())
    {
        emitter.AddVariable<NiPoint3>("emitteroffset", in.Point());
    }
    emitter.AddVariable<bool>("emitterpermanent", in.Flag());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = fuzzing::LoadFlatPark<AITime, CDateImpl, CAIWeatherSystemImpl, MTRand,
                                                    ObjectSubordinator>();
    if (!ready)
    {
        return 0;
    }
    static EmitterController* emitters = [] {
        auto* controller = new EmitterController;
        AISYSTEM().AddController(EmitterController::kKind, controller, 0);
        return controller;
    }();
    EmitterInput in(data, size);
    MTRAND().Seed(in.Raw<uint32_t>());
    for (uint32_t i = 0; i < kEmitters; ++i)
    {
        GameObjectPtr emitter =
            GAMEOBJECTMANAGER().RegisterObject(u"fuzz", u"emitter", kFirstEmitter + i);
        FillEmitter(*emitter, in);
    }
    // Links between the emitters and to ids that name nothing.
    const uint8_t links = in.Raw<uint8_t>() % 8;
    for (uint8_t i = 0; i < links; ++i)
    {
        const uint32_t a = kFirstEmitter + in.Raw<uint8_t>() % kEmitters;
        const uint32_t b =
            in.Flag() ? kFirstEmitter + in.Raw<uint8_t>() % kEmitters : in.Raw<uint32_t>();
        GAMEOBJECTMANAGER()
            .FindObject(a)
            ->GetVariable<STDvector<uint32_t>>(LINKEDOBJECTS)
            .push_back(b);
    }
    for (uint32_t i = 0; i < kEmitters; ++i)
    {
        emitters->AddObjectById(kFirstEmitter + i);
    }
    for (int update = 0; update < 100; ++update)
    {
        for (uint32_t i = 0; i < kEmitters; ++i)
        {
            emitters->Update(GAMEOBJECTMANAGER().FindObject(kFirstEmitter + i));
        }
    }
    EmitterController::FillAfterLoad();
    for (uint32_t i = 0; i < kEmitters; ++i)
    {
        emitters->RemoveObjectById(kFirstEmitter + i);
    }
    GAMEOBJECTMANAGER().RemoveAllObjects();
    return 0;
}
