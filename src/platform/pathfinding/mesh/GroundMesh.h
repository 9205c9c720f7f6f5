#pragma once
// The checked ground of a mesh: triangular faces with their heights and connections, a grid
// for finding the face under a point, and the mesh's outer edges (walls) merged into maximal
// straight runs.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/pathfinding/mesh/Geometry.h"
#include "platform/pathfinding/mesh/MeshInput.h"

namespace pathfinding {

class GroundMesh
{
public:
    // Checks and takes the input; false with the reason when it is refused (no faces, a face
    // of no area, a connection between faces that share no edge, coordinates out of range).
    bool Build(MeshInput input, std::string& error);

    int32_t FaceCount() const { return int32_t(faces_.size()); }
    int32_t Connection(int32_t face, int32_t edge) const;
    Vec2 Corner(int32_t face, int32_t corner) const;
    float CornerZ(int32_t face, int32_t corner) const;
    int32_t SurfaceType(int32_t face) const;
    bool FaceContains(int32_t face, Vec2 p) const;
    double HeightAt(int32_t face, double x, double y) const;
    void Normal(int32_t face, float* normal) const;

    // The face under the point whose ground is highest at or below z; -1 for none.
    int32_t LocateBelow(Vec2 p, double z) const;
    // Any face under the point, -1 for none.
    int32_t Locate(Vec2 p) const;

    const std::vector<std::pair<Vec2, Vec2>>& Walls() const { return walls_; }
    const Box& Bounds() const { return bounds_; }
    size_t MemoryBytes() const;

private:
    bool Connect(std::string& error, bool connectSharedEdges);
    void BuildGrid();
    void BuildWalls();
    template <class F> void ForEachFaceAt(Vec2 p, F&& visit) const;

    std::vector<Vec2> vertices_;
    std::vector<MeshInputFace> faces_;
    // The corners of each face side by side: locating a point tests many faces, and this
    // spares each test the two lookups through the face and vertex lists.
    std::vector<std::array<Vec2, 3>> corners_;
    std::vector<std::pair<Vec2, Vec2>> walls_;
    Box bounds_;
    int32_t cellSize_ = 1;
    int32_t columns_ = 1;
    int32_t rows_ = 1;
    std::vector<uint32_t> cellStart_;
    std::vector<uint32_t> cellFaces_;
};

// Inline: every locate tests several faces, and every position check one.
inline bool GroundMesh::FaceContains(int32_t face, Vec2 p) const
{
    const std::array<Vec2, 3>& corner = corners_[size_t(face)];
    // The corners relative to the point, on 64 bits: the point's side of the edge a -> b is
    // then the cross product of a and b, with no difference of the corners to take.
    const int64_t x0 = int64_t(corner[0].x) - p.x;
    const int64_t y0 = int64_t(corner[0].y) - p.y;
    const int64_t x1 = int64_t(corner[1].x) - p.x;
    const int64_t y1 = int64_t(corner[1].y) - p.y;
    const int64_t o1 = x0 * y1 - y0 * x1;
    const int64_t x2 = int64_t(corner[2].x) - p.x;
    const int64_t y2 = int64_t(corner[2].y) - p.y;
    const int64_t o2 = x1 * y2 - y1 * x2;
    // Two strictly opposite signs decide it without the third side.
    if ((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0))
    {
        return false;
    }
    const int64_t o3 = x2 * y0 - y2 * x0;
    return (o1 >= 0 && o2 >= 0 && o3 >= 0) || (o1 <= 0 && o2 <= 0 && o3 <= 0);
}

} // namespace pathfinding
