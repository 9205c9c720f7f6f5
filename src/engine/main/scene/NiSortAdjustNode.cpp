#include "engine/main/scene/NiSortAdjustNode.h"

#include "engine/main/scene/NiCamera.h"
#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiSortAdjustNode, NiNode);
NI_IMPLEMENT_STREAM_CREATE(NiSortAdjustNode)

void NiSortAdjustNode::OnVisible(NiCamera& camera)
{
    NiRenderer* renderer = camera.GetRenderer();
    if (!renderer)
    {
        NiNode::OnVisible(camera);
        return;
    }
    NiAccumulatorPtr saved = renderer->GetSorter();
    if (m_eSortingMode == SORTING_OFF)
    {
        renderer->SetSorter(nullptr);
        NiNode::OnVisible(camera);
    }
    else if (m_eSortingMode == SORTING_SUBSORT)
    {
        renderer->SetSorter(m_spAccum);
        if (m_spAccum && m_spAccum->StartAccumulating(&camera))
        {
            NiNode::OnVisible(camera);
            m_spAccum->FinishAccumulating();
        }
        else
        {
            renderer->SetSorter(nullptr);
            NiNode::OnVisible(camera);
        }
    }
    else
    {
        NiNode::OnVisible(camera);
    }
    renderer->SetSorter(saved);
}

NiObject* NiSortAdjustNode::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiSortAdjustNode;
    CopyFieldsTo(copy, context);
    copy->m_eSortingMode = m_eSortingMode;
    if (m_spAccum)
    {
        copy->m_spAccum = static_cast<NiAccumulator*>(m_spAccum->CreateCopy(context));
    }
    return copy;
}

void NiSortAdjustNode::FinishCopy(NiCloneContext& context)
{
    NiNode::FinishCopy(context);
    if (m_spAccum)
    {
        m_spAccum->FinishCopy(context);
    }
}

void NiSortAdjustNode::LoadBinary(NiSceneStream& stream)
{
    NiNode::LoadBinary(stream);
    m_eSortingMode = stream.ReadU32();
    stream.ReadObjectLink();
}

void NiSortAdjustNode::LinkObjects(NiSceneStream& stream)
{
    NiNode::LinkObjects(stream);
    m_spAccum = stream.LookupLinkedObjectAs<NiAccumulator>();
}

bool NiSortAdjustNode::RegisterForStream(NiSceneStream& stream)
{
    if (!NiNode::RegisterForStream(stream))
    {
        return false;
    }
    if (m_spAccum)
    {
        m_spAccum->RegisterForStream(stream);
    }
    return true;
}

void NiSortAdjustNode::SaveBinary(NiSceneStream& stream)
{
    NiNode::SaveBinary(stream);
    stream.WriteU32(m_eSortingMode);
    stream.WriteLinkId(m_spAccum);
}

bool NiSortAdjustNode::IsEqual(const NiObject* other) const
{
    if (!NiNode::IsEqual(other))
    {
        return false;
    }
    const auto* node = static_cast<const NiSortAdjustNode*>(other);
    const NiAccumulator* a = m_spAccum;
    const NiAccumulator* b = node->m_spAccum;
    return m_eSortingMode == node->m_eSortingMode && ((!a && !b) || (a && a->IsEqual(b)));
}
