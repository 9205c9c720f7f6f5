#pragma once
// A camera with an orthographic pixel frustum and a scene root of its own,
// for flat overlays drawn back to front on top of the frame.

#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiNode.h"

class NiScreenSpaceCamera : public NiCamera
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiScreenSpaceCamera();
    ~NiScreenSpaceCamera() override;

    NiNode* GetScreenScene() const { return static_cast<NiNode*>(m_spScene.Get()); }
    // The overlay's own back-to-front accumulator (from the accumulator
    // library).
    NiAccumulator* GetAccumulator() const { return m_spAccumulator; }
    void SetAccumulator(NiAccumulator* accumulator) { m_spAccumulator = accumulator; }

    // One frustum unit per pixel of the renderer's back buffer; false without
    // a renderer.
    bool MatchRendererSize();
    // One frustum unit per pixel of a target of this size.
    void MatchSize(uint32_t width, uint32_t height);
    void RemoveFromScene(NiAVObject* object);
    // Draws the overlay inside a frame the caller has begun.
    void DrawOverlay();

    void PurgeRendererData(NiRenderer* renderer) override;
    NiObject* CreateCopy(NiCloneContext& context) override;
    void GetDebugStrings(NiDebugStrings& strings) const override;
    void FinishCopy(NiCloneContext& context) override;

protected:
    void ComputeWorldAxes() override;
    // The overlay in place of a culled scene.
    void DrawSceneContents() override;

private:
    NiAccumulatorPtr m_spAccumulator;
};
