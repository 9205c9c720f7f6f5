#pragma once
// Builds the particle scenes of the weather and deep-sea effects. The game
// swaps a scene's own emitter for one that follows the camera and sets the
// emission from its settings, so a scene needs no more than a particle system
// with room for its particles, a placeholder emitter with the controller that
// drives it, the modifiers that age, move and bound the particles, and the
// look: vertex colours blended by their alpha, depth-tested but not written.

#include "engine/animation/interp/NiBoolInterpolator.h"
#include "engine/animation/interp/NiFloatInterpolator.h"
#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/properties/NiVertexColorProperty.h"
#include "engine/main/properties/NiZBufferProperty.h"
#include "engine/main/scene/NiNode.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiParticleSystem.h"
#include "engine/particle/controllers/NiPSysEmitterCtlr.h"
#include "engine/particle/controllers/NiPSysUpdateCtlr.h"
#include "engine/particle/emitters/NiPSysBoxEmitter.h"
#include "engine/particle/modifiers/NiPSysAgeDeathModifier.h"
#include "engine/particle/modifiers/NiPSysBoundUpdateModifier.h"
#include "engine/particle/modifiers/NiPSysPositionModifier.h"

#include <cstdint>
#include <string>

namespace gameassets {

struct EffectScene
{
    // Path under the cast folder, without the extension; the last part names the root.
    const char* path;
    // Room for the particles the effect's settings keep alive at once.
    uint16_t maxParticles;
};

// Rain lives up to 1.8 s at 400 a second, snow up to 7 s at 250 a second, a
// bubble column about 12 s at 6 a second.
inline constexpr EffectScene kEffectScenes[] = {
    {"particle/rain", 1000},
    {"particle/snow", 2000},
    {"environment/deepseabubbles", 128},
};

namespace effectscene {
template <class T> T* Modifier(T* modifier, const char* name, uint32_t order)
{
    modifier->SetName(name);
    modifier->SetOrder(order);
    return modifier;
}
} // namespace effectscene

inline NiNodePtr BuildEffectScene(const std::string& name, uint16_t maxParticles)
{
    using effectscene::Modifier;
    NiRefPtr<NiParticleSystem> system = new NiParticleSystem(new NiPSysData(maxParticles));
    system->SetName((name + "_particles").c_str());
    system->AddModifier(new NiPSysBoxEmitter("emitter", 0, nullptr, 1.0f, 1.0f, 1.0f));
    system->AddModifier(Modifier(new NiPSysAgeDeathModifier, "age", 1));
    system->AddModifier(Modifier(new NiPSysPositionModifier, "position", 2));
    auto* bound = Modifier(new NiPSysBoundUpdateModifier, "bound", 3);
    bound->SetUpdateSkip(NiPSysBoundUpdateModifier::AutomaticSkip);
    system->AddModifier(bound);

    NiRefPtr<NiPSysEmitterCtlr> emission = new NiPSysEmitterCtlr;
    emission->SetModifierName("emitter");
    emission->SetInterpolator(new NiFloatInterpolator(0.0f), NiPSysEmitterCtlr::BirthRateIndex);
    emission->SetInterpolator(new NiBoolInterpolator(uint8_t(0)),
                              NiPSysEmitterCtlr::EmitterActiveIndex);
    emission->SetTarget(system);
    NiRefPtr<NiPSysUpdateCtlr> update = new NiPSysUpdateCtlr;
    update->SetTarget(system);

    NiNodePtr root = new NiNode;
    root->SetName(name.c_str());
    NiMaterialProperty* material = new NiMaterialProperty;
    material->SetEmittance(NiColor(1.0f, 1.0f, 1.0f));
    root->AttachProperty(material);
    NiVertexColorProperty* vertexColors = new NiVertexColorProperty;
    vertexColors->SetSourceMode(NiVertexColorProperty::SOURCE_EMISSIVE);
    vertexColors->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
    root->AttachProperty(vertexColors);
    NiAlphaProperty* blend = new NiAlphaProperty;
    blend->SetAlphaBlending(true);
    blend->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHA);
    blend->SetDestBlendMode(NiAlphaProperty::ALPHA_INVSRCALPHA);
    root->AttachProperty(blend);
    NiZBufferProperty* depth = new NiZBufferProperty;
    depth->SetZBufferTest(true);
    depth->SetZBufferWrite(false);
    root->AttachProperty(depth);
    root->AttachChild(system);
    return root;
}

} // namespace gameassets
