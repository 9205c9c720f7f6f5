#pragma once
// The scene walk and the ray tests behind NiRayPicker. Nodes and switch
// nodes are walked here; triangle geometry reaches the picker through the
// geometry picker that the geometry library installs, which hands its
// triangles to PickTriangles.

#include "engine/main/math/NiColorA.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiTexCoordPair.h"

#include <cstdint>

class NiAVObject;
class NiNode;
class NiTriBasedGeomData;
class NiRayPicker;
class NiSwitchNode;

// The triangles of one geometry in model space, as the picker reads them.
struct NiPickTriangleSource
{
    const NiPoint3* m_pkPositions = nullptr;
    uint32_t m_uiVertexCount = 0;
    const NiPoint3* m_pkNormals = nullptr;
    const NiColorA* m_pkColors = nullptr;
    // The first texture set.
    const NiTexCoordPair* m_pkTexture = nullptr;
    // Three corner indices per triangle, or, without a list, the data's own
    // triangle queries (strips are read in place).
    const uint16_t* m_pusTriangles = nullptr;
    const NiTriBasedGeomData* m_pkTriangleData = nullptr;
    uint32_t m_uiTriangleCount = 0;
};

class NiPickWalk
{
public:
    // Answers whether it appended a record for the object, which is not a
    // node; false for objects that are not triangle geometry.
    using GeometryPickFunction = bool (*)(const NiPoint3& origin, const NiPoint3& direction,
                                          NiRayPicker& picker, NiAVObject& object);

    static bool PickObjectTree(const NiPoint3& origin, const NiPoint3& direction,
                               NiRayPicker& picker, NiAVObject* object);
    static bool PickNodeChildren(const NiPoint3& origin, const NiPoint3& direction,
                                 NiRayPicker& picker, NiNode& node);
    static bool PickSwitchNode(const NiPoint3& origin, const NiPoint3& direction,
                               NiRayPicker& picker, NiSwitchNode& node);
    // The geometry's bound (bounding-sphere mode) or its triangles.
    static bool PickTriangles(const NiPoint3& origin, const NiPoint3& direction,
                              NiRayPicker& picker, NiAVObject& geometry,
                              const NiPickTriangleSource& triangles);

    static bool RayHitsWorldBound(const NiAVObject& object, const NiPoint3& origin,
                                  const NiPoint3& direction);
    // u weights the second corner and v the third.
    static bool RayHitsTriangle(const NiPoint3& origin, const NiPoint3& direction,
                                const NiPoint3& corner0, const NiPoint3& corner1,
                                const NiPoint3& corner2, bool frontOnly, NiPoint3& point, float& t,
                                float& u, float& v);

    static void SetGeometryPicker(GeometryPickFunction function) { ms_pfnGeometry = function; }

private:
    static GeometryPickFunction ms_pfnGeometry;
};
