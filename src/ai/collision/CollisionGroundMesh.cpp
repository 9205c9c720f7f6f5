/*
 * Builds the walkable ground for a level and turns world points into positions on it. The calls
 * build on each other: SetSize fixes the grid numbers, LoadLibrary supplies the library, BuildMesh
 * needs both, and BuildCellPositions drops one point per cell onto the finished mesh. A null mesh
 * is tolerated from then on, and queries answer with cell -1. Float queries pass through
 * FloorToMesh and then PositionForPoint, while the cell table is filled through TruncToMesh.
 */
#include "ai/collision/CollisionGroundMesh.h"

#include "ai/collision/PathEngineLoading.h"
#include "ai/collision/cErrorHandler.h"
#include "ai/collision/cPartitionedSquare.h"
#include "ai/terrain/TerrainImpl.h"
#include "core/ErrorImpl.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr char16_t kGroundMeshLogSource[] = u"Source\\CollisionSystem";

// Level values beyond these would ask for absurd per-cell tables or overflow the world
// coordinates of the mesh.
constexpr int64_t kGroundMeshMaxGridSide = TerrainImpl::kMaxVerticesPerSide;
// Stays below the largest 32-bit integer, so the int products of cell size and cell counts in
// BuildMesh cannot overflow.
constexpr int64_t kGroundMeshMaxWorldExtent = int64_t(1) << 30;

// A square of 248 cells of 200 units, used when the partitioned ground cannot be built.
constexpr char kGroundMeshFallbackText[] =
    "<mesh><mesh3D><verts><vert x=\"0\" y=\"49600\"/><vert x=\"49600\" y=\"49600\"/>"
    "<vert x=\"0\" y=\"0\"/><vert x=\"49600\" y=\"0\"/></verts><tris>"
    "<tri edge0StartVert=\"0\" edge1StartVert=\"1\" edge2StartVert=\"2\"/>"
    "<tri edge0StartVert=\"1\" edge1StartVert=\"3\" edge2StartVert=\"2\" edge2Connection=\"0\"/>"
    "</tris></mesh3D></mesh>";
// BuildMesh passes 296 as the length of this text, without its terminating zero; editing the text
// means changing both numbers.
static_assert(sizeof(kGroundMeshFallbackText) - 1 == 296);

// The height from which points are dropped onto the ground mesh.
constexpr int32_t kGroundMeshDropHeight = 10000000;

// World coordinates beyond this are off any mesh; clamping keeps integer sums from overflowing.
constexpr float kGroundMeshCoordinateLimit = 1.0e9f;

// GetCellPosition hands this out by reference, so it has to outlive every call.
const cPosition kGroundMeshNoPosition{0, 0, -1};

} // namespace

int32_t CollisionGroundMesh::FloorToMesh(float v)
{
    // Only NaN differs from itself. Clamping would let it through, and converting it to an integer
    // is undefined.
    if (!(v == v))
    {
        return static_cast<int32_t>(-kGroundMeshCoordinateLimit);
    }
    // Rounds toward minus infinity, so -0.5 becomes -1 where TruncToMesh gives 0. The clamp comes
    // first so that the result fits an int32_t.
    return static_cast<int32_t>(
        std::floor(std::clamp(v, -kGroundMeshCoordinateLimit, kGroundMeshCoordinateLimit)));
}

int32_t CollisionGroundMesh::TruncToMesh(float v)
{
    if (!(v == v))
    {
        return 0;
    }
    return static_cast<int32_t>(
        std::clamp(v, -kGroundMeshCoordinateLimit, kGroundMeshCoordinateLimit));
}

bool CollisionGroundMesh::SetSize(int32_t tiles, int32_t verticesPerTileSide, int32_t cellSize_)
{
    // Neighbouring tiles share their edge vertices: 4 tiles of 63 vertices give 4 * 62 + 1 = 249
    // per side, hence 62001 cells. The 64-bit arithmetic keeps extreme inputs from wrapping before
    // they are checked.
    const int64_t side = int64_t(tiles) * (int64_t(verticesPerTileSide) - 1) + 1;
    // The side limit is tested before the products, which keeps the last one within 64 bits. The
    // extent of a single tile has its own test because with 0 tiles the side is 1 and the last
    // test passes for any tile size.
    if (tiles < 0 || verticesPerTileSide < 2 || cellSize_ < 1 || side > kGroundMeshMaxGridSide ||
        (int64_t(verticesPerTileSide) - 1) * cellSize_ > kGroundMeshMaxWorldExtent ||
        (side - 1) * cellSize_ > kGroundMeshMaxWorldExtent)
    {
        ERRORLOG()
            .At(kGroundMeshLogSource, __LINE__)
            .Debug(u"Collision system size is invalid (numtiles #, numcellspertileside #, "
                   u"cellsize #)!",
                   tiles, verticesPerTileSide, cellSize_);
        // Only the flag changes; the grid numbers keep the values of the previous load.
        loaded = false;
        return false;
    }
    gridSide = int32_t(side);
    cellCount = gridSide * gridSide;
    cellSize = cellSize_;
    loaded = true;
    return true;
}

bool CollisionGroundMesh::LoadLibrary()
{
    cErrorHandler& handler = GetErrorHandler();
    pathEngine = LoadPathEngineLibrary(&handler);
    if (!pathEngine)
    {
        return false;
    }
    // The major version must match exactly, while a newer minor version is accepted. On a mismatch
    // the pointer stays set, so Release still frees the library's objects.
    if (pathEngine->majorVersion() != kPathEngineMajorVersion ||
        pathEngine->minorVersion() < kPathEngineMinorVersion)
    {
        handler.handle("Fatal",
                       "LoadPathEngine: pathengine version is incompatible with headers used for "
                       "compilation.",
                       nullptr);
        return false;
    }
    return RunPathEngineSelfTest(pathEngine, &handler);
}

// Needs a library from LoadLibrary, as the pointer is used unchecked, and the cell size from
// SetSize. With 4 tiles of 63 vertices and cells of 200 units, the square gets 40 partitions of
// 200 * 62 / 10 = 1240 units, 49600 in all.
void CollisionGroundMesh::BuildMesh(int32_t tiles, int32_t verticesPerTileSide)
{
    // The square spans (gridSide - 1) x cellSize units in tiles x 10 partitions.
    cPartitionedSquare square(cellSize * (verticesPerTileSide - 1) / 10, tiles * 10);
    const iFaceVertexMesh* const meshes[] = {&square};
    const char* const buildAttributes[] = {"allowCollisionWithoutPreprocess", "true",
                                           "useIdentityMapping", "true", nullptr};
    mesh = pathEngine->buildMesh(meshes, 1, buildAttributes);
    if (!mesh)
    {
        const char* const loadAttributes[] = {"useIdentityMapping", "true", nullptr};
        mesh = pathEngine->loadMeshFromBuffer("xml", kGroundMeshFallbackText, 296, loadAttributes);
    }
}

void CollisionGroundMesh::BuildCellPositions()
{
    // Filled before the mesh check, so that without a mesh each cell still has an entry, one with
    // cell -1.
    cellPositions.assign(size_t(cellCount), kGroundMeshNoPosition);
    if (!mesh)
    {
        return;
    }
    const TerrainImpl& terrain = TERRAIN();
    const int32_t width = terrain.GetVerticesPerSide();
    const int32_t terrainCells = width * width;
    const float terrainCellSize = terrain.GetCellSize();
    for (int32_t i = 0; i < cellCount; ++i)
    {
        // Cells beyond the terrain's own grid lie off the mesh.
        const bool onTerrain = i < terrainCells;
        // Rows are counted with the terrain's width, not gridSide: at width 249 and cell size 200,
        // cell 250 is column 1, row 1, at (200, 200). A width of 0 makes onTerrain false, which
        // also avoids dividing by zero.
        const float column = onTerrain ? float(i % width) : -1.0f;
        const float row = onTerrain ? float(i / width) : -1.0f;
        float x = column * terrainCellSize;
        float y = row * terrainCellSize;
        // The mesh's outer edge at 0 would put the point off the ground.
        if (x == 0.0f)
        {
            x = 1.0f;
        }
        if (y == 0.0f)
        {
            y = 1.0f;
        }
        cellPositions[size_t(i)] =
            mesh->positionFor3DPoint(TruncToMesh(x), TruncToMesh(y), kGroundMeshDropHeight);
    }
}

void CollisionGroundMesh::Release()
{
    cellPositions.clear();
    if (mesh)
    {
        // The mesh goes before releaseAll, which frees the library's remaining objects.
        mesh->destroy();
        mesh = nullptr;
    }
    if (pathEngine)
    {
        pathEngine->releaseAll();
    }
    // With a count of 0, IsCell refuses every index although the loaded flag is left as it was.
    cellCount = 0;
    pathEngine = nullptr;
}

// The reference may point into the table, so it must not be kept across BuildCellPositions or
// Release.
const cPosition& CollisionGroundMesh::GetCellPosition(int32_t cell) const
{
    // The table is checked itself: a failed load can leave it shorter than cellCount.
    if (cell < 0 || cell >= cellCount || size_t(cell) >= cellPositions.size())
    {
        return kGroundMeshNoPosition;
    }
    return cellPositions[size_t(cell)];
}

cPosition CollisionGroundMesh::PositionForPoint(int32_t x, int32_t y) const
{
    if (!mesh)
    {
        return {x, y, -1};
    }
    const cPosition position = mesh->positionFor3DPoint(x, y, kGroundMeshDropHeight);
    // A failed lookup keeps the requested x and y and marks only the cell as -1, so callers must
    // test the cell, not the coordinates.
    if (position.cell == -1 || !mesh->isValidPosition(position))
    {
        return {x, y, -1};
    }
    return position;
}

cPosition CollisionGroundMesh::PositionForPointF(float x, float y) const
{
    return PositionForPoint(FloorToMesh(x), FloorToMesh(y));
}

cPosition CollisionGroundMesh::PositionAtDistance(const cPosition& start, float heading,
                                                  float distance) const
{
    // Written as a negation so that a NaN distance also returns the start, like distances below
    // one unit.
    if (start.cell == -1 || !(distance >= 1.0f))
    {
        return start;
    }
    // Single precision as the game computes it: a unit step at pi/2 keeps x exact.
    const float x = static_cast<float>(start.x) + distance * std::cos(heading);
    // Y falls as the heading turns from 0 to pi/2: 200 units from (400, 400) lead to (600, 400) at
    // heading 0 and to (400, 200) at pi/2.
    const float y = static_cast<float>(start.y) - distance * std::sin(heading);
    return PositionForPointF(x, y);
}
