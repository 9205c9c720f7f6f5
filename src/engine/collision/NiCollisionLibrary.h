#pragma once
// Start-up and shutdown of the collision module: the "NiCollisionData"
// class loader, the dispatch tables of the bounding volumes and the ray
// picker's triangle source. Register is called where the main library's is
// (engine start, tests, fuzz targets); there are no static registration
// objects.

#include <cstdint>

class NiAVObject;
class NiPoint3;
class NiRayPicker;

class NiCollisionLibrary
{
public:
    // Counts its calls; the first hands Init and Shutdown to the static-data
    // registry.
    static void Register();
    // Runs once until Shutdown.
    static void Init();
    static void Shutdown();
    static bool IsStarted();

    // The ray picker's entry for triangle geometry: the triangles of a
    // NiTriBasedGeom's data, read through the data's triangle queries.
    static bool PickTriangleGeometry(const NiPoint3& origin, const NiPoint3& direction,
                                     NiRayPicker& picker, NiAVObject& object);

private:
    static uint32_t ms_uiRegistrations;
    static bool ms_bStarted;
};
