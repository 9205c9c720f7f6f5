/*
 * Runs a way-building stroke: beginning it saves the brush and sets out two markers, each layout
 * takes back the last paint and stamps the surface anew while the build object walks its path, and
 * a commit keeps the result. The steps share the build object's POSITION: layout puts the end
 * marker where the walk stopped, and commit moves the start marker there for the next segment. The
 * brush saved at the beginning stays saved across commits until the cancel gives it back.
 */
#include "buildmode/controllers/CWayBuildController.h"

#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "buildmode/BuildModeServices.h"
#include "buildmode/ObjectPoint.h"
#include "core/ErrorImpl.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/ui/GraphicSystem.h"
#include "park/world/TerraformSystemLink.h"

#include <set>

namespace {

constexpr char kWaySource[] = "WayBuildController";

} // namespace

// Returns the new marker's id, or 0 when the record is missing, so callers treat 0 as "no marker".
// A missing graphics system isn't a failure: the marker is registered but not drawn.
uint32_t CWayBuildController::CreateMarker(const WString& record, const cPosition& position,
                                           float height)
{
    const WString folder(u"cursor");
    const GameObjectPtr marker = GAMEOBJECTMANAGER().RegisterObject(folder, record, 0);
    if (!marker)
    {
        ERRORLOG().At(kWaySource, __LINE__).Debug("# in # not found", record, folder);
        return 0;
    }
    marker->GetVariable<NiPoint3>(TRANSLATION).z = height;
    COLLISIONSYSTEM().UpdateObjectCell(marker, position, 0.0f, 0.0f);
    if (GraphicSystem* graphics = PARKSERVICES().graphics)
    {
        graphics->AddObject(marker);
    }
    return marker->id;
}

void CWayBuildController::PlaceMarker(uint32_t id, const GameObject& buildObject)
{
    const GameObjectPtr marker = GAMEOBJECTMANAGER().FindObject(id);
    if (!marker)
    {
        return;
    }
    marker->GetVariable<NiPoint3>(TRANSLATION).z = ObjectPoint::Get(buildObject, TRANSLATION).z;
    const cPosition* position = buildObject.FindVariableQuiet<cPosition>(POSITION);
    COLLISIONSYSTEM().UpdateObjectCell(marker, position ? *position : cPosition{}, 0.0f, 0.0f);
}

// A build object with a DIMENSION takes its y from the brush. Without one the brush itself becomes
// a square of at least kDefaultWidth: a baseSize of 60 gives 100 by 100, one of 250 stays 250.
void CWayBuildController::ApplyBrushWidth(GameObject& buildObject)
{
    TerraformTool& brush = TERRAIN().GetCurrentTool();
    if (NiPoint3* dimension = buildObject.FindVariableQuiet<NiPoint3>(DIMENSION))
    {
        dimension->y = brush.extentY;
        return;
    }
    const float width = brush.baseSize >= kDefaultWidth ? brush.baseSize : kDefaultWidth;
    brush.extentX = width;
    brush.extentY = width;
}

void CWayBuildController::ReportQuantity(float quantity)
{
    if (BuildQuantityLink* link = BUILDMODESERVICES().quantity)
    {
        link->SetBuildQuantity(quantity);
    }
}

bool CWayBuildController::BeginStroke(const GameObjectPtr& buildObject)
{
    m_startMarker = 0;
    m_endMarker = 0;
    if (!buildObject)
    {
        return false;
    }
    // Saved because ApplyBrushWidth may overwrite the current brush's extents; CancelStroke pops
    // it again.
    TERRAIN().PushTool();
    const cPosition position = buildObject->GetVariable<cPosition>(POSITION);
    const float height = buildObject->GetVariable<NiPoint3>(TRANSLATION).z;
    m_startMarker = CreateMarker(u"start", position, height);
    if (m_startMarker == 0)
    {
        // No stroke begins, so nothing would give the saved brush back.
        TERRAIN().PopTool();
        return false;
    }
    m_endMarker = CreateMarker(u"end", position, height);
    if (m_endMarker == 0)
    {
        // The markers exist as a pair or not at all. The stroke still goes on without them, so the
        // saved brush stays pushed here.
        GAMEOBJECTMANAGER().RemoveObject(m_startMarker);
        m_startMarker = 0;
    }
    return true;
}

bool CWayBuildController::LayoutPreview(const GameObjectPtr& buildObject)
{
    TerraformSystemLink* terraform = PARKSERVICES().terraform;
    if (!HasPath() || !buildObject || !terraform)
    {
        return false;
    }
    TerrainImpl& terrain = TERRAIN();
    terraform->SetPainting(true);
    // Each call paints the whole path again, so the paint of the previous layout has to go first
    // or cells the path has left would stay painted.
    terraform->RevertPaint();
    const TerraformTool& brush = terrain.GetCurrentTool();
    const float halfX = brush.extentX * 0.5f;
    const float halfY = brush.extentY * 0.5f;
    ApplyBrushWidth(*buildObject);

    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    const std::string kind = CollisionTypeOf(*buildObject);
    int32_t count = 0;
    while (buildObject->GetPath() && buildObject->GetPath()->size() > 1)
    {
        // A refused move leaves the path as it was: the walk ends where it stopped.
        GameObjectPtr blocker;
        if (!collision.AdvanceAlongPath(buildObject, kind, false, kStampStep, blocker))
        {
            // The path keeps its points after a refused move, so without this break the loop
            // condition would hold forever.
            break;
        }
        const cPosition p = buildObject->GetVariable<cPosition>(POSITION);
        TerraformTool& stamp = terrain.GetCurrentTool();
        stamp.centreX = float(p.x);
        stamp.centreY = float(p.y);
        // A set, so a cell counts at most once per stamp.
        std::set<int32_t> cells;
        terrain.GetCellsInRectangle(cells, float(p.x), float(p.y), halfX, halfY, 0.0f, false);
        for (const int32_t cell : cells)
        {
            if (terraform->PaintCell(cell, stamp.surfaceIndex))
            {
                ++count;
            }
        }
    }
    terraform->RefreshPaintedCells(false, true);
    terraform->SetPainting(false);
    // The walk has moved the build object, so the marker shows the point really reached, which
    // lies short of the path's end when something blocked the way.
    PlaceMarker(m_endMarker, *buildObject);
    ReportQuantity(float(count));
    return true;
}

bool CWayBuildController::CommitPreview(const GameObjectPtr& buildObject)
{
    if (TerraformSystemLink* terraform = PARKSERVICES().terraform)
    {
        terraform->CommitPaint();
    }
    if (buildObject)
    {
        PlaceMarker(m_startMarker, *buildObject);
    }
    return true;
}

// Undoes the paint and redraws the cells before the brush is popped, then clears the ids so that a
// second call finds no markers to remove.
bool CWayBuildController::CancelStroke()
{
    if (TerraformSystemLink* terraform = PARKSERVICES().terraform)
    {
        terraform->RevertPaint();
        terraform->RefreshPaintedCells(false, true);
    }
    TERRAIN().PopTool();
    for (const uint32_t marker : {m_startMarker, m_endMarker})
    {
        if (marker != 0)
        {
            GAMEOBJECTMANAGER().RemoveObject(marker);
        }
    }
    m_startMarker = 0;
    m_endMarker = 0;
    ReportQuantity(0.0f);
    return true;
}
