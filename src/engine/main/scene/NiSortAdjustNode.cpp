#include "engine/main/scene/NiSortAdjustNode.h"

#include "engine/main/scene/NiCamera.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

constexpr auto NiSortAdjustNode::Fields()
{
    return std::tuple{
        NiField(&Self::m_eSortingMode, "m_eSortingMode"),
        NiOwnedObjectField(&Self::m_spAccum),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiSortAdjustNode, NiNode);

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

void NiSortAdjustNode::GetDebugStrings(NiDebugStrings& strings) const
{
    NiNode::GetDebugStrings(strings);
}
