// One frame (1/60 s) of a particle system holding about 10,000 particles:
// the emitter controller emits from a box, then the update runs age and
// death, gravity, drag, a planar collider, position and the bound update.
// Particles live 2 s at 5,000 births a second, so the count stays steady.

#include "engine/animation/interp/NiBoolInterpolator.h"
#include "engine/animation/interp/NiFloatInterpolator.h"
#include "engine/main/scene/NiNode.h"
#include "engine/particle/NiParticleSystem.h"
#include "engine/particle/colliders/NiPSysColliderManager.h"
#include "engine/particle/colliders/NiPSysPlanarCollider.h"
#include "engine/particle/controllers/NiPSysEmitterCtlr.h"
#include "engine/particle/emitters/NiPSysBoxEmitter.h"
#include "engine/particle/modifiers/NiPSysAgeDeathModifier.h"
#include "engine/particle/modifiers/NiPSysBoundUpdateModifier.h"
#include "engine/particle/modifiers/NiPSysDragModifier.h"
#include "engine/particle/modifiers/NiPSysGravityModifier.h"
#include "engine/particle/modifiers/NiPSysPositionModifier.h"

#include <benchmark/benchmark.h>

namespace {
// Builds a particle fountain, runs it until births and deaths balance, and then times single
// frames of it. The emitter controller creates particles and the system passes them through
// modifiers ranked by order number, both driven by one clock. A ground node serves as the
// reference object for gravity, drag and the collider. The room of 12,000 leaves 2,000 above the
// steady count of 5,000 x 2 = 10,000, so raising the birth rate or life span calls for a larger
// limit.
constexpr uint16_t kMaxParticles = 12000;
constexpr float kFrame = 1.0f / 60.0f;

// Returns the pointer it was given, with its type, so that a modifier can be created, named and
// ranked in one expression.
template <class T> T* Named(T* modifier, const char* name, uint32_t order)
{
    modifier->SetName(name);
    modifier->SetOrder(order);
    return modifier;
}

struct Fountain
{
    Fountain()
    {
        ground = new NiNode;
        ground->SetTranslate(NiPoint3(0.0f, 0.0f, -5.0f));
        // Updated by hand because the node hangs in no scene that would pass an update down to it.
        ground->Update(0.0f);
        system = new NiParticleSystem(new NiPSysData(kMaxParticles, true, false));

        auto* emitter =
            Named(new NiPSysBoxEmitter("emitter", 0, nullptr, 2.0f, 2.0f, 2.0f), "emitter", 0);
        emitter->SetSpeed(8.0f);
        emitter->SetSpeedVar(2.0f);
        emitter->SetDeclinationVar(0.4f);
        emitter->SetPlanarAngleVar(3.14f);
        // Together with the birth rate this sets the steady count; no variation of the life span
        // is set here.
        emitter->SetLifeSpan(2.0f);
        system->AddModifier(emitter);
        system->AddModifier(Named(new NiPSysAgeDeathModifier, "age", 1));
        auto* gravity = Named(new NiPSysGravityModifier, "gravity", 2);
        gravity->SetGravityObject(ground);
        gravity->SetGravityAxis(NiPoint3(0.0f, 0.0f, -1.0f));
        gravity->SetStrength(6.0f);
        system->AddModifier(gravity);
        auto* drag = Named(new NiPSysDragModifier, "drag", 3);
        drag->SetDragObject(ground);
        system->AddModifier(drag);
        // Colliders rank before the position modifier, so a bounce can change the velocity before
        // the particle is moved.
        auto* manager = Named(new NiPSysColliderManager, "colliders", 4);
        NiRefPtr<NiPSysPlanarCollider> floor = new NiPSysPlanarCollider;
        floor->SetColliderObj(ground);
        floor->SetWidth(100.0f);
        floor->SetHeight(100.0f);
        floor->SetBounce(0.4f);
        // The link is set in both directions: the collider learns its manager, and the manager
        // gets the collider as its list.
        floor->SetManager(manager);
        manager->SetColliders(floor);
        system->AddModifier(manager);
        system->AddModifier(Named(new NiPSysPositionModifier, "position", 5));
        // The highest order number puts the bound after the position step, so it is computed from
        // the moved particles.
        auto* bound = Named(new NiPSysBoundUpdateModifier, "bound", 6);
        bound->SetUpdateSkip(NiPSysBoundUpdateModifier::AutomaticSkip);
        system->AddModifier(bound);

        controller = new NiPSysEmitterCtlr;
        // The controller finds its emitter by this name, which must equal the one given to the box
        // emitter above.
        controller->SetModifierName("emitter");
        // Both interpolators hold constants, so emission does not vary over time: at 60 frames a
        // second, 5,000 births make about 83 per frame.
        controller->SetInterpolator(new NiFloatInterpolator(5000.0f),
                                    NiPSysEmitterCtlr::BirthRateIndex);
        controller->SetInterpolator(new NiBoolInterpolator(uint8_t(1)),
                                    NiPSysEmitterCtlr::EmitterActiveIndex);
        // The range covers a million seconds, or 60 million frames, so a long run stays inside it.
        controller->SetKeyTimes(0.0f, 1.0e6f);
        controller->SetTarget(system);
        // Three seconds fill the system to its steady count.
        for (int frame = 0; frame < 180; ++frame)
        {
            // The first particles die after about 120 frames; the other 60 run with births and
            // deaths in balance.
            Step();
        }
    }

    void Step()
    {
        // The controller runs before the system with the same time, so particles born in this
        // frame go through the modifiers in this frame too.
        time += kFrame;
        controller->Update(time);
        system->UpdateParticles(time);
    }

    NiRefPtr<NiNode> ground;
    NiRefPtr<NiParticleSystem> system;
    NiRefPtr<NiPSysEmitterCtlr> controller;
    float time = 0.0f;
};

void BM_TenThousandParticleFrame(benchmark::State& state)
{
    Fountain fountain;
    for (auto _ : state)
    {
        fountain.Step();
    }
    // Read once after the loop and used for all frames, which holds because the count was steady
    // before timing began.
    const uint16_t active = fountain.system->GetPSysData()->GetActiveVertexCount();
    state.counters["particles"] = active;
    state.SetItemsProcessed(int64_t(state.iterations()) * active);
}
BENCHMARK(BM_TenThousandParticleFrame);
} // namespace
