/*
 * Turns the choice of a build tool into the terrain's current brush or into a template object with
 * something to show at the pointer, and carries out bulldozing and the placement check. Initialize
 * fills a map of brush definitions by name from records and ground surfaces, and SelectTool copies
 * a definition into the one current brush that the terrain holds. The selected name, kind and
 * folder, the cursor object's id and two remembered brush sizes are shared state, so resizing,
 * bulldozing and the path queries act on the last selection. ClearTool takes a selection back, and
 * Shutdown drops the definitions.
 */
#include "buildmode/tools/CBuildToolsImpl.h"

#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/GroundSurfaceQueries.h"
#include "ai/terrain/TerrainImpl.h"
#include "buildmode/BuildAccounts.h"
#include "buildmode/BuildModeServices.h"
#include "buildmode/BuildSystemImpl.h"
#include "buildmode/CSnapSystemImpl.h"
#include "buildmode/ObjectPoint.h"
#include "buildmode/controllers/CPathBuildController.h"
#include "buildmode/controllers/CPathControllerSet.h"
#include "core/ErrorImpl.h"
#include "core/MTRand.h"
#include "core/files/FolderRelations.h"
#include "core/files/PathHelpers.h"
#include "core/records/DataImpl.h"
#include "engine/main/math/MathHelpers.h"
#include "objects/Config.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "objects/links/ObjectLinks.h"
#include "objects/links/ObjectSubordinator.h"
#include "objects/variables/HashKeyCache.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "park/ui/GraphicDataLink.h"
#include "park/ui/GraphicSystem.h"
#include "park/world/BuildSystemLink.h"
#include "park/world/TerraformSystemLink.h"
#include "park/world/WaterQueries.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <cmath>

namespace {

// Whether the graphic data holds the graphic the object is drawn with: the one
// its cast names, else the one of its folder and record name.
bool HasDrawnGraphic(const GameObject& object)
{
    const GraphicDataLink* graphicData = PARKSERVICES().graphicData;
    if (!graphicData)
    {
        return false;
    }
    WString folder = object.folderName;
    WString file = object.recordName;
    if (const String* cast = object.FindVariableQuiet<String>(CAST))
    {
        WString castFolder;
        WString castFile;
        SplitPathNarrow(castFile, *cast, castFolder);
        // Folder and file are replaced separately, so a cast that names just a file keeps the
        // object's own folder.
        if (!castFolder.empty())
        {
            folder = castFolder;
        }
        if (!castFile.empty())
        {
            file = castFile;
        }
    }
    return graphicData->FindEntry(folder, file);
}

constexpr char kToolsSource[] = "BuildTools";
// A gate building may stand this far above the ground.
constexpr float kGateAboveGround = 5.0f;
// A rail decoration off a jambless rail.
constexpr int32_t kRailDecorationRefusal = 10;

// The kinds that need a brush and no template object. "waytool" is left out although it uses a
// brush, because selecting it also registers a template.
bool IsTerrainToolKind(std::u16string_view kind)
{
    return kind == u"terraformtool" || kind == u"groundtool" || kind == u"bulldozertool";
}

// A missing variable counts as 0, so subtracting a DEEPNESS that an object lacks leaves its height
// unchanged.
float ToolsFloat(const GameObject& object, HashKey key)
{
    const float* value = object.FindVariableQuiet<float>(key);
    return value ? *value : 0.0f;
}

// The line comes from the caller, so that the log names the place of the failed lookup rather than
// this helper.
void ToolsNotFound(uint32_t line, const WString& record, const WString& folder, bool loud)
{
    ErrorImpl& log = ERRORLOG().At(kToolsSource, line);
    if (loud)
    {
        log.Error("# in # not found!", record, folder);
    }
    else
    {
        log.Error("# in # not found", record, folder);
    }
}

} // namespace

bool CBuildToolsImpl::IsPathToolKind(std::u16string_view kind)
{
    return kind == u"fencetool" || kind == u"bridgetool" || kind == u"catwalktool" ||
           kind == u"railtool" || kind == u"bridgewaytool";
}

// The kind tests nest: path kinds are stroke kinds, and stroke kinds are tool kinds. A way is a
// stroke but not a path, so SelectTool gives it a way template instead of a gate or jamb.
bool CBuildToolsImpl::IsStrokeToolKind(std::u16string_view kind)
{
    return IsPathToolKind(kind) || kind == u"waytool";
}

bool CBuildToolsImpl::IsToolKind(std::u16string_view kind)
{
    return IsStrokeToolKind(kind) || IsTerrainToolKind(kind);
}

// The shape is freed through its own destroy() and not by delete. A null shape is accepted.
void CBuildToolsImpl::ShapeRelease::operator()(iShape* shape) const
{
    if (shape)
    {
        shape->destroy();
    }
}

CBuildToolsImpl::CBuildToolsImpl() = default;

CBuildToolsImpl::~CBuildToolsImpl() = default;

// A repeated call after a success does nothing and returns true. If the bulldozers cannot be
// loaded, m_initialised stays false and a later call runs all the steps again.
bool CBuildToolsImpl::Initialize()
{
    if (m_initialised)
    {
        return true;
    }
    TerrainImpl& terrain = TERRAIN();
    const GroundSurfaceQueries* surfaces = terrain.GetGroundSurfaces();
    // Without ground surfaces a count of 0 is passed, so the call works before any surface exists.
    terrain.GetCurrentTool().SetGroundSurface(kStartSurface,
                                              surfaces ? surfaces->GetSurfaceCount() : 0);
    LoadDefinitions();
    if (!LoadBulldozers())
    {
        return false;
    }
    if (surfaces)
    {
        for (uint32_t i = 0; i < surfaces->GetSurfaceCount(); ++i)
        {
            const WString name = surfaces->GetSurfaceName(i);
            // Definitions are looked up by name, so a surface without one could not be selected
            // and gets none.
            if (name.empty())
            {
                continue;
            }
            auto tool = std::make_unique<TerraformTool>();
            // Each named surface becomes a definition under its own name, which lets SelectTool
            // find it like one that came from a record.
            tool->Select(name, surfaces);
            StoreDefinition(name, std::move(tool));
        }
    }
    m_controllerSet = std::make_unique<CPathControllerSet>();
    m_initialised = true;
    return true;
}

void CBuildToolsImpl::LoadDefinitions()
{
    DataImpl& data = DATA();
    const WString folder = GetGuiRelation(u"terraform");
    const GroundSurfaceQueries* surfaces = TERRAIN().GetGroundSurfaces();
    for (uint32_t i = 0, count = data.GetRecordCount(folder); i < count; ++i)
    {
        const WString name = data.GetRecordName(folder, i);
        auto tool = std::make_unique<TerraformTool>();
        tool->Select(name, surfaces);
        StoreDefinition(name, std::move(tool));
    }
}

// Stops at the first record whose configuration object is missing and returns false, which makes
// Initialize fail too.
bool CBuildToolsImpl::LoadBulldozers()
{
    DataImpl& data = DATA();
    const WString folder = GetGuiRelation(u"bulldozer");
    for (uint32_t i = 0, count = data.GetRecordCount(folder); i < count; ++i)
    {
        const WString name = data.GetRecordName(folder, i);
        auto tool = std::make_unique<TerraformTool>();
        // Every bulldozer shares the brush settings of "bulldozertool".
        tool->Select(u"bulldozertool", nullptr);
        Config config(name, folder);
        if (!config.GetObject())
        {
            return false;
        }
        if (config.HasVariable<STDvector<String>>("tooltargetlist"))
        {
            // The list names the object flags this bulldozer may remove. In Bulldoze an empty list
            // means no restriction.
            tool->names = config.GetObject()->GetVariable<STDvector<String>>(TOOLTARGETLIST);
        }
        StoreDefinition(name, std::move(tool));
    }
    return true;
}

void CBuildToolsImpl::Shutdown()
{
    m_tools.clear();
    m_bulldozerShape.reset();
    m_controllerSet.reset();
}

// The map keeps ownership: the pointer must not be held past Shutdown. Null means that the name
// has no definition.
const TerraformTool* CBuildToolsImpl::FindDefinition(const WString& name) const
{
    const auto found = m_tools.find(name);
    return found != m_tools.end() ? found->second.get() : nullptr;
}

// The result is the id of the template object for the stroke kinds. It is 0 on failure, but also
// for a terrain tool that was selected properly, since that has no template. Name, kind and folder
// are stored before the lookups, so they stay set when a later step returns 0.
uint32_t CBuildToolsImpl::SelectTool(const WString& name, const WString& kind,
                                     const WString& folder)
{
    if (kind.empty())
    {
        return 0;
    }
    m_toolKind = kind;
    m_toolFolder = folder;
    WString focus;
    if (TerraformSystemLink* terraform = PARKSERVICES().terraform)
    {
        // Switched off first for every kind, so that leaving a terrain tool for another one ends
        // its mode. The terrain branch switches it on again once a definition is found.
        terraform->SetTerrainToolActive(false);
    }
    m_toolName = name;
    if (IsTerrainToolKind(kind))
    {
        const TerraformTool* definition = FindDefinition(name);
        if (!definition)
        {
            return 0;
        }
        if (TerraformSystemLink* terraform = PARKSERVICES().terraform)
        {
            terraform->SetTerrainToolActive(true);
        }
        TerraformTool& brush = TERRAIN().GetCurrentTool();
        // Assign copies the definition over the brush. The square or round shape is the user's
        // setting and is carried across it.
        const bool square = brush.rectangle;
        brush.Assign(*definition);
        brush.rectangle = square;
        focus = definition->recordName + (square ? u"_q" : u"");
        // The ground brush and the other terrain brushes remember their sizes separately. The
        // ground size is used when both the folder and the kind fit.
        const bool ground = folder == GetGuiRelation(u"ground") && kind == u"groundtool";
        ApplyRememberedSize(brush, ground ? m_groundBrushSize : m_terrainBrushSize);
        if (brush.kind == TerraformTool::kBulldozer)
        {
            // Has to follow the sizing above, since the shape is built from the final extents.
            RebuildBulldozerShape(std::max(brush.extentX, brush.extentY));
        }
    }
    // The template needs a place to stand. Without a point the brush set above stays in force, but
    // the focus texture is not changed.
    const std::optional<NiPoint3> point = FindPlacementPoint();
    if (!point)
    {
        return 0;
    }
    uint32_t result = 0;
    if (IsStrokeToolKind(kind))
    {
        const bool way = kind == u"waytool";
        result = way ? SelectWayTemplate(name, *point) : SelectPathTemplate(name, *point);
        if (result == 0)
        {
            return 0;
        }
        focus = way ? u"waytool" : u"mfree";
    }
    SetFocusTexture(focus, false);
    return result;
}

// The upper limit is written back into the remembered size and the lower one is not. With a base
// of 2 and a maximum of 10, a remembered 14 becomes 10 for later tools as well, while a remembered
// 1 stays 1 and just this brush gets 2.
void CBuildToolsImpl::ApplyRememberedSize(TerraformTool& brush, Size& size)
{
    size[0] = std::min(size[0], brush.maxRadiusX);
    size[1] = std::min(size[1], brush.maxRadiusY);
    // The minimum radius wins over the remembered size, which keeps its own value.
    brush.extentX = brush.baseSize >= size[0] ? brush.baseSize : size[0];
    brush.extentY = brush.baseSize >= size[1] ? brush.baseSize : size[1];
}

void CBuildToolsImpl::RebuildBulldozerShape(float radius)
{
    m_bulldozerShape.reset(COLLISIONSYSTEM().CreateOctagonShape(radius));
}

// A position set by build mode wins over the last ground point under the pointer. With neither
// there is no result.
std::optional<NiPoint3> CBuildToolsImpl::FindPlacementPoint() const
{
    if (const BuildSystemLink* build = PARKSERVICES().build; build && build->GetOverridePosition())
    {
        return build->GetOverridePosition();
    }
    NiPoint3 point;
    const BuildPickLink* picks = BUILDMODESERVICES().picks;
    if (picks && picks->GetLastGroundPoint(point))
    {
        return point;
    }
    return std::nullopt;
}

float CBuildToolsImpl::CursorHeading(const NiPoint3& point)
{
    NiPoint3 camera;
    const BuildPickLink* picks = BUILDMODESERVICES().picks;
    if (!picks || !picks->GetCameraPosition(camera))
    {
        return 0.0f;
    }
    // The heading from the point to the camera, with x as the first argument so that 0 lies along
    // +y, less 0.3 of a quarter turn, which is 27 degrees. A camera straight along +y thus gives
    // -27 degrees.
    return SafeAtan2(camera.x - point.x, camera.y - point.y) - 0.3f * Pi / 2.0f;
}

float CBuildToolsImpl::SnappedHeading(const GameObject& object, float heading)
{
    // The random heading replaces the one passed in but still goes through the snap below, so with
    // grid snap it ends on a random quarter turn.
    if (object.GetFlag(RANDOMDIRECTION))
    {
        heading = float(MTRAND().NextReal(2.0 * Pi));
    }
    const BuildSystemLink* build = PARKSERVICES().build;
    if (object.HasVariable<bool>(GRIDSNAP) || (build && build->IsGridSnapDefault()))
    {
        // Rounds to the nearest quarter turn. A heading of 2.0 is 1.27 quarter turns and becomes
        // Pi / 2; one of -27 degrees is -0.3 quarter turns and becomes 0.
        heading = std::floor(heading / (Pi / 2.0f) + 0.5f) * (Pi / 2.0f);
    }
    return heading;
}

// Registers the tool's template and puts what the user sees at the point. A gate is its own cursor
// object; for the other path tools a separate jamb or fence piece is shown. The point is a copy,
// so lowering it does not reach the caller.
uint32_t CBuildToolsImpl::SelectPathTemplate(const WString& name, NiPoint3 point)
{
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    GameObjectPtr shown = objects.RegisterObject(m_toolFolder, name, 0);
    if (!shown)
    {
        ToolsNotFound(__LINE__, name, m_toolFolder, false);
        return 0;
    }
    const bool gate = shown->GetFlag(GATE);
    if (gate)
    {
        // This first object served to read the GATE flag. It is removed because CreateGate
        // registers the gate anew from the fence folder.
        objects.RemoveObject(shown->id);
        shown = CreateGate(name);
        if (!shown)
        {
            return 0;
        }
    }
    point.z -= ToolsFloat(*shown, DEEPNESS);
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    collision.PlaceObjectAt(shown, point.x, point.y, point.z);
    collision.AddObject(shown);
    const float heading = CursorHeading(point);
    if (!gate)
    {
        // The template itself is not given to the graphics here. Its id is returned, while the
        // shown jamb's id is kept in m_cursorObjectId.
        return ShowJamb(shown, point, heading) != 0 ? shown->id : 0;
    }
    // A gate stands a quarter turn off the heading used for jambs, added before the snap so that
    // the sum is what gets rounded.
    collision.SetObstacleRotation(shown, SnappedHeading(*shown, heading + Pi / 2.0f));
    if (GraphicSystem* graphics = PARKSERVICES().graphics)
    {
        graphics->AddObject(shown);
    }
    return shown->id;
}

// Registers the gate, checks that it can be drawn, adds its default attachments and makes it the
// cursor object. Placing it is left to the caller. ClearTool later removes the gate through
// m_cursorObjectId.
GameObjectPtr CBuildToolsImpl::CreateGate(const WString& record)
{
    const WString fence = GetGuiRelation(u"fence");
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    const GameObjectPtr gate = objects.RegisterObject(fence, record, 0);
    if (!gate)
    {
        ToolsNotFound(__LINE__, record, fence, false);
        return nullptr;
    }
    // A gate without a graphic could not be seen at the pointer, so it is taken back before
    // anything is attached to it.
    if (!HasDrawnGraphic(*gate))
    {
        objects.RemoveObject(gate->id);
        ToolsNotFound(__LINE__, record, fence, true);
        return nullptr;
    }
    if (BuildSystemLink* build = PARKSERVICES().build)
    {
        build->CreateDefaultAttachments(gate);
    }
    m_cursorObjectId = gate->id;
    return gate;
}

// Puts the object for the pointer next to the template and remembers it as the cursor object.
// Returns 0 when its record is missing, and SelectPathTemplate then reports a failed selection.
uint32_t CBuildToolsImpl::ShowJamb(const GameObjectPtr& pathTemplate, NiPoint3 point, float heading)
{
    const bool track = pathTemplate->GetFlag(JAMBLESSRAIL) || pathTemplate->GetFlag(BRIDGEWAY);
    // Jambless rails and bridge ways are shown by a fence piece: "track" gives "track_f", where
    // another template gives "track_j".
    const WString jambName = pathTemplate->recordName + (track ? u"_f" : u"_j");
    const WString fence = GetGuiRelation(u"fence");
    const GameObjectPtr jamb = GAMEOBJECTMANAGER().RegisterObject(fence, jambName, 0);
    if (!jamb)
    {
        ToolsNotFound(__LINE__, jambName, fence, false);
        return 0;
    }
    m_cursorObjectId = jamb->id;
    point.z -= ToolsFloat(*jamb, DEEPNESS);
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    collision.PlaceObjectAt(jamb, point.x, point.y, point.z);
    collision.SetObstacleRotation(jamb, SnappedHeading(*jamb, heading));
    collision.AddObject(jamb);
    if (GraphicSystem* graphics = PARKSERVICES().graphics)
    {
        graphics->AddObject(jamb);
    }
    return jamb->id;
}

// Sets up a way tool: a template in the collision system, and the brush when the name has a
// definition. No cursor object is made, and a missing definition leaves the brush as it was
// without failing the selection.
uint32_t CBuildToolsImpl::SelectWayTemplate(const WString& name, const NiPoint3& point)
{
    const GameObjectPtr way = GAMEOBJECTMANAGER().RegisterObject(m_toolFolder, name, 0);
    if (!way)
    {
        ToolsNotFound(__LINE__, name, m_toolFolder, false);
        return 0;
    }
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    collision.PlaceObjectAt(way, point.x, point.y, point.z);
    collision.AddObject(way);
    if (const TerraformTool* definition = FindDefinition(name))
    {
        TerraformTool& brush = TERRAIN().GetCurrentTool();
        brush.Assign(*definition);
        ApplyRememberedSize(brush, m_groundBrushSize);
        // A way is laid with a square brush, whatever shape was set before.
        brush.rectangle = true;
    }
    return way->id;
}

void CBuildToolsImpl::SetFocusTexture(const WString& name, bool square)
{
    if (BuildFocusLink* focus = BUILDMODESERVICES().focus)
    {
        focus->SetFocusTexture(name, square);
    }
}

// Undoes a selection and may be called when nothing is selected. The cursor object leaves
// collision and graphics and loses its subordinates before the object manager drops it, and its id
// is cleared last because each of these steps needs it.
void CBuildToolsImpl::ClearTool()
{
    TERRAIN().GetCurrentTool().kind = kNoBrush;
    if (TerraformSystemLink* terraform = PARKSERVICES().terraform)
    {
        terraform->SetTerrainToolActive(false);
    }
    if (m_cursorObjectId != 0)
    {
        COLLISIONSYSTEM().RemoveObject(m_cursorObjectId);
        if (GraphicSystem* graphics = PARKSERVICES().graphics)
        {
            graphics->RemoveObject(m_cursorObjectId);
        }
        if (BuildSystemLink* build = PARKSERVICES().build)
        {
            build->DiscardSubordinates(m_cursorObjectId);
        }
        GAMEOBJECTMANAGER().RemoveObject(m_cursorObjectId);
        m_cursorObjectId = 0;
    }
    if (m_controllerSet)
    {
        m_controllerSet->Cancel();
    }
    // Without a shape Bulldoze returns false, so nothing is removed until a brush builds a new
    // one.
    m_bulldozerShape.reset();
    m_toolFolder.clear();
    m_toolKind.clear();
    m_toolName.clear();
    // A heading still saved here would be given to the next gate the first time it moves without a
    // snap target.
    SNAPSYSTEM().headingSaved = false;
}

// Changes the remembered size of the current kind by one step and applies it to the brush. The
// brush's base size is both the step and the minimum.
void CBuildToolsImpl::ResizeBrush(bool grow)
{
    if (m_toolKind.empty())
    {
        return;
    }
    TerraformTool& brush = TERRAIN().GetCurrentTool();
    const float step = brush.baseSize;
    // Stays null for the path tools, which have no brush size to change.
    Size* size = nullptr;
    if (m_toolKind == u"bulldozertool" || m_toolKind == u"terraformtool")
    {
        size = &m_terrainBrushSize;
    }
    else if (m_toolKind == u"groundtool" || m_toolKind == u"waytool")
    {
        size = &m_groundBrushSize;
    }
    if (size)
    {
        const float change = grow ? step : -step;
        Size& s = *size;
        // With a base of 2 and a maximum of 9, growing from 8 gives 9 rather than 10, and
        // shrinking from 3 gives 1, which the lines below raise to 2.
        s[0] = std::min(s[0] + change, brush.maxRadiusX);
        s[1] = std::min(s[1] + change, brush.maxRadiusY);
        brush.extentX = s[0] <= step ? step : s[0];
        brush.extentY = s[1] <= step ? step : s[1];
        // Here the raised minimum is remembered too, unlike in ApplyRememberedSize, so the next
        // step starts from the size that is really in use.
        s = {brush.extentX, brush.extentY};
    }
    // BulldozeObjects collects with this shape, so it has to follow each change of the extents.
    RebuildBulldozerShape(std::max(brush.extentX, brush.extentY));
}

// The name may be null or unknown. The brush then changes its shape and the focus texture stays.
void CBuildToolsImpl::SetBrushSquare(const WString* toolName, bool square)
{
    TERRAIN().GetCurrentTool().rectangle = square;
    if (const TerraformTool* definition = toolName ? FindDefinition(*toolName) : nullptr)
    {
        SetFocusTexture(definition->recordName, square);
    }
}

// Searches the definitions for the surface and returns the first match's price. A surface without
// a definition costs 0, which cannot be told from one that is free.
int32_t CBuildToolsImpl::GetSurfacePrice(int32_t surface) const
{
    for (const auto& [name, tool] : m_tools)
    {
        if (tool->surfaceIndex == surface)
        {
            return tool->price;
        }
    }
    return 0;
}

// True while a controller is active and holds a build object. For the four kinds listed below any
// requested kind is accepted: with "railtool" selected, asking for "fencetool" passes. For other
// tools the request must match the selected kind.
bool CBuildToolsImpl::IsPathBuildActive(std::u16string_view kind) const
{
    if (!m_controllerSet)
    {
        return false;
    }
    const bool strokeKind = m_toolKind == u"fencetool" || m_toolKind == u"bridgetool" ||
                            m_toolKind == u"catwalktool" || m_toolKind == u"railtool";
    if (kind != m_toolKind && !strokeKind)
    {
        return false;
    }
    return m_controllerSet->GetActiveController() && m_controllerSet->GetBuildObject();
}

// Asks the active controller whether a drag may start. False without a controller set, an active
// controller or a build object.
bool CBuildToolsImpl::QueryPathController() const
{
    CPathBuildController* controller =
        m_controllerSet ? m_controllerSet->GetActiveController() : nullptr;
    const GameObjectPtr buildObject =
        m_controllerSet ? m_controllerSet->GetBuildObject() : GameObjectPtr();
    return controller && buildObject && controller->CanStartDrag(buildObject);
}

// Clears what lies under the brush in three steps: objects, droppings, then surfaces. True means
// that there was a shape to work with, not that something was removed.
bool CBuildToolsImpl::Bulldoze()
{
    if (!m_bulldozerShape)
    {
        return false;
    }
    const TerraformTool& brush = TERRAIN().GetCurrentTool();
    const NiPoint3 centre(brush.centreX, brush.centreY, 0.0f);
    const float radius = std::max(brush.extentX, brush.extentY);
    const TerraformTool* definition = FindDefinition(m_toolName);
    // An unknown tool name gives an empty list, which the steps below treat as no restriction.
    const StringList targets = definition ? definition->names : StringList();
    BulldozeObjects(centre, radius, targets);
    std::set<int32_t> cells;
    // Droppings go by the brush's cells and whatever the target list says.
    if (TERRAIN().CollectBrushCellSet(cells))
    {
        RemoveDroppings(cells);
    }
    // Surfaces go when the bulldozer is unrestricted or when its list names "waytool".
    if (targets.empty() ||
        std::find(targets.begin(), targets.end(), String("waytool")) != targets.end())
    {
        if (TerraformSystemLink* terraform = PARKSERVICES().terraform)
        {
            terraform->BulldozeSurfaces();
        }
    }
    return true;
}

void CBuildToolsImpl::BulldozeObjects(const NiPoint3& centre, float radius,
                                      const StringList& targets)
{
    // Only what build mode lets go is bulldozed.
    const BuildSystemLink* build = PARKSERVICES().build;
    if (!build)
    {
        return;
    }
    std::set<int32_t> ids;
    // The shape is passed as a borrowed pointer and stays owned by the member. Bulldoze has
    // checked that it exists.
    COLLISIONSYSTEM().CollectInShape(radius, m_bulldozerShape.get(), centre, ids);
    std::vector<uint32_t> doomed;
    for (const int32_t id : ids)
    {
        const GameObjectPtr object =
            id > 0 ? GAMEOBJECTMANAGER().FindObject(uint32_t(id)) : nullptr;
        if (!object || !build->CanRemove(*object))
        {
            continue;
        }
        const String* kind = object->FindVariableQuiet<String>(KIND);
        // Objects of this kind are spared even when the target list would include them.
        if (kind && *kind == "staffhome")
        {
            continue;
        }
        const auto isTarget = [&object](const String& flag) {
            // The target names are names of object flags, and one that is set is enough to make
            // the object a target.
            return object->GetFlag(HashKeyCache::LookupOrAdd(flag));
        };
        if (!targets.empty() && std::none_of(targets.begin(), targets.end(), isTarget))
        {
            continue;
        }
        doomed.push_back(object->id);
    }
    // Removal waits until each candidate has been judged, so that no check runs on a half-cleared
    // area.
    for (const uint32_t id : doomed)
    {
        AppGameObject::RemoveObject(id, true, 0, true);
    }
}

// Removes waste lying in the given cells. Unlike BulldozeObjects it does not ask build mode
// whether an object may go.
void CBuildToolsImpl::RemoveDroppings(const std::set<int32_t>& cells)
{
    const CCellPartitionSystemImpl& partition = CELLPARTITIONSYSTEM();
    // Gathered first, because a removal could change the cell lists while they are being walked.
    std::vector<uint32_t> droppings;
    for (const int32_t cell : cells)
    {
        for (const int32_t id : partition.GetObjectIds(cell))
        {
            const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(uint32_t(id));
            if (object && (object->GetFlag(SHIT) || object->GetFlag(WASTE)))
            {
                droppings.push_back(object->id);
            }
        }
    }
    for (const uint32_t id : droppings)
    {
        AppGameObject::RemoveObject(id, false, 0, true);
    }
}

// Takes an object and everything subordinate to it out of the graphics. The objects themselves
// stay registered. The recursion relies on subordination having no loops.
void CBuildToolsImpl::HideObjectTree(const GameObjectPtr& object)
{
    if (!object)
    {
        return;
    }
    GraphicSystem* graphics = PARKSERVICES().graphics;
    if (graphics)
    {
        graphics->RemoveObject(object->id);
    }
    ObjectSubordinator::IdSet ids;
    OBJECTSUBORDINATOR().CollectSubordinateIds(object, ids);
    for (const uint32_t id : ids)
    {
        if (graphics)
        {
            // Done by id before the lookup, so the graphic goes even when the object is no longer
            // found.
            graphics->RemoveObject(id);
        }
        if (const GameObjectPtr child = GAMEOBJECTMANAGER().FindObject(id))
        {
            HideObjectTree(child);
        }
    }
}

// Besides answering, this passes the refusal code on to the interface. It does so when placement
// is allowed as well, so an earlier refusal does not stay on show. No object at all counts as a
// refusal.
bool CBuildToolsImpl::CanPlace(const GameObjectPtr& object, const GameObjectPtr& target) const
{
    uint32_t blocking = 0;
    const int32_t code = object ? CheckCursorObject(object, target, blocking)
                                : int32_t(BuildSystemImpl::kBuildInsidePark);
    if (GuiTradeShopInfoLink* info = BUILDMODESERVICES().tradeShopInfo)
    {
        info->SetRefusal(code, blocking);
    }
    return code == BuildSystemImpl::kAllowed;
}

// Returns the first refusal that applies, so the order of the checks decides which reason the user
// sees. The object must not be null, which CanPlace ensures. The blocking id is set just by the
// collider search at the end and otherwise keeps the caller's value.
int32_t CBuildToolsImpl::CheckCursorObject(const GameObjectPtr& object, const GameObjectPtr& target,
                                           uint32_t& blocking)
{
    const GameObject& o = *object;
    const EcoSimLink* ecoSim = PARKSERVICES().ecoSim;
    if (ecoSim && ecoSim->IsAccountBlocked(BuildAccounts::Construction()))
    {
        return BuildSystemImpl::kBuildLessMoney;
    }
    float groundHeight = 0.0f;
    TerraformSystemLink* terraform = PARKSERVICES().terraform;
    if (o.GetFlag(TERRAFORMER) && terraform &&
        !terraform->CheckGroundUnderObject(o, true, groundHeight))
    {
        return BuildSystemImpl::kBuildOnFlatGround;
    }
    const NiPoint3 at = ObjectPoint::Get(o, TRANSLATION);
    const float* maxDepth = o.FindVariableQuiet<float>(MAXWATERDEPTH);
    const WaterQueries* water = PARKSERVICES().water;
    // With a maximum of 0.5 a depth of 0.5 still passes and 0.8 is refused. An object without the
    // variable has no limit.
    if (maxDepth && water && water->GetWaterDepth(at.x, at.y) > *maxDepth)
    {
        return BuildSystemImpl::kWaterTooDeep;
    }
    const auto wider = [&o](const GameObject& other) {
        // Compares half widths, and equal ones still fit.
        return ObjectPoint::Get(o, DIMENSION).x > ObjectPoint::Get(other, DIMENSION).x;
    };
    if (o.GetFlag(RAILDECORATION))
    {
        // A decoration needs a rail it has snapped to, so without a target it is refused.
        if (!target || !target->GetFlag(JAMBLESSRAIL))
        {
            return kRailDecorationRefusal;
        }
        if (wider(*target))
        {
            return BuildSystemImpl::kBuildNotEnoughSpace;
        }
    }
    const bool gate = o.GetFlag(GATE);
    // The width matters once the gate has snapped to a fence or rail. A gate standing free skips
    // this check.
    if (gate && target && (target->GetFlag(FENCE) || target->GetFlag(JAMBLESSRAIL)) &&
        wider(*target))
    {
        return BuildSystemImpl::kBuildNotEnoughSpace;
    }
    // Over ground at 10, a gate building may stand as high as 15 and is refused at 15.5.
    if (gate && o.GetFlag(BUILDING) &&
        at.z > TERRAIN().GetHeight(at.x, at.y, true) + kGateAboveGround)
    {
        return BuildSystemImpl::kBuildOnGround;
    }
    // Cursor objects stay out of the cell partition, which keeps CELL: their cell is the one
    // under their position.
    const GameInt* partitionCell = o.FindVariableQuiet<GameInt>(CELL);
    const int32_t cell = o.inCellPartition && partitionCell
                             ? int32_t(*partitionCell)
                             : CELLPARTITIONSYSTEM().GetCellIndex(at.x, at.y);
    if (TERRAIN().IsCellLocked(cell))
    {
        return BuildSystemImpl::kBuildInsidePark;
    }
    // Jambless rails skip the collider search, so overlapping objects do not refuse them.
    if (o.GetFlag(JAMBLESSRAIL))
    {
        return BuildSystemImpl::kAllowed;
    }
    return FindBlockingCollider(object, target, blocking);
}

int32_t CBuildToolsImpl::FindBlockingCollider(const GameObjectPtr& object,
                                              const GameObjectPtr& target, uint32_t& blocking)
{
    const String* type = object->FindVariableQuiet<String>(COLLISIONTYPE);
    std::set<int32_t> colliders;
    COLLISIONSYSTEM().CollectCollidingObjects(type ? *type : String(), object, colliders, true);
    // The object is excluded from its own search, and the target because touching it is the
    // purpose of a snap.
    std::set<uint32_t> excluded{object->id};
    if (target)
    {
        excluded.insert(target->id);
        if (target->GetFlag(JAMBLESSRAIL))
        {
            // The rail's front neighbour, its front pillar and the front pillar of its back
            // neighbour stand where a decoration on the rail joins.
            excluded.insert(FindLinkedObjectWithFlagInDirection(target, JAMBLESSRAIL, true));
            excluded.insert(FindLinkedObjectWithFlagInDirection(target, PILLAR, true));
            // The back neighbour's pillar is found in two steps, through the neighbour's id. A 0
            // in the set changes nothing, since the loop skips ids of 0 and below.
            const uint32_t back = FindLinkedObjectWithFlagInDirection(target, JAMBLESSRAIL, false);
            excluded.insert(FindLinkedObjectWithFlagInDirectionById(back, PILLAR, true));
        }
    }
    for (const int32_t id : colliders)
    {
        if (id <= 0 || excluded.contains(uint32_t(id)))
        {
            continue;
        }
        const GameObjectPtr collider = GAMEOBJECTMANAGER().FindObject(uint32_t(id));
        // A collider refuses the placement when it is of a blocking sort and also overlaps in
        // height, so an object passing well above or below does not count.
        if (collider && BuildSystemImpl::BlocksPlacement(*object, *collider) &&
            BuildSystemImpl::OverlapsVertically(*object, *collider))
        {
            // The set is sorted, so with several blockers the one with the lowest id is reported.
            blocking = collider->id;
            return BuildSystemImpl::kBuildCollider;
        }
    }
    return BuildSystemImpl::kAllowed;
}
