#pragma once
// The quads of one atlas texture for one frame: a dynamic triangle list of
// kMaxQuads quads whose triangles never change; a frame rewrites positions,
// colours and texture coordinates of its leading quads and moves the active
// counts. Within quad q, vertex 4q is the bottom left, then bottom right,
// top right and top left corner.

#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/math/NiColorA.h"
#include "engine/main/math/NiPoint3.h"

#include <cstdint>

class NiTriShapeDynamicData;

class BillboardBatch
{
public:
    static constexpr uint16_t kMaxQuads = 2048;

    BillboardBatch(uint16_t set, uint16_t texture);

    uint16_t GetSet() const { return m_usSet; }
    uint16_t GetTexture() const { return m_usTexture; }
    NiTriShape* GetShape() const { return m_spShape; }
    NiTriShapeDynamicData* GetData() const;
    uint16_t GetQuadCount() const { return m_usQuads; }
    int32_t GetShader() const { return m_iShader; }
    void SetShader(int32_t shader) { m_iShader = shader; }

    // Empties the batch for a new frame.
    void Clear();
    // Appends a quad of the corners (bottom left, bottom right, top right, top
    // left) and the cell (uMin, vMin)-(uMax, vMax); the index of its first
    // vertex, or -1 when the batch is full.
    int32_t AddQuad(const NiPoint3 (&corners)[4], const NiColorA& color, float uMin, float vMin,
                    float uMax, float vMax);

private:
    uint16_t m_usSet;
    uint16_t m_usTexture;
    NiTriShapePtr m_spShape;
    uint16_t m_usQuads = 0;
    int32_t m_iShader = 0;
};
