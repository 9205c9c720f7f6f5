#pragma once
// The shapes of the collision system: the size-graded octagons that actors use, the squares
// of the edge cell layers, and the turned rectangles of obstacles.

#include "ai/collision/CollisionNames.h"
#include "objects/GameObjectPtr.h"
#include "platform/pathfinding/PathEngineInterface.h"

#include <array>
#include <cstdint>
#include <vector>

class CollisionGroundMesh;

class CollisionShapes
{
public:
    explicit CollisionShapes(const CollisionGroundMesh& ground) : ground(ground) {}
    CollisionShapes(const CollisionShapes&) = delete;
    CollisionShapes& operator=(const CollisionShapes&) = delete;

    // Start-up settings of the size shapes, used by the next build.
    void SetSizeShapeRange(int32_t count, float minRadius, float maxRadius);
    // Makes the size-graded octagons; false when the size settings are unusable.
    bool BuildSizeShapes();
    // One square per edge layer, just inside a cell of the given size.
    void BuildLayerShapes(int32_t cellSize);
    // Frees every shape (and its preprocess on the mesh).
    void Release();

    // The largest size shape whose radius is at most radius (else the smallest); radius is set
    // to the shape's radius. Null without size shapes. The shape stays here.
    iShape* ShapeForRadius(float& radius) const;
    // A new octagon for the radius, without preprocess, owned by the caller; null on failure.
    iShape* NewSizeShape(float radius) const;
    // The object's DIMENSION rectangle turned by its heading, owned by the caller; null when
    // it has none or the library refuses it.
    iShape* CreateObstacleShape(const GameObjectPtr& object) const;

    int32_t GetSizeShapeCount() const { return sizeShapeCount; }
    const std::vector<float>& GetShapeRadii() const { return shapeRadii; }
    const std::vector<iShape*>& GetSizeShapes() const { return sizeShapes; }
    iShape* GetLayerShape(int32_t edgeLayer) const { return layerShapes[size_t(edgeLayer)]; }

private:
    const CollisionGroundMesh& ground;
    int32_t sizeShapeCount = 0;
    float minShapeRadius = 1.0f;
    float maxShapeRadius = 2.0f;
    float shapeRadiusStep = 0.0f;
    std::vector<float> shapeRadii;
    std::vector<iShape*> sizeShapes;
    std::array<iShape*, CollisionNames::kEdgeLayerCount> layerShapes{};
};
