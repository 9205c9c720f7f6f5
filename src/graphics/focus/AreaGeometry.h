#pragma once
// A set of terrain cells drawn as a coloured, see-through overlay on the
// ground. Areas are added as squares; the terrain names the cells each square
// covers; the ground triangles touching those cells are copied out of the
// terrain's tile meshes with texture coordinates into a mask texture whose
// corners and border band give the area its soft edge.

#include "engine/main/math/NiSphereBound.h"
#include "graphics/geometry/DynamicGeometry.h"

#include <cstdint>
#include <functional>
#include <list>
#include <set>

class NiAVObject;
class NiTriBasedGeom;

class AreaGeometry : public DynamicGeometry
{
public:
    // Inserts into the set the cells of the square of the half-size around the centre.
    using CellSource =
        std::function<void(float halfSize, const NiPoint3& centre, std::set<int32_t>& cells)>;

    // A square of the same half-width on both axes around a centre.
    struct Square
    {
        bool ContainsAnyPoint(const NiPoint3 (&points)[3]) const;
        bool OverlapsBound(const NiSphereBound& bound) const;

        NiPoint3 centre;
        float halfX = 0.0f;
        float halfY = 0.0f;
    };

    // Cells come from the terrain unless another source is given.
    explicit AreaGeometry(uint32_t maxTriangles, CellSource cells = CellSource());

    bool CollectTriangles() override;
    void AttachProperties(NiTriShape& chunk) override;

    void AddArea(float radius, const NiPoint3& centre);
    void ClearAreas();
    // Tiles a side of the ground; an even count of tile steps halves the mask coordinates.
    void SetGridSize(int32_t tilesPerSide) { m_iGridSize = tilesPerSide; }
    const std::set<int32_t>& GetCells() const { return m_kCells; }
    const std::list<Square>& GetSquares() const { return m_kSquares; }

private:
    void CollectNode(NiAVObject* object);
    void ProcessLeaf(NiTriBasedGeom& leaf);
    // Adds the triangle with the mask coordinates of its inside corners.
    void AddCellTriangle(const NiPoint3 (&points)[3], const bool (&inside)[3], bool orientation);

    CellSource m_kCellSource;
    std::list<Square> m_kSquares;
    std::set<int32_t> m_kCells;
    int32_t m_iGridSize = 0;
};
