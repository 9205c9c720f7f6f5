#include "engine/main/scene/lod/NiLODNode.h"

#include "engine/main/scene/lod/NiRangeLODData.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

int32_t NiLODNode::ms_iGlobalLOD = -1;

namespace {
constexpr uint32_t LODDataLinkVersion = NiSceneStream::GetVersion(10, 0, 1, 12);
} // namespace

// Older files hold the ranges in the node's block instead of a data link.
// The data is compared and listed by the node's own rules.
constexpr auto NiLODNode::Fields()
{
    return std::tuple{
        NiField(&Self::m_bLODActive, "m_bLODActive").CopyOnly(),
        NiOwnedObjectField(&Self::m_spLODData)
            .Since(LODDataLinkVersion)
            .Only(NI_FIELD_STREAM | NI_FIELD_COPY),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiLODNode, NiSwitchNode);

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

void NiLODNode::LoadBinary(NiSceneStream& stream)
{
    FieldObject::LoadBinary(stream);
    if (stream.GetFileVersion() < LODDataLinkVersion)
    {
        auto* ranges = new NiRangeLODData;
        m_spLODData = ranges;
        ranges->LoadCenterAndRanges(stream);
    }
}

bool NiLODNode::IsEqual(const NiObject* other) const
{
    if (!FieldObject::IsEqual(other))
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
    FieldObject::GetDebugStrings(strings);
    if (m_spLODData)
    {
        m_spLODData->GetDebugStrings(strings);
    }
    else
    {
        strings.push_back("NULL LOD Data");
    }
}
