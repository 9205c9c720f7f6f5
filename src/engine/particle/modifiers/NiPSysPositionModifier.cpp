/*
 * Steps each active particle along its velocity in one loop, after the added particles have been
 * activated.
 */
#include "engine/particle/modifiers/NiPSysPositionModifier.h"

#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysData.h"

constexpr auto NiPSysPositionModifier::Fields()
{
    return std::tuple{};
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysPositionModifier, NiPSysModifier);

void NiPSysPositionModifier::Update(float time, NiPSysData* data)
{
    data->ActivateAddedParticles();
    NiPSysParticleRecord* records = data->GetParticleInfo();
    NiPoint3* positions = data->GetVertices();
    for (uint16_t i = 0; i < data->GetActiveVertexCount(); ++i)
    {
        NiPSysParticleRecord& record = records[i];
        // With velocity (2, 0, 0), last update 1.0 and time 1.5 the particle moves by (1, 0, 0).
        positions[i] += record.m_kVelocity * (time - record.m_fLastUpdate);
        record.m_fLastUpdate = time;
    }
}
