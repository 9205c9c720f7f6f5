#pragma once
// The graphic object of a model resource (kind "NIF"): everything static in
// the park. It copies the registry's model into its own tree, chooses the
// shader from the textures found beside it, selects the levels of detail of
// the model's level-of-detail nodes from its own distances, and deforms its
// copy at run time: fences follow the ground at both ends and change their
// texture row with decay, door jambs tilt with decay and flight-path models
// bend along their spline path. Deformations always start again from the
// registry's untouched model, so they never accumulate.

#include "graphicobjects/GraphicObject.h"

#include <array>

class NiGeometryData;
class NiRangeLODData;

class GraphicObjectNIF : public GraphicObject
{
public:
    GraphicObjectNIF(const WString& cast, const WString& name);

    bool Build(GraphicDataEntry* entry, const WString& parameter) override;
    int32_t ChooseShader(const WString& name, const WString& cast, const WString& parameter,
                         NiAVObject* node) override;
    void Update(float time, NiCamera* camera, bool lodOnly) override;

    // Radians; a front value raises the front-end bit, a back value the back.
    void SetEndRotations(float front, float back, float frontY, float backY);
    float GetTextureHeight() const { return m_fTextureHeight; }
    const std::array<float, 3>& GetRowOffsets() const { return m_afRowOffsets; }

    // Fits the data's ranges to the object's near, far and hide distances.
    void SetLODRanges(NiRangeLODData& data);
    // The shown geometry of the registry's own model of the resource.
    static bool CollectSourceGeometry(const WString& cast, const WString& name,
                                      std::vector<NiGeometry*>& geometry);

    static constexpr uint32_t UPDATE_FRONT_END = 0x4;
    static constexpr uint32_t UPDATE_BACK_END = 0x8;

private:
    bool CopyModel(GraphicDataEntry& entry, NiAVObject* source);
    int32_t SelectLevel(NiCamera& camera);
    // The x and y tilt of a jamb for the current decay.
    NiPoint3 JambTilt() const;
    void ApplyFenceRow();
    void BendFence(float frontHeight, float backHeight);
    void BendFlightPath();
    // The registry's and this object's data of one geometry.
    struct DataPair
    {
        const NiGeometryData* source;
        NiGeometryData* copy;
    };
    // The pairs of equal vertex count; false when the geometry counts differ.
    // allPaired tells whether every geometry made a pair.
    bool PairSourceGeometry(std::vector<DataPair>& pairs, bool& allPaired) const;
    void FinishDeformation(NiGeometryData& copy);

    float m_fTextureWidth = 1.0f;
    float m_fTextureHeight = 1.0f;
    std::array<float, 3> m_afRowOffsets{};
    float m_fFrontRotation = 0.0f;
    float m_fBackRotation = 0.0f;
    float m_fFrontYRotation = 0.0f;
    float m_fBackYRotation = 0.0f;
};
