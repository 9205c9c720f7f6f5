#pragma once
// A ground mesh as read from its text form or from face-vertex meshes, before checking.
#include <cstdint>
#include <vector>

#include "platform/pathfinding/mesh/Geometry.h"

namespace pathfinding {

struct MeshInputFace
{
    int32_t vertex[3] = {0, 0, 0};
    // Heights of the three corners, each the vertex height unless the face overrides it.
    float z[3] = {0.0f, 0.0f, 0.0f};
    // The face across each edge (edge i runs from corner i to corner i + 1), -1 for none.
    int32_t connection[3] = {-1, -1, -1};
    int32_t surfaceType = 0;
};

struct MeshInput
{
    std::vector<Vec2> vertices;
    std::vector<MeshInputFace> faces;
    // Face-vertex meshes connect faces that share an edge; the text form names connections.
    bool connectSharedEdges = false;
};

// Limits that keep a refused input from causing an absurd allocation.
inline constexpr int32_t kMaxMeshVertices = 1 << 22;
inline constexpr int32_t kMaxMeshFaces = 1 << 22;

} // namespace pathfinding
