#include "engine/main/scene/NiSwitchNode.h"

#include "engine/main/scene/NiCamera.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/main/stream/NiSceneStream.h"

namespace {
// Files before 10.0.1.2 keep the switch flags in the high byte of the object
// flags.
uint16_t LegacySwitchFlags(const NiSceneStream& stream)
{
    return static_cast<uint16_t>(stream.GetLegacyAVObjectFlags() >> 8);
}
} // namespace

NiAVObject* NiSwitchNode::GetActiveChild() const
{
    return m_iIndex >= 0 ? GetAt(static_cast<uint32_t>(m_iIndex)) : nullptr;
}

void NiSwitchNode::SetUpdateOnlyActiveChild(bool on)
{
    m_usSwitchFlags = static_cast<uint16_t>(on ? (m_usSwitchFlags | UPDATE_ONLY_ACTIVE)
                                               : (m_usSwitchFlags & ~UPDATE_ONLY_ACTIVE));
}

void NiSwitchNode::SetStamp(uint32_t index, uint32_t stamp)
{
    if (index >= m_kChildStamps.GetAllocatedSize())
    {
        m_kChildStamps.SetSize(index + 1);
    }
    m_kChildStamps.SetAt(index, stamp);
}

void NiSwitchNode::BringUpToDate(uint32_t index)
{
    NiAVObject* child = GetAt(index);
    if (child && IsStale(index))
    {
        child->UpdateTreeDown(m_fSavedTime, m_bUpdateControllers);
        SetStamp(index, m_uiUpdateCount);
    }
}

void NiSwitchNode::UpdateStaleChildren()
{
    for (uint32_t i = 0; i < GetArrayCount(); ++i)
    {
        BringUpToDate(i);
    }
}

void NiSwitchNode::ChildrenChanged()
{
    m_uiUpdateCount = 1;
}

// ---------------------------------------------------------------------------
// Children

void NiSwitchNode::AttachChild(NiAVObject* child, bool firstEmptySlot)
{
    NiNode::AttachChild(child, firstEmptySlot);
    ChildrenChanged();
    for (uint32_t i = 0; child && i < GetArrayCount(); ++i)
    {
        if (GetAt(i) == child)
        {
            SetStamp(i, 0);
        }
    }
}

NiAVObjectPtr NiSwitchNode::SetAt(uint32_t index, NiAVObject* child)
{
    NiAVObjectPtr previous = NiNode::SetAt(index, child);
    ChildrenChanged();
    SetStamp(index, 0);
    return previous;
}

NiAVObjectPtr NiSwitchNode::DetachChildAt(uint32_t index)
{
    NiAVObjectPtr child = NiNode::DetachChildAt(index);
    ChildrenChanged();
    if (index < m_kChildStamps.GetSize())
    {
        m_kChildStamps.SetAt(index, 0);
    }
    if (m_iIndex >= 0 && !GetActiveChild())
    {
        m_iIndex = -1;
    }
    return child;
}

NiAVObjectPtr NiSwitchNode::DetachChild(NiAVObject* child)
{
    for (uint32_t i = 0; child && i < GetArrayCount(); ++i)
    {
        if (GetAt(i) == child)
        {
            return DetachChildAt(i);
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Passes

void NiSwitchNode::RunControllers(float time)
{
    if (!GetUpdateOnlyActiveChild())
    {
        NiNode::RunControllers(time);
        return;
    }
    if (m_iIndex == -1)
    {
        return;
    }
    NiAVObject::RunControllers(time, true);
    if (NiAVObject* child = GetActiveChild())
    {
        child->RunControllers(time);
    }
}

void NiSwitchNode::UpdateModelBound()
{
    UpdateStaleChildren();
    NiNode::UpdateModelBound();
}

void NiSwitchNode::UpdateTreeDown(float time, bool runControllers)
{
    if (!GetUpdateOnlyActiveChild())
    {
        NiNode::UpdateTreeDown(time, runControllers);
        return;
    }
    m_fSavedTime = time;
    m_bUpdateControllers = runControllers;
    ++m_uiUpdateCount;
    if (runControllers)
    {
        NiAVObject::RunControllers(time, true);
    }
    ComputeWorldTransform();
    m_kWorldBound.m_fRadius = 0.0f;
    if (NiAVObject* child = GetActiveChild())
    {
        child->UpdateTreeDown(time, runControllers);
        SetStamp(static_cast<uint32_t>(m_iIndex), m_uiUpdateCount);
        m_kWorldBound = child->GetWorldBound();
    }
}

void NiSwitchNode::UpdateActiveSelected(float time, bool rigidPass)
{
    m_fSavedTime = time;
    ++m_uiUpdateCount;
    RunSelectedControllers(time);
    ComputeWorldTransform();
    m_kWorldBound.m_fRadius = 0.0f;
    NiAVObject* child = GetActiveChild();
    if (!child)
    {
        return;
    }
    if (child->GetSelectiveUpdate())
    {
        if (rigidPass || child->GetSelectiveUpdateRigid())
        {
            child->UpdateRigidTreeDown(time);
        }
        else
        {
            child->UpdateSelectedTreeDown(time);
        }
        SetStamp(static_cast<uint32_t>(m_iIndex), m_uiUpdateCount);
    }
    m_kWorldBound = child->GetWorldBound();
}

void NiSwitchNode::UpdateSelectedTreeDown(float time)
{
    if (GetUpdateOnlyActiveChild())
    {
        UpdateActiveSelected(time, false);
    }
    else
    {
        NiNode::UpdateSelectedTreeDown(time);
    }
}

void NiSwitchNode::UpdateRigidTreeDown(float time)
{
    if (GetUpdateOnlyActiveChild())
    {
        UpdateActiveSelected(time, true);
    }
    else
    {
        NiNode::UpdateRigidTreeDown(time);
    }
}

void NiSwitchNode::ComputeWorldBound()
{
    if (!GetUpdateOnlyActiveChild())
    {
        NiNode::ComputeWorldBound();
        return;
    }
    const NiAVObject* child = GetActiveChild();
    m_kWorldBound = child ? child->GetWorldBound() : NiSphereBound();
}

void NiSwitchNode::OnVisible(NiCamera& camera)
{
    if (NiAVObject* child = GetActiveChild())
    {
        BringUpToDate(static_cast<uint32_t>(m_iIndex));
        child->Cull(camera);
    }
}

// ---------------------------------------------------------------------------
// Streaming, comparing, copying

constexpr auto NiSwitchNode::Fields()
{
    return std::tuple{
        NiLegacyFlagsField(&Self::m_usSwitchFlags, LegacySwitchFlags),
        NiField(&Self::m_iIndex, "m_iIndex"),
        NiViewField(&Self::GetUpdateOnlyActiveChild, "m_bUpdateOnlyActive"),
        // What the last update pass was asked, for the children it passed over.
        NiField(&Self::m_fSavedTime, "").CopyOnly(),
        NiField(&Self::m_bUpdateControllers, "").CopyOnly(),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiSwitchNode, NiNode);
