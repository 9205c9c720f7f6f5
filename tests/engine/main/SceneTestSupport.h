#pragma once
// Shared pieces of the scene-graph tests: a renderer that records what it is
// asked, a leaf with a fixed bound, a controller that counts its updates and a
// NIF round trip through memory.

#include "engine/main/object/NiTimeController.h"
#include "engine/main/render/NiAccumulator.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiAVObject.h"

#include <string>
#include <vector>

class SceneRecordingRenderer : public NiRenderer
{
    NI_DECLARE_CLASS;

public:
    SceneRecordingRenderer(uint32_t width = 800, uint32_t height = 600)
        : m_uiWidth(width), m_uiHeight(height)
    {
    }

    bool ClearBuffer(const NiFloatRect* rect, uint32_t mask) override;
    bool DisplayFrame() override;
    uint32_t GetBackBufferWidth() const override { return m_uiWidth; }
    uint32_t GetBackBufferHeight() const override { return m_uiHeight; }
    bool BeginFrame() override;
    bool EndFrame() override;
    bool SetCameraData(const NiPoint3& position, const NiPoint3& direction, const NiPoint3& up,
                       const NiPoint3& right, const NiViewFrustum& frustum,
                       const NiFloatRect& port) override;
    uint32_t GetFeatureFlags() const override { return 0; }
    void DrawTriShape(NiTriShape*) override { m_calls.push_back("DrawTriShape"); }
    void DrawTriStrips(NiTriStrips*) override { m_calls.push_back("DrawTriStrips"); }
    void DrawLines(NiLines*) override { m_calls.push_back("DrawLines"); }
    void DrawParticles(NiParticles*) override { m_calls.push_back("DrawParticles"); }
    void DrawScreenPolygon(NiObject*) override { m_calls.push_back("DrawScreenPolygon"); }
    void RenderScreenTexture(NiObject*) override { m_calls.push_back("RenderScreenTexture"); }
    void PurgeGeometryData(NiGeometryData*) override { m_calls.push_back("PurgeGeometryData"); }
    void PurgeMaterialData(NiProperty*) override { m_calls.push_back("PurgeMaterialData"); }
    void PurgeEffectData(NiDynamicEffect*) override { m_calls.push_back("PurgeEffectData"); }
    void PurgeScreenTextureData(NiObject*) override { m_calls.push_back("PurgeScreenTextureData"); }
    void PurgeSkinPartition(NiSkinPartition*) override { m_calls.push_back("PurgeSkinPartition"); }
    void PurgeSkinInstance(NiSkinInstance*) override { m_calls.push_back("PurgeSkinInstance"); }
    void PurgeScreenPolygonData(NiObject*) override { m_calls.push_back("PurgeScreenPolygonData"); }
    void PurgeAllTextureData() override { m_calls.push_back("PurgeAllTextureData"); }

    uint32_t m_uiWidth;
    uint32_t m_uiHeight;
    std::vector<std::string> m_calls;
    // The objects that became visible while a camera culled, in order.
    std::vector<const NiAVObject*> m_visible;
};

// A leaf with a bound of its own in model space; it records itself with the
// current renderer when it becomes visible.
class TestLeaf : public NiAVObject
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    explicit TestLeaf(float radius = 1.0f) : m_kModelBound(NiPoint3::ZERO, radius) {}

    void ComputeWorldBound() override { m_kWorldBound.Transform(m_kModelBound, m_kWorld); }
    void OnVisible(NiCamera& camera) override;
    // Like geometry: the inherited state extended by the leaf's own properties.
    void PushPropertiesDown(NiPropertySet* state) override
    {
        m_spPropertyState = BuildPropertyState(state, true);
    }
    void PushEffectsDown(NiEffectStateSet* state) override { m_spEffectState = state; }
    NiObject* CreateCopy(NiCloneContext& context) override;

    NiSphereBound m_kModelBound;
    uint32_t m_uiMaskAtVisible = 0xFFFFFFFF;
    NiPropertySetPtr m_spPropertyState;
    NiRefPtr<NiEffectStateSet> m_spEffectState;
};

class CountingController : public NiTimeController
{
    NI_DECLARE_CLASS;

public:
    explicit CountingController(bool transform = false) : m_bTransform(transform) {}
    void Update(float time) override
    {
        ++m_iUpdates;
        m_fLastTime = time;
    }
    bool TargetIsRequiredType() const override { return true; }
    bool IsTransformController() const override { return m_bTransform; }

    bool m_bTransform;
    int m_iUpdates = 0;
    float m_fLastTime = -1.0f;
};

// An accumulator that accepts nothing and counts its passes.
class CountingAccumulator : public NiAccumulator
{
    NI_DECLARE_CLASS;

public:
    bool RegisterObject(NiGeometry*) override { return false; }
    void FinishAccumulating() override
    {
        ++m_iFinished;
        NiAccumulator::FinishAccumulating();
    }
    int m_iFinished = 0;
};

// Starts the engine and registers the scene-graph and test classes.
void EnsureSceneClassesRegistered();

// A named leaf at a place, with a bound of the given radius.
NiRefPtr<TestLeaf> Leaf(const char* name, const NiPoint3& at = NiPoint3::ZERO, float radius = 1.0f);

// Saves the object to memory and loads it back; null when either fails.
NiObjectPtr RoundTrip(NiObject* object);

// The NIF bytes of the object as the current version writes them.
std::vector<char> SaveBytes(NiObject* object);
