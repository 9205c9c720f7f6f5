#include "environment/terrain/GraphicTiledGrid.h"

#include "core/ErrorImpl.h"
#include "engine/main/extradata/NiIntegersExtraData.h"
#include "environment/ground/BuildGridStrip.h"

#include <exception>
#include <memory>

namespace {
constexpr const char16_t* kTiledGridSource = u"GraphicTiledGrid.cpp";
constexpr uint16_t kQuadNodeFlags = NiAVObject::SELECTIVE_UPDATE_MASK |
                                    NiAVObject::SELECTIVE_XFORMS_MASK |
                                    NiAVObject::SELECTIVE_PROP_CONTROLLER_MASK;
constexpr int32_t kVertsPerSubdivision = 32;
constexpr int32_t kMaxVertsPerTile = 128;
} // namespace

GraphicTiledGrid::~GraphicTiledGrid()
{
    ReleaseTiles();
}

void GraphicTiledGrid::ComputeSetupData(int32_t gridVertices)
{
    int32_t n = gridVertices;
    if (n <= 1)
    {
        tilesPerSide = 0;
        vertsPerTile = 0;
        return;
    }
    const int32_t s = subdivision;
    if (s > 1)
    {
        n = (n - 1) * s + 1;
    }
    const int32_t maxVerts = std::min(s * kVertsPerSubdivision, kMaxVertsPerTile);
    const int32_t cells = n - 1;
    int32_t tiles = 0;
    int32_t verts = 0;
    for (int32_t i = 1; i <= cells; ++i)
    {
        const int32_t a = cells / i + 1;
        if ((a - 1) * i + 1 == n)
        {
            tiles = i;
            verts = a;
            if (a <= maxVerts)
            {
                break;
            }
        }
    }
    tilesPerSide = tiles;
    vertsPerTile = verts;
}

bool GraphicTiledGrid::Create(float worldSize, const IQXGrid2D<int>& heightGrid,
                              uint16_t subdivisionArg)
{
    ReleaseTiles();
    subdivision = subdivisionArg;
    root = NewQuadNode();
    root->SetTranslate(NiPoint3(worldSize * 0.5f, worldSize * 0.5f, 0.0f));
    ComputeSetupData(heightGrid.GetWidth());
    if (tilesPerSide <= 0 || vertsPerTile <= 1)
    {
        return false;
    }
    tileGrid = IQXGrid2D<int>(tilesPerSide);
    vertexGrid = IQXGrid2D<int>(vertsPerTile);
    if (!CreateTiles(worldSize, heightGrid))
    {
        return false;
    }
    root->Update(0.0f, true);
    root->RefreshPropertyStates();
    root->RefreshEffectLists();
    return true;
}

NiNode* GraphicTiledGrid::NewQuadNode()
{
    NiNode* node = new NiNode(4);
    node->SetFlags(static_cast<uint16_t>((node->GetFlags() | kQuadNodeFlags) &
                                         ~NiAVObject::SELECTIVE_RIGID_MASK));
    return node;
}

void GraphicTiledGrid::Subdivide(int32_t levels, NiNode* node, float offset)
{
    if (levels == 0)
    {
        return;
    }
    static constexpr float kSigns[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (uint32_t k = 0; k < 4; ++k)
    {
        NiNode* child = NewQuadNode();
        child->SetTranslate(NiPoint3(kSigns[k][0] * offset, kSigns[k][1] * offset, 0.0f));
        node->SetAt(k, child);
        Subdivide(levels - 1, child, offset * 0.5f);
    }
}

NiNode* GraphicTiledGrid::FindTileNode(int32_t column, int32_t row) const
{
    NiNode* node = root;
    int32_t b = tilesPerSide;
    while (node && node->GetChildCount() > 0 && b > 1)
    {
        const int32_t half = (b + 1) / 2;
        const uint32_t quadrant = column < half ? (row < half ? 0u : 1u) : (row < half ? 3u : 2u);
        NiNode* child = NiDynamicCast<NiNode>(node->GetAt(quadrant));
        if (!child)
        {
            break;
        }
        node = child;
        column %= half;
        row %= half;
        b = half;
    }
    return node;
}

float GraphicTiledGrid::TileVertexCoordinate(int32_t c, int32_t i) const
{
    const float t = static_cast<float>(tilesPerSide);
    const float centre = static_cast<float>(2 * c + 1) / (2.0f * t);
    return (static_cast<float>(i) / static_cast<float>(vertsPerTile - 1) - 0.5f) / t + centre;
}

bool GraphicTiledGrid::CreateTiles(float worldSize, const IQXGrid2D<int>& heightGrid)
{
    if (!root)
    {
        ERRORLOG()
            .At(kTiledGridSource, __LINE__)
            .Error(u"Failed to create grid tiles. No root node available.");
        return false;
    }
    try
    {
        int32_t levels = 0;
        for (int64_t a = 4; static_cast<int64_t>(tilesPerSide) * tilesPerSide > a; a *= 4)
        {
            ++levels;
        }
        Subdivide(levels, root, worldSize * 0.25f);
        root->Update(0.0f, true);

        tiles.assign(static_cast<size_t>(tilesPerSide) * static_cast<size_t>(tilesPerSide),
                     nullptr);
        std::vector<int32_t> lengths;
        std::vector<int32_t> strip;
        BuildGridStrip(vertexGrid, lengths, true, strip);
        for (int32_t r = 0; r < tilesPerSide; ++r)
        {
            for (int32_t c = 0; c < tilesPerSide; ++c)
            {
                if (!CreateTileAt(c, r, worldSize, heightGrid, strip))
                {
                    return false;
                }
            }
        }
    }
    catch (const std::exception& error)
    {
        ERRORLOG()
            .At(kTiledGridSource, __LINE__)
            .Error(u"Failed to create ground tiles. #.", String(error.what()));
        return false;
    }
    return true;
}

bool GraphicTiledGrid::CreateTileAt(int32_t c, int32_t r, float worldSize,
                                    const IQXGrid2D<int>& heightGrid,
                                    const std::vector<int32_t>& strip)
{
    const int32_t v = vertsPerTile;
    const int32_t mainCount = v * v;
    const int32_t vertexCount = mainCount + 4 * v;
    NiNode* node = FindTileNode(c, r);
    const NiPoint3 origin = node->GetWorldTranslate();

    auto positions = std::make_unique<NiPoint3[]>(static_cast<size_t>(vertexCount));
    std::vector<int32_t> cells(static_cast<size_t>(mainCount));
    for (int32_t j = 0; j < v; ++j)
    {
        const float y = TileVertexCoordinate(r, j);
        for (int32_t i = 0; i < v; ++i)
        {
            const float x = TileVertexCoordinate(c, i);
            const int32_t k = i + j * v;
            cells[static_cast<size_t>(k)] = heightGrid.GetCellIndex(x, y);
            positions[static_cast<size_t>(k)] =
                NiPoint3(x * worldSize, y * worldSize, 0.0f) - origin;
        }
    }
    const NiPoint3 drop(0.0f, 0.0f, kSkirtDepth);
    for (int32_t j = 0; j < v; ++j)
    {
        positions[static_cast<size_t>(mainCount + j)] =
            positions[static_cast<size_t>(j * v)] - drop;
        positions[static_cast<size_t>(mainCount + v + j)] =
            positions[static_cast<size_t>(j)] - drop;
        positions[static_cast<size_t>(mainCount + 2 * v + j)] =
            positions[static_cast<size_t>(v - 1 + j * v)] - drop;
        positions[static_cast<size_t>(mainCount + 3 * v + j)] =
            positions[static_cast<size_t>(j + (v - 1) * v)] - drop;
    }

    auto lengths = std::make_unique<uint16_t[]>(1);
    lengths[0] = static_cast<uint16_t>(strip.size());
    auto list = std::make_unique<uint16_t[]>(strip.size());
    for (size_t k = 0; k < strip.size(); ++k)
    {
        list[k] = static_cast<uint16_t>(strip[k]);
    }
    NiTriStripsPtr tile = new (std::nothrow) NiTriStrips(
        static_cast<uint16_t>(vertexCount), std::move(positions), nullptr, nullptr, nullptr, 1, 0,
        static_cast<uint16_t>(strip.size() - 2), 1, std::move(lengths), std::move(list));
    if (!tile)
    {
        ERRORLOG().At(kTiledGridSource, __LINE__).Error(u"Failed to allocate ground grid tile.");
        return false;
    }
    tile->AddExtraData(kCellIndicesName,
                       new NiIntegersExtraData(static_cast<uint32_t>(mainCount), cells.data()));
    const int32_t index = c + r * tilesPerSide;
    if (index == 0)
    {
        firstTile = tile;
    }
    NiGeometryData* data = tile->GetModelData();
    data->SetDirtyFlags(
        static_cast<uint16_t>(data->GetDirtyFlags() & ~NiGeometryData::CONSISTENCY_MASK));
    tile->SetTranslate(NiPoint3());
    node->AttachChild(tile);
    tiles[static_cast<size_t>(index)] = tile;
    return true;
}

void GraphicTiledGrid::ReleaseTiles()
{
    tiles.clear();
    if (root && root->GetParent())
    {
        root->GetParent()->DetachChild(root);
    }
    root = nullptr;
    firstTile = nullptr;
}

NiTriStripsPtr GraphicTiledGrid::GetTile(int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= tiles.size())
    {
        return nullptr;
    }
    return tiles[static_cast<size_t>(index)];
}

void GraphicTiledGrid::CreateTileNormals()
{
    for (const NiTriStripsPtr& tile : tiles)
    {
        tile->GetModelData()->CreateNormals(true);
    }
}

void GraphicTiledGrid::CreateTileColors()
{
    for (const NiTriStripsPtr& tile : tiles)
    {
        tile->GetModelData()->CreateColors(true);
    }
}

void GraphicTiledGrid::CreateTileTextureSets(uint16_t count)
{
    for (const NiTriStripsPtr& tile : tiles)
    {
        tile->GetModelData()->CreateTextures(true, count);
    }
}
