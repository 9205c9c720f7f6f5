/*
 * Kicks the particles in range in random directions, then waits until a period has passed. The
 * period and the time of the last kick belong to the field, so its particles are kicked in the
 * same update.
 */
#include "engine/particle/fields/NiPSysTurbulenceFieldModifier.h"

#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiPSysRandom.h"

#include <cfloat>

namespace {
// Frequencies below this count as none: the period is then very long.
constexpr float SmallestTurbulenceFrequency = 0.0001f;
constexpr float LongestTurbulencePeriod = 10000.0f;
} // namespace

constexpr auto NiPSysTurbulenceFieldModifier::Fields()
{
    return std::tuple{NiAccessorField(&Self::GetFrequency, &Self::SetFrequency, "Frequency")};
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysTurbulenceFieldModifier, NiPSysFieldModifier);

// The lowest possible last time lets the first update with active particles kick at once, whatever
// the clock reads.
NiPSysTurbulenceFieldModifier::NiPSysTurbulenceFieldModifier() : m_fLastUpdateTime(-FLT_MAX)
{
    SetFrequency(0.0f);
}

void NiPSysTurbulenceFieldModifier::SetFrequency(float frequency)
{
    m_fFrequency = frequency;
    // A frequency of 4 gives a period of 0.25; zero and negative ones take the long period and
    // never reach the division.
    m_fFrequencyUpdatePeriod =
        frequency < SmallestTurbulenceFrequency ? LongestTurbulencePeriod : 1.0f / frequency;
}

void NiPSysTurbulenceFieldModifier::Update(float time, NiPSysData* data)
{
    NiXform frame;
    if (!GetFieldFrame(*data, frame))
    {
        return;
    }
    // A time before the last kick, as after a rewind, does not wait for the clock to catch up but
    // starts a new period.
    if (time >= m_fLastUpdateTime && time < m_fLastUpdateTime + m_fFrequencyUpdatePeriod)
    {
        return;
    }
    // Noted before the magnitude test, so a field at zero magnitude still uses up its period.
    m_fLastUpdateTime = time;
    if (m_fMagnitude == 0.0f)
    {
        return;
    }
    ForEachInRange(*data, frame.m_Translate,
                   [&](NiPSysParticleRecord& record, const NiPoint3& offset) {
                       float strength = m_fMagnitude;
                       if (m_fAttenuation != 0.0f)
                       {
                           strength /= offset.Length() * m_fAttenuation + 1.0f;
                       }
                       // Separate statements fix the order of the random draws; as constructor
                       // arguments their order would be unspecified.
                       const float x = NiPSysRandom::Signed();
                       const float y = NiPSysRandom::Signed();
                       const float z = NiPSysRandom::Signed();
                       record.m_kVelocity += NiPoint3(x, y, z) * strength;
                   });
}
