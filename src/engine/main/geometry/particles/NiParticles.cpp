#include "engine/main/geometry/particles/NiParticles.h"

#include "engine/main/render/NiRenderer.h"

NI_IMPLEMENT_CLASS(NiParticles, NiGeometry);
NI_IMPLEMENT_STREAM_CREATE(NiParticles);

void NiParticles::RenderImmediate(NiRenderer* renderer)
{
    NiGeometry::RenderImmediate(renderer);
    if (renderer)
    {
        renderer->DrawParticles(this);
    }
}

void NiParticles::PushEffectsDown(NiEffectStateSet* state)
{
    if (!state || !state->HasTextureEffects())
    {
        NiGeometry::PushEffectsDown(state);
        return;
    }
    NiEffectStateSetPtr lightsOnly = new NiEffectStateSet;
    for (NiDynamicEffect* light : state->GetLights())
    {
        lightsOnly->AddEffect(light);
    }
    NiGeometry::PushEffectsDown(lightsOnly);
}

void NiParticles::UpdateConsistency(bool)
{
    if (m_spModelData)
    {
        m_spModelData->SetConsistency(NiGeometryData::VOLATILE);
    }
}

NiObject* NiParticles::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiParticles;
    CopyFieldsTo(copy, context);
    return copy;
}

void NiParticles::GetDebugStrings(NiDebugStrings& strings) const
{
    NiGeometry::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiParticles"));
}
