#include "engine/animation/controllers/NiGeomMorpherController.h"

#include "engine/animation/blend/NiBlendFloatInterpolator.h"
#include "engine/animation/interp/NiFloatInterpolator.h"
#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/geometry/NiGeometryData.h"
#include "engine/main/object/NiCloneContext.h"
#include "engine/main/object/NiSameObjects.h"
#include "engine/main/stream/NiSceneStream.h"

#include <algorithm>
#include <strings.h>

NI_IMPLEMENT_CLASS(NiGeomMorpherController, NiInterpController);
NI_IMPLEMENT_STREAM_CREATE(NiGeomMorpherController)

namespace {
// Weights closer to 0 than this leave their target out of the sum.
constexpr float MorphWeightEpsilon = 0.001f;
// The geometry data's change bit for vertex positions.
constexpr uint16_t MorphVerticesChanged = 0x0001;
} // namespace

void NiGeomMorpherController::SetMorphData(NiMorphData* data, bool updateBound)
{
    m_spMorphData = data;
    m_aspInterps.clear();
    if (data)
    {
        m_aspInterps.resize(data->GetNumTargets());
    }
    if (updateBound)
    {
        UpdateMorphBound();
    }
}

NiGeometry* NiGeomMorpherController::GetGeometry() const
{
    return NiDynamicCast<NiGeometry>(m_pkTarget);
}

NiPoint3* NiGeomMorpherController::GetTargetVertices() const
{
    NiGeometry* geometry = GetGeometry();
    return geometry ? geometry->GetVertices() : nullptr;
}

void NiGeomMorpherController::UpdateMorphBound()
{
    NiGeometry* geometry = GetGeometry();
    if (!geometry || !geometry->GetModelData() || !m_spMorphData)
    {
        return;
    }
    NiSphereBound bound(NiPoint3(0, 0, 0), 0.0f);
    for (uint32_t i = 0; i < m_spMorphData->GetNumTargets(); ++i)
    {
        const std::vector<NiPoint3>& verts = m_spMorphData->GetTarget(i)->m_kVerts;
        NiSphereBound targetBound;
        targetBound.ComputeFromData(int32_t(verts.size()), verts.data());
        if (i == 0)
        {
            bound = targetBound;
        }
        else
        {
            bound.Merge(targetBound);
        }
    }
    geometry->GetModelData()->SetBound(bound);
}

void NiGeomMorpherController::Update(float time)
{
    if (!m_spMorphData)
    {
        return;
    }
    if (GetManagerControlled())
    {
        m_bNeedsMorph = true;
        m_fDerivedTime = -FLT_MAX;
    }
    else if (!ShouldSkipUpdate(time) || m_bAlwaysUpdate)
    {
        m_bNeedsMorph = true;
    }
}

void NiGeomMorpherController::OnPreDisplay()
{
    if (!m_bNeedsMorph)
    {
        return;
    }
    ApplyMorph(m_fDerivedTime);
    NiGeometry* geometry = GetGeometry();
    if (NiGeometryData* data = geometry ? geometry->GetModelData() : nullptr)
    {
        data->MarkAsChanged(MorphVerticesChanged);
        if ((m_usMorpherFlags & UPDATE_NORMALS_MASK) && data->GetNormals())
        {
            data->CalculateNormals();
        }
    }
    m_bNeedsMorph = false;
}

void NiGeomMorpherController::ApplyMorph(float time)
{
    NiPoint3* vertices = GetTargetVertices();
    NiGeometry* geometry = GetGeometry();
    if (!m_spMorphData || !vertices)
    {
        return;
    }
    const uint32_t targets = m_spMorphData->GetNumTargets();
    for (uint32_t i = 0; i < targets; ++i)
    {
        NiMorphData::MorphTarget& target = *m_spMorphData->GetTarget(i);
        if (i == 0 && m_spMorphData->GetRelativeTargets())
        {
            target.m_fWeight = 1.0f;
            continue;
        }
        float weight = target.m_fWeight;
        if (m_aspInterps[i] && m_aspInterps[i]->Update(time, geometry, weight))
        {
            target.m_fWeight = weight;
        }
    }
    const uint32_t count = geometry->GetVertexCount();
    std::fill(vertices, vertices + count, NiPoint3(0, 0, 0));
    for (uint32_t i = 0; i < targets; ++i)
    {
        const NiMorphData::MorphTarget& target = *m_spMorphData->GetTarget(i);
        const float weight = target.m_fWeight;
        if (weight < MorphWeightEpsilon && weight > -MorphWeightEpsilon)
        {
            continue;
        }
        // A target shorter than the geometry (or than its own stated vertex
        // count) morphs only the vertices it has.
        const size_t shared = std::min<size_t>(count, target.m_kVerts.size());
        for (size_t v = 0; v < shared; ++v)
        {
            vertices[v] += target.m_kVerts[v] * weight;
        }
    }
}

void NiGeomMorpherController::SetTarget(NiObjectNET* target)
{
    if (!NiDynamicCast<NiGeometry>(target))
    {
        NiInterpController::SetTarget(nullptr);
        return;
    }
    NiInterpController::SetTarget(target);
    if (m_spMorphData)
    {
        UpdateMorphBound();
    }
}

bool NiGeomMorpherController::TargetIsRequiredType() const
{
    return GetGeometry() != nullptr;
}

uint16_t NiGeomMorpherController::GetInterpolatorCount() const
{
    return static_cast<uint16_t>(m_aspInterps.size());
}

const char* NiGeomMorpherController::GetInterpolatorID(uint16_t index)
{
    return index < m_aspInterps.size() ? m_spMorphData->GetTarget(index)->GetName() : nullptr;
}

uint16_t NiGeomMorpherController::GetInterpolatorIndex(const char* id) const
{
    if (!id)
    {
        return InvalidIndex;
    }
    for (uint16_t i = 0; i < m_aspInterps.size(); ++i)
    {
        const char* name = m_spMorphData->GetTarget(i)->GetName();
        if (name && strcasecmp(name, id) == 0)
        {
            return i;
        }
    }
    return InvalidIndex;
}

NiInterpolator* NiGeomMorpherController::GetInterpolator(uint16_t index) const
{
    return index < m_aspInterps.size() ? m_aspInterps[index].Get() : nullptr;
}

void NiGeomMorpherController::SetInterpolator(NiInterpolator* interpolator, uint16_t index)
{
    if (index < m_aspInterps.size())
    {
        m_aspInterps[index] = interpolator;
    }
}

void NiGeomMorpherController::RecomputeKeyTimeRange()
{
    m_fLoKeyTime = FLT_MAX;
    m_fHiKeyTime = -FLT_MAX;
    for (const NiInterpolatorPtr& interpolator : m_aspInterps)
    {
        if (!interpolator)
        {
            continue;
        }
        float begin = 0.0f;
        float end = 0.0f;
        interpolator->GetActiveTimeRange(begin, end);
        m_fLoKeyTime = std::min(m_fLoKeyTime, begin);
        m_fHiKeyTime = std::max(m_fHiKeyTime, end);
    }
}

float NiGeomMorpherController::GetTargetWeight(uint16_t index) const
{
    return index < m_aspInterps.size() ? m_spMorphData->GetTarget(index)->m_fWeight : 0.0f;
}

NiInterpolator* NiGeomMorpherController::CreatePoseInterpolator(uint16_t index)
{
    return new NiFloatInterpolator(GetTargetWeight(index));
}

void NiGeomMorpherController::SynchronizePoseInterpolator(NiInterpolator* interpolator,
                                                          uint16_t index)
{
    if (auto* pose = NiDynamicCast<NiFloatInterpolator>(interpolator))
    {
        pose->SetPoseValue(GetTargetWeight(index));
    }
}

NiBlendInterpolator* NiGeomMorpherController::CreateBlendInterpolator(uint16_t,
                                                                      bool managerControlled, bool,
                                                                      float weightThreshold,
                                                                      uint8_t arraySize)
{
    return new NiBlendFloatInterpolator(managerControlled, weightThreshold, arraySize);
}

void NiGeomMorpherController::GuaranteeTimeRange(float start, float end)
{
    for (const NiInterpolatorPtr& interpolator : m_aspInterps)
    {
        if (interpolator)
        {
            interpolator->GuaranteeTimeRange(start, end);
        }
    }
}

bool NiGeomMorpherController::InterpolatorIsCorrectType(NiInterpolator* interpolator,
                                                        uint16_t) const
{
    return interpolator && interpolator->IsFloatValueSupported();
}

NiObject* NiGeomMorpherController::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiGeomMorpherController;
    CopyFieldsTo(copy, context);
    copy->m_usMorpherFlags = m_usMorpherFlags;
    copy->m_bAlwaysUpdate = m_bAlwaysUpdate;
    copy->SetMorphData(m_spMorphData, copy->GetTarget() != nullptr);
    for (size_t i = 0; i < m_aspInterps.size(); ++i)
    {
        if (m_aspInterps[i])
        {
            copy->m_aspInterps[i] =
                static_cast<NiInterpolator*>(m_aspInterps[i]->CreateSharedCopy(context));
        }
    }
    return copy;
}

void NiGeomMorpherController::FinishCopy(NiCloneContext& context)
{
    NiInterpController::FinishCopy(context);
    for (const NiInterpolatorPtr& interpolator : m_aspInterps)
    {
        if (interpolator)
        {
            interpolator->FinishCopy(context);
        }
    }
}

void NiGeomMorpherController::LoadBinary(NiSceneStream& stream)
{
    NiInterpController::LoadBinary(stream);
    const uint32_t version = stream.GetFileVersion();
    if (version >= NiSceneStream::GetVersion(10, 0, 1, 2))
    {
        m_usMorpherFlags = stream.ReadU16();
    }
    else
    {
        m_usMorpherFlags = static_cast<uint16_t>((stream.GetLegacyControllerFlags() >> 5) & 0x3F);
    }
    stream.ReadObjectLink();
    if (version >= NiSceneStream::GetVersion(4, 0, 0, 2))
    {
        m_bAlwaysUpdate = stream.ReadU8() != 0;
    }
    if (version >= NiSceneStream::GetVersion(10, 1, 0, 104))
    {
        stream.ReadLinkArray();
    }
}

void NiGeomMorpherController::LinkObjects(NiSceneStream& stream)
{
    NiInterpController::LinkObjects(stream);
    SetMorphData(stream.LookupLinkedObjectAs<NiMorphData>(), m_pkTarget != nullptr);
    const uint32_t version = stream.GetFileVersion();
    if (version >= NiSceneStream::GetVersion(10, 1, 0, 104))
    {
        // Links beyond the morph data's targets have no target to drive and
        // are resolved only to keep the stream's link order.
        const uint32_t count = stream.NextLinkCount();
        for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
        {
            NiInterpolator* interpolator = stream.LookupLinkedObjectAs<NiInterpolator>();
            if (i < m_aspInterps.size())
            {
                m_aspInterps[i] = interpolator;
            }
        }
    }
    else
    {
        for (size_t i = 0; i < m_aspInterps.size(); ++i)
        {
            m_aspInterps[i] = m_spMorphData->GetTarget(uint32_t(i))->m_spInterpolator;
        }
    }
    if (m_spMorphData && version <= NiSceneStream::GetVersion(4, 1, 0, 12))
    {
        GuaranteeTimeRange(m_fLoKeyTime, m_fHiKeyTime);
    }
}

void NiGeomMorpherController::SaveBinary(NiSceneStream& stream)
{
    NiInterpController::SaveBinary(stream);
    stream.WriteU16(m_usMorpherFlags);
    stream.WriteLinkId(m_spMorphData);
    stream.WriteU8(m_bAlwaysUpdate ? 1 : 0);
    stream.WriteU32(static_cast<uint32_t>(m_aspInterps.size()));
    for (const NiInterpolatorPtr& interpolator : m_aspInterps)
    {
        stream.WriteLinkId(interpolator);
    }
}

bool NiGeomMorpherController::RegisterForStream(NiSceneStream& stream)
{
    if (!NiInterpController::RegisterForStream(stream))
    {
        return false;
    }
    if (m_spMorphData)
    {
        m_spMorphData->RegisterForStream(stream);
    }
    for (const NiInterpolatorPtr& interpolator : m_aspInterps)
    {
        if (interpolator)
        {
            interpolator->RegisterForStream(stream);
        }
    }
    return true;
}

bool NiGeomMorpherController::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiGeomMorpherController>(const_cast<NiObject*>(other));
    return NiInterpController::IsEqual(other) && typed &&
           NiSameObject(m_spMorphData, typed->m_spMorphData) &&
           std::equal(m_aspInterps.begin(), m_aspInterps.end(), typed->m_aspInterps.begin(),
                      typed->m_aspInterps.end(), NiSameObject);
}
