#pragma once
// The flat ground the collision mesh is built from: a square of n x n partitions of side s,
// two triangles per partition, over (n + 1)^2 vertices numbered column by column.

#include "platform/pathfinding/PathEngineInterface.h"

#include <cstdint>

class cPartitionedSquare final : public iFaceVertexMesh
{
public:
    cPartitionedSquare(int32_t squareSize, int32_t partitions)
        : size(squareSize), partitions(partitions)
    {
    }

    int32_t faceCount() const override { return 2 * partitions * partitions; }
    int32_t vertexCount() const override { return (partitions + 1) * (partitions + 1); }
    int32_t faceVertex(int32_t face, int32_t corner) const override;
    int32_t vertexX(int32_t vertex) const override
    {
        return (vertex / (partitions + 1)) * size + originX;
    }
    int32_t vertexY(int32_t vertex) const override
    {
        return (vertex % (partitions + 1)) * size + originY;
    }
    float vertexZ(int32_t) const override { return 0.0f; }
    int32_t faceAttribute(int32_t, int32_t) const override { return -1; }

    int32_t originX = 0;
    int32_t originY = 0;
    int32_t size;
    int32_t partitions;
};
