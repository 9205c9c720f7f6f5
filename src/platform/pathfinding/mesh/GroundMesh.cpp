/*
 * Takes a triangle mesh, checks it and prepares it for queries about faces, heights and walls.
 * Build copies the corner positions out of the vertices first, since Connect, BuildGrid and
 * BuildWalls all read them through Corner. Connect settles which faces are neighbours, and
 * BuildWalls turns the edges left without one into walls, so it has to come after. The grid lists
 * the faces near a point, and LocateBelow and Locate search it through ForEachFaceAt.
 */
#include "platform/pathfinding/mesh/GroundMesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <tuple>
#include <unordered_map>

namespace pathfinding {

namespace {

// An edge known by the positions of its ends, so that faces naming different vertices at the same
// place still share it.
struct EdgeKey
{
    Vec2 a;
    Vec2 b;

    bool operator==(const EdgeKey&) const = default;
};

struct EdgeKeyHash
{
    size_t operator()(const EdgeKey& k) const
    {
        uint64_t h = uint32_t(k.a.x);
        h = h * 0x9E3779B97F4A7C15ull ^ uint32_t(k.a.y);
        h = h * 0x9E3779B97F4A7C15ull ^ uint32_t(k.b.x);
        h = h * 0x9E3779B97F4A7C15ull ^ uint32_t(k.b.y);
        // Folds the high bits into the low ones, which would otherwise depend on the low bits of
        // the coordinates alone.
        return size_t(h ^ (h >> 29));
    }
};

// The same key for both directions of an edge.
EdgeKey UndirectedKey(Vec2 a, Vec2 b)
{
    // The smaller end goes first, by x and then y: (5, 0) to (2, 0) and its reverse both give (2,
    // 0), (5, 0).
    if (b.x < a.x || (b.x == a.x && b.y < a.y))
    {
        std::swap(a, b);
    }
    return {a, b};
}

} // namespace

// Returns false with the reason in error. The members are replaced as the work goes on, so after a
// failure the mesh is not fit for queries until another Build succeeds.
bool GroundMesh::Build(MeshInput input, std::string& error)
{
    vertices_ = std::move(input.vertices);
    faces_ = std::move(input.faces);
    corners_.clear();
    if (faces_.empty())
    {
        error = "the mesh has no faces";
        return false;
    }
    bounds_ = Box{};
    for (Vec2 v : vertices_)
    {
        if (!InCoordinateRange(v.x, v.y))
        {
            error = "a vertex lies out of range";
            return false;
        }
    }
    for (const MeshInputFace& f : faces_)
    {
        for (int c = 0; c < 3; ++c)
        {
            // The index has to be checked before the position is read for the bounds below.
            // Heights must be finite because HeightAt and Normal compute with them.
            if (f.vertex[c] < 0 || size_t(f.vertex[c]) >= vertices_.size() ||
                !std::isfinite(f.z[c]))
            {
                error = "a face names a missing vertex";
                return false;
            }
            bounds_.Add(vertices_[size_t(f.vertex[c])]);
        }
        // HeightAt divides by this area and BuildWalls by a measure of the edge length, so neither
        // may be zero. Either winding is accepted.
        if (Orient(vertices_[size_t(f.vertex[0])], vertices_[size_t(f.vertex[1])],
                   vertices_[size_t(f.vertex[2])]) == 0)
        {
            error = "a face has no area";
            return false;
        }
    }
    corners_.reserve(faces_.size());
    for (const MeshInputFace& f : faces_)
    {
        corners_.push_back({vertices_[size_t(f.vertex[0])], vertices_[size_t(f.vertex[1])],
                            vertices_[size_t(f.vertex[2])]});
    }
    if (!Connect(error, input.connectSharedEdges))
    {
        return false;
    }
    BuildGrid();
    BuildWalls();
    return true;
}

bool GroundMesh::Connect(std::string& error, bool connectSharedEdges)
{
    const int32_t count = FaceCount();
    // Maps an edge to the first face that has it and the edge's number there. A face of -1 marks
    // an edge whose pair is already made.
    std::unordered_map<EdgeKey, std::pair<int32_t, int32_t>, EdgeKeyHash> edges;
    edges.reserve(faces_.size() * 3);
    std::vector<MeshInputFace>& faces = faces_;
    std::vector<std::array<int32_t, 3>> declared(faces.size());
    for (int32_t f = 0; f < count; ++f)
    {
        for (int e = 0; e < 3; ++e)
        {
            // The declared neighbours are set aside and the connections cleared, so that what ends
            // up there has been matched edge by edge.
            declared[size_t(f)][size_t(e)] = faces[size_t(f)].connection[e];
            faces[size_t(f)].connection[e] = -1;
            const EdgeKey key = UndirectedKey(Corner(f, e), Corner(f, (e + 1) % 3));
            auto [it, added] = edges.try_emplace(key, f, e);
            if (!added && connectSharedEdges && it->second.first >= 0)
            {
                // Two faces over one edge are neighbours; a third one stays walled off.
                const auto [g, ge] = it->second;
                faces[size_t(f)].connection[e] = g;
                faces[size_t(g)].connection[ge] = f;
                it->second.first = -1;
            }
        }
    }
    if (connectSharedEdges)
    {
        return true;
    }
    // Named connections: the other face must have the same edge; one side naming it is enough.
    for (int32_t f = 0; f < count; ++f)
    {
        for (int e = 0; e < 3; ++e)
        {
            const int32_t g = declared[size_t(f)][size_t(e)];
            if (g < 0)
            {
                continue;
            }
            int ge = -1;
            // A face out of range or the face itself leaves ge at -1 and is refused below.
            if (g < count && g != f)
            {
                const EdgeKey key = UndirectedKey(Corner(f, e), Corner(f, (e + 1) % 3));
                for (int k = 0; k < 3; ++k)
                {
                    if (UndirectedKey(Corner(g, k), Corner(g, (k + 1) % 3)) == key)
                    {
                        ge = k;
                    }
                }
            }
            int32_t& mine = faces[size_t(f)].connection[e];
            // The edge may already be linked because the other face named it earlier. Naming the
            // same face again is accepted, a different one is an error.
            if (ge < 0 || (mine >= 0 && mine != g))
            {
                error = "a face connection names a face without that edge";
                return false;
            }
            int32_t& theirs = faces[size_t(g)].connection[ge];
            if (theirs >= 0 && theirs != f)
            {
                error = "an edge is connected to two faces";
                return false;
            }
            // Both sides are written, so a link can be followed from either face even when one
            // alone declared it.
            mine = g;
            theirs = f;
        }
    }
    return true;
}

// Lists the faces of all cells in one array, with cellStart_ marking where each cell begins. A
// face is listed in every cell its box touches, so a query needs to read a single cell.
void GroundMesh::BuildGrid()
{
    const int64_t width = int64_t(bounds_.maxX) - bounds_.minX + 1;
    const int64_t height = int64_t(bounds_.maxY) - bounds_.minY + 1;
    std::vector<Box> boxes;
    boxes.reserve(faces_.size());
    for (int32_t f = 0; f < FaceCount(); ++f)
    {
        Box b;
        for (int c = 0; c < 3; ++c)
        {
            b.Add(Corner(f, c));
        }
        boxes.push_back(b);
    }
    cellSize_ = GridCellSize(boxes, bounds_, 1024, 1);
    // Rounded up, so that the last column and row take in the far sides of the bounds.
    columns_ = int32_t((width + cellSize_ - 1) / cellSize_);
    rows_ = int32_t((height + cellSize_ - 1) / cellSize_);
    const size_t cells = size_t(columns_) * size_t(rows_);
    // Counting one place ahead makes the running sum give the starts: cells with 2, 0 and 1 faces
    // count as 0, 2, 0, 1 and sum to 0, 2, 2, 3, so the middle cell is the empty range from 2 to
    // 2.
    std::vector<uint32_t> counts(cells + 1, 0);
    auto forCells = [&](int32_t f, auto&& visit) {
        const Box& b = boxes[size_t(f)];
        const int32_t x0 = (b.minX - bounds_.minX) / cellSize_;
        const int32_t x1 = (b.maxX - bounds_.minX) / cellSize_;
        const int32_t y0 = (b.minY - bounds_.minY) / cellSize_;
        const int32_t y1 = (b.maxY - bounds_.minY) / cellSize_;
        for (int32_t y = y0; y <= y1; ++y)
        {
            for (int32_t x = x0; x <= x1; ++x)
            {
                visit(size_t(y) * size_t(columns_) + size_t(x));
            }
        }
    };
    for (int32_t f = 0; f < FaceCount(); ++f)
    {
        forCells(f, [&](size_t cell) { ++counts[cell + 1]; });
    }
    std::partial_sum(counts.begin(), counts.end(), counts.begin());
    // Copied before the second pass, which uses counts as write positions and moves them on.
    cellStart_ = counts;
    cellFaces_.assign(counts.back(), 0);
    // Going by face number leaves the faces of a cell in ascending order.
    for (int32_t f = 0; f < FaceCount(); ++f)
    {
        forCells(f, [&](size_t cell) { cellFaces_[counts[cell]++] = uint32_t(f); });
    }
}

void GroundMesh::BuildWalls()
{
    // Outer edges on one line merge into maximal runs: the walls then have no needless corners
    // (a terrain side of many faces becomes one wall).
    struct Run
    {
        int64_t from;
        int64_t to;
        Vec2 a;
        Vec2 b;
    };
    std::map<std::tuple<int32_t, int32_t, int64_t>, std::vector<Run>> lines;
    for (int32_t f = 0; f < FaceCount(); ++f)
    {
        for (int e = 0; e < 3; ++e)
        {
            if (faces_[size_t(f)].connection[e] >= 0)
            {
                continue;
            }
            Vec2 a = Corner(f, e);
            Vec2 b = Corner(f, (e + 1) % 3);
            Vec2 d = b - a;
            // Dividing by the common divisor and fixing the sign gives all edges along a line the
            // same direction. The edge from (8, 4) to (2, 1) has d = (-6, -3), which becomes (-2,
            // -1) and then (2, 1). The divisor is not zero, as a face with an area has no edge
            // without length.
            const int32_t g = std::gcd(std::abs(d.x), std::abs(d.y));
            d = {d.x / g, d.y / g};
            if (d.x < 0 || (d.x == 0 && d.y < 0))
            {
                d = {-d.x, -d.y};
            }
            // Positions along the line, comparable between edges because they share d. In the same
            // example the ends give 20 and 5, and the swap makes the run go from 5 to 20.
            int64_t ta = Dot(d, a);
            int64_t tb = Dot(d, b);
            if (tb < ta)
            {
                std::swap(ta, tb);
                std::swap(a, b);
            }
            // The cross product is the same for every point of the line and tells parallel lines
            // apart.
            lines[{d.x, d.y, Cross(d, a)}].push_back({ta, tb, a, b});
        }
    }
    walls_.clear();
    for (auto& [key, runs] : lines)
    {
        std::sort(runs.begin(), runs.end(),
                  [](const Run& l, const Run& r) { return l.from < r.from; });
        Run current = runs.front();
        for (size_t i = 1; i < runs.size(); ++i)
        {
            // Runs that merely touch are joined as well: 0 to 4 and 4 to 9 become 0 to 9, while
            // one starting at 12 begins a new wall. A run inside the current one changes nothing.
            if (runs[i].from <= current.to)
            {
                if (runs[i].to > current.to)
                {
                    current.to = runs[i].to;
                    current.b = runs[i].b;
                }
                continue;
            }
            walls_.emplace_back(current.a, current.b);
            current = runs[i];
        }
        walls_.emplace_back(current.a, current.b);
    }
}

// Gives -1 for an edge without a neighbour and also for a face or edge number out of range.
int32_t GroundMesh::Connection(int32_t face, int32_t edge) const
{
    if (face < 0 || face >= FaceCount() || edge < 0 || edge > 2)
    {
        return -1;
    }
    return faces_[size_t(face)].connection[edge];
}

// Unlike Connection, this and the face queries below do not check their numbers: the face must be
// from 0 to FaceCount() - 1.
Vec2 GroundMesh::Corner(int32_t face, int32_t corner) const
{
    return corners_[size_t(face)][size_t(corner)];
}

float GroundMesh::CornerZ(int32_t face, int32_t corner) const
{
    return faces_[size_t(face)].z[corner];
}

int32_t GroundMesh::SurfaceType(int32_t face) const
{
    return faces_[size_t(face)].surfaceType;
}

// Weighs the corner heights by the areas opposite them. With corners (0, 0), (10, 0), (0, 10) at
// heights 0, 10, 20, the point (2, 3) has weights 0.5, 0.2, 0.3 and height 8. The sign of the area
// cancels, so the winding does not matter, and a point outside the face gets the height of its
// plane.
double GroundMesh::HeightAt(int32_t face, double x, double y) const
{
    const Vec2 a = Corner(face, 0);
    const Vec2 b = Corner(face, 1);
    const Vec2 c = Corner(face, 2);
    const double area = double(Orient(a, b, c));
    const double wa =
        ((double(b.x) - x) * (double(c.y) - y) - (double(b.y) - y) * (double(c.x) - x)) / area;
    const double wb =
        ((double(c.x) - x) * (double(a.y) - y) - (double(c.y) - y) * (double(a.x) - x)) / area;
    const double wc = 1.0 - wa - wb;
    return wa * CornerZ(face, 0) + wb * CornerZ(face, 1) + wc * CornerZ(face, 2);
}

void GroundMesh::Normal(int32_t face, float* normal) const
{
    double p[3][3];
    for (int c = 0; c < 3; ++c)
    {
        const Vec2 v = Corner(face, c);
        p[c][0] = v.x;
        p[c][1] = v.y;
        p[c][2] = CornerZ(face, c);
    }
    const double u[3] = {p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
    const double v[3] = {p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
    double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    // The cross product points down for a clockwise face; turning it over makes the normal point
    // up for both windings.
    const double sign = n[2] < 0 ? -1.0 : 1.0;
    for (int i = 0; i < 3; ++i)
    {
        normal[i] = float(sign * n[i] / length);
    }
}

// Calls visit for the faces holding the point until it returns false. The bounds check must come
// first, as a point outside would give a cell that is not its own or does not exist.
template <class F> void GroundMesh::ForEachFaceAt(Vec2 p, F&& visit) const
{
    if (!bounds_.Contains(p))
    {
        return;
    }
    // With the bounds starting at (0, 0), cells of 10 and 5 columns, the point (23, 17) lies in
    // column 2 of row 1, cell 7.
    const size_t cell = size_t((p.y - bounds_.minY) / cellSize_) * size_t(columns_) +
                        size_t((p.x - bounds_.minX) / cellSize_);
    for (uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i)
    {
        const int32_t f = int32_t(cellFaces_[i]);
        if (FaceContains(f, p) && !visit(f))
        {
            return;
        }
    }
}

int32_t GroundMesh::LocateBelow(Vec2 p, double z) const
{
    int32_t best = -1;
    double bestHeight = 0.0;
    ForEachFaceAt(p, [&](int32_t f) {
        const double h = HeightAt(f, p.x, p.y);
        // The small tolerance keeps a point standing on a face from missing it through rounding.
        // With faces at heights 0 and 5, z = 4 finds the lower and z = 5 the upper. Testing best
        // first lets a face below height 0 be taken.
        if (h <= z + 1e-3 && (best < 0 || h > bestHeight))
        {
            best = f;
            bestHeight = h;
        }
        return true;
    });
    return best;
}

// Takes the first face found, the lowest numbered of those holding the point, whatever its height;
// -1 when there is none.
int32_t GroundMesh::Locate(Vec2 p) const
{
    int32_t found = -1;
    ForEachFaceAt(p, [&](int32_t f) {
        found = f;
        return false;
    });
    return found;
}

size_t GroundMesh::MemoryBytes() const
{
    // Counts reserved capacity rather than the elements in use, and leaves out the object itself.
    return vertices_.capacity() * sizeof(Vec2) + faces_.capacity() * sizeof(MeshInputFace) +
           corners_.capacity() * sizeof(corners_[0]) + walls_.capacity() * sizeof(walls_[0]) +
           cellStart_.capacity() * 4 + cellFaces_.capacity() * 4;
}

} // namespace pathfinding
