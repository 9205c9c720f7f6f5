/*
 * Ties vertex data, an optional skin and a shader to a scene object and carries them through
 * update, drawing, streaming and copying. The push-down methods store the property and effect
 * state that drawing later uses. Loading goes in stages: LoadBinary reads links and a shader
 * reference, LinkObjects turns the links into objects, and AfterLinkObjects asks for the real
 * shader. Copying has two: CopyFieldsTo shares the vertex data, and FinishCopy settles the skin
 * and shader once the copy exists.
 */
#include "engine/main/geometry/NiGeometry.h"

#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/main/geometry/skin/NiSkinPartition.h"
#include "engine/main/object/NiCloneContext.h"
#include "engine/main/object/NiCloneLookup.h"
#include "engine/main/object/NiSameObjects.h"
#include "engine/main/object/NiTimeController.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/render/NiShaderCreator.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiGeometry, NiAVObject);

namespace {
// GetModelBound returns a reference, so the bound of a geometry without data must outlive the
// call.
const NiSphereBound g_kEmptyBound;
constexpr uint32_t AllFrustumPlanes = 63;
} // namespace

NiGeometry::NiGeometry() = default;

NiGeometry::NiGeometry(NiGeometryData* data)
    : m_spModelData(data), m_uiActivePlanes(AllFrustumPlanes)
{
}

NiGeometry::~NiGeometry()
{
    NiShaderCreator::ReleaseGeometry(this);
}

NiSkinInstance* NiGeometry::GetSkinInstance() const
{
    return m_spSkinInstance;
}

void NiGeometry::SetSkinInstance(NiSkinInstance* skin)
{
    m_spSkinInstance = skin;
}

const NiSphereBound& NiGeometry::GetModelBound() const
{
    return m_spModelData ? m_spModelData->GetBound() : g_kEmptyBound;
}

// Null or incompatible data is ignored and the old data stays, so this cannot be used to clear it.
void NiGeometry::SetModelData(NiGeometryData* data)
{
    if (!data || !IsCompatibleData(data))
    {
        return;
    }
    m_spModelData = data;
    // After the swap, so that the collision data sees the new data.
    if (m_spCollisionObject)
    {
        m_spCollisionObject->ModelDataChanged();
        m_spCollisionObject->UpdateWorldData();
    }
}

void NiGeometry::RenderImmediate(NiRenderer* renderer)
{
    // The renderer offers no plain state setter; an override set by the
    // caller (a camera drawing with forced states) stays in force.
    if (renderer && !renderer->GetStateOverride())
    {
        renderer->SetStateOverride(m_spPropertyState, m_spEffectState);
        renderer->ClearStateOverride();
    }
    // Controllers are told even when there is no renderer or an override is in force.
    for (NiTimeController* controller = GetControllers(); controller;
         controller = controller->GetNext())
    {
        controller->OnPreDisplay();
    }
}

void NiGeometry::CalculateNormals()
{
    if (m_spModelData)
    {
        m_spModelData->CalculateNormals();
    }
}

void NiGeometry::UpdateConsistency(bool assumeHardwareSkinning)
{
    if (!m_spModelData)
    {
        return;
    }
    // Starts at STATIC and can only move to VOLATILE: for a vertex controller, a skin without a
    // partition, or a partitioned skin when hardware skinning is neither assumed nor reported by
    // the current renderer.
    uint16_t consistency = NiGeometryData::STATIC;
    for (NiTimeController* controller = GetControllers(); controller;
         controller = controller->GetNext())
    {
        if (controller->IsVertexController())
        {
            consistency = NiGeometryData::VOLATILE;
        }
    }
    if (m_spSkinInstance)
    {
        if (!m_spSkinInstance->GetSkinPartition())
        {
            consistency = NiGeometryData::VOLATILE;
        }
        else if (!assumeHardwareSkinning)
        {
            NiRenderer* renderer = NiRenderer::GetCurrentRenderer();
            if (!renderer || !(renderer->GetFeatureFlags() & NiRenderer::SKINNING_IN_HARDWARE))
            {
                consistency = NiGeometryData::VOLATILE;
            }
        }
    }
    m_spModelData->SetConsistency(consistency);
}

// Changes the vertex data in place, so other geometries that share it see the result as well.
void NiGeometry::ApplyXform(const NiRotMatrix& matrix, const NiPoint3& translation, bool onLeft)
{
    if (!m_spModelData)
    {
        return;
    }
    NiRotMatrix a = matrix;
    NiPoint3 offset = translation;
    if (onLeft)
    {
        ToOwnFrame(a, offset);
    }
    // Normals need the inverse transpose to stay at right angles to the surface. Stretching x by 2
    // turns the tangent (1,-1,0) into (2,-1,0) and the normal (1,1,0) into (0.5,1,0); their dot
    // product is still 0.
    const NiRotMatrix normalMatrix = a.Inverse().Transpose();
    const uint16_t count = m_spModelData->GetActiveVertexCount();
    if (NiPoint3* vertices = m_spModelData->GetVertices())
    {
        for (uint16_t i = 0; i < count; ++i)
        {
            vertices[i] = a * vertices[i] + offset;
        }
        NiSphereBound bound;
        bound.ComputeFromData(count, vertices);
        m_spModelData->SetBound(bound);
    }
    if (NiPoint3* normals = m_spModelData->GetNormals())
    {
        for (uint16_t i = 0; i < count; ++i)
        {
            normals[i] = normalMatrix * normals[i];
        }
    }
}

void NiGeometry::SetPartialUpdateFlags(bool& selected, bool transformsFromAbove, bool& rigid)
{
    NiAVObject::SetPartialUpdateFlags(selected, transformsFromAbove, rigid);
    // Bones can reshape a skinned geometry while its own transform stands still, so it must be
    // visited in selective updates; this comes after the base call to override its answer.
    if (m_spSkinInstance)
    {
        m_uFlags |= SELECTIVE_XFORMS_MASK | SELECTIVE_UPDATE_MASK;
        selected = true;
        rigid = false;
    }
}

void NiGeometry::PushPropertiesDown(NiPropertySet* state)
{
    m_spPropertyState = BuildPropertyState(state, true);
}

void NiGeometry::PushEffectsDown(NiEffectStateSet* state)
{
    m_spEffectState = state;
}

void NiGeometry::ComputeWorldBound()
{
    // The skin refreshes the model bound first, because the world bound is derived from it; if the
    // skin reports no new bound, the last one is used.
    if (m_spSkinInstance && m_spModelData)
    {
        NiSphereBound bound;
        if (m_spSkinInstance->UpdateModelBound(bound))
        {
            m_spModelData->SetBound(bound);
        }
    }
    m_kWorldBound.Transform(GetModelBound(), m_kWorld);
}

void NiGeometry::OnVisible(NiCamera& camera)
{
    // Stored before the renderer test, so it is current even when nothing is drawn.
    m_uiActivePlanes = camera.GetActivePlaneMask();
    NiRenderer* renderer = camera.GetRenderer();
    if (!renderer)
    {
        return;
    }
    NiAccumulator* accumulator = renderer->GetSorter();
    // True means the sorter has taken the object, so drawing it here as well would draw it twice.
    if (accumulator && accumulator->RegisterObject(this))
    {
        return;
    }
    RenderImmediate(renderer);
}

void NiGeometry::PurgeRendererData(NiRenderer* renderer)
{
    NiAVObject::PurgeRendererData(renderer);
    if (!renderer)
    {
        return;
    }
    if (m_spModelData)
    {
        renderer->PurgeGeometryData(m_spModelData);
    }
    if (m_spSkinInstance)
    {
        renderer->PurgeSkinInstance(m_spSkinInstance);
        if (NiSkinPartition* partition = m_spSkinInstance->GetSkinPartition())
        {
            renderer->PurgeSkinPartition(partition);
        }
    }
}

void NiGeometry::LoadBinary(NiSceneStream& stream)
{
    NiAVObject::LoadBinary(stream);
    // Vertex data first, then the skin; LinkObjects looks them up in this order.
    stream.ReadObjectLink();
    stream.ReadObjectLink();
    // The version is tested first, so no flag byte is consumed from a file that has none.
    if (stream.GetFileVersion() >= NiSceneStream::GetVersion(5, 0, 0, 21) && stream.ReadBool())
    {
        m_spShader = new NiShader;
        m_spShader->LoadReference(stream);
    }
}

void NiGeometry::LinkObjects(NiSceneStream& stream)
{
    NiAVObject::LinkObjects(stream);
    NiGeometryData* data = stream.LookupLinkedObjectAs<NiGeometryData>();
    if (data && !IsCompatibleData(data))
    {
        stream.SetDamaged("geometry links vertex data of a kind it cannot draw");
        // Carries on rather than returning, so the skin link is still taken in turn.
        data = nullptr;
    }
    m_spModelData = data;
    m_spSkinInstance = stream.LookupLinkedObjectAs<NiSkinInstance>();
}

bool NiGeometry::RegisterForStream(NiSceneStream& stream)
{
    return RegisterWithHeld(NiAVObject::RegisterForStream(stream), stream,
                            {m_spModelData, m_spSkinInstance});
}

void NiGeometry::SaveBinary(NiSceneStream& stream)
{
    NiAVObject::SaveBinary(stream);
    stream.WriteLinkId(m_spModelData);
    stream.WriteLinkId(m_spSkinInstance);
    // A shader without a name is saved as absent, since the name is what finds it again on
    // loading.
    const bool hasShader = m_spShader && m_spShader->GetName();
    stream.WriteBool(hasShader);
    if (hasShader)
    {
        m_spShader->SaveReference(stream);
    }
}

bool NiGeometry::IsEqual(const NiObject* other) const
{
    if (!NiAVObject::IsEqual(other))
    {
        return false;
    }
    const auto* geometry = static_cast<const NiGeometry*>(other);
    return NiSameObject(m_spSkinInstance, geometry->m_spSkinInstance) &&
           NiSameObject(m_spModelData, geometry->m_spModelData);
}

void NiGeometry::GetDebugStrings(NiDebugStrings& strings) const
{
    NiAVObject::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiGeometry"));
}

void NiGeometry::CopyFieldsTo(NiGeometry* destination, NiCloneContext& context) const
{
    destination->SetModelData(m_spModelData);
    destination->m_uiActivePlanes = m_uiActivePlanes;
    NiAVObject::CopyFieldsTo(destination, context);
}

void NiGeometry::FinishCopy(NiCloneContext& context)
{
    NiAVObject::FinishCopy(context);
    auto* copy = NiCopyOf<NiGeometry>(context, this);
    if (!copy)
    {
        return;
    }
    if (m_spSkinInstance)
    {
        NiObject* skinCopy = nullptr;
        // A skin already copied in this clone is reused, so geometries sharing one skin share its
        // copy too.
        if (context.m_kCloneMap.GetAt(m_spSkinInstance, skinCopy))
        {
            copy->m_spSkinInstance = static_cast<NiSkinInstance*>(skinCopy);
        }
        else
        {
            copy->m_spSkinInstance =
                static_cast<NiSkinInstance*>(m_spSkinInstance->CreateCopy(context));
            m_spSkinInstance->FinishCopy(context);
        }
    }
    if (m_spShader)
    {
        // An exact class match means a plain reference, which is simply duplicated; a derived
        // shader is looked up again by name for the copy.
        if (m_spShader->GetClassRecord() == &NiShader::ms_kClassRecord)
        {
            copy->m_spShader = new NiShader(m_spShader->GetName(), m_spShader->GetImplementation());
        }
        else
        {
            NiShaderCreator::SetShaderByName(copy, m_spShader->GetName(),
                                             m_spShader->GetImplementation());
        }
    }
}

void NiGeometry::AfterLinkObjects(NiSceneStream& stream)
{
    NiAVObject::AfterLinkObjects(stream);
    if (m_spShader)
    {
        // Holds the reference through the call: replacing m_spShader could otherwise free the name
        // being passed.
        const NiShaderPtr reference = m_spShader;
        NiShaderCreator::SetShaderByName(this, reference->GetName(),
                                         reference->GetImplementation());
    }
}
