#pragma once
// Lightning bolts: jagged, branching ribbons of camera-facing quads that fade
// out over their life. One shape serves every bolt: each bolt is written into
// it and drawn before the next one is built.

#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/texture/NiTexture.h"
#include "environment/GraphicResourceHold.h"
#include "environment/weather/LightningBolt.h"
#include "environment/weather/LightningSettings.h"

#include <cstdint>
#include <memory>
#include <vector>

class NiCamera;

class Lightning
{
public:
    // Quads of one bolt, so that every vertex of the shape has a 16-bit index.
    static constexpr uint32_t kMaxQuads = 16383;

    Lightning() = default;
    ~Lightning();
    Lightning(const Lightning&) = delete;
    Lightning& operator=(const Lightning&) = delete;

    void Configure(const LightningSettings& settings);
    void CreateBolt(const NiPoint3& from, const NiPoint3& to);
    void Update(float time);
    void Render(NiCamera& camera);
    void Clear();

    const std::vector<std::unique_ptr<LightningBolt>>& GetBolts() const { return m_kBolts; }
    uint32_t GetMaxQuads() const { return m_uiMaxQuads; }
    NiTriShape* GetShape() const { return m_spShape; }
    // Writes the bolt into the shape; public for the drawing checks.
    void BuildBoltGeometry(const LightningBolt& bolt, const NiPoint3& eye);

private:
    void BuildShape();
    void Subdivide(LightningBolt& bolt, uint32_t index, uint32_t count, float stretch);
    void AddBranch(uint32_t from, LightningBolt& bolt, uint32_t count, float stretch);

    GraphicResourceHold m_kResources;
    NiTriShapePtr m_spShape;
    NiTexturePtr m_spBoltTexture;
    // The settings as configured, each held to its range.
    LightningSettings m_kSettings;
    uint32_t m_uiMaxQuads = 2;
    std::vector<std::unique_ptr<LightningBolt>> m_kBolts;
    float m_fLastTime = 0.0f;
};
