#pragma once
// Per-particle data of a particle effect: centres (the positions), radii,
// sizes and rotations, of which the leading active ones are in use. It
// changes every frame, so it is volatile for the renderer.

#include "engine/main/geometry/NiGeometryData.h"
#include "engine/main/math/NiRotQuat.h"

class NiParticlesData : public NiGeometryData
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    // Radii and sizes default to 1 when not given.
    NiParticlesData(uint16_t vertices, std::unique_ptr<NiPoint3[]> vertex,
                    std::unique_ptr<NiPoint3[]> normal, std::unique_ptr<NiColorA[]> color,
                    std::unique_ptr<float[]> radii, std::unique_ptr<float[]> sizes,
                    std::unique_ptr<NiRotQuat[]> rotations);
    // The loader's objects; rotations expected for the old rotating class.
    static NiObject* CreateRotatingObject();

    float* GetRadii() const { return m_pfRadii.get(); }
    float* GetSizes() const { return m_pfSizes.get(); }
    NiRotQuat* GetRotations() const { return m_pkRotations.get(); }
    void SetRadii(std::unique_ptr<float[]> radii) { m_pfRadii = std::move(radii); }
    void SetSizes(std::unique_ptr<float[]> sizes) { m_pfSizes = std::move(sizes); }
    void SetRotations(std::unique_ptr<NiRotQuat[]> rotations)
    {
        m_pkRotations = std::move(rotations);
    }
    bool GetRotationsExpected() const { return m_bRotationsExpected; }

    // Clamped to the vertex count.
    void SetActiveVertexCount(uint16_t count) override;
    uint16_t GetActiveVertexCount() const override { return m_usActive; }
    void CalculateNormals() override {}
    // The last active particle fills the hole; false for an inactive index.
    virtual bool RemoveParticle(uint16_t i);

    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

protected:
    NiParticlesData();

    bool m_bRotationsExpected = false;
    std::unique_ptr<float[]> m_pfRadii;
    uint16_t m_usActive = 0;
    std::unique_ptr<float[]> m_pfSizes;
    std::unique_ptr<NiRotQuat[]> m_pkRotations;
};

using NiParticlesDataPtr = NiRefPtr<NiParticlesData>;
