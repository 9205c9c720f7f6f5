/*
 * Plugs the collision module into the scene loader, the volume dispatch tables and the ray picker,
 * and unplugs it again at shutdown. Register hands the Init and Shutdown pair to the static-data
 * registry; both check the started flag, so a second Init, or a Shutdown with nothing started, has
 * no effect. Once started, the pick walk has PickTriangleGeometry as its picker, which describes a
 * mesh and passes it back to the walk.
 */
#include "engine/collision/NiCollisionLibrary.h"

#include "engine/collision/NiCollisionData.h"
#include "engine/collision/volumes/NiBVDispatch.h"
#include "engine/main/geometry/NiTriBasedGeom.h"
#include "engine/main/geometry/NiTriBasedGeomData.h"
#include "engine/main/scene/picking/NiPickWalk.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/system/NiStaticDataRegistry.h"

uint32_t NiCollisionLibrary::ms_uiRegistrations = 0;
bool NiCollisionLibrary::ms_bStarted = false;

void NiCollisionLibrary::Register()
{
    // The count is not lowered at shutdown, so later calls do not add the pair again.
    if (ms_uiRegistrations++ == 0)
    {
        NiStaticDataRegistry::AddLibrary(&Init, &Shutdown);
    }
}

void NiCollisionLibrary::Init()
{
    if (ms_bStarted)
    {
        return;
    }
    ms_bStarted = true;
    NiSceneStream::RegisterClassLoader("NiCollisionData", &NiCollisionData::CreateObject);
    NiBVDispatch::Get().Fill();
    NiPickWalk::SetGeometryPicker(&PickTriangleGeometry);
}

void NiCollisionLibrary::Shutdown()
{
    if (!ms_bStarted)
    {
        return;
    }
    ms_bStarted = false;
    NiSceneStream::UnregisterClassLoader("NiCollisionData");
    NiBVDispatch::Get().Clear();
    NiPickWalk::SetGeometryPicker(nullptr);
}

bool NiCollisionLibrary::IsStarted()
{
    return ms_bStarted;
}

bool NiCollisionLibrary::PickTriangleGeometry(const NiPoint3& origin, const NiPoint3& direction,
                                              NiRayPicker& picker, NiAVObject& object)
{
    auto* geometry = NiDynamicCast<NiTriBasedGeom>(&object);
    const auto* data =
        geometry ? static_cast<const NiTriBasedGeomData*>(geometry->GetModelData()) : nullptr;
    if (!data)
    {
        return false;
    }
    NiPickTriangleSource source;
    // The source borrows the data's arrays without copying them, so the data must stay in place
    // during the pick.
    source.m_pkPositions = data->GetVertices();
    source.m_uiVertexCount = data->GetVertexCount();
    source.m_pkNormals = data->GetNormals();
    source.m_pkColors = data->GetColors();
    source.m_pkTexture = data->GetTextureSets() > 0 ? data->GetTextures() : nullptr;
    source.m_pkTriangleData = data;
    source.m_uiTriangleCount = data->GetActiveTriangleCount();
    return NiPickWalk::PickTriangles(origin, direction, picker, object, source);
}
