/*
 * Blends the vertex sets of morph data into a geometry's vertices, each set scaled by a weight
 * from its own interpolator. Update only raises m_bNeedsMorph, and OnPreDisplay then runs
 * ApplyMorph and clears the flag. The weights are kept in the morph data, not in the controller,
 * so they last from one morph to the next. Much of the code relies on m_aspInterps having one slot
 * per morph target and no slots without data, which SetMorphData sets up.
 */
#include "engine/animation/controllers/NiGeomMorpherController.h"

#include "engine/animation/blend/NiBlendFloatInterpolator.h"
#include "engine/animation/controllers/NiControllerFields.h"
#include "engine/animation/controllers/NiMorphFields.h"
#include "engine/animation/interp/NiFloatInterpolator.h"
#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/geometry/NiGeometryData.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

#include <algorithm>
#include <strings.h>

constexpr auto NiGeomMorpherController::Fields()
{
    // Older files keep the morpher flags in the legacy controller flags: 0x20 there becomes (0x20
    // >> 5) & 0x3F = 1, the bit that asks for new normals. The always-update flag is streamed and
    // copied but takes no part in comparisons.
    return std::tuple{
        NiControllerFlagsField(&Self::m_usMorpherFlags, 0x3F),
        NiMorphDataLinkField<Self>(),
        NiField(&Self::m_bAlwaysUpdate, nullptr)
            .Since(NiSceneStream::GetVersion(4, 0, 0, 2))
            .Only(NI_FIELD_STREAM | NI_FIELD_COPY),
        NiMorphInterpolatorsField<Self>(),
    };
}

namespace {
// Weights closer to 0 than this leave their target out of the sum.
constexpr float MorphWeightEpsilon = 0.001f;
// The geometry data's change bit for vertex positions.
constexpr uint16_t MorphVerticesChanged = 0x0001;
} // namespace

void NiGeomMorpherController::SetMorphData(NiMorphData* data, bool updateBound)
{
    m_spMorphData = data;
    // Clearing before the resize drops the old interpolators. With the resize alone, going from 3
    // to 5 targets would keep the first three, bound to targets of the former data.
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

// Does nothing until geometry, model data and morph data are all there, so SetMorphData and
// SetTarget may come in either order. Morph data without targets leaves a bound of radius 0 at the
// origin.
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
        // The first target replaces the starting value instead of merging with it, so the zero
        // sphere at the origin never becomes part of the result.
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
    // Under a manager the controller works out no time of its own, and -FLT_MAX is what ApplyMorph
    // later hands to the interpolators. A morph is asked for on every such update.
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
    // The morph comes before the normals because they are calculated from the new vertex
    // positions. Geometry that has no normals gets none here, whatever the flag says.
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

// Works in two passes: first every target's weight is brought up to date, then the vertices are
// rebuilt from zero as a weighted sum. Without morph data or vertices it leaves both untouched.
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
        // With relative targets, target 0 is the base shape and the others are offsets from it, so
        // its weight is held at 1 and its interpolator is not asked. A base vertex (1, 0, 0) plus
        // an offset (0, 2, 0) at weight 0.25 gives (1, 0.5, 0).
        if (i == 0 && m_spMorphData->GetRelativeTargets())
        {
            target.m_fWeight = 1.0f;
            continue;
        }
        // The interpolator works on a local copy, so a target with an empty slot or a failed
        // update keeps its previous weight.
        float weight = target.m_fWeight;
        if (m_aspInterps[i] && m_aspInterps[i]->Update(time, geometry, weight))
        {
            target.m_fWeight = weight;
        }
    }
    const uint32_t count = geometry->GetVertexCount();
    // The sum must start from zero, because the vertices still hold the result of the previous
    // morph.
    std::fill(vertices, vertices + count, NiPoint3(0, 0, 0));
    for (uint32_t i = 0; i < targets; ++i)
    {
        const NiMorphData::MorphTarget& target = *m_spMorphData->GetTarget(i);
        const float weight = target.m_fWeight;
        // Tested on both sides of zero since weights may be negative: -0.5 still counts, while
        // -0.0005 is left out.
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

// A target that is not geometry, or is null, is stored as null. The bound is updated only after
// the new target is set, because UpdateMorphBound finds the geometry through it.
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

// The slot count guards the access to the morph data: without data there are no slots, so every
// index gives null.
const char* NiGeomMorpherController::GetInterpolatorID(uint16_t index)
{
    return index < m_aspInterps.size() ? m_spMorphData->GetTarget(index)->GetName() : nullptr;
}

// Names are compared without regard to case, and unnamed targets are passed over. If several
// targets share a name, the lowest index wins. A null or unknown name gives InvalidIndex.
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

// An index beyond the slots is ignored; the array does not grow, as its size must stay equal to
// the number of targets.
void NiGeomMorpherController::SetInterpolator(NiInterpolator* interpolator, uint16_t index)
{
    if (index < m_aspInterps.size())
    {
        m_aspInterps[index] = interpolator;
    }
}

void NiGeomMorpherController::RecomputeKeyTimeRange()
{
    // The range starts inverted so that the first interpolator sets both ends. Ranges 0 to 2 and 1
    // to 5 give 0 to 5; if no slot is filled, the range stays inverted.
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

// Gives the weight last stored in the morph data, or 0 for an index without a slot. The pose
// interpolators take their value from here.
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
    // Only a plain float interpolator can take the pose value; other kinds are left as they are.
    if (auto* pose = NiDynamicCast<NiFloatInterpolator>(interpolator))
    {
        pose->SetPoseValue(GetTargetWeight(index));
    }
}

// The slot index and the accumulate choice are not used: every slot drives a float weight, so the
// same kind of blend interpolator serves them all.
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
    // An empty interpolator counts as the wrong type, and the answer is the same for every slot.
    return interpolator && interpolator->IsFloatValueSupported();
}

NI_IMPLEMENT_FIELD_CLASS(NiGeomMorpherController, NiInterpController);
