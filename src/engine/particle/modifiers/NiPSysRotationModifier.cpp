/*
 * Keeps each particle's spin as an angle in its rotation quaternion and its axis in its record.
 * InitializeNewParticle sets both, and Update advances the angle. Elapsed time comes from the
 * record's last update, which is only read here, so this has to run before NiPSysPositionModifier
 * stamps the new time.
 */
#include "engine/particle/modifiers/NiPSysRotationModifier.h"

#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiPSysPairField.h"

namespace {
constexpr float RotationPi = 3.14159265f;
constexpr float RotationTwoPi = 2.0f * RotationPi;
// An angle that has run this far is taken as a runaway and restarts at 0.
constexpr float RotationResetAngle = 10.0f * RotationPi;
} // namespace

constexpr auto NiPSysRotationModifier::Fields()
{
    return std::tuple{
        NiField(&Self::m_fRotationSpeed, "Rotation Speed"),
        NiPSysPairField(&Self::m_kInitialAxis, "Random Initial Axis", "Initial Axis"),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysRotationModifier, NiPSysModifier);

void NiPSysRotationModifier::InitializeNewParticle(NiPSysData* data, uint16_t index)
{
    NiRotQuat* rotations = data->GetRotations();
    // Rotations are optional; without them there is nothing to spin.
    if (!rotations)
    {
        return;
    }
    const NiPoint3 axis = m_kInitialAxis.Draw();
    data->GetParticleInfo()[index].m_kRotationAxis = axis;
    rotations[index].FromAngleAxis(0.0f, axis);
}

void NiPSysRotationModifier::Update(float time, NiPSysData* data)
{
    NiRotQuat* rotations = data->GetRotations();
    if (!rotations)
    {
        return;
    }
    const NiPSysParticleRecord* records = data->GetParticleInfo();
    for (uint16_t i = 0; i < data->GetActiveVertexCount(); ++i)
    {
        float angle = 0.0f;
        NiPoint3 axis;
        rotations[i].ToAngleAxis(angle, axis);
        angle += (time - records[i].m_fLastUpdate) * m_fRotationSpeed;
        if (angle > RotationResetAngle)
        {
            angle = 0.0f;
        }
        // An angle of 7.0 wraps to about 0.717.
        while (angle > RotationTwoPi)
        {
            angle -= RotationTwoPi;
        }
        // The axis read back above is dropped, because a quaternion at angle 0 holds none.
        rotations[i].FromAngleAxis(angle, records[i].m_kRotationAxis);
    }
}
