#include "engine/main/scene/lod/NiRangeLODData.h"

#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/lod/NiLODNode.h"
#include "engine/main/stream/NiSceneStream.h"

#include <algorithm>
#include <cmath>

NI_IMPLEMENT_CLASS(NiRangeLODData, NiLODData);
NI_IMPLEMENT_STREAM_CREATE(NiRangeLODData)

void NiRangeLODData::SetRange(uint32_t index, float nearDistance, float farDistance)
{
    if (index < m_kRanges.size())
    {
        m_kRanges[index].m_fNear = nearDistance;
        m_kRanges[index].m_fFar = farDistance;
    }
}

int32_t NiRangeLODData::GetLODLevel(const NiCamera& camera, NiLODNode&) const
{
    if (m_kRanges.empty())
    {
        return -1;
    }
    const float depth =
        std::fabs(((m_kWorldCenter - camera.GetWorldLocation()) * camera.GetWorldDirection()) *
                  camera.GetLODAdjust());
    for (size_t i = 0; i < m_kRanges.size(); ++i)
    {
        if (m_kRanges[i].m_fWorldNear <= depth && depth < m_kRanges[i].m_fWorldFar)
        {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void NiRangeLODData::UpdateWorldData(NiLODNode& node)
{
    const float scale = node.GetWorldScale();
    m_kWorldCenter = node.GetWorldTranslate() + node.GetWorldRotate() * (m_kCenter * scale);
    for (Range& range : m_kRanges)
    {
        range.m_fWorldNear = range.m_fNear * scale;
        range.m_fWorldFar = range.m_fFar * scale;
    }
}

NiLODData* NiRangeLODData::Duplicate() const
{
    auto* copy = new NiRangeLODData;
    copy->m_kCenter = m_kCenter;
    copy->m_kRanges = m_kRanges;
    return copy;
}

int32_t NiRangeLODData::GetLODIndex(int32_t globalLevel) const
{
    if (m_kRanges.empty())
    {
        return -1;
    }
    const int32_t passes =
        std::min(std::max(globalLevel, 0), static_cast<int32_t>(m_kRanges.size()) - 1) + 1;
    // Each pass steps to the first range whose near distance lies beyond the
    // one taken before; for ranges in ascending order this is the level.
    int32_t taken = 0;
    for (int32_t pass = 1; pass < passes; ++pass)
    {
        for (size_t i = 0; i < m_kRanges.size(); ++i)
        {
            if (m_kRanges[i].m_fNear > m_kRanges[static_cast<size_t>(taken)].m_fNear)
            {
                taken = static_cast<int32_t>(i);
                break;
            }
        }
    }
    return taken;
}

NiObject* NiRangeLODData::CreateCopy(NiCloneContext& context)
{
    auto* copy = static_cast<NiRangeLODData*>(Duplicate());
    NiObject::CopyFieldsTo(copy, context);
    copy->m_kWorldCenter = m_kWorldCenter;
    return copy;
}

void NiRangeLODData::LoadCenterAndRanges(NiSceneStream& stream)
{
    m_kCenter.LoadBinary(stream);
    const uint32_t count = stream.ReadU32();
    m_kRanges.clear();
    for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
    {
        Range range;
        range.m_fNear = stream.ReadFloat();
        range.m_fFar = stream.ReadFloat();
        m_kRanges.push_back(range);
    }
}

void NiRangeLODData::LoadBinary(NiSceneStream& stream)
{
    NiLODData::LoadBinary(stream);
    LoadCenterAndRanges(stream);
}

void NiRangeLODData::SaveBinary(NiSceneStream& stream)
{
    NiLODData::SaveBinary(stream);
    m_kCenter.SaveBinary(stream);
    stream.WriteU32(GetNumRanges());
    for (const Range& range : m_kRanges)
    {
        stream.WriteFloat(range.m_fNear);
        stream.WriteFloat(range.m_fFar);
    }
}

bool NiRangeLODData::IsEqual(const NiObject* other) const
{
    const auto* data = NiDynamicCast<NiRangeLODData>(const_cast<NiObject*>(other));
    if (!NiLODData::IsEqual(other) || !data || data->m_kRanges.size() != m_kRanges.size())
    {
        return false;
    }
    for (size_t i = 0; i < m_kRanges.size(); ++i)
    {
        if (m_kRanges[i].m_fNear != data->m_kRanges[i].m_fNear ||
            m_kRanges[i].m_fFar != data->m_kRanges[i].m_fFar)
        {
            return false;
        }
    }
    return true;
}

void NiRangeLODData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiLODData::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiRangeLODData"));
    strings.push_back(NiDebugString("m_kCenter", m_kCenter));
    strings.push_back(NiDebugString("m_kWorldCenter", m_kWorldCenter));
    for (size_t i = 0; i < m_kRanges.size(); ++i)
    {
        strings.push_back(NiDebugFormat("range[%d] = %g   %g", static_cast<int>(i),
                                        static_cast<double>(m_kRanges[i].m_fNear),
                                        static_cast<double>(m_kRanges[i].m_fFar)));
    }
}
