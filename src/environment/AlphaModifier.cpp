/*
 * Update takes alpha straight from the seconds a particle has left, while InitializeNewParticle
 * sees to it, when a particle arrives, that there is a colour array to write to. Without colours
 * or particle records Update does nothing.
 */
#include "environment/AlphaModifier.h"

#include "engine/main/properties/NiVertexColorProperty.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiParticleSystem.h"

#include <algorithm>

void AlphaModifier::Update(float, NiPSysData* data)
{
    NiColorA* colors = data ? data->GetColors() : nullptr;
    const NiPSysParticleRecord* records = data ? data->GetParticleInfo() : nullptr;
    if (!colors || !records)
    {
        return;
    }
    const uint16_t count = data->GetActiveVertexCount();
    for (uint16_t i = 0; i < count; ++i)
    {
        const float rest = records[i].m_fLifeSpan - records[i].m_fAge;
        // With a life span of 5 and an age of 4.25, alpha becomes 0.75; with more than one second
        // left it is not touched.
        if (rest <= 1.0f)
        {
            colors[i].a = rest;
        }
    }
}

void AlphaModifier::InitializeNewParticle(NiPSysData* data, uint16_t index)
{
    // With an array in place, the set-up below is already done or the colours came from elsewhere.
    if (!data || data->GetColors())
    {
        return;
    }
    data->CreateColors(false);
    std::fill_n(data->GetColors(), std::min<uint16_t>(index, data->GetVertexCount()),
                NiColorA(1.0f, 1.0f, 1.0f, 1.0f));
    if (!m_pkTarget)
    {
        return;
    }
    if (auto* vertexColors =
            static_cast<NiVertexColorProperty*>(m_pkTarget->GetProperty(NiProperty::VERTEX_COLOR)))
    {
        vertexColors->SetSourceMode(NiVertexColorProperty::SOURCE_AMB_DIFF);
    }
}
