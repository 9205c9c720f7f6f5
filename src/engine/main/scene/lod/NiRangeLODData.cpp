/*
 * Picks a level by testing the depth of the node's centre against distance ranges. The choice
 * reads only world values, so UpdateWorldData has to run after loading, duplicating or changing
 * the data and before GetLODLevel; NiLODNode calls it from its own world update. The
 * application-wide override goes through GetLODIndex instead, which needs no camera and uses the
 * unscaled near distances.
 */
#include "engine/main/scene/lod/NiRangeLODData.h"

#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/lod/NiLODNode.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/main/stream/NiSceneStream.h"

#include <algorithm>
#include <cmath>

namespace {
std::string RangeLine(uint32_t index, const NiRangeLODData::Range& range)
{
    return NiDebugFormat("range[%d] = %g   %g", static_cast<int>(index),
                         static_cast<double>(range.m_fNear), static_cast<double>(range.m_fFar));
}
} // namespace

// The centres are not compared; the world centre is kept by copies only.
constexpr auto NiRangeLODData::Fields()
{
    return std::tuple{
        NiField(&Self::m_kCenter, "m_kCenter")
            .Only(NI_FIELD_STREAM | NI_FIELD_COPY | NI_FIELD_DEBUG),
        NiField(&Self::m_kWorldCenter, "m_kWorldCenter").Only(NI_FIELD_COPY | NI_FIELD_DEBUG),
        NiVectorField(&Self::m_kRanges, RangeLine),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiRangeLODData, NiLODData);

void NiRangeLODData::Range::LoadBinary(NiSceneStream& stream)
{
    m_fNear = stream.ReadFloat();
    m_fFar = stream.ReadFloat();
}

void NiRangeLODData::Range::SaveBinary(NiSceneStream& stream) const
{
    stream.WriteFloat(m_fNear);
    stream.WriteFloat(m_fFar);
}

void NiRangeLODData::SetRange(uint32_t index, float nearDistance, float farDistance)
{
    // An index past the end is ignored, so SetNumRanges has to make room first.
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
    // The dot product measures along the view direction, and the absolute value treats a centre
    // behind the camera like one in front. A centre 20 ahead with an adjust of 0.5 gives 10.
    const float depth =
        std::fabs(((m_kWorldCenter - camera.GetWorldLocation()) * camera.GetWorldDirection()) *
                  camera.GetLODAdjust());
    for (size_t i = 0; i < m_kRanges.size(); ++i)
    {
        // Near is inclusive and far exclusive: with world ranges 0 to 10 and 10 to 50, depth 10
        // takes the second. A depth in no range gives -1.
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
    // With near distances 0, 10 and 50 and level 2, passes is 3: pass 1 moves from range 0 to 1
    // and pass 2 on to 2. Level 9 is clamped to the same result. When no range lies beyond the one
    // taken, it stays.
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

void NiRangeLODData::LoadCenterAndRanges(NiSceneStream& stream)
{
    // Reads this class's own fields straight from the node's block; the world centre is not a
    // streamed field and is left for UpdateWorldData.
    NiFields::Load(*this, stream, Fields());
}
