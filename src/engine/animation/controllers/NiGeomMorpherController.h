#pragma once
// Animates the shape of one geometry by blending the vertex sets of its
// morph data: one float interpolator per morph target drives that target's
// weight. An update only asks for a morph; the morph itself is applied just
// before the geometry is drawn, so geometry that is not drawn costs nothing.

#include "engine/animation/controllers/NiInterpController.h"
#include "engine/animation/data/NiMorphData.h"
#include "engine/animation/interp/NiInterpolator.h"
#include "engine/main/stream/NiFieldObject.h"

#include <vector>

class NiGeometry;
class NiPoint3;
template <class Owner> struct NiMorphDataLinkField;
template <class Owner> struct NiMorphInterpolatorsField;

class NiGeomMorpherController : public NiFieldObject<NiGeomMorpherController, NiInterpController>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    // Recompute the geometry's normals after each morph.
    static constexpr uint16_t UPDATE_NORMALS_MASK = 0x0001;

    NiGeomMorpherController() = default;

    NiMorphData* GetMorphData() const { return m_spMorphData; }
    // Replaces the data and starts a new, empty interpolator slot per target.
    void SetMorphData(NiMorphData* data, bool updateBound);
    uint16_t GetMorpherFlags() const { return m_usMorpherFlags; }
    void SetMorpherFlags(uint16_t flags) { m_usMorpherFlags = flags; }
    bool GetAlwaysUpdate() const { return m_bAlwaysUpdate; }
    void SetAlwaysUpdate(bool always) { m_bAlwaysUpdate = always; }
    bool NeedsMorph() const { return m_bNeedsMorph; }

    virtual NiPoint3* GetTargetVertices() const;
    // The bound of every target shape becomes the geometry's model bound.
    virtual void UpdateMorphBound();

    void Update(float time) override;
    void OnPreDisplay() override;
    void SetTarget(NiObjectNET* target) override;
    bool IsVertexController() const override { return true; }
    bool TargetIsRequiredType() const override;

    uint16_t GetInterpolatorCount() const override;
    const char* GetInterpolatorID(uint16_t index) override;
    uint16_t GetInterpolatorIndex(const char* id) const override;
    NiInterpolator* GetInterpolator(uint16_t index) const override;
    void SetInterpolator(NiInterpolator* interpolator, uint16_t index) override;
    void RecomputeKeyTimeRange() override;
    NiInterpolator* CreatePoseInterpolator(uint16_t index) override;
    void SynchronizePoseInterpolator(NiInterpolator* interpolator, uint16_t index) override;
    NiBlendInterpolator* CreateBlendInterpolator(uint16_t index, bool managerControlled,
                                                 bool accumulate, float weightThreshold,
                                                 uint8_t arraySize) override;
    void GuaranteeTimeRange(float start, float end) override;
    bool InterpolatorIsCorrectType(NiInterpolator* interpolator, uint16_t index) const override;

    // Lists no debug header of its own.
    using UnlistedLayer = NiGeomMorpherController;

private:
    friend FieldObject;
    friend struct NiMorphDataLinkField<NiGeomMorpherController>;
    friend struct NiMorphInterpolatorsField<NiGeomMorpherController>;
    static constexpr auto Fields();

    NiGeometry* GetGeometry() const;
    float GetTargetWeight(uint16_t index) const;
    void ApplyMorph(float time);

    uint16_t m_usMorpherFlags = 0;
    NiMorphDataPtr m_spMorphData;
    std::vector<NiInterpolatorPtr> m_aspInterps;
    bool m_bNeedsMorph = false;
    bool m_bAlwaysUpdate = false;
};

extern template class NiFieldObject<NiGeomMorpherController, NiInterpController>;

using NiGeomMorpherControllerPtr = NiRefPtr<NiGeomMorpherController>;
