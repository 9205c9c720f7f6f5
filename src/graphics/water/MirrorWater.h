#pragma once
// The water mirror: the scene mirrored in the horizontal water plane, drawn
// into a square texture the water samples for its reflection. Before
// drawing, the ground triangles below the water that the mirror camera sees
// give the screen rectangle where water can show; drawing is scissored to
// it, and skipped when there is none.

#include "core/memory/AllocObject.h"
#include "engine/main/math/NiPlaneEq.h"
#include "engine/main/texture/NiRenderedTexture.h"
#include "graphics/geometry/TriangleCollector.h"
#include "graphics/shadow/FrameInterval.h"
#include "graphics/water/MirrorScreenBounds.h"
#include "graphics/water/MirrorWaterLink.h"
#include "platform/window/WinUser.h"

class GameObject;
class NiNode;

class MirrorWater : public AllocObject<MirrorWater>,
                    public TriangleCollector,
                    public MirrorWaterLink
{
public:
    enum Flags : uint16_t
    {
        kScissorSupported = 0x1,
        kWaterSeen = 0x2,
        kScissorSmaller = 0x4,
        kCapsUnknown = 0x8,
        kNothingToDraw = 0x10,
        kScissorWanted = 0x20,
    };
    static constexpr uint16_t kFallbackSize = 256;

    MirrorWater();
    ~MirrorWater() override;

    bool Initialize(uint16_t size);
    void SetWaterPlane(const NiPoint3& normal, const NiPoint3& point);
    // depth: how far the camera is below the water surface.
    void Render(float depth);
    void Release();
    // The ground the rectangle search reads and its vertices per tile side.
    void SetGround(NiNode* ground, uint32_t tileResolution);

    // MirrorWaterLink.
    void SetMirrorObject(uint32_t id) override { m_uiMirrorObject = id; }
    bool IsActive() const override { return m_bActive && m_bOptionOn && m_bLevelOn; }
    void RecreateTarget() override;
    float GetWaterHeight() const override { return m_kWaterPoint.z; }
    const float* GetCameraMatrix() const override;
    void SetWaterLevel(float height) override;
    bool IsEnabled() const override { return m_bLevelOn; }
    void SetEnabled(bool on) override { m_bLevelOn = on; }

    void SetActive(bool on) { m_bActive = on; }
    void SetOptionOn(bool on) { m_bOptionOn = on; }

    // TriangleCollector.
    uint32_t GetVertexLimit() const override;
    bool RejectTriangle(const Triangle& triangle) const override;
    void AddTriangle(const Triangle& triangle, uint32_t workerIndex) override;

    NiTexture* GetTargetTexture() const override { return m_spTexture; }
    uint16_t GetSize() const override { return m_usSize; }
    uint16_t GetFlags() const { return m_usFlags; }
    uint32_t GetUpdateInterval() const { return m_kFrames.GetInterval(); }
    bool IsAboveWater() const { return m_bAboveWater; }
    const NiPlaneEq& GetPlane() const { return m_kPlane; }
    // The plane the mirror draw clips at: the water surface, keeping the side
    // the main camera is on (the mirror camera looks from the other side).
    NiPlaneEq GetClipPlane() const;
    NiCamera* GetCamera() const { return GetProjector(); }
    NiCamera* GetCullCamera() const { return m_spCullCamera; }
    NiRenderedTexture* GetTexture() const { return m_spTexture; }
    // The scissor rectangle of the last frame, in texture pixels.
    const RECT& GetScissorRect() const { return m_kScissor; }

    // Whether this frame draws: at once after a device reset, else on every
    // interval-th frame counting from the first.
    bool IsFrameDue(uint32_t resetCounter);
    // Places both mirror cameras for the main camera and its object and,
    // when allowed, searches the rectangle where water can show.
    void BuildMirrorCameras(const NiCamera& camera, GameObject& object, bool searchRectangle);

    // Collects the low ground the placed mirror camera sees and narrows the
    // scissor rectangle and the cull camera's frustum to it.
    void SearchRectangle(float half, float nearPlane, float farPlane);

private:
    NiRenderedTexturePtr m_spTexture;
    NiPoint3 m_kWaterPoint{0.0f, 0.0f, -100.0f};
    NiPlaneEq m_kPlane{NiPoint3(0.0f, 0.0f, 1.0f), 100.0f};
    bool m_bAboveWater = true;
    bool m_bActive = false;
    bool m_bOptionOn = true;
    bool m_bLevelOn = true;
    MirrorScreenBounds m_kBounds;
    uint16_t m_usFlags = 0;
    NiCameraPtr m_spCullCamera;
    uint16_t m_usSize = kFallbackSize;
    uint32_t m_uiLastResetCount = 0;
    FrameInterval m_kFrames;
    bool m_bRendering = false;
    uint32_t m_uiMirrorObject = 0;
    NiNode* m_pkGround = nullptr;
    uint32_t m_uiTileResolution = 0;
    RECT m_kScissor{};
    mutable float m_afCameraMatrix[16] = {};
};

MirrorWater& MIRRORWATER();
