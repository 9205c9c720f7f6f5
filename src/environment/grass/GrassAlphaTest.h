#pragma once
// Grass in square nodes of terrain cells: each node has one geometry sized
// for all blades of its cells, rewritten only when the node comes into view,
// its distance changes inside the fading band or its cells changed. The
// effect sways the blades by time and wind; this grass can cast shadows.

#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/math/NiPoint3.h"
#include "environment/grass/Grass.h"

#include <cstdint>
#include <vector>

class GrassAlphaTest : public Grass
{
public:
    // Vertices of a node are addressed by 16-bit indices.
    static constexpr uint64_t kMaxNodeVertices = 65535;

    struct Node
    {
        NiPoint3 centre;
        float radius = 0.0f;
        float distance = 0.0f;
        std::vector<GrassBlade> blades;
        NiTriShapePtr shape;
        bool dirty = true;
        bool visible = true;
        // The vertices hold the unfaded grass.
        bool full = false;
    };

    using Grass::Grass;
    ~GrassAlphaTest() override;

    // Quads of a node of side cells a side at the density, without overflow.
    static uint64_t QuadsPerNode(uint64_t side, uint64_t density) { return side * density * side; }

    bool Initialize(uint32_t cellCount) override;
    void Release() override;
    bool ReapplyShaders() override;
    bool CellsChanged(int32_t kind, const std::set<int32_t>& cells) override;
    bool Update(NiCamera* camera, float gameTime) override;
    void Draw(NiCamera& camera, bool shadows) override;
    bool SetShadowGeneration(bool on) override;

    const std::vector<Node>& GetNodes() const { return m_kNodes; }
    float GetWindTime() const { return m_fWindTime; }

private:
    void BuildNode(int32_t row, int32_t column, uint32_t quads);
    void RebuildVertices(Node& node, float fade);
    void AttachShader(EShader shader);

    std::vector<Node> m_kNodes;
    float m_fWindTime = 0.0f;
    float m_fLastTime = 0.0f;
    bool m_bShadowGeneration = false;
};
