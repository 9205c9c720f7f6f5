/*
 * Finds the object under a window point, either by drawing candidates in unique colours and
 * reading one back, or by casting a ray through a separate tree of models. Both ways end in a
 * scene node, which is then turned into an object id by climbing first the node's parents and then
 * the object's parents. Initialize must come before picking, and models reach the ray tree only
 * after its root exists. A colour pick runs between BeginPick and EndPick: root objects first,
 * then parts, then the ground.
 */
#include "graphics/system/ObjectPicker.h"

#include "engine/main/extradata/NiIntegerExtraData.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/picking/NiRayPickRecord.h"
#include "engine/main/scene/picking/NiRayPicker.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "graphicobjects/ColorPicker.h"
#include "graphicobjects/PickColorSource.h"
#include "graphicobjects/data/TextureUtilities.h"
#include "graphicobjects/sprites/BillboardSystem.h"
#include "graphics/scene/GroundViewerLink.h"
#include "graphics/scene/WeatherLink.h"
#include "graphics/shaders/CShaderSystem.h"
#include "graphics/system/GraphicSettings.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "graphics/system/ShaderGlobals.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ui/ParkCamera.h"

#include <algorithm>

namespace {

// A chased object this near the camera would fill the pick target.
constexpr float kChasedPickDistance = 320.0f;

// Hands the colour picker's colours to attachments that answer picking with
// colours of their own.
class ColorPickerSource : public PickColorSource
{
public:
    // Only borrows the picker, so a source must not outlive it; DrawPickForm keeps one on the
    // stack for a single render call.
    explicit ColorPickerSource(ColorPicker& picker) : m_kPicker(picker) {}
    NiColorA NextPickColor(NiAVObject* node) override { return m_kPicker.NextPickColor(node); }

private:
    ColorPicker& m_kPicker;
};

// The id carried by the model or the nearest of its parents; 0 for none.
uint32_t ModelId(const NiAVObject* model)
{
    // Starts at the model itself, so its own id wins over a parent's. An "ID" entry of another
    // type is passed over and the climb goes on.
    for (; model; model = model->GetParent())
    {
        if (const auto* id = dynamic_cast<const NiIntegerExtraData*>(model->GetExtraData("ID")))
        {
            return static_cast<uint32_t>(id->GetValue());
        }
    }
    return 0;
}

// Covers the whole frustum, near and far planes included. A sphere that just touches a plane from
// outside is rejected.
bool InsideFrustum(const NiSphereBound& bound, const NiCamera& camera)
{
    for (uint32_t plane = 0; plane < NiCamera::MAX_PLANES; ++plane)
    {
        const NiPlaneEq& side = camera.GetFrustumPlane(plane);
        if (side.m_kNormal * bound.m_kCenter - side.m_fConstant <= -bound.m_fRadius)
        {
            return false;
        }
    }
    return true;
}

} // namespace

ObjectPicker::ObjectPicker(GraphicSystemImpl& graphics) : m_kGraphics(graphics) {}

ObjectPicker::~ObjectPicker() = default;

// Colour picking needs the renderer to exist already; without it this fails before the ray picker
// is built.
bool ObjectPicker::Initialize()
{
    if (m_bColorPicking)
    {
        auto* renderer = GetCurrentDX9Renderer();
        if (!renderer)
        {
            return false;
        }
        m_spColorPicker = new ColorPicker(renderer);
    }
    return CreateRayPicker();
}

// Drops the old root and starts with an empty one, so models attached earlier have to be added
// again. Returning true with no picker built is normal when ray picking is not used.
bool ObjectPicker::CreateRayPicker()
{
    m_pkRayPicker.reset();
    m_spPickRoot = nullptr;
    if (!IsRayPickingUsed())
    {
        return true;
    }
    m_spPickRoot = new NiNode(0);
    m_pkRayPicker = std::make_unique<NiRayPicker>();
    NiRayPicker& picker = *m_pkRayPicker;
    picker.m_eQueryType = NiRayPicker::QUERY_ALL;
    // PickByRay takes record 0 as the nearest hit, which holds only while the results are sorted.
    picker.m_eSortType = NiRayPicker::SORT_SORTED;
    picker.m_eIntersectType = NiRayPicker::INTERSECT_TRIANGLE;
    picker.m_eCoordinateType = NiRayPicker::COORDINATES_WORLD;
    picker.m_bFrontOnly = true;
    picker.m_bReturnTexture = true;
    picker.m_bReturnNormal = false;
    picker.m_bReturnColor = false;
    picker.m_spRoot = m_spPickRoot.Get();
    return true;
}

void ObjectPicker::Release()
{
    m_spColorPicker = nullptr;
    m_pkRayPicker.reset();
    m_spPickRoot = nullptr;
}

// Called once before and once after the reset. With no colour picker there is nothing to restore,
// which counts as success; after the reset, a picker that is still suspended is reported as
// failure.
bool ObjectPicker::OnDeviceReset(bool before)
{
    if (!m_spColorPicker)
    {
        return true;
    }
    if (before)
    {
        m_spColorPicker->OnDeviceLost();
        return true;
    }
    m_spColorPicker->OnDeviceReset();
    return !m_spColorPicker->IsSuspended();
}

// Does nothing until CreateRayPicker has made the root, so a model passed in earlier is not
// remembered.
void ObjectPicker::AddModel(NiAVObject* root)
{
    if (IsRayPickingUsed() && m_spPickRoot && root)
    {
        m_spPickRoot->AttachChild(root);
    }
}

void ObjectPicker::RemoveModel(NiAVObject* root)
{
    if (IsRayPickingUsed() && m_spPickRoot && root)
    {
        m_spPickRoot->DetachChild(root);
    }
}

// Counts the bare structures only; the attached models and the colour picker are not included.
uint32_t ObjectPicker::GetMemoryUsage() const
{
    size_t bytes = sizeof(*this);
    if (m_spPickRoot)
    {
        bytes += sizeof(NiNode);
    }
    if (m_pkRayPicker)
    {
        bytes += sizeof(NiRayPicker);
    }
    return static_cast<uint32_t>(bytes);
}

// Returns 0 when nothing is hit or the hit node leads to no registered object.
uint32_t ObjectPicker::Pick(NiCamera& camera, int32_t x, int32_t y)
{
    const NiAVObject* picked =
        m_bColorPicking ? PickByColor(camera, x, y) : PickByRay(camera, x, y);
    return ResolvePickedId(picked);
}

// The object the master camera is chasing, or 0 for none; IsLeftOutOfPick relies on 0 meaning that
// no object is exempted.
uint32_t ObjectPicker::ChasedId() const
{
    if (m_kGraphics.IsExteriorSuppressed())
    {
        return 0;
    }
    GameObjectPtr master = GAMEOBJECTMANAGER().FindObject(MasterCameraId());
    if (master && master->GetFlag(CHASEMODE))
    {
        if (const uint32_t* interactor = master->FindVariableQuiet<uint32_t>(INTERACTORID))
        {
            return *interactor;
        }
    }
    return 0;
}

const NiAVObject* ObjectPicker::PickByColor(NiCamera& camera, int32_t x, int32_t y)
{
    if (!m_spColorPicker || m_spColorPicker->IsSuspended())
    {
        return nullptr;
    }
    ColorPicker& picker = *m_spColorPicker;
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    const uint32_t chasedId = ChasedId();
    WeatherLink* weather = m_kGraphics.GetServiceSlots().weather;
    if (weather)
    {
        weather->SetFog(false);
    }
    if (!picker.BeginPick(&camera, x, y))
    {
        return nullptr;
    }
    m_bPickingPass = true;
    BillboardSystem* icons = m_kGraphics.GetIconSpriteSet();
    const bool iconsPickable = (GRAPHICSETTINGS().options & kFeatureIcons) && icons != nullptr;
    const uint32_t terrainId = m_kGraphics.GetTerrainObject();

    // The pair list is a member reused as a buffer, so it is emptied here and again after the pass
    // to keep entries from carrying over between picks.
    m_kGraphics.ClearDrawList();
    m_kVisiblePairs.clear();
    m_kGraphics.GetVisibleSet().CollectVisible(camera, m_kVisiblePairs);
    const float time = m_kGraphics.GetGameTime();
    std::vector<uint32_t> later;
    for (const auto& [object, graphic] : m_kVisiblePairs)
    {
        // The terrain is passed over because DrawGroundPickForm draws it at the end. An object
        // skipped here does not get its children collected either.
        if (!object || !graphic || object->id == terrainId || !object->GetFlag(ACTIVE) ||
            IsLeftOutOfPick(*object, *graphic, chasedId))
        {
            continue;
        }
        const uint32_t* parentId = object->FindVariableQuiet<uint32_t>(PARENTID);
        // Parts wait until the root objects have been updated and drawn. A parent id of 0 means
        // the same as having no parent.
        if (parentId && *parentId != 0)
        {
            later.push_back(object->id);
            continue;
        }
        // The update has to come before the pass mask is read below.
        m_kGraphics.UpdateObjectTree(objects, time, object, graphic, &camera, nullptr, true,
                                     nullptr);
        GraphicSystemImpl::CollectChildIds(objects, later, *object);
        // With pickable icons an object outside the main pass still goes on, since DrawPickForm
        // may draw a quad for it.
        if (!(graphic->GetPassMask() & GraphicSystemImpl::RenderMain) && !iconsPickable)
        {
            continue;
        }
        uint16_t icon = 0;
        // DrawPickForm stands first in the condition because it must run whatever the icon
        // settings are. It returns false for an object beyond the far distance, which has its own
        // quad there, so no second icon is drawn.
        if (DrawPickForm(camera, *object, *graphic, object->GetFlag(PICKATTACHMENTS)) &&
            iconsPickable && object->pickIndex != BillboardSystem::kNoSprite &&
            m_kGraphics.IconIndexOf(object->indicationKind,
                                    static_cast<uint16_t>(object->indicationValue), icon))
        {
            icons->DrawPickQuadOfSprite(camera, object->pickIndex, icon);
        }
    }
    DrawLaterPickForms(camera, later, chasedId);
    m_kGraphics.ClearDrawList();
    m_kVisiblePairs.clear();
    m_bPickingPass = false;

    // The ground has to be drawn before EndPick, which closes the pick and yields the node.
    DrawGroundPickForm(camera);
    if (m_kGraphics.GetFog() && weather)
    {
        weather->SetFog(true);
    }
    return static_cast<const NiAVObject*>(picker.EndPick());
}

// Takes a fresh colour for the root node, so it may be called only while a pick is open. The
// result tells whether the model itself was drawn; false means the far path, where a quad stands
// in if the icon set exists.
bool ObjectPicker::DrawPickForm(NiCamera& camera, GameObject& object, GraphicObject& graphic,
                                bool attachments)
{
    const NiColorA colour = m_spColorPicker->NextPickColor(graphic.GetRoot());
    ShaderGlobals::Set("PickColor", colour);
    if (graphic.IsBeyondFarDistance())
    {
        if (BillboardSystem* icons = m_kGraphics.GetIconSpriteSet())
        {
            icons->DrawPickQuad(object.id, camera);
        }
        return false;
    }
    // The decay is a shader global shared between draws, so it must be set before this object is
    // rendered.
    if (CShaderSystem::IsSpecialShader(static_cast<EShader>(graphic.GetShaderId())))
    {
        ShaderGlobals::Set("g_fSecondColorDecay", graphic.GetDecay());
    }
    // Without a source, attachments get no colours of their own from this pick.
    ColorPickerSource source(*m_spColorPicker);
    graphic.RenderPick(camera.GetRenderer(), attachments ? &source : nullptr, colour);
    return true;
}

// Works from ids and looks each one up again, skipping those without a registry entry, graphic or
// object. Unlike root objects, parts need the main pass bit even when icons are pickable.
void ObjectPicker::DrawLaterPickForms(NiCamera& camera, const std::vector<uint32_t>& ids,
                                      uint32_t chasedId)
{
    const auto& registry = m_kGraphics.GetRegistry();
    for (uint32_t id : ids)
    {
        const auto entry = registry.find(id);
        if (entry == registry.end() || !entry->second.graphic || !entry->second.object)
        {
            continue;
        }
        GraphicObject& graphic = *entry->second.graphic;
        GameObject& object = *entry->second.object;
        const NiAVObject* root = graphic.GetRoot();
        // Ids collected through a parent did not come from the visible set, so the frustum is
        // tested here. The null check on root must stay ahead of that test, which reads its bound.
        if (IsLeftOutOfPick(object, graphic, chasedId) ||
            !(graphic.GetPassMask() & GraphicSystemImpl::RenderMain) || !root ||
            !InsideFrustum(root->GetWorldBound(), camera))
        {
            continue;
        }
        DrawPickForm(camera, object, graphic, false);
    }
}

// A terrain object with a graphic takes precedence; the ground link is used only without one, and
// only while ground drawing is on.
void ObjectPicker::DrawGroundPickForm(NiCamera& camera)
{
    const uint32_t terrainId = m_kGraphics.GetTerrainObject();
    GroundViewerLink* ground = m_kGraphics.GetServiceSlots().ground;
    if (GraphicObject* terrain = terrainId ? m_kGraphics.GetGraphic(terrainId) : nullptr)
    {
        const NiColorA colour = m_spColorPicker->NextPickColor(terrain->GetRoot());
        ShaderGlobals::Set("PickColor", colour);
        terrain->RenderPick(camera.GetRenderer(), nullptr, colour);
    }
    else if (m_kGraphics.GetGroundDrawing() && ground)
    {
        ShaderGlobals::Set("PickColor", m_spColorPicker->NextPickColor(ground->GetRootNode()));
        ground->DrawPick(camera);
    }
}

const NiAVObject* ObjectPicker::PickByRay(NiCamera& camera, int32_t x, int32_t y)
{
    NiPoint3 origin;
    NiPoint3 direction;
    if (!m_pkRayPicker || !camera.WindowPtToRay(x, y, origin, direction))
    {
        return nullptr;
    }
    // Old records must go first, or record 0 could belong to an earlier pick.
    m_pkRayPicker->ClearResults();
    if (!m_pkRayPicker->Pick(origin, direction))
    {
        return nullptr;
    }
    const NiRayPickRecord* first = m_pkRayPicker->GetAt(0);
    return first ? first->m_spObject.Get() : nullptr;
}

// Picking everything overrides only NOPICK; the chased object and loose obstacles stay out
// regardless. The chase limit is exclusive: distance 319 is left out, 320 can be picked.
bool ObjectPicker::IsLeftOutOfPick(const GameObject& object, const GraphicObject& graphic,
                                   uint32_t chasedId) const
{
    return (chasedId != 0 && object.id == chasedId &&
            graphic.GetCameraDistance() < kChasedPickDistance) ||
           (!m_kGraphics.GetPickEverything() && object.GetFlag(NOPICK)) ||
           (object.GetFlag(OBSTACLE) && !object.GetFlag(GROUNDFIXED));
}

uint32_t ObjectPicker::ResolvePickedId(const NiAVObject* model) const
{
    uint32_t id = ModelId(model);
    const auto& registry = m_kGraphics.GetRegistry();
    const auto entry = registry.find(id);
    // Only the picked object needs a graphic; the parents climbed to below just have to be found
    // by the object manager.
    if (id == 0 || entry == registry.end() || !entry->second.graphic)
    {
        return 0;
    }
    // A part answers for the object it belongs to unless that object lets
    // its parts be picked on their own; ids from saves may form a loop,
    // which ends the climb.
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    GameObjectPtr current = entry->second.object;
    // Holds the starting id as well, so an object naming itself as parent stops at once. With 7
    // under 5 and 5 under 7, a hit on 7 moves to 5 and ends there.
    std::vector<uint32_t> visited{id};
    while (current)
    {
        const uint32_t* parentId = current->FindVariableQuiet<uint32_t>(PARENTID);
        if (!parentId || *parentId == 0 ||
            std::find(visited.begin(), visited.end(), *parentId) != visited.end())
        {
            break;
        }
        GameObjectPtr parent = objects.FindObject(*parentId);
        // The first parent that is missing or has the flag ends the climb, whatever lies above it.
        // With 9 under 7 under 5, a hit on 9 gives 5, but 9 if 7 has the flag and 7 if only 5 has
        // it.
        if (!parent || parent->GetFlag(PICKATTACHMENTS))
        {
            break;
        }
        id = *parentId;
        visited.push_back(id);
        current = parent;
    }
    return id;
}
