/*
 * Builds and frees the convex outlines used for collision tests: graded octagons, a square per
 * edge layer and turned obstacle rectangles. The size settings must be in place before the
 * octagons are built, because the build fills two parallel tables, radius and shape, which the
 * radius lookup then searches. Octagons in those tables are also preprocessed on the ground mesh
 * when there is one, so they have to be released while that mesh still exists. Outlines made on
 * request are not kept here and belong to the caller.
 */
#include "ai/collision/CollisionShapes.h"

#include "ai/collision/CollisionGroundMesh.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"

#include <algorithm>
#include <cmath>

namespace {

// Half extents beyond this cannot be turned and still fit mesh coordinates.
constexpr float kShapesMaxHalfExtent = 1073741824.0f;

// Truncates a finite value inside the 32-bit range; false for any other value, whose
// conversion would be undefined.
bool ShapesTruncate(float value, int32_t& out)
{
    // Written as a negated less-than so that NaN, which fails every comparison, is refused along
    // with infinities and large values.
    if (!(std::fabs(value) < kShapesMaxHalfExtent))
    {
        return false;
    }
    out = static_cast<int32_t>(value);
    return true;
}

// The octagon outline of a radius, or null when the library refuses it.
iShape* ShapesMakeOctagon(iPathEngine* pathEngine, float radius)
{
    // Radii beyond the library's coordinates are refused like any bad outline.
    if (!pathEngine || !(std::fabs(radius) < 1.0e8f))
    {
        return nullptr;
    }
    // Integer division grades the outline in steps of ten: radius 25 gives k = 2 and corners such
    // as (8, 18) and (18, 8). Below 10, k is 0 and all eight points fall on the origin.
    const int32_t k = int32_t(radius) / 10;
    const int32_t outline[] = {4 * k,  9 * k,  9 * k,  4 * k,  9 * k,  -4 * k, 4 * k,  -9 * k,
                               -4 * k, -9 * k, -9 * k, -4 * k, -9 * k, 4 * k,  -4 * k, 9 * k};
    if (!pathEngine->isValidShape(8, outline))
    {
        return nullptr;
    }
    return pathEngine->newShape(8, outline);
}

} // namespace

void CollisionShapes::SetSizeShapeRange(int32_t count, float minRadius, float maxRadius)
{
    sizeShapeCount = count;
    minShapeRadius = minRadius;
    maxShapeRadius = maxRadius;
}

bool CollisionShapes::BuildSizeShapes()
{
    if (!ground.PathEngine())
    {
        return false;
    }
    // Clamping first keeps a negative count from turning into a huge size_t.
    const size_t count = size_t(std::max(sizeShapeCount, 0));
    sizeShapes.assign(count, nullptr);
    shapeRadii.assign(count, 0.0f);
    if (sizeShapeCount <= 1 || minShapeRadius <= 0.01f)
    {
        return false;
    }
    // The range includes both ends, so count shapes span count - 1 steps: 50 shapes from 10 to 500
    // give 490 / 49 = 10.
    shapeRadiusStep = (maxShapeRadius - minShapeRadius) / float(sizeShapeCount - 1);
    // A positive step keeps the radii ascending, which the search in ShapeForRadius relies on. The
    // negated test also refuses NaN.
    if (!(shapeRadiusStep > 0.0f))
    {
        return false;
    }
    iMesh* mesh = ground.Mesh();
    float radius = minShapeRadius;
    for (size_t i = 0; i < count; ++i, radius += shapeRadiusStep)
    {
        iShape* shape = ShapesMakeOctagon(ground.PathEngine(), radius);
        if (!shape)
        {
            // A refused outline leaves its slot at null and radius 0, so both tables keep the same
            // indices.
            continue;
        }
        if (mesh)
        {
            mesh->preprocessCollision(shape, nullptr);
            mesh->preprocessPathfinding(shape, nullptr);
        }
        sizeShapes[i] = shape;
        shapeRadii[i] = radius;
    }
    return true;
}

iShape* CollisionShapes::NewSizeShape(float radius) const
{
    return ShapesMakeOctagon(ground.PathEngine(), radius);
}

iShape* CollisionShapes::ShapeForRadius(float& radius) const
{
    if (sizeShapes.empty() || sizeShapeCount <= 1)
    {
        return nullptr;
    }
    // Searches from the largest radius down, so the first fit is the best one. With radii 10, 20
    // and 30, a request for 27 returns the shape of 20, and a request for 5 falls through to the
    // one of 10.
    for (size_t i = sizeShapes.size(); i-- > 0;)
    {
        if (shapeRadii[i] <= radius)
        {
            radius = shapeRadii[i];
            return sizeShapes[i];
        }
    }
    radius = shapeRadii[0];
    return sizeShapes[0];
}

void CollisionShapes::BuildLayerShapes(int32_t cellSize)
{
    iPathEngine* pathEngine = ground.PathEngine();
    // One unit less than half a cell on each side: a cell size of 100 gives e = 49, a square from
    // -49 to 49 that stays clear of the neighbouring cells.
    const int32_t e = (cellSize >> 1) - 1;
    const int32_t outline[] = {e, e, e, -e, -e, -e, -e, e};
    if (!pathEngine->isValidShape(4, outline))
    {
        return;
    }
    for (iShape*& shape : layerShapes)
    {
        shape = pathEngine->newShape(4, outline);
    }
}

iShape* CollisionShapes::CreateObstacleShape(const GameObjectPtr& object) const
{
    iPathEngine* pathEngine = ground.PathEngine();
    if (!object || pathEngine == nullptr || !object->HasVariable<NiPoint3>(DIMENSION))
    {
        return nullptr;
    }
    const NiPoint3 dimension = object->GetVariable<NiPoint3>(DIMENSION);
    int32_t w = 0;
    int32_t h = 0;
    // The extents are tested after truncation, so a side shorter than one unit counts as zero and
    // yields no shape.
    if (!ShapesTruncate(dimension.x, w) || !ShapesTruncate(dimension.y, h) || w == 0 || h == 0)
    {
        return nullptr;
    }
    const float heading = object->GetVariable<NiPoint3>(ROTATION).z;
    const float c = std::cos(heading);
    const float s = std::sin(heading);
    const std::array<std::array<float, 2>, 4> corners = {{{float(w), float(h)},
                                                          {float(w), float(-h)},
                                                          {float(-w), float(-h)},
                                                          {float(-w), float(h)}}};
    std::array<int32_t, 8> coords{};
    for (size_t i = 0; i < corners.size(); ++i)
    {
        const float u = corners[i][0];
        const float v = corners[i][1];
        // Turns each corner about the object's origin, clockwise with y pointing up for a positive
        // heading. At a quarter turn the corner (30, 10) lands at about (10, -30). The results are
        // range-checked again because turning can lengthen a coordinate.
        if (!ShapesTruncate(u * c + v * s, coords[2 * i]) ||
            !ShapesTruncate(-u * s + v * c, coords[2 * i + 1]))
        {
            return nullptr;
        }
    }
    if (!pathEngine->isValidShape(4, coords.data()))
    {
        return nullptr;
    }
    return pathEngine->newShape(4, coords.data());
}

void CollisionShapes::Release()
{
    iMesh* mesh = ground.Mesh();
    for (iShape* shape : sizeShapes)
    {
        if (!shape)
        {
            continue;
        }
        // The mesh holds preprocess data keyed by the shape, so that goes before the shape is
        // destroyed. Layer squares were never preprocessed and need only the destroy.
        if (mesh)
        {
            mesh->releasePathfindingPreprocess(shape);
            mesh->releasePreprocess(shape);
        }
        shape->destroy();
    }
    sizeShapes.clear();
    shapeRadii.clear();
    for (iShape*& shape : layerShapes)
    {
        if (shape)
        {
            shape->destroy();
            shape = nullptr;
        }
    }
}
