/*
 * Keeps one scene mesh per particle in the container node of the mesh particle data, with slot i
 * belonging to particle i. InitializeNewParticle fills a slot from the data's pool or by cloning a
 * template, and Update then copies the particle's position, rotation, scale and age to that mesh.
 * On loading, linked templates wait in m_kLinkedMeshes until AfterLinkObjects has checked them and
 * moved them to m_kMeshes. Particle data of other kinds is left alone.
 */
#include "engine/particle/modifiers/NiPSysMeshUpdateModifier.h"

#include "engine/main/geometry/particles/NiParticleMeshesData.h"
#include "engine/main/math/MathHelpers.h"
#include "engine/main/object/NiTimeController.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiMeshPSysData.h"
#include "engine/particle/NiPSysLinkListField.h"
#include "engine/particle/NiParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

// The meshes are held by this modifier: a copy holds copies of them.
constexpr auto NiPSysMeshUpdateModifier::Fields()
{
    return std::tuple{
        NiPSysLinkListField<NiWholeObjectRule>(&Self::m_kMeshes, &Self::TakeLinkedMesh, nullptr,
                                               "A mesh link of a mesh update modifier")
            .Owned(),
        NiViewField(&Self::GetMeshCount, "Meshes"),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysMeshUpdateModifier, NiPSysModifier);

NiPSysMeshUpdateModifier::NiPSysMeshUpdateModifier(const char* name, uint32_t order)
    : FieldObject(name, order)
{
}

void NiPSysMeshUpdateModifier::AddMesh(NiAVObject* mesh)
{
    // Null is dropped, since a template is cloned without a test.
    if (mesh)
    {
        m_kMeshes.emplace_back(mesh);
    }
}

NiAVObject* NiPSysMeshUpdateModifier::GetMeshAt(uint32_t index) const
{
    return index < m_kMeshes.size() ? m_kMeshes[index].Get() : nullptr;
}

void NiPSysMeshUpdateModifier::Update(float, NiPSysData* data)
{
    auto* meshData = NiDynamicCast<NiMeshPSysData>(data);
    if (!meshData || !meshData->GetVertices())
    {
        return;
    }
    NiNode* container = meshData->GetContainerNode();
    const NiPoint3* positions = meshData->GetVertices();
    const NiRotQuat* rotations = meshData->GetRotations();
    const float* radii = meshData->GetRadii();
    const float* sizes = meshData->GetSizes();
    const NiPSysParticleRecord* records = meshData->GetParticleInfo();
    // The container may have fewer slots than there are active particles; those beyond its end get
    // no update. The container itself must exist.
    const uint32_t count =
        std::min<uint32_t>(meshData->GetActiveVertexCount(), container->GetArrayCount());
    for (uint32_t i = 0; i < count; ++i)
    {
        NiAVObject* mesh = container->GetAt(i);
        if (!mesh)
        {
            continue;
        }
        mesh->SetTranslate(positions[i]);
        if (rotations)
        {
            // QuaternionToRotationMatrix gets the real part first.
            const float quaternion[4] = {rotations[i].m_fW, rotations[i].m_fX, rotations[i].m_fY,
                                         rotations[i].m_fZ};
            NiRotMatrix rotation;
            QuaternionToRotationMatrix(quaternion, rotation);
            mesh->SetRotate(rotation);
        }
        const float radius = radii ? radii[i] : 1.0f;
        const float size = sizes ? sizes[i] : 1.0f;
        // A negative radius or size would mirror the mesh, so only the magnitude is used.
        mesh->SetScale(std::fabs(radius * size));
        // The mesh's own animations play by the particle's age.
        mesh->UpdateTreeDown(records[i].m_fAge, true);
    }
}

void NiPSysMeshUpdateModifier::InitializeNewParticle(NiPSysData* data, uint16_t index)
{
    auto* meshData = NiDynamicCast<NiMeshPSysData>(data);
    if (!meshData || m_kMeshes.empty())
    {
        return;
    }
    const uint32_t generation = meshData->GetParticleInfo()[index].m_usGeneration;
    // With 3 templates, generations 0, 1 and 2 use their own and generation 5 uses index 2. The
    // empty list was ruled out above, so the subtraction cannot wrap.
    const uint32_t templateIndex =
        std::min<uint32_t>(generation, static_cast<uint32_t>(m_kMeshes.size()) - 1);
    // A pooled mesh of the same template saves a clone.
    NiAVObjectPtr mesh = meshData->TakePooledMesh(templateIndex);
    if (!mesh)
    {
        mesh = static_cast<NiAVObject*>(m_kMeshes[templateIndex]->Clone());
    }
    // Hidden until the particle becomes active.
    mesh->SetAppCulled(true);
    // Update passes the particle's age as the animation time, so the animations start at 0.
    NiTimeController::StartAnimations(mesh, 0.0f);
    meshData->GetContainerNode()->SetAt(index, mesh);
    // A mesh put into the container here has yet to receive the system's property and effect
    // states.
    if (m_pkTarget)
    {
        mesh->PushPropertiesDown(m_pkTarget->GetPropertyState());
        mesh->PushEffectsDown(m_pkTarget->GetEffectState());
    }
}

void NiPSysMeshUpdateModifier::LoadBinary(NiSceneStream& stream)
{
    // The base load reads an order from the file, so the fixed order must be set after it.
    FieldObject::LoadBinary(stream);
    // Always after the standard modifiers, whatever the file says.
    m_uiOrder = kOrder;
}

void NiPSysMeshUpdateModifier::AfterLinkObjects(NiSceneStream& stream)
{
    NiPSysModifier::AfterLinkObjects(stream);
    // A mesh that holds the system this modifier belongs to would own its
    // owner, and the whole scene would be kept alive for ever.
    const std::vector<NiAVObject*> linked = std::exchange(m_kLinkedMeshes, {});
    // Emptying the member first means no uncounted pointers stay behind on any of the ways out
    // below.
    const NiGeometryData* own = m_pkTarget ? m_pkTarget->GetModelData() : nullptr;
    if (own && std::any_of(linked.begin(), linked.end(), [own](NiAVObject* mesh) {
            return NiParticleMeshesData::IsDrawnBelow(own, mesh);
        }))
    {
        // None of the linked meshes is taken, not just the one that closes the loop.
        stream.SetDamaged("a mesh update modifier's meshes hold its own particle system");
        return;
    }
    m_kMeshes.insert(m_kMeshes.end(), linked.begin(), linked.end());
    auto* data = m_pkTarget ? NiDynamicCast<NiMeshPSysData>(m_pkTarget->GetModelData()) : nullptr;
    if (!data)
    {
        return;
    }
    if (stream.GetFileVersion() <= NiSceneStream::GetVersion(10, 1, 0, 0))
    {
        data->SetGenerationCount(static_cast<uint32_t>(m_kMeshes.size()));
    }
    else if (data->GetFillPoolsOnLoad())
    {
        // The smaller count keeps g valid for both the pools and the templates: 4 pools and 2
        // meshes fill pools 0 and 1.
        const uint32_t count =
            std::min<uint32_t>(data->GetPoolCount(), static_cast<uint32_t>(m_kMeshes.size()));
        for (uint32_t g = 0; g < count; ++g)
        {
            data->FillPool(g, m_kMeshes[g]);
        }
    }
}
