/*
 * Looks up a colour for each active particle by its age as a fraction of its life span and writes
 * it into the particle data. SetColorData caches the time span of the keys, and Update clamps to
 * that span before evaluating. Keys edited in place later need another SetColorData call to
 * refresh the cached times.
 */
#include "engine/particle/modifiers/NiPSysColorModifier.h"

#include "engine/animation/keys/KeyTypeOps.h"
#include "engine/animation/keys/NiKeyEvaluation.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysData.h"

#include <algorithm>

constexpr auto NiPSysColorModifier::Fields()
{
    return std::tuple{
        NiLinkAccessorField<NiListedWholeObjectRule>(&Self::GetColorData, &Self::SetColorData,
                                                     nullptr),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysColorModifier, NiPSysModifier);

void NiPSysColorModifier::SetColorData(NiColorData* data)
{
    m_spColorData = data;
    m_fFirstKeyTime = 0.0f;
    m_fLastKeyTime = 0.0f;
    if (data && data->GetNumKeys())
    {
        const uint8_t size = data->GetKeySize();
        m_fFirstKeyTime = data->GetKeys()->m_fTime;
        m_fLastKeyTime = KeyTypeOps::KeyAt(data->GetKeys(), data->GetNumKeys() - 1, size)->m_fTime;
    }
}

void NiPSysColorModifier::Update(float, NiPSysData* data)
{
    NiColorA* colors = data->GetColors();
    if (!colors || !m_spColorData || m_spColorData->GetNumKeys() == 0)
    {
        return;
    }
    const NiPSysParticleRecord* records = data->GetParticleInfo();
    for (uint16_t i = 0; i < data->GetActiveVertexCount(); ++i)
    {
        // A life span of 0 gives no fraction: such a particle takes the
        // first key.
        const float life = records[i].m_fAge / records[i].m_fLifeSpan;
        // With keys from 0.2 to 0.8, a life of 0.1 is looked up at 0.2 and one of 0.9 at 0.8.
        const float t = life > m_fFirstKeyTime ? std::min(life, m_fLastKeyTime) : m_fFirstKeyTime;
        // Starts afresh for each particle, so no search position carries over between unrelated
        // ages.
        uint32_t hint = 0;
        colors[i] = EvaluateKeysWithHint<NiColorA>(
            t, m_spColorData->GetKeys(), m_spColorData->GetKeyKind(), m_spColorData->GetNumKeys(),
            hint, m_spColorData->GetKeySize());
    }
}
