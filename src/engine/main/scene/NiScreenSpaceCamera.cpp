#include "engine/main/scene/NiScreenSpaceCamera.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/properties/NiZBufferProperty.h"
#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiScreenSpaceCamera, NiCamera);
NI_IMPLEMENT_STREAM_CREATE(NiScreenSpaceCamera)

NiScreenSpaceCamera::NiScreenSpaceCamera()
{
    m_kViewFrustum.m_bOrtho = true;
    NiNodePtr scene = new NiNode(0);
    auto* depth = new NiZBufferProperty;
    depth->SetZBufferTest(false);
    depth->SetZBufferWrite(false);
    scene->AttachProperty(depth);
    scene->SetTranslate(NiPoint3(0.0f, 0.0f, 1.0f));
    scene->RefreshPropertyStates();
    scene->RefreshEffectLists();
    m_spScene = scene.Get();
    ComputeWorldTransform();
    ComputeWorldBound();
}

NiScreenSpaceCamera::~NiScreenSpaceCamera()
{
    m_spAccumulator = nullptr;
}

void NiScreenSpaceCamera::ComputeWorldAxes()
{
    m_kWorldRight = m_kWorld.m_Rotate.GetColumn(0);
    m_kWorldUp = -m_kWorld.m_Rotate.GetColumn(1);
    m_kWorldDir = m_kWorld.m_Rotate.GetColumn(2);
}

bool NiScreenSpaceCamera::MatchRendererSize()
{
    if (!m_spRenderer)
    {
        return false;
    }
    MatchSize(m_spRenderer->GetBackBufferWidth(), m_spRenderer->GetBackBufferHeight());
    return true;
}

void NiScreenSpaceCamera::MatchSize(uint32_t pixelsWide, uint32_t pixelsHigh)
{
    const auto width = static_cast<float>(pixelsWide);
    const auto height = static_cast<float>(pixelsHigh);
    m_kViewFrustum = NiViewFrustum(0.5f, width + 0.5f, height - 0.5f, -0.5f, 1.0f, 10000.0f, true);
    if (m_spScene)
    {
        m_spScene->SetTranslate(NiPoint3(0.0f, -height, 1.0f));
    }
    UpdateFrustumPlanes();
}

void NiScreenSpaceCamera::RemoveFromScene(NiAVObject* object)
{
    if (NiNode* scene = NiDynamicCast<NiNode>(m_spScene))
    {
        scene->DetachChild(object);
    }
}

void NiScreenSpaceCamera::DrawOverlay()
{
    if (!m_spRenderer)
    {
        return;
    }
    NiAccumulatorPtr saved = m_spRenderer->GetSorter();
    m_spRenderer->SetSorter(m_spAccumulator);
    const bool accumulating = m_spAccumulator && m_spAccumulator->StartAccumulating(this);
    if (m_spScene && m_spScene->GetWorldBound().m_fRadius != 0.0f)
    {
        m_spRenderer->SetCameraData(m_kWorld.m_Translate, m_kWorldDir, m_kWorldUp, m_kWorldRight,
                                    m_kViewFrustum, m_kPort);
        m_spScene->Cull(*this);
    }
    // Finished even when nothing was culled, so that the next overlay can
    // start it again.
    if (accumulating)
    {
        m_spAccumulator->FinishAccumulating();
    }
    m_spRenderer->SetSorter(saved);
}

void NiScreenSpaceCamera::DrawSceneContents()
{
    DrawOverlay();
}

void NiScreenSpaceCamera::PurgeRendererData(NiRenderer* renderer)
{
    NiCamera::PurgeRendererData(renderer);
    if (m_spScene)
    {
        m_spScene->PurgeRendererData(renderer);
    }
}

NiObject* NiScreenSpaceCamera::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiScreenSpaceCamera;
    CopyFieldsTo(copy, context);
    copy->m_spScene =
        m_spScene ? static_cast<NiAVObject*>(m_spScene->CreateCopy(context)) : nullptr;
    return copy;
}

void NiScreenSpaceCamera::GetDebugStrings(NiDebugStrings& strings) const
{
    NiCamera::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiScreenSpaceCamera"));
}

void NiScreenSpaceCamera::FinishCopy(NiCloneContext& context)
{
    NiCamera::FinishCopy(context);
    if (m_spScene)
    {
        m_spScene->FinishCopy(context);
    }
}
