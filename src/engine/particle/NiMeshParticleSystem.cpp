/*
 * Carries the passes of a particle system over to the container node that holds the particles'
 * meshes. On update the system's world transform is copied down into the container, and the
 * container's bound is copied back up. Properties, effects, drawing and purging are forwarded to
 * the container as well. The container comes from the mesh data, so without such data those steps
 * are left out.
 */
#include "engine/particle/NiMeshParticleSystem.h"

#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/controllers/NiPSysUpdateCtlr.h"
#include "engine/particle/emitters/NiPSysMeshEmitter.h"
#include "engine/particle/modifiers/NiPSysMeshUpdateModifier.h"

#include <cmath>

// The file holds nothing of its own; a copy keeps the last update's state.
constexpr auto NiMeshParticleSystem::Fields()
{
    return std::tuple{
        NiField(&Self::m_fLastDownwardTime, "").CopyOnly(),
        NiField(&Self::m_bLastUpdateControllers, "").CopyOnly(),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiMeshParticleSystem, NiParticleSystem);

NiMeshParticleSystem::NiMeshParticleSystem(NiMeshPSysData* data, bool worldSpace)
    : FieldObject(data, worldSpace)
{
}

NiNode* NiMeshParticleSystem::GetContainer() const
{
    // Asks the data each time, so a container replaced by a load is picked up.
    return GetMeshData() ? GetMeshData()->GetContainerNode() : nullptr;
}

void NiMeshParticleSystem::SetPartialUpdateFlags(bool& selected, bool transformsFromAbove,
                                                 bool& rigid)
{
    NiParticleSystem::SetPartialUpdateFlags(selected, transformsFromAbove, rigid);
    if (NiNode* container = GetContainer())
    {
        bool containerSelected = false;
        bool containerRigid = false;
        // The container reports into local flags, so its answers do not mix with those the caller
        // receives. It is told that transforms come from above, since ComputeWorldTransform sets
        // its transform from the system's.
        container->SetPartialUpdateFlags(containerSelected, true, containerRigid);
        container->SetFlags(container->GetFlags() & ~SELECTIVE_RIGID_MASK);
    }
    // Overrides whatever the base call decided: the system does not count as rigid.
    rigid = false;
}

void NiMeshParticleSystem::UpdateTreeDown(float time, bool runControllers)
{
    if (runControllers)
    {
        for (auto pos = m_kPropertyList.GetHeadPos(); pos;)
        {
            // GetNext also moves pos on, which is why the loop header has no step.
            NiProperty* property = m_kPropertyList.GetNext(pos);
            if (property && property->GetControllers())
            {
                property->Update(time);
            }
        }
        // The particle update controller is held back while the others run. They may change the
        // system's own transform, which has to be final before the particles are updated.
        NiTimeController* update = nullptr;
        for (NiTimeController* walk = GetControllers(); walk; walk = walk->GetNext())
        {
            if (NiClassRecord::IsKindOf(NiPSysUpdateCtlr::ms_kClassRecord, walk))
            {
                update = walk;
            }
            else
            {
                walk->Update(time);
            }
        }
        ComputeWorldTransform();
        if (update)
        {
            // Runs after the world transform is known and before the bound is computed, so the
            // bound covers the particles' new state.
            update->Update(time);
        }
    }
    else
    {
        // Without controllers the transform and the bound are still brought up to date.
        ComputeWorldTransform();
    }
    ComputeWorldBound();
    m_fLastDownwardTime = time;
    m_bLastUpdateControllers = runControllers;
}

void NiMeshParticleSystem::UpdateSelectedTreeDown(float time)
{
    NiParticleSystem::UpdateSelectedTreeDown(time);
    // Only the time is recorded; m_bLastUpdateControllers keeps the value from the last full
    // update.
    m_fLastDownwardTime = time;
}

void NiMeshParticleSystem::ComputeWorldTransform()
{
    NiParticleSystem::ComputeWorldTransform();
    if (NiNode* container = GetContainer())
    {
        // The system's world values become the container's local ones, and the call below turns
        // them into its world transform. The scale loses its sign, so -2 is passed on as 2.
        container->SetRotate(m_kWorld.m_Rotate);
        container->SetTranslate(m_kWorld.m_Translate);
        container->SetScale(std::fabs(m_kWorld.m_fScale));
        container->ComputeWorldTransform();
    }
}

void NiMeshParticleSystem::ComputeWorldBound()
{
    NiParticleSystem::ComputeWorldBound();
    if (NiNode* container = GetContainer())
    {
        container->ComputeWorldBound();
        // Replaces the bound the base call computed from the particle geometry, since the meshes
        // may reach further. Without a container the base result stands.
        m_kWorldBound = container->GetWorldBound();
    }
}

void NiMeshParticleSystem::PushPropertiesDown(NiPropertySet* state)
{
    NiParticleSystem::PushPropertiesDown(state);
    // The base call handles the system itself, and this step passes the same state on to the
    // meshes.
    ContainerStep(&NiNode::PushPropertiesDown, state);
}

void NiMeshParticleSystem::PushEffectsDown(NiEffectStateSet* state)
{
    NiParticleSystem::PushEffectsDown(state);
    ContainerStep(&NiNode::PushEffectsDown, state);
}

void NiMeshParticleSystem::OnVisible(NiCamera& camera)
{
    // The meshes are drawn, never the particle geometry itself.
    ContainerStep(&NiNode::OnVisible, camera);
}

void NiMeshParticleSystem::PurgeRendererData(NiRenderer* renderer)
{
    NiParticleSystem::PurgeRendererData(renderer);
    ContainerStep(&NiNode::PurgeRendererData, renderer);
    // Modifiers can hold meshes that are not in the container, such as the sources for new
    // particles and the emitter shapes. Their renderer data has to be purged here too.
    for (const NiPSysModifierPtr& modifier : m_kModifierList)
    {
        if (const auto* update = NiDynamicCast<NiPSysMeshUpdateModifier>(modifier))
        {
            for (uint32_t i = 0; i < update->GetMeshCount(); ++i)
            {
                update->GetMeshAt(i)->PurgeRendererData(renderer);
            }
        }
        else if (const auto* emitter = NiDynamicCast<NiPSysMeshEmitter>(modifier))
        {
            for (uint32_t i = 0; i < emitter->GetEmitterMeshCount(); ++i)
            {
                // An emitter slot may be empty, so each mesh is tested first.
                if (NiGeometry* mesh = emitter->GetEmitterMesh(i))
                {
                    mesh->PurgeRendererData(renderer);
                }
            }
        }
    }
}
