/*
 * Slows particles along one direction only, leaving the velocity across it untouched. Update takes
 * the axis and centre from the drag object's frame, then weighs each particle's loss by its
 * distance and by the time since its record was last updated. It changes velocities alone, so it
 * has to run before the position modifier advances that time.
 */
#include "engine/particle/modifiers/NiPSysDragModifier.h"

#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiPSysHelpers.h"
#include "engine/particle/NiParticleSystem.h"

#include <bit>

namespace {
// Updates per second the percentage refers to; the stored constant is a
// hair above 30.
const float DragStepsPerSecond = std::bit_cast<float>(0x41F0000Fu);
} // namespace

constexpr auto NiPSysDragModifier::Fields()
{
    return std::tuple{
        NiLinkField<NiPSysSceneObjectRule>(&Self::m_pkDragObj, "Drag Object"),
        NiField(&Self::m_kDragAxis, "Drag Axis"),
        NiField(&Self::m_fPercentage, "Percentage"),
        NiField(&Self::m_fRange, "Range"),
        NiField(&Self::m_fFalloff, "RangeFalloff"),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysDragModifier, NiPSysModifier);

void NiPSysDragModifier::Update(float time, NiPSysData* data)
{
    if (m_fPercentage <= 0.0f || data->GetActiveVertexCount() == 0 || !m_pkDragObj)
    {
        return;
    }
    const NiXform frame = NiPSysObjectFrame(*m_pkTarget, m_pkDragObj);
    NiPoint3 axis = frame.m_Rotate * m_kDragAxis;
    axis.Unitize();
    const float axisSquared = axis.SqrLength();
    // A zero axis has no component to remove.
    if (axisSquared == 0.0f)
    {
        return;
    }

    NiPSysParticleRecord* records = data->GetParticleInfo();
    const NiPoint3* positions = data->GetVertices();
    for (uint16_t i = 0; i < data->GetActiveVertexCount(); ++i)
    {
        NiPSysParticleRecord& record = records[i];
        const float distance = (positions[i] - frame.m_Translate).Length();
        const float steps = (time - record.m_fLastUpdate) * DragStepsPerSecond;
        float part = m_fPercentage;
        if (distance > m_fRange)
        {
            // Leaving here also guarantees that the falloff exceeds the range in the division
            // below.
            if (distance >= m_fFalloff)
            {
                continue;
            }
            // Percentage 0.05, range 10 and falloff 20 give 0.025 at distance 15.
            part = (1.0f - (distance - m_fRange) / (m_fFalloff - m_fRange)) * m_fPercentage;
        }
        const float component = (axis * record.m_kVelocity) / axisSquared;
        const float removed = steps * part;
        // The loss is capped at the whole component, so a long step stops the motion along the
        // axis but never reverses it. A step of 0.1 seconds at 0.05 removes about 0.15 of it.
        record.m_kVelocity += axis * -(removed > 1.0f ? component : removed * component);
    }
}
