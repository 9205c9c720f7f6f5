#pragma once
// What the scene graph, geometry, textures and effects ask of the renderer.
// The real renderer derives from it and becomes the current renderer when it
// is constructed; every caller skips its call when there is none.

#include "engine/main/math/NiFloatRect.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiViewFrustum.h"
#include "engine/main/object/NiObject.h"
#include "engine/main/properties/NiPropertySet.h"
#include "engine/main/render/NiAccumulator.h"
#include "engine/main/scene/lights/NiEffectStateSet.h"
#include "engine/system/NiEngineLock.h"
#include "engine/system/NiLatestInstance.h"

#include <cstdint>

class NiPlaneEq;

class NiDynamicEffect;
class NiGeometryData;
class NiLines;
class NiParticles;
class NiProperty;
class NiSkinInstance;
class NiSkinPartition;
class NiTriShape;
class NiTriStrips;

class NiRenderer : public NiObject
{
    NI_DECLARE_CLASS;

public:
    enum ClearFlags : uint32_t
    {
        CLEAR_BACKBUFFER = 1,
        CLEAR_STENCIL = 2,
        CLEAR_ZBUFFER = 4,
        CLEAR_ALL = 7
    };
    // Skinned geometry can be deformed by the hardware from a skin partition.
    static constexpr uint32_t SKINNING_IN_HARDWARE = 0x200;

    // Frame and target.
    virtual bool ClearBuffer(const NiFloatRect* rect, uint32_t mask) = 0;
    virtual bool DisplayFrame() = 0;
    virtual uint32_t GetBackBufferWidth() const = 0;
    virtual uint32_t GetBackBufferHeight() const = 0;
    virtual bool BeginFrame() = 0;
    virtual bool EndFrame() = 0;
    virtual bool SetCameraData(const NiPoint3& worldPosition, const NiPoint3& worldDirection,
                               const NiPoint3& worldUp, const NiPoint3& worldRight,
                               const NiViewFrustum& frustum, const NiFloatRect& port) = 0;
    // With a clip plane that replaces the near plane: what lies on its negative
    // side (normal . p < constant) is not drawn. A renderer without clip planes
    // draws unclipped.
    virtual bool SetCameraData(const NiPoint3& worldPosition, const NiPoint3& worldDirection,
                               const NiPoint3& worldUp, const NiPoint3& worldRight,
                               const NiViewFrustum& frustum, const NiFloatRect& port,
                               const NiPlaneEq* clipPlane)
    {
        (void)clipPlane;
        return SetCameraData(worldPosition, worldDirection, worldUp, worldRight, frustum, port);
    }
    virtual uint32_t GetFeatureFlags() const = 0;

    // Drawing, with the property and effect states the caller has set.
    virtual void DrawTriShape(NiTriShape* shape) = 0;
    virtual void DrawTriStrips(NiTriStrips* strips) = 0;
    virtual void DrawLines(NiLines* lines) = 0;
    virtual void DrawParticles(NiParticles* particles) = 0;
    // The screen polygon and screen texture classes belong to the geometry
    // and texture libraries; the renderer knows them by their class records.
    virtual void DrawScreenPolygon(NiObject* screenPolygon) = 0;
    virtual void RenderScreenTexture(NiObject* screenTexture) = 0;

    // Freeing device data; objects the renderer does not know are ignored.
    virtual void PurgeGeometryData(NiGeometryData* data) = 0;
    virtual void PurgeMaterialData(NiProperty* material) = 0;
    virtual void PurgeEffectData(NiDynamicEffect* effect) = 0;
    virtual void PurgeScreenTextureData(NiObject* screenTexture) = 0;
    virtual void PurgeSkinPartition(NiSkinPartition* partition) = 0;
    virtual void PurgeSkinInstance(NiSkinInstance* skin) = 0;
    virtual void PurgeScreenPolygonData(NiObject* screenPolygon) = 0;
    virtual void PurgeAllTextureData() = 0;

    void GetDebugStrings(NiDebugStrings& strings) const override;

    // The accumulator that visible geometry is offered to; null draws at once.
    NiAccumulator* GetSorter() const { return m_spAccum; }
    void SetSorter(NiAccumulator* accumulator) { m_spAccum = accumulator; }
    NiPropertySet* GetCurrentPropertyState() const { return m_spCurrProp; }
    NiEffectStateSet* GetCurrentEffectState() const { return m_spCurrEffects; }
    // The states a geometry draws with; they are held until replaced. The
    // drawing entries of geometry set them before calling DrawTriShape or
    // DrawTriStrips.
    void SetCurrentStates(NiPropertySet* properties, NiEffectStateSet* effects)
    {
        m_spCurrProp = properties;
        m_spCurrEffects = effects;
    }
    // Sets both states and keeps them until ClearStateOverride.
    void SetStateOverride(NiPropertySet* properties, NiEffectStateSet* effects);
    void ClearStateOverride() { m_bStateOverride = false; }
    bool GetStateOverride() const { return m_bStateOverride; }

    // Pixels counted from the top left to viewport fractions counted from the
    // bottom left; false for a zero-size back buffer.
    bool WindowToPortCoords(int32_t x, int32_t y, float& fx, float& fy) const;

    static NiRenderer* GetCurrentRenderer() { return NiLatestInstance<NiRenderer>::Get(); }
    static void ResetCurrentRenderer() { NiLatestInstance<NiRenderer>::Forget(); }

    // Called by objects as they are destroyed: each forwards to the current
    // renderer when there is one.
    static void ReleaseGeometryData(NiGeometryData* data)
    {
        Release(&NiRenderer::PurgeGeometryData, data);
    }
    static void ReleaseEffectData(NiDynamicEffect* effect)
    {
        Release(&NiRenderer::PurgeEffectData, effect);
    }
    static void ReleaseSkinPartition(NiSkinPartition* partition)
    {
        Release(&NiRenderer::PurgeSkinPartition, partition);
    }
    static void ReleaseSkinInstance(NiSkinInstance* skin)
    {
        Release(&NiRenderer::PurgeSkinInstance, skin);
    }
    static void ReleaseScreenPolygonData(NiObject* screenPolygon)
    {
        Release(&NiRenderer::PurgeScreenPolygonData, screenPolygon);
    }
    static void DrawScreenTexture(NiObject* screenTexture, NiRenderer* renderer);

protected:
    NiRenderer() = default;

    NiAccumulatorPtr m_spAccum;
    NiPropertySetPtr m_spCurrProp;
    NiEffectStateSetPtr m_spCurrEffects;
    NiEngineLock m_kRendererLock;
    NiEngineLock m_kPrecacheLock;
    bool m_bStateOverride = false;

private:
    template <class Object> static void Release(void (NiRenderer::*purge)(Object*), Object* object)
    {
        if (NiRenderer* renderer = GetCurrentRenderer())
        {
            (renderer->*purge)(object);
        }
    }

    // Last, so that the renderer stops being current before its members go.
    NiLatestInstance<NiRenderer> m_kCurrent{this};
};

using NiRendererPtr = NiRefPtr<NiRenderer>;
