/*
 * Shows each particle as a child object of a container node held by the particle data.
 * ComputeWorldTransform copies particle positions, rotations and sizes onto the children and then
 * updates the container with this object's world transform. Properties, effects, culling and
 * renderer purges are passed on to the container by hand in the matching overrides. Without mesh
 * data only the base behaviour remains, and culling does nothing.
 */
#include "engine/main/geometry/particles/NiParticleMeshes.h"

#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/main/stream/NiSceneStream.h"

#include <cmath>

NI_IMPLEMENT_FIELD_CLASS(NiParticleMeshes, NiParticles);

namespace {
// Expects a unit quaternion and does not normalise it; w = 1 with x, y and z at 0 gives the
// identity.
NiRotMatrix ToMatrix(const NiRotQuat& q)
{
    const float w = q.m_fW;
    const float x = q.m_fX;
    const float y = q.m_fY;
    const float z = q.m_fZ;
    return NiRotMatrix(
        1.0f - 2.0f * (y * y + z * z), 2.0f * (x * y - w * z), 2.0f * (x * z + w * y),
        2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z), 2.0f * (y * z - w * x),
        2.0f * (x * z - w * y), 2.0f * (y * z + w * x), 1.0f - 2.0f * (x * x + y * y));
}
} // namespace

void NiParticleMeshes::UpdateTreeDown(float time, bool runControllers)
{
    // Stored before the base call, because ComputeWorldTransform gets no time argument and reads
    // it from here to update the container.
    m_fLastTime = time;
    m_bUpdateControllers = runControllers;
    NiParticles::UpdateTreeDown(time, runControllers);
}

void NiParticleMeshes::UpdateSelectedTreeDown(float time)
{
    m_fLastTime = time;
    NiParticles::UpdateSelectedTreeDown(time);
}

void NiParticleMeshes::ComputeWorldTransform()
{
    NiParticles::ComputeWorldTransform();
    NiParticleMeshesData* data = GetMeshData();
    if (!data)
    {
        return;
    }
    NiNode* container = data->GetContainerNode();
    // Particle i drives child i; whichever side has more is left over and not touched.
    const uint32_t count = std::min<uint32_t>(data->GetVertexCount(), container->GetArrayCount());
    for (uint32_t i = 0; i < count; ++i)
    {
        NiAVObject* child = container->GetAt(i);
        if (!child)
        {
            continue;
        }
        child->SetTranslate(data->GetVertices() ? data->GetVertices()[i] : NiPoint3::ZERO);
        if (data->GetRotations())
        {
            child->SetRotate(ToMatrix(data->GetRotations()[i]));
        }
        // Missing arrays count as 1, and the absolute value keeps the scale from going negative:
        // radius -0.5 and size 2 give 1.
        const float radius = data->GetRadii() ? data->GetRadii()[i] : 1.0f;
        const float size = data->GetSizes() ? data->GetSizes()[i] : 1.0f;
        child->SetScale(std::fabs(radius * size));
    }
    // The container takes this object's world transform as its own local one. Its update comes
    // after the children are placed, or they would show the previous positions.
    container->SetRotate(m_kWorld.m_Rotate);
    container->SetTranslate(m_kWorld.m_Translate);
    container->SetScale(std::fabs(m_kWorld.m_fScale));
    container->UpdateTreeDown(m_fLastTime, false);
    if (data->GetRefreshPending())
    {
        RefreshPropertyStates();
        RefreshEffectLists();
        // Cleared after both refreshes, so one request is served once.
        data->SetRefreshPending(false);
    }
}

void NiParticleMeshes::SetPartialUpdateFlags(bool& selected, bool transformsFromAbove, bool& rigid)
{
    NiParticles::SetPartialUpdateFlags(selected, transformsFromAbove, rigid);
    if (NiParticleMeshesData* data = GetMeshData())
    {
        NiNode* container = data->GetContainerNode();
        bool containerSelected = true;
        bool containerRigid = false;
        container->SetPartialUpdateFlags(containerSelected, true, containerRigid);
        container->SetFlags(container->GetFlags() & ~SELECTIVE_RIGID_MASK);
    }
    // Set after the base call to override its answer: the children are placed anew with every
    // world transform, so this object never counts as rigid.
    rigid = false;
}

void NiParticleMeshes::PushPropertiesDown(NiPropertySet* state)
{
    NiParticles::PushPropertiesDown(state);
    if (NiParticleMeshesData* data = GetMeshData())
    {
        // Passes this object's own state, not the incoming one, so the meshes also receive what is
        // set here; the base call has to come first.
        data->GetContainerNode()->PushPropertiesDown(m_spPropertyState);
    }
}

void NiParticleMeshes::PushEffectsDown(NiEffectStateSet* state)
{
    NiParticles::PushEffectsDown(state);
    if (NiParticleMeshesData* data = GetMeshData())
    {
        data->GetContainerNode()->PushEffectsDown(m_spEffectState);
    }
}

// Culls the container in place of this object, so what becomes visible is the meshes.
void NiParticleMeshes::OnVisible(NiCamera& camera)
{
    if (NiParticleMeshesData* data = GetMeshData())
    {
        data->GetContainerNode()->Cull(camera);
    }
}

void NiParticleMeshes::PurgeRendererData(NiRenderer* renderer)
{
    NiParticles::PurgeRendererData(renderer);
    if (NiParticleMeshesData* data = GetMeshData())
    {
        data->GetContainerNode()->PurgeRendererData(renderer);
    }
}
