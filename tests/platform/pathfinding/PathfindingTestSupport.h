#pragma once
// Shared helpers of the pathfinding tests: an error handler that records, a partitioned square
// ground, and the small text meshes.
#include <string>
#include <vector>

#include "platform/pathfinding/PathEngineInterface.h"

namespace pathfinding::test {

class RecordingErrorHandler : public iErrorHandler
{
public:
    eAction handle(const char* type, const char* description, const char* const*) override
    {
        messages.push_back(std::string(type) + ": " + description);
        return CONTINUE;
    }

    std::vector<std::string> messages;
};

// A square of n x n cells of side s from the origin, two faces per cell.
class PartitionedSquare : public iFaceVertexMesh
{
public:
    PartitionedSquare(int32_t size, int32_t partitions) : s_(size), n_(partitions) {}

    int32_t faceCount() const override { return 2 * n_ * n_; }
    int32_t vertexCount() const override { return (n_ + 1) * (n_ + 1); }
    int32_t faceVertex(int32_t face, int32_t corner) const override
    {
        const int32_t h = face / 2;
        const int32_t b = h + h / n_;
        const int32_t odd[3] = {b, b + 1, b + n_ + 2};
        const int32_t even[3] = {b, b + n_ + 2, b + n_ + 1};
        return (face % 2 == 1 ? odd : even)[corner];
    }
    int32_t vertexX(int32_t v) const override { return (v / (n_ + 1)) * s_; }
    int32_t vertexY(int32_t v) const override { return (v % (n_ + 1)) * s_; }
    float vertexZ(int32_t) const override { return 0.0f; }
    int32_t faceAttribute(int32_t, int32_t) const override { return -1; }

private:
    int32_t s_;
    int32_t n_;
};

// The ground text of the game: two faces over 49600 x 49600 units.
inline const char kGroundMesh[] =
    "<mesh><mesh3D><verts><vert x=\"0\" y=\"49600\"/><vert x=\"49600\" y=\"49600\"/>"
    "<vert x=\"0\" y=\"0\"/><vert x=\"49600\" y=\"0\"/></verts><tris>"
    "<tri edge0StartVert=\"0\" edge1StartVert=\"1\" edge2StartVert=\"2\"/>"
    "<tri edge0StartVert=\"1\" edge1StartVert=\"3\" edge2StartVert=\"2\" edge2Connection=\"0\"/>"
    "</tris></mesh3D></mesh>";

// The self-test mesh: a 200 x 200 square of two faces, the second one sloping.
inline const char kSelfTestMesh[] =
    "<mesh><mesh3D><verts><vert x=\"-100\" y=\"100\" z=\"51\"/><vert x=\"100\" y=\"100\" "
    "z=\"51\"/><vert x=\"-100\" y=\"-100\" z=\"51\"/><vert x=\"100\" y=\"-100\" z=\"45\"/>"
    "</verts><tris><tri surfaceType=\"1\" edge0StartVert=\"0\" edge1StartVert=\"1\" "
    "edge2StartVert=\"2\"/><tri edge0StartVert=\"1\" edge1StartVert=\"3\" edge2StartVert=\"2\" "
    "edge2Connection=\"0\" edge0StartZ=\"50\" edge2StartZ=\"35\"/></tris></mesh3D></mesh>";

// The outline of an octagon of the given size step, as the game makes them.
inline std::vector<int32_t> Octagon(int32_t k)
{
    return {4 * k,  9 * k,  9 * k,  4 * k,  9 * k,  -4 * k, 4 * k,  -9 * k,
            -4 * k, -9 * k, -9 * k, -4 * k, -9 * k, 4 * k,  -4 * k, 9 * k};
}

} // namespace pathfinding::test
