/*
 * Records what a camera and a scene ask of their renderer, and carries objects through memory as
 * NIF bytes. The renderer appends one text per call to a single list, so tests can check the order
 * across different kinds of call. Leaves add themselves to that list through the camera's
 * renderer.
 */
#include "SceneTestSupport.h"

#include "TestObjects.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(SceneRecordingRenderer, NiRenderer);
NI_IMPLEMENT_CLASS(TestLeaf, NiAVObject);
NI_IMPLEMENT_STREAM_CREATE(TestLeaf)
NI_IMPLEMENT_CLASS(CountingController, NiTimeController);
NI_IMPLEMENT_CLASS(CountingAccumulator, NiAccumulator);

bool SceneRecordingRenderer::ClearBuffer(const NiFloatRect*, uint32_t mask)
{
    m_calls.push_back("ClearBuffer " + std::to_string(mask));
    return true;
}

bool SceneRecordingRenderer::DisplayFrame()
{
    m_calls.push_back("DisplayFrame");
    return true;
}

bool SceneRecordingRenderer::BeginFrame()
{
    m_calls.push_back("BeginFrame");
    return true;
}

bool SceneRecordingRenderer::EndFrame()
{
    m_calls.push_back("EndFrame");
    return true;
}

bool SceneRecordingRenderer::SetCameraData(const NiPoint3&, const NiPoint3&, const NiPoint3&,
                                           const NiPoint3&, const NiViewFrustum&,
                                           const NiFloatRect&)
{
    m_calls.push_back("SetCameraData");
    return true;
}

void TestLeaf::OnVisible(NiCamera& camera)
{
    // The mask is read at this moment because it belongs to the camera's current state, and it is
    // kept even when the renderer is of another class.
    m_uiMaskAtVisible = camera.GetActivePlaneMask();
    if (auto* renderer = dynamic_cast<SceneRecordingRenderer*>(camera.GetRenderer()))
    {
        renderer->m_visible.push_back(this);
        renderer->m_calls.push_back(std::string("Visible ") + (GetName() ? GetName() : ""));
    }
}

NiObject* TestLeaf::CreateCopy(NiCloneContext& context)
{
    // The radius goes in through the constructor, since the inherited field copy knows nothing of
    // the leaf's own bound.
    auto* copy = new TestLeaf(m_kModelBound.m_fRadius);
    CopyFieldsTo(copy, context);
    return copy;
}

void EnsureSceneClassesRegistered()
{
    EnsureEngineStarted();
    NiSceneStream::RegisterClassLoader("TestLeaf", &TestLeaf::CreateObject);
}

std::vector<char> SaveBytes(NiObject* object)
{
    NiSceneStream stream;
    stream.AddRoot(object);
    std::unique_ptr<char[]> buffer;
    uint32_t size = 0;
    if (!stream.SaveToBuffer(buffer, size))
    {
        // An empty vector stands for a failed save, which RoundTrip tests before it loads.
        return {};
    }
    return std::vector<char>(buffer.get(), buffer.get() + size);
}

NiObjectPtr RoundTrip(NiObject* object)
{
    const std::vector<char> bytes = SaveBytes(object);
    NiSceneStream stream;
    if (bytes.empty() ||
        !stream.LoadFromBuffer(bytes.data(), static_cast<uint32_t>(bytes.size())) ||
        stream.GetRootCount() == 0)
    {
        return nullptr;
    }
    // The returned smart pointer holds a reference, so the root outlives the local stream.
    return stream.GetRootAt(0);
}

NiRefPtr<TestLeaf> Leaf(const char* name, const NiPoint3& at, float radius)
{
    NiRefPtr<TestLeaf> leaf = new TestLeaf(radius);
    leaf->SetName(name);
    leaf->SetTranslate(at);
    return leaf;
}
