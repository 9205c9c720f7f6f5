/*
 * Draws particles through the renderer's DrawParticles and strips texture effects from the state
 * before the base class sees it.
 */
#include "engine/main/geometry/particles/NiParticles.h"

#include "engine/main/render/NiRenderer.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

NI_IMPLEMENT_FIELD_CLASS(NiParticles, NiGeometry);

void NiParticles::RenderImmediate(NiRenderer* renderer)
{
    RenderWith(renderer, &NiRenderer::DrawParticles);
}

void NiParticles::PushEffectsDown(NiEffectStateSet* state)
{
    if (!state || !state->HasTextureEffects())
    {
        NiGeometry::PushEffectsDown(state);
        return;
    }
    // The incoming set is left unchanged; a new set receives just its lights. A null set, or one
    // without texture effects, is passed on as it is.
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
