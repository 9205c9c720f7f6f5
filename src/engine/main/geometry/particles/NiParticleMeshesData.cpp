/*
 * Keeps the container's children in step with the packed particle arrays of the base class.
 * Shrinking or removing particles first detaches or moves the matching child, then lets the base
 * class change the active count, because the child work needs the old count. On loading, a
 * container from the stream replaces the constructor's empty one once the links are resolved and a
 * search of its tree finds no geometry that draws this data.
 */
#include "engine/main/geometry/particles/NiParticleMeshesData.h"

#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

#include <utility>
#include <vector>

constexpr auto NiParticleMeshesData::Fields()
{
    return std::tuple{NiStagedLinkField<NiWholeObjectRule>(&Self::m_spParticleMeshes,
                                                           &Self::m_pkLinkedContainer)};
}

NI_IMPLEMENT_FIELD_CLASS(NiParticleMeshesData, NiParticlesData);

NiParticleMeshesData::NiParticleMeshesData() : m_spParticleMeshes(new NiNode)
{
    // Makes the base LoadBinary ask for rotations and allocate an array even when the file has
    // none.
    m_bRotationsExpected = true;
}

NiParticleMeshesData::NiParticleMeshesData(uint16_t vertices, std::unique_ptr<NiPoint3[]> vertex,
                                           std::unique_ptr<NiPoint3[]> normal,
                                           std::unique_ptr<NiColorA[]> color,
                                           std::unique_ptr<float[]> radii,
                                           std::unique_ptr<float[]> sizes,
                                           std::unique_ptr<NiRotQuat[]> rotations)
    : FieldObject(vertices, std::move(vertex), std::move(normal), std::move(color),
                  std::move(radii), std::move(sizes), std::move(rotations)),
      m_spParticleMeshes(new NiNode)
{
    m_bRotationsExpected = true;
}

void NiParticleMeshesData::SetActiveVertexCount(uint16_t count)
{
    const uint32_t children = m_spParticleMeshes->GetArrayCount();
    // Runs only when shrinking. With 10 active, 8 children and a count of 6, children 6 and 7 are
    // detached.
    for (uint32_t i = count; i < m_usActive && i < children; ++i)
    {
        m_spParticleMeshes->DetachChildAt(i);
    }
    NiParticlesData::SetActiveVertexCount(count);
}

bool NiParticleMeshesData::RemoveParticle(uint16_t i)
{
    if (i >= m_usActive)
    {
        return false;
    }
    const uint32_t last = m_usActive - 1u;
    const uint32_t children = m_spParticleMeshes->GetArrayCount();
    // Mirrors the base class's move of the last particle into the hole. With 5 active and i = 1,
    // child 4 goes to slot 1. If the last particle has no child slot, child i is just detached.
    if (i != last && last < children)
    {
        // The smart pointer keeps the mesh alive between leaving its old slot and entering the new
        // one.
        NiAVObjectPtr moved = m_spParticleMeshes->DetachChildAt(last);
        m_spParticleMeshes->SetAt(i, moved);
    }
    else if (i < children)
    {
        m_spParticleMeshes->DetachChildAt(i);
    }
    return NiParticlesData::RemoveParticle(i);
}

void NiParticleMeshesData::AfterLinkObjects(NiSceneStream& stream)
{
    FieldObject::AfterLinkObjects(stream);
    // Only now is every link of the file resolved. A container holding a
    // geometry that draws this data would keep all three alive for ever, so
    // the container is taken only when it does not; a load that fails
    // earlier never takes it.
    NiNode* container = std::exchange(m_pkLinkedContainer, nullptr);
    // Without a linked container the empty node made by the constructor stays in use.
    if (!container)
    {
        return;
    }
    if (IsDrawnBelow(this, container))
    {
        stream.SetDamaged("particle meshes are kept inside their own container");
        return;
    }
    m_spParticleMeshes = container;
}

bool NiParticleMeshesData::IsDrawnBelow(const NiGeometryData* data, NiAVObject* object)
{
    // A loop rather than recursion: a scene file may nest nodes very deeply.
    std::vector<NiAVObject*> pending{object};
    while (!pending.empty())
    {
        NiAVObject* next = pending.back();
        pending.pop_back();
        if (const auto* geometry = NiDynamicCast<NiGeometry>(next))
        {
            if (geometry->GetModelData() == data)
            {
                return true;
            }
        }
        else if (const auto* node = NiDynamicCast<NiNode>(next))
        {
            for (uint32_t i = 0; i < node->GetArrayCount(); ++i)
            {
                // Child slots may be empty.
                if (NiAVObject* child = node->GetAt(i))
                {
                    pending.push_back(child);
                }
            }
        }
    }
    return false;
}
