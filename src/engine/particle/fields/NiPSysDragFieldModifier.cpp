/*
 * Takes a share of the velocity away from each particle in range, the share growing with the time
 * since the particle's last update. The base class supplies the field object's frame and the range
 * test; Update changes velocities only and leaves m_fLastUpdate as it found it.
 */
#include "engine/particle/fields/NiPSysDragFieldModifier.h"

#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysData.h"

constexpr auto NiPSysDragFieldModifier::Fields()
{
    return std::tuple{
        NiField(&Self::m_bUseDirection, "Use Direction"),
        NiField(&Self::m_kDirection, "Direction"),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysDragFieldModifier, NiPSysFieldModifier);

NiPSysDragFieldModifier::NiPSysDragFieldModifier() = default;

void NiPSysDragFieldModifier::Update(float time, NiPSysData* data)
{
    NiXform frame;
    if (!GetFieldFrame(*data, frame) || m_fMagnitude == 0.0f)
    {
        return;
    }
    NiPoint3 direction;
    if (m_bUseDirection)
    {
        direction = frame.m_Rotate * m_kDirection;
        direction.Unitize();
    }
    // With neither direction nor attenuation both factors would be 1, so the lengths need not be
    // computed.
    const bool simple = !m_bUseDirection && m_fAttenuation == 0.0f;
    ForEachInRange(
        *data, frame.m_Translate, [&](NiPSysParticleRecord& record, const NiPoint3& offset) {
            float drag = (time - record.m_fLastUpdate) * m_fMagnitude;
            if (!simple)
            {
                float along = 1.0f;
                if (m_bUseDirection)
                {
                    NiPoint3 heading = record.m_kVelocity;
                    heading.Unitize();
                    along = direction * heading;
                }
                // A drag of 0.5 at distance 10 with attenuation 0.1 is halved to 0.25 when moving
                // straight along the direction, leaving three quarters of the velocity.
                drag = along * drag / (offset.Length() * m_fAttenuation + 1.0f);
            }
            // Drag beyond the whole velocity stops the particle; a negative
            // drag (moving against the direction) speeds it up.
            record.m_kVelocity = drag < 1.0f ? record.m_kVelocity * (1.0f - drag) : NiPoint3::ZERO;
        });
}
