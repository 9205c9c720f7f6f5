// The build tools' cursor: the brush or the gate, jamb or post of a path tool
// follows the ground point under the pointer, snaps, and shows whether it may
// be placed there.

#include "buildmode/tools/CBuildToolsImpl.h"

#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/events/EventSystem.h"
#include "buildmode/BuildSystemImpl.h"
#include "buildmode/CSnapSystemImpl.h"
#include "buildmode/ObjectPoint.h"
#include "buildmode/controllers/CPathControllerSet.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/world/BuildSystemLink.h"

#include <cmath>
#include <optional>

namespace {

// Input keys of the bulldozer's drag.
constexpr int32_t kCursorLeftButton = 256;
constexpr int32_t kCursorShift = 16;
// The brush kind of the bulldozer.
constexpr int32_t kCursorBulldozer = 13;
// Grid-snapped extents keep this margin so that touching objects do not overlap.
constexpr float kCursorSnapMargin = 0.05f;

bool IsBrushToolKind(std::u16string_view kind)
{
    return kind == u"terraformtool" || kind == u"groundtool" || kind == u"waytool" ||
           kind == u"bulldozertool";
}

// The extents of the object's grid snap: its DIMENSION turned by its heading, unless it is
// round; none without a DIMENSION.
std::optional<NiPoint3> CursorSnapExtents(const GameObject& object)
{
    const NiPoint3* dimension = object.FindVariableQuiet<NiPoint3>(DIMENSION);
    if (!dimension)
    {
        return std::nullopt;
    }
    if (object.HasVariable<float>(COLLISIONRADIUS))
    {
        return *dimension;
    }
    const float heading = ObjectPoint::Get(object, ROTATION).z;
    const float c = std::cos(heading);
    const float s = std::sin(heading);
    const float x = dimension->x * c + dimension->y * s;
    const float y = -dimension->x * s + dimension->y * c;
    return NiPoint3(std::fabs(x) + kCursorSnapMargin, std::fabs(y) + kCursorSnapMargin,
                    dimension->z);
}

} // namespace

void CBuildToolsImpl::MoveCursorObject(uint32_t buildObjectId, NiPoint3 point,
                                       const GameObjectPtr& hovered)
{
    if (m_controllerSet && m_controllerSet->Move())
    {
        return;
    }
    // The brush and the cursor object follow build mode's grid snap.
    BuildSystemLink* build = PARKSERVICES().build;
    if (!build)
    {
        return;
    }
    TerrainImpl& terrain = TERRAIN();
    if (IsBrushToolKind(m_toolKind))
    {
        TerraformTool& brush = terrain.GetCurrentTool();
        if (build->IsGridSnapDefault())
        {
            BuildSystemImpl::SnapToGrid(terrain.GetCellSize() * 0.5f, false,
                                        NiPoint3(brush.extentX, brush.extentY, 0.0f), point);
        }
        brush.centreX = point.x;
        brush.centreY = point.y;
        const EventSystem& events = EVENTSYSTEM();
        if (brush.kind == kCursorBulldozer && m_bulldozing &&
            events.IsKeyDown(kCursorLeftButton, false) && !events.IsKeyDown(kCursorShift, false))
        {
            Bulldoze();
        }
        return;
    }
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    const GameObjectPtr cursor = objects.FindObject(m_cursorObjectId);
    if (!cursor)
    {
        return;
    }
    // A hidden cursor object takes part in this move's snap and check as a visible one.
    bool* invisible = cursor->FindVariableQuiet<bool>(INVISIBLE);
    const bool wasInvisible = invisible && *invisible;
    if (wasInvisible)
    {
        *invisible = false;
    }
    if (cursor->GetFlag(GRIDSNAP) || build->IsGridSnapDefault())
    {
        const float* interval = cursor->FindVariableQuiet<float>(GRIDSNAPINTERVAL);
        const std::optional<NiPoint3> extents = CursorSnapExtents(*cursor);
        BuildSystemImpl::SnapToGrid(interval ? *interval : build->GetGridSnapInterval(),
                                    extents.has_value(), extents, point);
    }
    if (const float* deepness = cursor->FindVariableQuiet<float>(DEEPNESS))
    {
        point.z -= *deepness;
    }
    if (cursor->GetFlag(JAMBLESSRAIL))
    {
        for (const HashKey end : {FRONTTRANSLATION, BACKTRANSLATION})
        {
            if (NiPoint3* at = cursor->FindVariableQuiet<NiPoint3>(end))
            {
                at->z = point.z;
            }
        }
    }
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    collision.PlaceObjectAt(cursor, point.x, point.y, point.z);
    if (const GameObjectPtr buildObject = objects.FindObject(buildObjectId))
    {
        collision.PlaceObjectAt(buildObject, point.x, point.y, point.z);
    }

    CSnapSystemImpl& snap = SNAPSYSTEM();
    snap.ClearTargets();
    NiPoint3 snapped = point;
    const NiPoint3 heading = ObjectPoint::Get(*cursor, ROTATION);
    const uint32_t target = snap.Snap(cursor, hovered, snapped, false);
    if (cursor->GetFlag(GATE))
    {
        // A gate turns with what it snaps to and takes its own heading back when it leaves.
        if (target != 0 && !snap.headingSaved)
        {
            snap.savedHeading = heading;
            snap.headingSaved = true;
        }
        else if (target == 0 && snap.headingSaved)
        {
            snap.headingSaved = false;
            cursor->GetVariable<NiPoint3>(ROTATION) = snap.savedHeading;
        }
    }
    const bool free = CanPlace(cursor, objects.FindObject(target));
    if (wasInvisible)
    {
        *invisible = true;
    }
    build->ShowPlacementState(free, cursor);
}
