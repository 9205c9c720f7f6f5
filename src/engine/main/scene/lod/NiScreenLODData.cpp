#include "engine/main/scene/lod/NiScreenLODData.h"

#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/lod/NiLODNode.h"
#include "engine/main/stream/NiSceneStream.h"

#include <algorithm>

NI_IMPLEMENT_CLASS(NiScreenLODData, NiLODData);
NI_IMPLEMENT_STREAM_CREATE(NiScreenLODData)

namespace {
std::string BoundLine(const char* label, const NiSphereBound& bound)
{
    return NiDebugFormat("%s = (%g, %g, %g) , %g", label, static_cast<double>(bound.m_kCenter.x),
                         static_cast<double>(bound.m_kCenter.y),
                         static_cast<double>(bound.m_kCenter.z),
                         static_cast<double>(bound.m_fRadius));
}
} // namespace

void NiScreenLODData::SetProportion(uint32_t index, float proportion)
{
    if (index < m_kProportions.size())
    {
        m_kProportions[index] = proportion;
    }
}

int32_t NiScreenLODData::GetLODLevel(const NiCamera& camera, NiLODNode&) const
{
    const float distance = (m_kWorldBound.m_kCenter - camera.GetWorldLocation()).Length();
    const float radius = m_kWorldBound.m_fRadius;
    if (distance < radius || distance <= 1e-6f || m_kProportions.empty())
    {
        return 0;
    }
    const NiViewFrustum& f = camera.GetViewFrustum();
    const float scale = camera.GetLODAdjust() *
                        std::max(2.0f / (f.m_fRight - f.m_fLeft), 2.0f / (f.m_fTop - f.m_fBottom));
    const float size = (f.m_bOrtho ? radius : radius / distance) * scale;
    for (size_t i = 0; i < m_kProportions.size(); ++i)
    {
        if (m_kProportions[i] <= size)
        {
            return static_cast<int32_t>(i);
        }
    }
    return static_cast<int32_t>(m_kProportions.size());
}

void NiScreenLODData::UpdateWorldData(NiLODNode& node)
{
    if (m_kBound.m_fRadius != 0.0f)
    {
        m_kWorldBound.Transform(m_kBound, node.GetWorldTransform());
        return;
    }
    node.UpdateStaleChildren();
    m_kWorldBound.m_fRadius = 0.0f;
    for (uint32_t i = 0; i < node.GetArrayCount(); ++i)
    {
        const NiAVObject* child = node.GetAt(i);
        if (!child)
        {
            continue;
        }
        if (m_kWorldBound.m_fRadius == 0.0f)
        {
            m_kWorldBound = child->GetWorldBound();
        }
        else
        {
            m_kWorldBound.Merge(child->GetWorldBound());
        }
    }
    NiXform inverse;
    node.GetWorldTransform().Invert(inverse);
    m_kBound.Transform(m_kWorldBound, inverse);
}

NiLODData* NiScreenLODData::Duplicate() const
{
    auto* copy = new NiScreenLODData;
    copy->m_kBound = m_kBound;
    copy->m_kProportions = m_kProportions;
    return copy;
}

int32_t NiScreenLODData::GetLODIndex(int32_t globalLevel) const
{
    if (globalLevel < 0)
    {
        return 0;
    }
    return std::min(globalLevel, static_cast<int32_t>(m_kProportions.size()));
}

NiObject* NiScreenLODData::CreateCopy(NiCloneContext& context)
{
    auto* copy = static_cast<NiScreenLODData*>(Duplicate());
    NiObject::CopyFieldsTo(copy, context);
    return copy;
}

void NiScreenLODData::LoadBinary(NiSceneStream& stream)
{
    NiLODData::LoadBinary(stream);
    m_kBound.LoadBinary(stream);
    m_kWorldBound.LoadBinary(stream);
    const uint32_t count = stream.ReadU32();
    m_kProportions.clear();
    for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
    {
        m_kProportions.push_back(stream.ReadFloat());
    }
}

void NiScreenLODData::SaveBinary(NiSceneStream& stream)
{
    NiLODData::SaveBinary(stream);
    m_kBound.SaveBinary(stream);
    m_kWorldBound.SaveBinary(stream);
    stream.WriteU32(GetNumProportions());
    for (float proportion : m_kProportions)
    {
        stream.WriteFloat(proportion);
    }
}

bool NiScreenLODData::IsEqual(const NiObject* other) const
{
    const auto* data = NiDynamicCast<NiScreenLODData>(const_cast<NiObject*>(other));
    return NiLODData::IsEqual(other) && data && data->m_kBound == m_kBound &&
           data->m_kWorldBound == m_kWorldBound && data->m_kProportions == m_kProportions;
}

void NiScreenLODData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiLODData::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiScreenLODData"));
    strings.push_back(BoundLine("Bound", m_kBound));
    strings.push_back(BoundLine("World Bound", m_kWorldBound));
    for (size_t i = 0; i < m_kProportions.size(); ++i)
    {
        strings.push_back(NiDebugFormat("Proportion[%d] = %g", static_cast<int>(i),
                                        static_cast<double>(m_kProportions[i])));
    }
}
