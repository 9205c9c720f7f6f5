#pragma once
// Builds the nodes of an oriented-box tree: each node's box from the
// area-weighted covariance of its triangles, split by the sides of their
// centroids along the box axes, recursive on the lower part and iterative
// on the upper part.

#include "engine/main/math/NiPoint3.h"

#include <cstdint>
#include <memory>
#include <vector>

class NiBoxTreeLeaf;
class NiBoxTreeNode;
class NiBoxTreeRoot;

class NiBoxTreeBuilder
{
public:
    NiBoxTreeBuilder(NiBoxTreeRoot& root, uint16_t triangleCount, const uint16_t* triangles,
                     const NiPoint3* modelVertices, const NiPoint3* worldVertices);

    std::unique_ptr<NiBoxTreeNode> Build(int binSize);

private:
    const NiPoint3& Corner(uint32_t triangle, int k) const;
    std::unique_ptr<NiBoxTreeLeaf> MakeLeaf(uint32_t triangle) const;
    void ComputeNodeBox(NiBoxTreeNode& node, const uint32_t* list, int start, int end) const;
    void BuildNode(NiBoxTreeNode* node, uint32_t* list, uint32_t* scratch, int start, int end,
                   int binSize) const;
    int Partition(const NiBoxTreeNode& node, const uint32_t* list, uint32_t* scratch, int start,
                  int end) const;

    NiBoxTreeRoot& m_kRoot;
    uint32_t m_uiCount;
    const uint16_t* m_pusTriangles;
    const NiPoint3* m_pkModel;
    const NiPoint3* m_pkWorld;
    std::vector<float> m_kArea;
    std::vector<NiPoint3> m_kCentroid;
};
