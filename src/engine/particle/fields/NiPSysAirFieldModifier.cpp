/*
 * Pushes particles along a wind made of a set direction and a share of the field's own motion.
 * Update measures that motion against the position and time it stored on the call before, then
 * speeds up particles in range that lag behind the wind.
 */
#include "engine/particle/fields/NiPSysAirFieldModifier.h"

#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiPSysPairField.h"

#include <cfloat>
#include <cmath>

constexpr auto NiPSysAirFieldModifier::Fields()
{
    // Direction is set through SetDirection, which also derives the unit direction, so the latter
    // is only listed for debugging.
    return std::tuple{
        NiField(&Self::m_kLastFieldPosition, "").CopyOnly(),
        NiField(&Self::m_fLastFieldTime, "").CopyOnly(),
        NiAccessorField(&Self::GetDirection, &Self::SetDirection, "Direction"),
        NiField(&Self::m_kUnitDirection, "Unit Direction").DebugOnly(),
        NiField(&Self::m_fAirFriction, "AirFriction"),
        NiField(&Self::m_fInheritVelocity, "Inherit Velocity"),
        NiField(&Self::m_bInheritRotation, "Inherit Rotation"),
        NiField(&Self::m_bComponentOnly, "Component Only"),
        NiPSysPairField(&Self::m_kSpread, "Enable Spread", "Spread"),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysAirFieldModifier, NiPSysFieldModifier);

// FLT_MAX marks that no earlier position or time is known.
NiPSysAirFieldModifier::NiPSysAirFieldModifier()
    : m_kLastFieldPosition(FLT_MAX, FLT_MAX, FLT_MAX), m_fLastFieldTime(FLT_MAX)
{
    SetDirection(NiPoint3(-1.0f, 0.0f, 0.0f));
}

// A zero direction is stored as given, but the unit direction becomes +X.
void NiPSysAirFieldModifier::SetDirection(const NiPoint3& direction)
{
    m_kDirection = direction;
    m_kUnitDirection = direction;
    if (m_kUnitDirection.Unitize() == 0.0f)
    {
        m_kUnitDirection = NiPoint3(1.0f, 0.0f, 0.0f);
    }
}

void NiPSysAirFieldModifier::Update(float time, NiPSysData* data)
{
    NiXform frame;
    if (!GetFieldFrame(*data, frame))
    {
        return;
    }
    const NiPoint3 direction =
        m_bInheritRotation ? frame.m_Rotate * m_kUnitDirection : m_kUnitDirection;
    NiPoint3 fieldVelocity;
    const bool known = m_fLastFieldTime != FLT_MAX && m_kLastFieldPosition.x != FLT_MAX;
    if (known && time != m_fLastFieldTime)
    {
        // Moving 2 units in 0.5 seconds with a share of 0.25 gives a speed of 1. Equal times are
        // excluded above, as they would divide by zero.
        fieldVelocity = (frame.m_Translate - m_kLastFieldPosition) *
                        (m_fInheritVelocity / (time - m_fLastFieldTime));
    }
    m_kLastFieldPosition = frame.m_Translate;
    m_fLastFieldTime = time;
    const NiPoint3 wind = fieldVelocity + direction * m_fMagnitude;
    const float windSpeed = wind.Length();

    if (windSpeed == 0.0f)
    {
        return;
    }
    // Needs the test above, as a still wind has no heading.
    const NiPoint3 windHeading = wind * (1.0f / windSpeed);
    const float spreadCosine = m_kSpread.Cosine();
    ForEachInRange(
        *data, frame.m_Translate, [&](NiPSysParticleRecord& record, const NiPoint3& offset) {
            NiPoint3 target = wind;
            if (m_kSpread.m_bEnabled)
            {
                NiPoint3 outwards = offset;
                outwards.Unitize();
                if (outwards * windHeading < spreadCosine)
                {
                    return;
                }
                target = outwards * windSpeed;
            }
            // Only particles slower than the wind along it are pushed.
            if ((record.m_kVelocity - target) * target >= 0.0f)
            {
                return;
            }
            // The push grows with the time since the particle's last update.
            float push = time - record.m_fLastUpdate;
            if (m_bUseMaxDistance && m_fAttenuation != 0.0f)
            {
                // Halfway to the maximum distance, an attenuation of 2 leaves a quarter of the
                // push.
                push *= std::pow(1.0f - offset.Length() / m_fMaxDistance, m_fAttenuation);
            }
            record.m_kVelocity += target * (push * m_fAirFriction);
        });
}
