#pragma once
// The focus layer: a texture projected straight down onto the ground and onto
// everything under it. Each frame in which it is seen, the triangles of its
// scene under the projector are copied, lifted a little, given texture
// coordinates from the projection and drawn blended.

#include "engine/main/math/NiRotMatrix.h"
#include "engine/main/object/NiRefObject.h"
#include "engine/main/texture/NiTexture.h"
#include "graphics/geometry/DynamicGeometry.h"
#include "graphics/geometry/TriangleCollector.h"

class LayerGeometry : public DynamicGeometry, public TriangleCollector, public NiRefObject
{
public:
    explicit LayerGeometry(uint32_t maxTriangles);
    ~LayerGeometry() override;

    // Nothing without a texture, or when every chunk lies outside the culler's sides.
    void Draw(NiCamera* culler) override;
    void UpdateBound() override;
    bool CollectTriangles() override;
    void AttachProperties(NiTriShape& chunk) override;
    uint32_t GetVertexLimit() const override { return m_uiVertexLimit; }
    void AddTriangle(const Triangle& triangle, uint32_t workerIndex) override;

    // Null turns the layer off.
    void SetTexture(NiTexture* texture);
    NiTexture* GetTexture() const { return m_spTexture; }
    bool IsTextured() const { return m_bTextured; }
    // Turns the projector about the vertical axis by angles.z.
    void SetOrientation(const NiPoint3& angles);
    // Places the projector high above the centre, its frustum just covering the bound.
    void UpdateProjector();
    void SetAwaitingPlacement(bool on) { m_bAwaitingPlacement = on; }
    bool IsAwaitingPlacement() const { return m_bAwaitingPlacement; }
    // Chunks made afterwards carry a wireframe switch.
    void SetDebugFlag(bool on) { m_bDebugFlag = on; }

private:
    // The projector's base orientation: view down, up along y, right along x.
    static NiRotMatrix BaseOrientation(const NiPoint3& direction);

    NiTexturePtr m_spTexture;
    NiPoint3 m_kDirection{0.0f, 0.0f, -1.0f};
    NiRotMatrix m_kRotation;
    float m_fDistance = 25000.0f;
    bool m_bTextured = false;
    bool m_bDebugFlag = false;
    bool m_bAwaitingPlacement = false;
};

using LayerGeometryPtr = NiRefPtr<LayerGeometry>;
