/*
 * Builds one bounding sphere for the active particles, a share at a time. Update picks the number
 * of groups, recomputes the sphere of the group that m_usUpdateCount points at, merges the stored
 * spheres and hands the result to StoreBound. Between its turns a group keeps its older sphere, so
 * the bound can trail the particles by up to one round of updates. m_kSpheres must hold at least
 * as many entries as there are groups, which SetUpdateSkip ensures.
 */
#include "engine/particle/modifiers/NiPSysBoundUpdateModifier.h"

#include "engine/main/scene/NiNode.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiMeshPSysData.h"

#include <algorithm>
#include <cmath>

namespace {
// Particles per group the automatic group count aims at; mesh particles
// cost more each.
constexpr uint32_t ParticlesPerBoundGroup = 50;
constexpr uint32_t MeshParticlesPerBoundGroup = 20;

float ParticleExtent(const NiPSysData& data, uint16_t i)
{
    const float radius = data.GetRadii() ? data.GetRadii()[i] : 1.0f;
    const float size = data.GetSizes() ? data.GetSizes()[i] : 1.0f;
    return radius * size;
}
} // namespace

constexpr auto NiPSysBoundUpdateModifier::Fields()
{
    return std::tuple{NiAccessorField(&Self::GetUpdateSkip, &Self::SetUpdateSkip, "Update Skip")};
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysBoundUpdateModifier, NiPSysModifier);

void NiPSysBoundUpdateModifier::SetUpdateSkip(int16_t skip)
{
    m_sUpdateSkip = skip;
    // 0 and AutomaticSkip still get one sphere, as Update writes to at least one group.
    m_kSpheres.assign(std::max<int>(skip, 1), NiSphereBound());
}

NiSphereBound NiPSysBoundUpdateModifier::ComputeGroupSphere(const NiPSysData& data,
                                                            uint16_t groupCount) const
{
    if (const auto* meshes = NiDynamicCast<NiMeshPSysData>(const_cast<NiPSysData*>(&data)))
    {
        return ComputeMeshGroupSphere(*meshes, groupCount);
    }
    const NiPoint3* positions = data.GetVertices();
    // Reads particle 0, so at least one particle must be active; its position lies in every
    // group's box.
    NiPoint3 low = positions[0];
    NiPoint3 high = positions[0];
    for (uint32_t i = m_usUpdateCount; i < data.GetActiveVertexCount(); i += groupCount)
    {
        const float r = ParticleExtent(data, uint16_t(i));
        const NiPoint3& p = positions[i];
        low = {std::min(low.x, p.x - r), std::min(low.y, p.y - r), std::min(low.z, p.z - r)};
        high = {std::max(high.x, p.x + r), std::max(high.y, p.y + r), std::max(high.z, p.z + r)};
    }
    // The sphere encloses the whole box: a lone particle of extent 1 gives a box 2 wide and a
    // radius of about 1.73.
    return NiSphereBound((low + high) * 0.5f, (high - low).Length() * 0.5f);
}

NiSphereBound NiPSysBoundUpdateModifier::ComputeMeshGroupSphere(const NiMeshPSysData& data,
                                                                uint16_t groupCount) const
{
    const NiNode* container = data.GetContainerNode();
    const NiAVObject* first = container ? container->GetAt(0) : nullptr;
    NiSphereBound sphere = first ? first->GetWorldBound() : NiSphereBound();
    for (uint32_t i = m_usUpdateCount; container && i < data.GetActiveVertexCount();
         i += groupCount)
    {
        if (const NiAVObject* mesh = container->GetAt(i))
        {
            sphere.Merge(mesh->GetWorldBound());
        }
    }
    return sphere;
}

void NiPSysBoundUpdateModifier::StoreBound(NiPSysData& data, const NiSphereBound& bound) const
{
    auto* meshes = NiDynamicCast<NiMeshPSysData>(&data);
    if (!meshes)
    {
        data.SetBound(bound);
    }
    else if (NiNode* container = meshes->GetContainerNode())
    {
        container->SetWorldBound(bound);
    }
}

void NiPSysBoundUpdateModifier::Update(float, NiPSysData* data)
{
    const uint16_t active = data->GetActiveVertexCount();
    if (active == 0)
    {
        StoreBound(*data, NiSphereBound());
        m_usUpdateCount = 0;
        return;
    }
    const uint32_t perGroup =
        NiDynamicCast<NiMeshPSysData>(data) ? MeshParticlesPerBoundGroup : ParticlesPerBoundGroup;
    if (m_sUpdateSkip == AutomaticSkip)
    {
        // Overwrites AutomaticSkip with a real count, so later changes of the maximum are not
        // followed. A maximum of 1000 plain particles gives 1000 / 50 + 1 = 21 groups.
        SetUpdateSkip(int16_t(data->GetMaxParticleCount() / perGroup + 1));
    }
    // Few active particles use fewer groups: with a skip of 21, 120 plain particles give 120 / 50
    // + 1 = 3.
    const uint16_t groupCount =
        uint16_t(std::max<int>(1, std::min<int>(m_sUpdateSkip, active / perGroup + 1)));
    if (m_usUpdateCount >= groupCount)
    {
        m_usUpdateCount = 0;
    }
    m_kSpheres[m_usUpdateCount] = ComputeGroupSphere(*data, groupCount);
    // Spheres past the group count date from a time with more groups and would be merged again,
    // out of date, once the count rose.
    std::fill(m_kSpheres.begin() + groupCount, m_kSpheres.end(), NiSphereBound());

    NiSphereBound bound;
    for (uint16_t i = 0; i < groupCount; ++i)
    {
        if (m_kSpheres[i].m_fRadius == 0.0f)
        {
            continue;
        }
        // The first sphere is copied, not merged, so the centre of the empty bound plays no part.
        if (bound.m_fRadius == 0.0f)
        {
            bound = m_kSpheres[i];
        }
        else
        {
            bound.Merge(m_kSpheres[i]);
        }
    }
    if (bound.m_fRadius == 0.0f)
    {
        bound.m_fRadius = ParticleExtent(*data, 0);
    }
    StoreBound(*data, bound);
    if (++m_usUpdateCount >= groupCount)
    {
        m_usUpdateCount = 0;
    }
}
