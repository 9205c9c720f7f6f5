#pragma once
// The object that looks at the scene: its world transform gives the eye and
// the view, up and right directions; its frustum and viewport give six
// culling planes and a world-to-screen matrix. It converts between world
// points, pixels and pick rays and draws a scene through its renderer.

#include "engine/main/math/NiFloatRect.h"
#include "engine/main/math/NiPlaneEq.h"
#include "engine/main/math/NiViewFrustum.h"
#include "engine/main/object/NiObjArrayTpl.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiAVObject.h"

#include <cstdint>

class NiCamera : public NiAVObject
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    enum FrustumPlane : uint32_t
    {
        NEAR_PLANE = 0,
        FAR_PLANE = 1,
        LEFT_PLANE = 2,
        RIGHT_PLANE = 3,
        TOP_PLANE = 4,
        BOTTOM_PLANE = 5,
        MAX_PLANES = 6
    };
    static constexpr uint32_t ALL_PLANES = 63;

    NiCamera();
    ~NiCamera() override;

    const NiViewFrustum& GetViewFrustum() const { return m_kViewFrustum; }
    // Keeps the near plane at or beyond the minimum distance and within the
    // largest far-to-near ratio, then recomputes the frustum planes.
    void SetViewFrustum(const NiViewFrustum& frustum);
    // The engine-wide limits SetViewFrustum keeps (0.1 and 10000 unless set).
    static void SetFrustumLimits(float minNearPlane, float maxFarNearRatio);
    static float GetMinNearPlane() { return ms_fMinNearPlane; }
    static float GetMaxFarNearRatio() { return ms_fMaxFarNearRatio; }
    const NiFloatRect& GetViewPort() const { return m_kPort; }
    void SetViewPort(const NiFloatRect& port) { m_kPort = port; }
    NiAVObject* GetScene() const { return m_spScene; }
    void SetScene(NiAVObject* scene) { m_spScene = scene; }
    NiRenderer* GetRenderer() const { return m_spRenderer; }
    void SetRenderer(NiRenderer* renderer) { m_spRenderer = renderer; }
    float GetLODAdjust() const { return m_fLODAdjust; }
    void SetLODAdjust(float adjust) { m_fLODAdjust = adjust; }

    const NiPoint3& GetWorldLocation() const { return m_kWorld.m_Translate; }
    const NiPoint3& GetWorldDirection() const { return m_kWorldDir; }
    const NiPoint3& GetWorldUpVector() const { return m_kWorldUp; }
    const NiPoint3& GetWorldRightVector() const { return m_kWorldRight; }
    float GetWorldToScreen(int row, int column) const { return m_aafWorldToCam[row][column]; }

    // Culling state: bit i selects plane i for the subtree being culled.
    const NiPlaneEq& GetFrustumPlane(uint32_t i) const { return m_akPlanes[i]; }
    uint32_t GetActivePlaneMask() const { return m_uiActivePlanes; }
    void SetActivePlaneMask(uint32_t mask) { m_uiActivePlanes = mask; }

    // Screen polygons and screen textures drawn after the scene.
    void AddScreenPolygon(NiObject* polygon) { m_kScreenPolygons.Add(polygon); }
    void RemoveScreenPolygon(NiObject* polygon);
    const NiObjArrayTpl<NiObject>& GetScreenPolygons() const { return m_kScreenPolygons; }
    void AddScreenTexture(NiObject* texture) { m_kScreenTextures.Add(texture); }
    void RemoveScreenTexture(NiObject* texture);
    const NiObjArrayTpl<NiObject>& GetScreenTextures() const { return m_kScreenTextures; }
    // Puts the texture in the first empty slot, or at the end.
    void InsertScreenTexture(NiObject* texture) { m_kScreenTextures.AddFirstEmpty(texture); }
    // Squeezes the empty slots out of both screen arrays.
    void CompactScreenItems();
    // Draws the screen polygons, then the screen textures, inside a begun frame.
    void DrawScreenItems();

    void ClearViewport(uint32_t mask = NiRenderer::CLEAR_ALL);
    int DisplayFrame();
    // A whole frame: the camera's view, what it draws, then its screen items.
    void DrawScene();

    bool WorldPtToScreenPt(const NiPoint3& point, float& x, float& y) const;
    bool WindowPtToRay(int32_t x, int32_t y, NiPoint3& origin, NiPoint3& direction) const;
    bool PortToFrustum(float x, float y, float& u, float& v) const;
    bool FrustumPtToRay(float u, float v, NiPoint3& origin, NiPoint3& direction) const;
    bool LookAt(const NiPoint3& target, const NiPoint3& up);

    void ComputeWorldTransform() override;
    void ComputeWorldBound() override;
    void PurgeRendererData(NiRenderer* renderer) override;

    NiObject* CreateCopy(NiCloneContext& context) override;
    NI_DECLARE_STREAM_METHODS;
    void AfterLinkObjects(NiSceneStream& stream) override;
    void FinishCopy(NiCloneContext& context) override;

protected:
    void CopyFieldsTo(NiCamera* destination, NiCloneContext& context) const;
    // The view, up and right directions from the world rotation.
    virtual void ComputeWorldAxes();
    // Planes and matrix from the current world data.
    void UpdateWorldData();
    void UpdateFrustumPlanes();
    void UpdateWorldToScreen();
    // Culls the scene with the renderer's accumulator gathering what is seen.
    void CullScene(NiAVObject* scene);
    // What DrawScene draws inside the frame before the screen items: the
    // scene, unless it is empty.
    virtual void DrawSceneContents();

    uint16_t m_usStreamValue = 0;
    float m_aafWorldToCam[4][4] = {};
    float m_fWidthScale = 0.0f;
    float m_fHeightScale = 0.0f;
    NiPoint3 m_kWorldDir{1.0f, 0.0f, 0.0f};
    NiPoint3 m_kWorldUp{0.0f, 1.0f, 0.0f};
    NiPoint3 m_kWorldRight{0.0f, 0.0f, 1.0f};
    NiViewFrustum m_kViewFrustum{-0.5f, 0.5f, 0.5f, -0.5f, 1.0f, 2.0f, false};
    NiFloatRect m_kPort{0.0f, 1.0f, 1.0f, 0.0f};
    NiAVObjectPtr m_spScene;
    NiObjArrayTpl<NiObject> m_kScreenPolygons{5, 5};
    NiObjArrayTpl<NiObject> m_kScreenTextures{5, 5};
    NiRendererPtr m_spRenderer;
    NiPlaneEq m_akPlanes[MAX_PLANES];
    uint32_t m_uiActivePlanes = ALL_PLANES;
    float m_fLODAdjust = 1.0f;

    static inline float ms_fMinNearPlane = 0.1f;
    static inline float ms_fMaxFarNearRatio = 10000.0f;
};

using NiCameraPtr = NiRefPtr<NiCamera>;
