/*
 * Picks a level by comparing the projected size of a bound with a list of thresholds, which have
 * to run from large to small because the first that fits wins. N thresholds give N + 1 levels, the
 * last for sizes below them all. UpdateWorldData supplies the world bound, from the set bound or
 * from the children, and has to run before GetLODLevel reads it.
 */
#include "engine/main/scene/lod/NiScreenLODData.h"

#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/lod/NiLODNode.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

#include <algorithm>

namespace {
std::string ProportionLine(uint32_t index, const float& proportion)
{
    return NiDebugFormat("Proportion[%d] = %g", static_cast<int>(index),
                         static_cast<double>(proportion));
}
} // namespace

// Copies start with no world bound of their own.
constexpr auto NiScreenLODData::Fields()
{
    return std::tuple{
        NiField(&Self::m_kBound, "Bound"),
        NiField(&Self::m_kWorldBound, "World Bound")
            .Only(NI_FIELD_STREAM | NI_FIELD_COMPARE | NI_FIELD_DEBUG),
        NiVectorField(&Self::m_kProportions, ProportionLine),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiScreenLODData, NiLODData);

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
    // A camera inside the bound takes level 0, and the second test keeps the division below away
    // from zero.
    if (distance < radius || distance <= 1e-6f || m_kProportions.empty())
    {
        return 0;
    }
    const NiViewFrustum& f = camera.GetViewFrustum();
    const float scale = camera.GetLODAdjust() *
                        std::max(2.0f / (f.m_fRight - f.m_fLeft), 2.0f / (f.m_fTop - f.m_fBottom));
    // Distance shrinks the size only in a perspective view. Radius 1 at distance 10, a frustum 1
    // wide and high and an adjust of 1 give 0.1 * 2 = 0.2; proportions 0.5 and 0.1 then choose
    // level 1.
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
        // Radius 0 means nothing is gathered yet, so the bound is taken whole rather than merged
        // with a leftover centre.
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
    // Once this radius is nonzero, later updates take the short path above and leave the children
    // alone until SetBound gives a radius of 0.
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
    // The limit is the count itself, not one less: with two proportions, level 5 gives 2, the
    // level below both thresholds.
    return std::min(globalLevel, static_cast<int32_t>(m_kProportions.size()));
}
