#include "engine/particle/modifiers/NiPSysDragModifier.h"

#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiPSysHelpers.h"
#include "engine/particle/NiParticleSystem.h"

#include <bit>

NI_IMPLEMENT_CLASS(NiPSysDragModifier, NiPSysModifier);
NI_IMPLEMENT_STREAM_CREATE(NiPSysDragModifier)

namespace {
// Updates per second the percentage refers to; the stored constant is a
// hair above 30.
const float DragStepsPerSecond = std::bit_cast<float>(0x41F0000Fu);
} // namespace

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
            if (distance >= m_fFalloff)
            {
                continue;
            }
            part = (1.0f - (distance - m_fRange) / (m_fFalloff - m_fRange)) * m_fPercentage;
        }
        const float component = (axis * record.m_kVelocity) / axisSquared;
        const float removed = steps * part;
        record.m_kVelocity += axis * -(removed > 1.0f ? component : removed * component);
    }
}

NiObject* NiPSysDragModifier::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiPSysDragModifier;
    CopyFieldsTo(copy, context);
    copy->m_pkDragObj = m_pkDragObj;
    copy->m_kDragAxis = m_kDragAxis;
    copy->m_fPercentage = m_fPercentage;
    copy->m_fRange = m_fRange;
    copy->m_fFalloff = m_fFalloff;
    return copy;
}

void NiPSysDragModifier::FinishCopy(NiCloneContext& context)
{
    NiPSysModifier::FinishCopy(context);
    if (auto* copy = NiPSysCopyOf<NiPSysDragModifier>(context, this))
    {
        copy->m_pkDragObj = NiPSysClonedOrSame(context, m_pkDragObj);
    }
}

void NiPSysDragModifier::LoadBinary(NiSceneStream& stream)
{
    NiPSysModifier::LoadBinary(stream);
    stream.ReadObjectLink();
    m_kDragAxis.LoadBinary(stream);
    m_fPercentage = stream.ReadFloat();
    m_fRange = stream.ReadFloat();
    m_fFalloff = stream.ReadFloat();
}

void NiPSysDragModifier::LinkObjects(NiSceneStream& stream)
{
    NiPSysModifier::LinkObjects(stream);
    m_pkDragObj = stream.LookupLinkedObjectAs<NiAVObject>();
}

void NiPSysDragModifier::SaveBinary(NiSceneStream& stream)
{
    NiPSysModifier::SaveBinary(stream);
    stream.WriteLinkId(m_pkDragObj);
    m_kDragAxis.SaveBinary(stream);
    stream.WriteFloat(m_fPercentage);
    stream.WriteFloat(m_fRange);
    stream.WriteFloat(m_fFalloff);
}

bool NiPSysDragModifier::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiPSysDragModifier>(const_cast<NiObject*>(other));
    return NiPSysModifier::IsEqual(other) && typed &&
           NiPSysSameObject(m_pkDragObj, typed->m_pkDragObj) && m_kDragAxis == typed->m_kDragAxis &&
           m_fPercentage == typed->m_fPercentage && m_fRange == typed->m_fRange &&
           m_fFalloff == typed->m_fFalloff;
}

void NiPSysDragModifier::GetDebugStrings(NiDebugStrings& strings) const
{
    NiPSysModifier::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPSysDragModifier"));
    strings.push_back(NiPSysObjectDebugString("Drag Object", m_pkDragObj));
    strings.push_back(NiDebugString("Drag Axis", m_kDragAxis));
    strings.push_back(NiDebugString("Percentage", m_fPercentage));
    strings.push_back(NiDebugString("Range", m_fRange));
    strings.push_back(NiDebugString("RangeFalloff", m_fFalloff));
}
