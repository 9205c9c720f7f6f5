// Which object lies under the mouse and where the ground is: a colour pass
// of the pickable visible objects read back under the cursor, or a ray
// against the pick root when colour picking is off; the ground through the
// ground picker.

#include "graphics/GraphicSystemImpl.h"

#include "ai/terrain/TerrainImpl.h"
#include "app/events/EventSystem.h"
#include "engine/main/extradata/NiIntegerExtraData.h"
#include "engine/main/geometry/NiLines.h"
#include "engine/main/properties/NiVertexColorProperty.h"
#include "engine/main/properties/NiZBufferProperty.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/render/NiShaderCreator.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiRayPickRecord.h"
#include "engine/main/scene/NiRayPicker.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "graphicobjects/BillboardSystem.h"
#include "graphicobjects/ColorPicker.h"
#include "graphicobjects/PickColorSource.h"
#include "graphics/CShaderSystem.h"
#include "graphics/CameraSystem.h"
#include "graphics/GraphicSettings.h"
#include "graphics/GroundPicker.h"
#include "graphics/GroundViewerLink.h"
#include "graphics/PlantSystemLink.h"
#include "graphics/WeatherLink.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

#include <algorithm>

namespace {

// A chased object this near the camera would fill the pick target.
constexpr float kChasedPickDistance = 320.0f;

using PickIdList = STDvector<uint32_t>;

// Hands the colour picker's colours to attachments that answer picking with
// colours of their own.
class ColorPickerSource : public PickColorSource
{
public:
    // Keeps only a reference, so the picker must outlive the source; drawPickForm creates one on
    // the stack for a single RenderPick call.
    explicit ColorPickerSource(ColorPicker& picker) : m_kPicker(picker) {}
    NiColorA NextPickColor(NiAVObject* node) override { return m_kPicker.NextPickColor(node); }

private:
    ColorPicker& m_kPicker;
};

// The colour goes into a global shader constant that stays in force until the next call, so it has
// to be set before the draw it belongs to.
void SetPickColour(const NiColorA& colour)
{
    const float data[4] = {colour.r, colour.g, colour.b, colour.a};
    NiShaderCreator::SetGlobalConstant("PickColor", sizeof(data), data);
}

// The id carried by the model or the nearest of its parents; 0 for none.
uint32_t ModelId(const NiAVObject* model)
{
    for (; model; model = model->GetParent())
    {
        // An extra data named "ID" that is not an integer counts as missing, and the climb goes on
        // to the parent.
        if (const auto* id = dynamic_cast<const NiIntegerExtraData*>(model->GetExtraData("ID")))
        {
            return static_cast<uint32_t>(id->GetValue());
        }
    }
    return 0;
}

// Compares the signed distance of the sphere's centre with its radius, plane by plane. With radius
// 5, a distance of -5 is outside and -4 still counts as inside. A sphere near a corner can pass
// every plane and yet be out of view, which costs no more than a needless draw.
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

// The ray picker is created in both modes, but with colour picking on a missing DX9 renderer fails
// the call before that.
bool GraphicSystemImpl::InitializePicker()
{
    if (m_bColorPicking)
    {
        auto* renderer = dynamic_cast<NiDX9Renderer*>(NiRenderer::GetCurrentRenderer());
        if (!renderer)
        {
            return false;
        }
        m_spColorPicker = new ColorPicker(renderer);
    }
    return CreateRayPicker();
}

// Appends all descendants depth first, each parent ahead of its own children: for 1 with children
// 2 and 3, and 2 with child 4, the list grows by 2, 4, 3. Ids already in the list on entry count
// as met too.
void GraphicSystemImpl::CollectChildIds(GameObjectManager& objects, std::vector<uint32_t>& ids,
                                        GameObject& object)
{
    const PickIdList* children = object.FindVariableQuiet<PickIdList>(CHILDIDLIST);
    if (!children)
    {
        return;
    }
    // Loops over a copy, so the walk does not depend on the object's own list staying unchanged
    // while the recursion runs.
    for (uint32_t id : PickIdList(*children))
    {
        // An id met before is listed again but not followed: ids from a
        // save may form a cycle.
        const bool seen = std::find(ids.begin(), ids.end(), id) != ids.end();
        ids.push_back(id);
        GameObjectPtr child = seen ? GameObjectPtr() : objects.FindObject(id);
        if (child)
        {
            CollectChildIds(objects, ids, *child);
        }
    }
}

// With colour picking, each candidate is drawn in a colour tied to its scene node, and the colour
// under the cursor leads back to that node. Otherwise the first hit of a ray is taken. Both ways
// end in ResolvePickedId, and 0 means nothing was picked.
uint32_t GraphicSystemImpl::PickObjectByColor(int32_t x, int32_t y)
{
    ProcessPendingObjects();
    CameraSystem& cameras = CAMERASYSTEM();
    cameras.Update();
    if (m_kSlots.plants)
    {
        m_kFrame.plantShadingFactor = m_kSlots.plants->GetShadingFactor();
    }
    NiCamera* camera = cameras.GetCurrentCamera();
    if (!camera)
    {
        return 0;
    }

    const NiAVObject* picked = nullptr;
    if (m_bColorPicking)
    {
        if (!m_spColorPicker || m_spColorPicker->IsSuspended())
        {
            return 0;
        }
        ColorPicker& picker = *m_spColorPicker;
        GameObjectManager& objects = GAMEOBJECTMANAGER();
        // 0 stands for no chased object, and IsLeftOutOfPick then skips its distance rule.
        uint32_t chasedId = 0;
        if (!m_bExteriorSuppressed)
        {
            GameObjectPtr master = objects.FindObject(cameras.GetMaster());
            if (master && ObjectFlag(*master, CHASEMODE))
            {
                if (const uint32_t* interactor = master->FindVariableQuiet<uint32_t>(INTERACTORID))
                {
                    chasedId = *interactor;
                }
            }
        }
        // Fog blended over a pick colour would change it, and the pixel read back would no longer
        // match the colour handed out.
        if (m_kSlots.weather)
        {
            m_kSlots.weather->SetFog(false);
        }
        if (!picker.BeginPick(camera, x, y))
        {
            return 0;
        }
        m_bPickingPass = true;
        NiRenderer* renderer = camera->GetRenderer();
        const bool iconsPickable =
            (GRAPHICSETTINGS().options & kFeatureIcons) && m_pkIconSprites != nullptr;
        // Returns true only when the object's real form was drawn. Beyond the far distance a quad
        // takes its place, drawn after the same colour has been set, and the result is false so
        // that the caller adds no icon to it.
        const auto drawPickForm = [&](GameObject& object, GraphicObject& graphic,
                                      bool attachments) -> bool {
            const NiColorA colour = picker.NextPickColor(graphic.GetRoot());
            SetPickColour(colour);
            if (graphic.IsBeyondFarDistance())
            {
                if (m_pkIconSprites)
                {
                    m_pkIconSprites->DrawPickQuad(object.id, *camera);
                }
                return false;
            }
            if (CShaderSystem::IsSpecialShader(static_cast<EShader>(graphic.GetShaderId())))
            {
                const float decay = graphic.GetDecay();
                NiShaderCreator::SetGlobalConstant("g_fSecondColorDecay", sizeof(decay), &decay);
            }
            ColorPickerSource source(picker);
            // With a source, attachments can draw further colours from the picker and be told
            // apart; with null the object's single colour is all that is passed on.
            graphic.RenderPick(renderer, attachments ? &source : nullptr, colour);
            return true;
        };

        // The draw list and the visible pairs are members borrowed for this pass. They are emptied
        // here and again after the object loops, so that no entries leak in or out.
        m_kDrawList.count = 0;
        m_kVisiblePairs.clear();
        m_kVisibleSet.CollectVisible(*camera, m_kVisiblePairs);
        const float time = GameTimeSeconds();
        std::vector<uint32_t> later;
        for (const auto& [object, graphic] : m_kVisiblePairs)
        {
            if (!object || !graphic || object->id == m_uiTerrainObject ||
                !ObjectFlag(*object, ACTIVE) || IsLeftOutOfPick(*object, *graphic, chasedId))
            {
                continue;
            }
            const uint32_t* parentId = object->FindVariableQuiet<uint32_t>(PARENTID);
            // Objects with a parent wait for the second loop, which starts only after the visible
            // parentless objects have gone through UpdateObjectTree.
            if (parentId && *parentId != 0)
            {
                later.push_back(object->id);
                continue;
            }
            UpdateObjectTree(objects, time, object, graphic, camera, nullptr, true, nullptr);
            // Children are collected before the pass mask is tested, so a parent that is not drawn
            // itself still brings in its children.
            CollectChildIds(objects, later, *object);
            if (!(graphic->GetPassMask() & RenderMain) && !iconsPickable)
            {
                continue;
            }
            uint16_t icon = 0;
            // drawPickForm has to stand first: it does the drawing, and the short circuit would
            // skip it if a later test failed ahead of it. The icon takes no new colour from the
            // picker, so a hit on it is meant for the object.
            if (drawPickForm(*object, *graphic, ObjectFlag(*object, PICKATTACHMENTS)) &&
                iconsPickable && object->pickIndex != BillboardSystem::kNoSprite &&
                IconIndexOf(object->indicationKind, static_cast<uint16_t>(object->indicationValue),
                            icon))
            {
                m_pkIconSprites->DrawPickQuadOfSprite(*camera, object->pickIndex, icon);
            }
        }
        // An id may occur twice here. Its second draw takes another colour, but one tied to the
        // same root, so the picked object is the same.
        for (uint32_t id : later)
        {
            const auto entry = m_kRegistry.find(id);
            if (entry == m_kRegistry.end() || !entry->second.graphic || !entry->second.object)
            {
                continue;
            }
            GraphicObject& graphic = *entry->second.graphic;
            GameObject& object = *entry->second.object;
            const NiAVObject* root = graphic.GetRoot();
            // These ids can come from child lists instead of the visible set, so the view test has
            // to be made here.
            if (IsLeftOutOfPick(object, graphic, chasedId) ||
                !(graphic.GetPassMask() & RenderMain) || !root ||
                !InsideFrustum(root->GetWorldBound(), *camera))
            {
                continue;
            }
            drawPickForm(object, graphic, false);
        }
        m_kDrawList.count = 0;
        m_kVisiblePairs.clear();
        m_bPickingPass = false;

        // The ground gets a colour of its own as well: the terrain object's root if there is one,
        // otherwise the root node of the ground viewer.
        if (GraphicObject* terrain = m_uiTerrainObject ? GetGraphic(m_uiTerrainObject) : nullptr)
        {
            const NiColorA colour = picker.NextPickColor(terrain->GetRoot());
            SetPickColour(colour);
            terrain->RenderPick(renderer, nullptr, colour);
        }
        else if (m_bGroundDrawing && m_kSlots.ground)
        {
            SetPickColour(picker.NextPickColor(m_kSlots.ground->GetRootNode()));
            m_kSlots.ground->DrawPick(*camera);
        }
        if (m_bFog && m_kSlots.weather)
        {
            m_kSlots.weather->SetFog(true);
        }
        // The cast relies on NextPickColor having been given NiAVObject nodes throughout this
        // pass.
        picked = static_cast<const NiAVObject*>(picker.EndPick());
    }
    else
    {
        NiPoint3 origin;
        NiPoint3 direction;
        if (!m_pkRayPicker || !camera->WindowPtToRay(x, y, origin, direction))
        {
            return 0;
        }
        // Old results are dropped first, so that record 0 belongs to this ray.
        m_pkRayPicker->ClearResults();
        if (!m_pkRayPicker->Pick(origin, direction))
        {
            return 0;
        }
        const NiRayPickRecord* first = m_pkRayPicker->GetAt(0);
        picked = first ? first->m_spObject.Get() : nullptr;
    }

    return ResolvePickedId(picked);
}

// Three separate rules. The chased object is left out at a distance of 319 but not at 320. NOPICK
// counts only while m_bPickEverything is off. An obstacle that is not ground fixed is left out
// whatever that switch says.
bool GraphicSystemImpl::IsLeftOutOfPick(const GameObject& object, const GraphicObject& graphic,
                                        uint32_t chasedId) const
{
    return (chasedId != 0 && object.id == chasedId &&
            graphic.GetCameraDistance() < kChasedPickDistance) ||
           (!m_bPickEverything && ObjectFlag(object, NOPICK)) ||
           (ObjectFlag(object, OBSTACLE) && !ObjectFlag(object, GROUNDFIXED));
}

// Turns a model into the id to report. If part 7 belongs to 5 and 5 to 3, the answer is 3; if 5
// has PICKATTACHMENTS the climb stops at once and the answer is 7. A null model or an id without a
// registered graphic gives 0.
uint32_t GraphicSystemImpl::ResolvePickedId(const NiAVObject* model) const
{
    uint32_t id = ModelId(model);
    const auto entry = m_kRegistry.find(id);
    if (id == 0 || entry == m_kRegistry.end() || !entry->second.graphic)
    {
        return 0;
    }
    // A part answers for the object it belongs to unless that object lets
    // its parts be picked on their own; ids from saves may form a loop,
    // which ends the climb.
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    GameObjectPtr current = entry->second.object;
    // Starting with the picked id also stops an object that names itself as parent. For 7 and 5
    // naming each other, a pick of 7 ends at 5.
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
        // A parent that cannot be found ends the climb too, and the last id reached is kept.
        if (!parent || ObjectFlag(*parent, PICKATTACHMENTS))
        {
            break;
        }
        id = *parentId;
        visited.push_back(id);
        current = parent;
    }
    return id;
}

bool GraphicSystemImpl::PickGround(NiPoint3& position, float heightOffset)
{
    bool hit = false;
    position = NiPoint3();
    NiCamera* camera = CAMERASYSTEM().GetCurrentCamera();
    if (!camera)
    {
        return false;
    }
    PickGroundAt(camera, EVENTSYSTEM().GetMouseX(), EVENTSYSTEM().GetMouseY(), heightOffset,
                 position, hit);
    return hit;
}

// Both outputs are reset first, so every early return leaves a miss and a default position.
void GraphicSystemImpl::PickGroundAt(NiCamera* camera, int32_t x, int32_t y, float heightOffset,
                                     NiPoint3& position, bool& hit)
{
    hit = false;
    position = NiPoint3();
    NiPoint3 origin;
    NiPoint3 direction;
    if (!camera || !camera->WindowPtToRay(x, y, origin, direction))
    {
        return;
    }
    // Lifts the whole ray without turning it. With an offset of 50, a ray falling at 45 degrees
    // meets level ground 50 units farther on.
    origin.z += heightOffset;
    position = GROUNDPICKER().PickGround(origin, direction, hit);
}

// Draws a white line from a point on the cursor's ray to the ground at the object's position.
// Nothing is drawn without a camera, a graphic with a root, or a valid ray.
void GraphicSystemImpl::DrawPickRayLine(NiCamera* camera, int32_t x, int32_t y, uint32_t id)
{
    const GraphicObject* graphic = GetGraphic(id);
    NiPoint3 origin;
    NiPoint3 direction;
    if (!camera || !graphic || !graphic->GetRoot() ||
        !camera->WindowPtToRay(x, y, origin, direction))
    {
        return;
    }
    constexpr float kRayLength = 100.0f;
    NiPoint3 target = graphic->GetRoot()->GetWorldTranslate();
    // The object's own height is replaced by the terrain height, so the line ends on the ground
    // even when the object is above it.
    target.z = TERRAIN().GetHeight(target.x, target.y, false);
    auto points = std::make_unique<NiPoint3[]>(2);
    points[0] = origin + direction * kRayLength;
    points[1] = target;
    auto colours = std::make_unique<NiColorA[]>(2);
    colours[0] = NiColorA(1.0f, 1.0f, 1.0f, 1.0f);
    colours[1] = colours[0];
    NiRefPtr<NiLines> line =
        new NiLines(2, std::move(points), std::move(colours), nullptr, 0, 0, nullptr);
    NiRefPtr<NiVertexColorProperty> vertexColours = new NiVertexColorProperty;
    // Vertex colours feed the emissive term and only that term is lit, so the line stays white
    // without any light.
    vertexColours->SetSourceMode(NiVertexColorProperty::SOURCE_EMISSIVE);
    vertexColours->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
    line->AttachProperty(vertexColours);
    NiRefPtr<NiZBufferProperty> depth = new NiZBufferProperty;
    // Without the depth test the line shows through whatever stands in front of it.
    depth->SetZBufferTest(false);
    depth->SetZBufferWrite(true);
    line->AttachProperty(depth);
    NiNodePtr node = new NiNode;
    node->AttachChild(line);
    // Property states and world transforms must be current before Cull uses them, and this node
    // was built just now.
    node->RefreshPropertyStates();
    node->Update(0.0f);
    node->Cull(*camera);
}
