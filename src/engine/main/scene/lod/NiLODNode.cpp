#include "engine/main/scene/lod/NiLODNode.h"

#include "engine/main/scene/lod/NiRangeLODData.h"
#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiLODNode, NiSwitchNode);
NI_IMPLEMENT_STREAM_CREATE(NiLODNode)

int32_t NiLODNode::ms_iGlobalLOD = -1;

NiLODNode::NiLODNode()
{
    m_iIndex = 0;
}

void NiLODNode::ComputeWorldTransform()
{
    NiSwitchNode::ComputeWorldTransform();
    if (m_spLODData)
    {
        m_spLODData->UpdateWorldData(*this);
    }
}

void NiLODNode::OnVisible(NiCamera& camera)
{
    if (m_bLODActive && m_spLODData)
    {
        m_iIndex = ms_iGlobalLOD >= 0 ? m_spLODData->GetLODIndex(ms_iGlobalLOD)
                                      : m_spLODData->GetLODLevel(camera, *this);
        // A level past the children shows the nearest lower one there is.
        while (m_iIndex >= 0 && !GetAt(static_cast<uint32_t>(m_iIndex)))
        {
            --m_iIndex;
        }
    }
    NiSwitchNode::OnVisible(camera);
}

NiObject* NiLODNode::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiLODNode;
    CopyFieldsTo(copy, context);
    copy->m_bLODActive = m_bLODActive;
    if (m_spLODData)
    {
        copy->m_spLODData = static_cast<NiLODData*>(m_spLODData->CreateCopy(context));
    }
    return copy;
}

void NiLODNode::LoadBinary(NiSceneStream& stream)
{
    NiSwitchNode::LoadBinary(stream);
    if (stream.GetFileVersion() >= NiSceneStream::GetVersion(10, 0, 1, 12))
    {
        stream.ReadObjectLink();
        return;
    }
    auto* ranges = new NiRangeLODData;
    m_spLODData = ranges;
    ranges->LoadCenterAndRanges(stream);
}

void NiLODNode::LinkObjects(NiSceneStream& stream)
{
    NiSwitchNode::LinkObjects(stream);
    if (stream.GetFileVersion() >= NiSceneStream::GetVersion(10, 0, 1, 12))
    {
        m_spLODData = stream.LookupLinkedObjectAs<NiLODData>();
    }
}

bool NiLODNode::RegisterForStream(NiSceneStream& stream)
{
    if (!NiSwitchNode::RegisterForStream(stream))
    {
        return false;
    }
    if (m_spLODData)
    {
        m_spLODData->RegisterForStream(stream);
    }
    return true;
}

void NiLODNode::SaveBinary(NiSceneStream& stream)
{
    NiSwitchNode::SaveBinary(stream);
    stream.WriteLinkId(m_spLODData);
}

bool NiLODNode::IsEqual(const NiObject* other) const
{
    if (!NiSwitchNode::IsEqual(other))
    {
        return false;
    }
    const NiLODData* mine = m_spLODData;
    const NiLODData* theirs = static_cast<const NiLODNode*>(other)->m_spLODData;
    if (!mine || !theirs)
    {
        return !mine && !theirs;
    }
    // Data of different classes does not make the nodes unequal.
    return mine->GetClassRecord() != theirs->GetClassRecord() || mine->IsEqual(theirs);
}

void NiLODNode::GetDebugStrings(NiDebugStrings& strings) const
{
    NiSwitchNode::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiLODNode"));
    if (m_spLODData)
    {
        m_spLODData->GetDebugStrings(strings);
    }
    else
    {
        strings.push_back("NULL LOD Data");
    }
}
