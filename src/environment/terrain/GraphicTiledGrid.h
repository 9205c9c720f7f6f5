#pragma once
// A square height grid as T x T tiles of one triangle strip each (a skirt hangs
// 2000 units down along every tile edge to hide cracks), hung under a quadtree
// of nodes so that whole quadrants can be culled. Tiles share their border
// vertices; tile index = column + row x T.

#include "ai/terrain/IQXGrid2D.h"
#include "engine/main/geometry/NiTriStrips.h"
#include "engine/main/scene/NiNode.h"

#include <cstdint>
#include <vector>

class GraphicTiledGrid
{
public:
    // Name of each tile's extra data: the height-grid cell under every main vertex.
    static constexpr const char* kCellIndicesName = "keyTerrainCellIdxs";
    static constexpr float kSkirtDepth = 2000.0f;

    GraphicTiledGrid() = default;
    virtual ~GraphicTiledGrid();
    GraphicTiledGrid(const GraphicTiledGrid&) = delete;
    GraphicTiledGrid& operator=(const GraphicTiledGrid&) = delete;

    // Builds the tiles over heightGrid (square, n vertices a side) spread over
    // worldSize, each height cell split into subdivision quads a side.
    bool Create(float worldSize, const IQXGrid2D<int>& heightGrid, uint16_t subdivision);
    // Sets tilesPerSide and vertsPerTile for a grid of n vertices a side.
    void ComputeSetupData(int32_t gridVertices);
    void ReleaseTiles();

    NiNodePtr GetRoot() const { return root; }
    NiTriStripsPtr GetTile(int32_t index) const;
    int32_t GetTileCount() const { return static_cast<int32_t>(tiles.size()); }
    int32_t GetTilesPerSide() const { return tilesPerSide; }
    int32_t GetVertsPerTile() const { return vertsPerTile; }
    uint16_t GetSubdivision() const { return subdivision; }

    void CreateTileNormals();
    void CreateTileColors();
    void CreateTileTextureSets(uint16_t count);

    // Normalised grid coordinate of main vertex i along one axis of the tile
    // in column (or row) c.
    float TileVertexCoordinate(int32_t c, int32_t i) const;

protected:
    NiNodePtr root;
    NiTriStripsPtr firstTile;
    IQXGrid2D<int> tileGrid{1};
    IQXGrid2D<int> vertexGrid{2};
    std::vector<NiTriStripsPtr> tiles;
    int32_t vertsPerTile = 2;
    int32_t tilesPerSide = 1;
    uint16_t subdivision = 1;

private:
    bool CreateTiles(float worldSize, const IQXGrid2D<int>& heightGrid);
    bool CreateTileAt(int32_t column, int32_t row, float worldSize,
                      const IQXGrid2D<int>& heightGrid, const std::vector<int32_t>& strip);
    static NiNode* NewQuadNode();
    void Subdivide(int32_t levels, NiNode* node, float offset);
    NiNode* FindTileNode(int32_t column, int32_t row) const;
};
