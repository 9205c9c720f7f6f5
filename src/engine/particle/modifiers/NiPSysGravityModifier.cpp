/*
 * Adds a velocity change to each active particle from a directional or a central pull, plus an
 * optional random push. Update works out the object's frame and the scaled strengths once, then
 * builds a force per particle and multiplies it by the time since that particle's last update.
 * Without a gravity object nothing happens, turbulence included.
 */
#include "engine/particle/modifiers/NiPSysGravityModifier.h"

#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiPSysHelpers.h"
#include "engine/particle/NiPSysRandom.h"
#include "engine/particle/NiParticleSystem.h"

#include <cmath>

namespace {
// The strength is in units of 1.6 per second squared.
constexpr float GravityStrengthScale = 1.6f;
constexpr float GravityTurbulenceScale = 500.0f;
// Listed in the order of the ForceType values, so a new type needs its name at the matching place.
const char* const ForceTypeNames[] = {"FORCE_PLANAR", "FORCE_SPHERICAL"};
} // namespace

constexpr auto NiPSysGravityModifier::Fields()
{
    return std::tuple{
        NiLinkField<NiPSysSceneObjectRule>(&Self::m_pkGravityObj, "Gravity Object"),
        NiField(&Self::m_kGravityAxis, "Gravity Axis"),
        NiField(&Self::m_fDecay, "Decay"),
        NiField(&Self::m_fStrength, "Strength"),
        NiEnumField(&Self::m_eForceType, "Force Type", ForceTypeNames),
        NiField(&Self::m_fTurbulence, "Turbulence").Since(NiSceneStream::GetVersion(10, 0, 1, 14)),
        NiField(&Self::m_fScale, "TurbulenceScale").Since(NiSceneStream::GetVersion(10, 0, 1, 14)),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysGravityModifier, NiPSysModifier);

void NiPSysGravityModifier::Update(float time, NiPSysData* data)
{
    if (data->GetActiveVertexCount() == 0 || !m_pkGravityObj)
    {
        return;
    }
    const NiXform frame = NiPSysObjectFrame(*m_pkTarget, m_pkGravityObj);
    const NiPoint3 position = frame.m_Translate;
    NiPoint3 axis = frame.m_Rotate * m_kGravityAxis;
    // Only the direction of the axis counts; its length does not change the strength.
    axis.Unitize();
    const float strength = m_fStrength * GravityStrengthScale;
    const float turbulence = m_fTurbulence * m_fScale * GravityTurbulenceScale;

    NiPSysParticleRecord* records = data->GetParticleInfo();
    const NiPoint3* positions = data->GetVertices();
    for (uint16_t i = 0; i < data->GetActiveVertexCount(); ++i)
    {
        NiPoint3 force;
        if (m_eForceType == FORCE_PLANAR)
        {
            force = axis * strength;
            if (m_fDecay != 0.0f)
            {
                // Distance from the plane through the object, square to the axis, and equal on
                // both sides. A decay of 0.1 at distance 10 leaves exp(-1), about 0.37 of the
                // force.
                const float distance = (position - positions[i]) * axis;
                force *= std::exp(-std::fabs(distance) * m_fDecay);
            }
        }
        else if (m_eForceType == FORCE_SPHERICAL)
        {
            const NiPoint3 towards = position - positions[i];
            const float distance = towards.Length();
            if (distance != 0.0f)
            {
                // Dividing by the distance makes the direction a unit vector, so without decay the
                // pull is equally strong near and far.
                force = towards * (strength / distance);
                if (m_fDecay != 0.0f)
                {
                    force *= std::exp(-distance * m_fDecay);
                }
            }
        }
        if (m_fTurbulence != 0.0f)
        {
            // Drawn in separate statements because C++ leaves the order of evaluating function
            // arguments open, and the order fixes which number goes to which axis.
            const float x = NiPSysRandom::Signed() * turbulence;
            const float y = NiPSysRandom::Signed() * turbulence;
            const float z = NiPSysRandom::Signed() * turbulence;
            force += NiPoint3(x, y, z);
        }
        records[i].m_kVelocity += force * (time - records[i].m_fLastUpdate);
    }
}
