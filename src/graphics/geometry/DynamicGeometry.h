#pragma once
// A ground overlay rebuilt from collected triangles: a set of triangle chunks
// of at most 65,535 vertices each (the reach of 16-bit indices), allocated
// once at the overlay's full size, whose active counts change per rebuild.
// It carries one colour, one alpha and a bound for all chunks.

#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/math/NiColor.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/scene/NiNode.h"

#include <cstdint>
#include <vector>

class GroundViewerLink;
class NiCamera;

class DynamicGeometry
{
public:
    static constexpr uint32_t kChunkVertexLimit = 65535;
    static constexpr uint32_t kNoVertexLimit = 0xFFFFFFFFu;

    explicit DynamicGeometry(uint32_t maxTriangles);
    virtual ~DynamicGeometry();
    DynamicGeometry(const DynamicGeometry&) = delete;
    DynamicGeometry& operator=(const DynamicGeometry&) = delete;

    // Rebuilds when dirty and culls every chunk into the camera's frame.
    virtual void Draw(NiCamera* culler);
    virtual void UpdateBound();
    virtual bool CollectTriangles() = 0;
    virtual void AttachProperties(NiTriShape& chunk) = 0;

    void SetColor(const NiColor& color);
    void SetAlpha(float alpha);
    // On the ground viewer's node only vertices of one tile's grid count.
    void SetSceneRoot(NiNode* root, const GroundViewerLink* ground);
    NiNode* GetSceneRoot() const { return m_spSceneRoot; }
    // The first chunk with room for one more triangle; with grow, a full
    // chunk is replaced by one of twice its size or a new chunk is appended.
    NiTriShape* GetChunkWithRoom(bool grow);
    // Builds the chunks when needed, empties them and collects again.
    void Rebuild();
    void BuildChunks();

    const std::vector<NiTriShapePtr>& GetChunks() const { return m_kChunks; }
    uint32_t GetActiveTriangleCount() const;
    const NiColor& GetColor() const { return m_kColor; }
    float GetAlpha() const { return m_fAlpha; }
    uint32_t GetVertexLimit() const { return m_uiVertexLimit; }
    void SetVertexLimit(uint32_t limit) { m_uiVertexLimit = limit; }
    bool IsDirty() const { return m_bDirty; }
    void SetDirty() { m_bDirty = true; }
    void SetScale(float x, float y)
    {
        m_afScale[0] = x;
        m_afScale[1] = y;
    }
    float GetScaleX() const { return m_afScale[0]; }
    float GetScaleY() const { return m_afScale[1]; }
    void SetCentre(const NiPoint3& centre) { m_kCentre = centre; }
    const NiPoint3& GetCentre() const { return m_kCentre; }
    void SetBoundRadius(float radius) { m_fBoundRadius = radius; }
    float GetBoundRadius() const { return m_fBoundRadius; }

protected:
    // A chunk of t triangles (1 to 21,845) with its properties; null for 0.
    NiTriShapePtr CreateChunk(uint32_t triangles);
    // Appends a triangle with its texture coordinates to the chunk, raised by
    // 10 units so that it lies on the ground it copies.
    static void AppendTriangle(NiTriShape& chunk, const NiPoint3 (&points)[3],
                               const NiTexCoordPair (&coordinates)[3]);

    std::vector<NiTriShapePtr> m_kChunks;
    uint32_t m_uiVertexLimit = kNoVertexLimit;
    uint32_t m_uiMaxTriangles;
    uint32_t m_uiMaxVertices;
    bool m_bDirty = true;
    bool m_bChunksBuilt = false;
    NiColor m_kColor{1.0f, 1.0f, 1.0f};
    float m_fAlpha = 1.0f;
    float m_fBoundRadius = 100000.0f;
    float m_afScale[2] = {0.0f, 0.0f};
    NiPoint3 m_kCentre{0.0f, 0.0f, 0.0f};
    NiNodePtr m_spSceneRoot;
};
