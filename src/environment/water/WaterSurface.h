#pragma once
// The park's one water plane: a 16 x 16 grid in a single strip at the water
// height, or the node of a mirror object in its place, drawn last in the
// main scene with two scrolling normal maps over a reflection texture. The
// look comes from the shader constants it sets each frame from the current
// water settings.

#include "engine/main/geometry/NiTriStrips.h"
#include "engine/main/object/NiRefPtr.h"
#include "engine/main/texture/NiTexture.h"
#include "environment/GraphicResourceHold.h"
#include "graphics/scene/EnvironmentWaterLink.h"
#include "graphics/shaders/EShader.h"
#include "graphics/system/WaterPlaneDescription.h"

#include <array>
#include <cstdint>

class MirrorWaterLink;
class NiAVObject;
class ShadowMappingLink;

class WaterSurface : public EnvironmentWaterLink
{
public:
    static constexpr uint16_t kResolution = 16;
    static constexpr uint32_t kNoiseSize = 256;
    using Matrix = std::array<float, 16>;

    WaterSurface();
    ~WaterSurface() override;
    WaterSurface(const WaterSurface&) = delete;
    WaterSurface& operator=(const WaterSurface&) = delete;

    // The passes whose reflection camera and shadow map the water reads.
    void SetPasses(const MirrorWaterLink* mirror, const ShadowMappingLink* shadow)
    {
        m_pkMirror = mirror;
        m_pkShadow = shadow;
    }

    bool Initialize() override;
    void Release();
    void Destroy() override { Release(); }
    void SetReflection(bool on);
    bool GetReflection() const { return m_bReflection; }
    bool ReapplyShader();
    bool ReapplyShaders() override { return ReapplyShader(); }
    // A mirror object's node, drawn in place of the grid; null draws the
    // grid again.
    void SetWaterNode(NiAVObject* node);
    void SetMirrorNode(GraphicObject* graphic) override;

    void Draw(const WaterPlaneDescription& plane, NiCamera* camera, bool underWater,
              bool depthPass);
    void Draw(const WaterPlaneDescription& plane, NiCamera& camera, bool underWater) override
    {
        Draw(plane, &camera, underWater, false);
    }
    void DrawDepth(const WaterPlaneDescription& plane, NiCamera& camera, bool underWater) override
    {
        Draw(plane, &camera, underWater, true);
    }

    // Layer 0: "water_n1", else "zw_normal"; layer 1: "water_n2", else
    // "water_n1", else "zw_normal".
    NiTexture* GetNormalMap(uint32_t layer) const;
    // Turns the bump matrix with game time while reflections are off.
    void UpdateBumpMatrix();
    // Rewrites the grid when the plane moved or changed its size or repeat.
    void UpdateGeometry(const WaterPlaneDescription& plane);

    const Matrix& GetBumpMatrix() const { return m_kBumpMatrix; }
    NiTriStrips* GetGrid() const { return m_spGrid; }
    NiAVObject* GetDrawnNode() const { return m_spDrawnNode; }
    bool HasExternalNode() const { return m_bExternalNode; }
    NiTexture* GetNoiseTexture() const { return m_spNoise; }

    // The level editor's wireframe switch for the water.
    bool wireframe = false;

private:
    void BuildGrid();
    void SetShaderConstants(NiCamera& camera, bool underWater) const;
    void SetTextures(const WaterPlaneDescription& plane) const;
    EShader ReflectionShader() const
    {
        return m_bReflection ? SHADER_WATERREFLECTION : SHADER_REFLECTION;
    }

    const MirrorWaterLink* m_pkMirror = nullptr;
    const ShadowMappingLink* m_pkShadow = nullptr;
    GraphicResourceHold m_kResources;
    NiTexturePtr m_spNoise;
    NiTexturePtr m_spBaseNormal;
    NiTexturePtr m_spNormal1;
    NiTexturePtr m_spNormal2;
    Matrix m_kBumpMatrix;
    NiTriStripsPtr m_spGrid;
    NiRefPtr<NiAVObject> m_spDrawnNode;
    bool m_bReflection = false;
    bool m_bExternalNode = false;
    WaterPlaneDescription m_kPlane;
};
