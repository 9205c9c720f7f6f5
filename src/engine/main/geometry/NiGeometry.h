/*
 * Gives drawable leaves a common base that holds counted references to vertex data, property
 * state, effect state, skin and shader. Vertex queries go straight through to the model data, so
 * geometries holding the same data object see the same positions. RenderImmediate is the virtual
 * step that a concrete kind overrides to pick its own draw call.
 */
#pragma once
// A drawable leaf of the scene graph: shareable vertex data, the property and
// effect states pushed down to it, an optional skin and shader binding.

#include "engine/main/geometry/NiGeometryData.h"
#include "engine/main/render/NiShader.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/scene/lights/NiEffectStateSet.h"

// Only declared, so nothing in this header can use the type's members; that is why the skin
// accessors have no inline bodies, unlike their neighbours.
class NiSkinInstance;

class NiGeometry : public NiAVObject
{
    NI_DECLARE_CLASS;

public:
    ~NiGeometry() override;

    NiGeometryData* GetModelData() const { return m_spModelData; }
    virtual void SetModelData(NiGeometryData* data);
    NiSkinInstance* GetSkinInstance() const;
    void SetSkinInstance(NiSkinInstance* skin);
    NiShader* GetShader() const { return m_spShader; }
    void SetShader(NiShader* shader) { m_spShader = shader; }
    NiPropertySet* GetPropertyState() const { return m_spPropertyState; }
    void SetPropertyState(NiPropertySet* state) { m_spPropertyState = state; }
    NiEffectStateSet* GetEffectState() const { return m_spEffectState; }
    void SetEffectState(NiEffectStateSet* state) { m_spEffectState = state; }
    uint32_t GetActivePlaneMask() const { return m_uiActivePlanes; }

    // Without model data this gives null and GetVertexCount gives zero, so a loop bounded by the
    // count does nothing. With data, a non-zero count does not prove that positions exist, because
    // the data may hold no position array; test the pointer as well.
    NiPoint3* GetVertices() const { return m_spModelData ? m_spModelData->GetVertices() : nullptr; }
    uint16_t GetVertexCount() const { return m_spModelData ? m_spModelData->GetVertexCount() : 0; }
    const NiSphereBound& GetModelBound() const;

    virtual void RenderImmediate(NiRenderer* renderer);
    virtual void CalculateNormals();
    virtual void UpdateConsistency(bool assumeHardwareSkinning);

    void ApplyXform(const NiRotMatrix& matrix, const NiPoint3& translation, bool onLeft) override;
    void SetPartialUpdateFlags(bool& selected, bool transformsFromAbove, bool& rigid) override;
    void PushPropertiesDown(NiPropertySet* state) override;
    void PushEffectsDown(NiEffectStateSet* state) override;
    void ComputeWorldBound() override;
    void OnVisible(NiCamera& camera) override;
    void PurgeRendererData(NiRenderer* renderer) override;

    NI_DECLARE_STREAM_METHODS;
    void FinishCopy(NiCloneContext& context) override;
    void AfterLinkObjects(NiSceneStream& stream) override;

protected:
    NiGeometry();
    explicit NiGeometry(NiGeometryData* data);
    void CopyFieldsTo(NiGeometry* destination, NiCloneContext& context) const;
    // Whether this kind of geometry can draw that kind of data; a file that
    // links other data is refused.
    virtual bool IsCompatibleData(const NiGeometryData*) const { return true; }

    NiPropertySetPtr m_spPropertyState;
    NiEffectStateSetPtr m_spEffectState;
    // Held by reference count and possibly shared, so editing the arrays through one geometry
    // changes what the others draw.
    NiGeometryDataPtr m_spModelData;
    NiRefPtr<NiSkinInstance> m_spSkinInstance;
    uint32_t m_uiActivePlanes = 0;
    NiShaderPtr m_spShader;
};

using NiGeometryPtr = NiRefPtr<NiGeometry>;
