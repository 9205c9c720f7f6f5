/*
 * Keeps a sorted list of modifiers and runs them over the particle data at every update. The list
 * holds the references and the name map only plain pointers, so the two must change together.
 * UpdateParticles activates waiting particles, resets if asked or if time ran backwards, runs the
 * active modifiers and then stores the time. In world space the transform and bound overrides
 * leave out the system's rotation and translation. A copy gets its own particle data, and
 * FinishCopy fills its name map.
 */
#include "engine/particle/NiParticleSystem.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/object/NiCloneLookup.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/particle/NiPSysLinkListField.h"

#include <algorithm>
#include <cfloat>
#include <cstring>

namespace {
// Positions, colours and radii or sizes changed for the renderer.
constexpr uint16_t kPSysArraysChanged = (1u << 1) | (1u << 2) | (1u << 4);

// The particles a system draws. Systems never share them: a copy holds a
// copy of the data, finished with the system's. Only copied.
struct NiPSysOwnDataField : NiFieldCommon<NiPSysOwnDataField>
{
    NiGeometryDataPtr NiGeometry::*member = nullptr;

    void Load(NiParticleSystem&, NiSceneStream&) const {}
    void Save(const NiParticleSystem&, NiSceneStream&) const {}
    bool Equal(const NiParticleSystem&, const NiParticleSystem&) const { return true; }
    void Copy(NiCloneContext& context, const NiParticleSystem& from, NiParticleSystem& to) const
    {
        if (NiGeometryData* data = from.*member)
        {
            // Made through the clone context, so that Remap can finish the copy later. Without
            // data the copy's pointer is left as it is.
            to.*member = static_cast<NiGeometryData*>(data->CreateSharedCopy(context));
        }
    }
    void Remap(NiCloneContext& context, const NiParticleSystem& from, NiParticleSystem&) const
    {
        NiFinishCopyOnce(context, from.*member);
    }
    void Debug(const NiParticleSystem&, NiDebugStrings&) const {}
};
} // namespace

constexpr auto NiParticleSystem::Fields()
{
    return std::tuple{
        NiMemberField<NiPSysOwnDataField>(&Self::m_spModelData, nullptr).CopyOnly(),
        NiField(&Self::m_bWorldSpace, "World Space"),
        NiField(&Self::m_fLastTime, "").CopyOnly(),
        NiPSysLinkListField<NiListedWholeObjectRule>(&Self::m_kModifierList, &Self::AddModifier,
                                                     nullptr,
                                                     "A modifier link of a particle system")
            .Only(NI_FIELD_STREAM | NI_FIELD_COPY | NI_FIELD_DEBUG)
            .Owned(),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiParticleSystem, NiParticles);

NiParticleSystem::NiParticleSystem(NiPSysData* data, bool worldSpace)
    : FieldObject(data), m_bWorldSpace(worldSpace)
{
}

// Modifiers are counted and may outlive the system, so their back pointer to it is cleared. One
// that has since been given to another system keeps its pointer.
NiParticleSystem::~NiParticleSystem()
{
    for (const NiPSysModifierPtr& modifier : m_kModifierList)
    {
        if (modifier->GetSystemPointer() == this)
        {
            modifier->SetSystemPointer(nullptr);
        }
    }
}

// Null and already listed modifiers are ignored. The order is read only here: changing it later
// does not move the modifier, and the search for a place relies on the list being sorted.
void NiParticleSystem::AddModifier(NiPSysModifier* modifier)
{
    if (!modifier || std::find(m_kModifierList.begin(), m_kModifierList.end(), modifier) !=
                         m_kModifierList.end())
    {
        return;
    }
    const uint32_t order = modifier->GetOrder();
    // With listed orders 1, 3 and 5, a new 3 goes before the 5; if none is greater, this is the
    // end and the modifier is appended.
    const auto before = std::find_if(
        m_kModifierList.begin(), m_kModifierList.end(),
        [order](const NiPSysModifierPtr& listed) { return listed->GetOrder() > order; });
    m_kModifierList.insert(before, NiPSysModifierPtr(modifier));
    if (modifier->GetName())
    {
        m_kModifierMap[modifier->GetName()] = modifier;
    }
    modifier->SetSystemPointer(this);
}

void NiParticleSystem::RemoveModifier(NiPSysModifier* modifier)
{
    const auto found = std::find(m_kModifierList.begin(), m_kModifierList.end(), modifier);
    if (found == m_kModifierList.end())
    {
        return;
    }
    // Held until the map and the target are cleared.
    const NiPSysModifierPtr hold = *found;
    m_kModifierList.erase(found);
    if (modifier->GetName())
    {
        const auto named = m_kModifierMap.find(modifier->GetName());
        // A newer modifier may have taken over the name; its entry must stay.
        if (named != m_kModifierMap.end() && named->second == modifier)
        {
            m_kModifierMap.erase(named);
        }
    }
    if (modifier->GetSystemPointer() == this)
    {
        modifier->SetSystemPointer(nullptr);
    }
}

NiPSysModifier* NiParticleSystem::GetModifierAt(uint32_t index) const
{
    return index < m_kModifierList.size() ? m_kModifierList[index].Get() : nullptr;
}

// A modifier without a name is not in the map and can be reached only by index.
NiPSysModifier* NiParticleSystem::GetModifierByName(const char* name) const
{
    if (!name)
    {
        return nullptr;
    }
    const auto found = m_kModifierMap.find(name);
    return found == m_kModifierMap.end() ? nullptr : found->second;
}

void NiParticleSystem::UpdateParticles(float time)
{
    NiPSysData* data = GetPSysData();
    if (!data)
    {
        return;
    }
    // Comes before the reset test, so a reset also drops the particles activated here.
    data->ActivateAddedParticles();
    if (m_bResetSystem || m_fLastTime > time)
    {
        ResetParticles();
        m_bResetSystem = false;
    }
    // No earlier update counts, so the elapsed time is zero: after a jump from 5.0 back to 0.2 the
    // reset leaves -FLT_MAX here, and the modifiers then see 0.2 as both the last and the current
    // time.
    if (m_fLastTime == -FLT_MAX)
    {
        m_fLastTime = time;
    }
    // A modifier may take itself or another out of the list while it runs;
    // the ones listed when the update began all run.
    const std::vector<NiPSysModifierPtr> modifiers = m_kModifierList;
    for (const NiPSysModifierPtr& modifier : modifiers)
    {
        if (modifier->GetActive())
        {
            modifier->Update(time, data);
        }
    }
    data->MarkAsChanged(kPSysArraysChanged);
    // Stored after the modifiers have run, because some, such as the collider manager, read the
    // previous time through GetLastTime.
    m_fLastTime = time;
}

void NiParticleSystem::ResetParticles()
{
    if (NiPSysData* data = GetPSysData())
    {
        data->SetActiveVertexCount(0);
        data->ClearAddedParticles();
    }
    // No finite time is below this value, so the next update does not take it for a step
    // backwards.
    m_fLastTime = -FLT_MAX;
    for (const NiPSysModifierPtr& modifier : m_kModifierList)
    {
        modifier->OnSystemReset();
    }
}

// Inactive modifiers are called too, unlike in UpdateParticles. The loop runs on the list itself,
// not on a copy, so a hook must not add or remove modifiers.
void NiParticleSystem::InitializeNewParticle(uint16_t index)
{
    NiPSysData* data = GetPSysData();
    for (const NiPSysModifierPtr& modifier : m_kModifierList)
    {
        modifier->InitializeNewParticle(data, index);
    }
}

void NiParticleSystem::SetPartialUpdateFlags(bool& selected, bool, bool& rigid)
{
    // Particles change every frame: the system always takes part in a
    // selective update and is never rigid.
    selected = true;
    rigid = false;
    SetSelectiveFlags(true, true, true, false);
}

void NiParticleSystem::UpdateTreeDown(float time, bool runControllers)
{
    // The controllers and modifiers see this frame's transform.
    ComputeWorldTransform();
    NiParticles::UpdateTreeDown(time, runControllers);
}

void NiParticleSystem::UpdateSelectedTreeDown(float time)
{
    if (GetSelectiveUpdateTransforms())
    {
        ComputeWorldTransform();
    }
    NiParticles::UpdateSelectedTreeDown(time);
}

// The base result comes first and is then partly overwritten for world space; the scale is kept
// and still enters the bound.
void NiParticleSystem::ComputeWorldTransform()
{
    NiParticles::ComputeWorldTransform();
    if (m_bWorldSpace)
    {
        m_kWorld.m_Rotate = NiRotMatrix::IDENTITY;
        m_kWorld.m_Translate = NiPoint3(0.0f, 0.0f, 0.0f);
    }
}

void NiParticleSystem::ComputeWorldBound()
{
    NiParticles::ComputeWorldBound();
    if (m_bWorldSpace && m_spModelData)
    {
        const NiSphereBound& model = m_spModelData->GetBound();
        const float scale = m_kWorld.m_fScale;
        // Only the scale applies: a model bound at (2, 0, 0) with radius 3 and a scale of 2 gives
        // (4, 0, 0) and radius 6.
        m_kWorldBound = NiSphereBound(model.m_kCenter * scale, model.m_fRadius * scale);
    }
}

void NiParticleSystem::FinishCopy(NiCloneContext& context)
{
    FieldObject::FinishCopy(context);
    // The name map is not a listed field, so it is filled here from the copy's own list and points
    // to the clones. Where two clones share a name, the later one in the list is found.
    if (auto* copy = NiCopyOf<NiParticleSystem>(context, this))
    {
        for (const NiPSysModifierPtr& clone : copy->m_kModifierList)
        {
            if (clone->GetName())
            {
                copy->m_kModifierMap[clone->GetName()] = clone;
            }
        }
    }
}

// The position in the list is not compared, only the number of modifiers and their match by name.
bool NiParticleSystem::IsEqual(const NiObject* other) const
{
    if (!FieldObject::IsEqual(other))
    {
        return false;
    }
    // The cast relies on the base comparison having refused an object of another class.
    const auto* system = static_cast<const NiParticleSystem*>(other);
    if (m_kModifierList.size() != system->m_kModifierList.size())
    {
        return false;
    }
    for (const NiPSysModifierPtr& modifier : m_kModifierList)
    {
        const NiPSysModifier* named = system->GetModifierByName(modifier->GetName());
        if (!named || !modifier->IsEqual(named))
        {
            return false;
        }
    }
    for (const auto& [name, modifier] : m_kModifierMap)
    {
        const NiPSysModifier* named = system->GetModifierByName(name.c_str());
        if (!named || !modifier->IsEqual(named))
        {
            return false;
        }
    }
    return true;
}
