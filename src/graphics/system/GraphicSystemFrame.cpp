// The frame: indications and billboards of the walked objects, the draw
// walk that fills the draw list, the per-frame update and the scene passes.

#include "graphics/system/GraphicSystemImpl.h"

#include "app/Application.h"
#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/shaders/effects/NiD3DXEffectShader.h"
#include "graphicobjects/GraphicObjectKFM.h"
#include "graphicobjects/data/InstalledGraphicData.h"
#include "graphicobjects/data/ShaderVariantTable.h"
#include "graphicobjects/indication/IndicationSystem.h"
#include "graphicobjects/sprites/BillboardSystem.h"
#include "graphics/batch/BatchRendererLink.h"
#include "graphics/effects/PostProcessingLink.h"
#include "graphics/focus/FocusSystemLink.h"
#include "graphics/scene/CausticsLink.h"
#include "graphics/scene/DeepSeaEffectLink.h"
#include "graphics/scene/ExteriorAreaLink.h"
#include "graphics/scene/GroundPicker.h"
#include "graphics/scene/GroundViewerLink.h"
#include "graphics/scene/PlantSystemLink.h"
#include "graphics/scene/WeatherLink.h"
#include "graphics/shaders/CShaderSystem.h"
#include "graphics/shadow/DepthMapLink.h"
#include "graphics/shadow/ShadowMappingLink.h"
#include "graphics/system/GraphicSettings.h"
#include "graphics/system/ObjectPicker.h"
#include "graphics/system/SceneVisibility.h"
#include "graphics/system/ShaderGlobals.h"
#include "graphics/system/SplitAlphaAccumulator.h"
#include "graphics/system/passes/SceneDrawContext.h"
#include "graphics/system/passes/ScenePassList.h"
#include "graphics/water/MirrorWaterLink.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/world/LightSystemLink.h"
#include "platform/d3d9/D3D9.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr std::u16string_view kFrameSource = u"Source\\GraphicSystem";
constexpr float kDefaultLayerRadius = 75.0f;
// The share of the visibility distance over which objects fade out.
constexpr float kFadeShare = 0.2f;

using IdList = STDvector<uint32_t>;

} // namespace

// Gives 1 up to the start of the fade band, then falls linearly to 0 at the limit. With limit 1000
// and share 0.2 the band starts at 800, so distance 900 gives 100 / 200 = 0.5. A limit that is not
// above 0, NaN included, gives 0.
float GraphicSystemImpl::FadeOver(float limit, float share, float distance)
{
    if (!(limit > 0.0f))
    {
        return 0.0f;
    }
    if (distance > limit - share * limit)
    {
        return std::max((limit - distance) / (share * limit), 0.0f);
    }
    return 1.0f;
}

namespace {

// A graphic without a model root still has a position, its own translation, so callers need no
// null check.
NiPoint3 WorldPositionOf(const GraphicObject& graphic)
{
    const NiAVObject* root = graphic.GetRoot();
    return root ? root->GetWorldTranslate() : graphic.GetTranslation();
}

NiColorA Dimmed(const NiColor& colour, float dimmer)
{
    return NiColorA(colour.r * dimmer, colour.g * dimmer, colour.b * dimmer, 1.0f);
}

} // namespace

// ---- Indications and billboards ---------------------------------------------

float GraphicSystemImpl::DistanceFade(const GraphicObject& graphic)
{
    return FadeOver(graphic.GetHideDistance(), kFadeShare, graphic.GetCameraDistance());
}

// Rounds the fraction of a full turn to the nearest frame number: 0.25 of 8 frames gives
// floor(2.5) = 2. The result stays below the frame count, and a count of 0 or a fraction that is
// not finite gives frame 0.
uint32_t GraphicSystemImpl::BillboardFrame(float fraction, uint32_t frames)
{
    if (frames == 0 || !std::isfinite(fraction))
    {
        return 0;
    }
    const float scaled = std::floor(static_cast<float>(frames) * fraction + 0.5f);
    if (scaled <= 0.0f)
    {
        return 0;
    }
    return std::min(static_cast<uint32_t>(scaled), frames - 1);
}

// Sets the indication types that depend on the object's variables and draws each kind through
// DrawIndication. It runs for each object walked in the main view, so a changed variable takes
// effect on the next walk.
void GraphicSystemImpl::UpdateIndications(GameObject* object, NiAVObject* node,
                                          GraphicObject* graphic)
{
    if (!object || !node || !graphic || !m_pkIndications)
    {
        return;
    }
    // The location-service server shows nothing.
    const Application* application = GetApplication();
    if (application && (application->GetNetworkRole() & BaseApplication::kRoleServer) != 0)
    {
        return;
    }
    const NiPoint3 position = node->GetWorldTranslate();
    // The indications chosen when the graphic was made show only when a type was found.
    for (const uint32_t kind : {kMissionObjectiveIndication, kNameIndication})
    {
        if (graphic->GetIndicationIndex(kind) >= 0)
        {
            DrawIndication(kind, graphic, position, 0, -1.0f);
        }
    }
    // Kind 3 needs no index check here: DrawIndication looks the type up and stops when there is
    // none.
    DrawIndication(3, graphic, position, 0, -1.0f);

    struct NamedKind
    {
        uint32_t kind;
        HashKey variable;
        const char16_t* message;
    };
    const NamedKind kNamedKinds[] = {
        {4, INDICATIONKEYVISUALISATION,
         u"invalid indication detected (INDICATIONKEYVISUALISATION): #, resetting"},
        {5, INDICATIONLAYERGEOMVISUALISATION,
         u"invalid indication detected (INDICATIONLAYERGEOMVISUALISATION): #, resetting"},
        {6, INDICATIONOBJECTVISUALISATION,
         u"invalid indication detected (INDICATIONOBJECTVISUALISATION): #, resetting"},
    };
    for (const NamedKind& named : kNamedKinds)
    {
        WString* name = object->FindVariableQuiet<WString>(named.variable);
        if (!name)
        {
            continue;
        }
        int32_t index = -1;
        // An empty name is the normal way to have no indication: the index stays -1 and nothing is
        // logged.
        if (!name->empty())
        {
            index = m_pkIndications->FindType(*name);
            if (index < 0)
            {
                ERRORLOG().At(kFrameSource, __LINE__).Console(named.message, *name);
                // Clears the object's own variable, not a copy, so the unknown name is reported
                // once and not again on each walk.
                name->clear();
            }
        }
        // Stored even when it is -1, so that an indication shown before goes away once the name is
        // emptied.
        graphic->SetIndicationIndex(named.kind, index);
        float radius = -1.0f;
        if (named.kind == 5)
        {
            if (const float* given = object->FindVariableQuiet<float>(INDICATIONLAYERGEOMRADIUS))
            {
                radius = *given;
            }
        }
        // Kind 6 is kept per object in the indication system, so it needs the object's id to be
        // updated or removed. The other two kinds pass 0.
        DrawIndication(named.kind, graphic, position, named.kind == 6 ? object->id : 0, radius);
    }
    if (const bool* quest = object->FindVariableQuiet<bool>(QUESTHIGHLIGHT))
    {
        // A false value stores -1, which finds no type in DrawIndication and so removes the marker
        // of this object id.
        graphic->SetIndicationIndex(8, *quest ? m_pkIndications->FindType(u"questmarker") : -1);
        DrawIndication(8, graphic, position, object->id, -1.0f);
    }
}

// Draws whatever parts the indication type defines: light ray, ground layer, indication object and
// name tag. They are independent, so one type may show several at once. The id matters only for
// kinds 6 and 8, and a radius of 0 or less means that none was given.
void GraphicSystemImpl::DrawIndication(uint32_t kind, GraphicObject* graphic,
                                       const NiPoint3& position, uint32_t id, float radius)
{
    if (!graphic || !m_pkIndications)
    {
        return;
    }
    // The range check comes before the lookup because a kind at or beyond IndicationTypeCount has
    // no index stored on the graphic.
    const int32_t index =
        kind < GraphicObject::IndicationTypeCount ? graphic->GetIndicationIndex(kind) : -1;
    const IndicationType* type = m_pkIndications->GetType(kind, index);
    if (!type)
    {
        // Kinds 6 and 8 live on in the indication system under their id, so a missing type must
        // remove them explicitly.
        if (kind == 6)
        {
            m_pkIndications->RemoveObjectIndication(id);
        }
        else if (kind == 8)
        {
            m_pkIndications->RemoveQuestMarker(id);
        }
        return;
    }
    const float fade = DistanceFade(*graphic);
    const float height = graphic->GetDimension().z;
    if (type->lightRay && m_pkIconSprites)
    {
        // The ray faces the sun; without a light system it has no direction to face.
        const LightSystemLink* lights = PARKSERVICES().lights;
        const LightRaySettings& ray = *type->lightRay;
        const NiPoint3 at(position.x, position.y, position.z + 2.0f * height + ray.offsetZ);
        m_pkIconSprites->AddOrientedBillboard(at, ray.spriteIndex, ray.width, ray.height,
                                              lights ? lights->GetSunDirection() : NiPoint3::ZERO,
                                              NiColorA(1.0f, 1.0f, 1.0f, ray.alpha * fade),
                                              kind == 2);
    }
    if (!type->textureLayer.empty())
    {
        const NiPoint3& extent = graphic->GetDimension();
        float layerRadius = kDefaultLayerRadius;
        // The layer covers the model's ground extent but never less than the default: 60 by 80
        // gives a radius of 100, while 30 by 40 gives 50 and is raised to 75. If either side is 0
        // the default stays.
        if (extent.x != 0.0f && extent.y != 0.0f)
        {
            layerRadius =
                std::max(layerRadius, std::sqrt(extent.x * extent.x + extent.y * extent.y));
        }
        // A radius given by the object replaces the computed one, even when it is smaller than the
        // default.
        if (radius > 0.0f)
        {
            layerRadius = radius;
        }
        m_pkIndications->AddLayer(position, type->textureLayer, layerRadius, fade);
    }
    if (type->indicationObject)
    {
        if (kind == 6)
        {
            m_pkIndications->UpdateObjectIndication(id, *type->indicationObject);
        }
        else if (kind == 8)
        {
            m_pkIndications->UpdateQuestMarker(id, *type->indicationObject);
        }
    }
    if (type->nameVisualisation && type->nameVisualisation->enabled)
    {
        const NameVisualisationSettings& label = *type->nameVisualisation;
        const NiPoint3 at(position.x, position.y, position.z + 2.0f * height + label.offset);
        WString text;
        if (GameObjectPtr owner = GAMEOBJECTMANAGER().FindObject(graphic->GetOwnerId()))
        {
            const WString* target = owner->FindVariableQuiet<WString>(TARGETLOCATION);
            const WString* name = owner->FindVariableQuiet<WString>(OBJECTNAME);
            // A portal is labelled with its target location if it has one, otherwise with its own
            // name. Without either variable, or without an owner object, the tag gets an empty
            // text.
            if (owner->GetFlag(PORTAL) && target)
            {
                text = *target;
            }
            else if (name)
            {
                text = *name;
            }
        }
        m_pkIndications->SetNameTag(at, graphic->GetOwnerId(), label, text);
    }
}

void GraphicSystemImpl::DrawBillboard(GraphicObject* graphic, const NiPoint3& cameraPosition)
{
    if (!graphic || !m_pkIconSprites || !graphic->IsBeyondFarDistance())
    {
        return;
    }
    const float fade = DistanceFade(*graphic);
    if (fade <= 0.0f)
    {
        return;
    }
    // The frame shows the object from the side the camera looks at it.
    const NiPoint3 position = WorldPositionOf(*graphic);
    // Subtracting the object's own rotation about z makes the bearing relative to its front, so
    // turning the object changes the frame just as moving the camera does.
    const float bearing = std::atan2(cameraPosition.y - position.y, cameraPosition.x - position.x) -
                          graphic->GetRotation().z;
    const float turn = 2.0f * std::numbers::pi_v<float>;
    float fraction = std::fmod(bearing, turn) / turn;
    // fmod keeps the sign of the bearing, so a negative angle is moved up by one turn: a quarter
    // turn back gives -0.25, then 0.75, which is frame 6 of 8.
    if (fraction < 0.0f)
    {
        fraction += 1.0f;
    }
    m_pkIconSprites->AddUprightBillboard(cameraPosition, graphic->GetOwnerId(), position,
                                         BillboardFrame(fraction, m_ucBillboardFrames),
                                         NiColorA(1.0f, 1.0f, 1.0f, fade));
}

// ---- Draw walk and render mode ----------------------------------------------

bool GraphicSystemImpl::IsFocused(uint32_t id) const
{
    // Id 0 never counts as focused, even if the list holds it. The list is the copy that
    // BeginFrameValues takes at the start of each update.
    return id != 0 && std::find(m_kFrame.focusList.begin(), m_kFrame.focusList.end(), id) !=
                          m_kFrame.focusList.end();
}

// Updates one object, records it for drawing if the current mode admits it, then descends into its
// limbs, children and texture layers. Sub-objects come back here through WalkSubObject with this
// graphic as their parent. The caller passes a null parent for a top-level object.
void GraphicSystemImpl::UpdateObjectTree(GameObjectManager& objects, float time, GameObject* object,
                                         GraphicObject* graphic, NiCamera* camera,
                                         GraphicObject* parent, bool inherited,
                                         NiCamera* cameraOverride)
{
    if (!object || !camera)
    {
        return;
    }
    // An object without a graphic only asks for one here. Neither it nor its sub-objects are drawn
    // by this call.
    if (!graphic)
    {
        GetOrCreateGraphic(*object);
        return;
    }
    const bool mainView = (m_uiRenderMode & (RenderMirror | SpecialPasses)) == 0;
    if (mainView)
    {
        UpdateIndications(object, graphic->GetRoot(), graphic);
    }
    // The override camera, if given, is used for this update only; the depth range below and the
    // sub-objects use the walk's own camera.
    UpdateGraphic(*object, time, graphic, cameraOverride ? cameraOverride : camera, parent,
                  inherited, false, false);
    // Picking passes are left out so that they do not widen the depth bounds that
    // WalkVisibleObjects clamps after the main walk.
    if (mainView && !m_pkPicker->IsPickingPass())
    {
        float nearDepth = 0.0f;
        float farDepth = 0.0f;
        GetObjectDepthRange(camera->GetWorldLocation(), graphic, object,
                            camera->GetWorldDirection(), nearDepth, farDepth);
        m_pkVisibility->AddDepthRange(nearDepth, farDepth);
    }

    const bool batched = !m_bDrawAll && m_kSlots.batching && m_kSlots.batching->IsEnabled() &&
                         (graphic->GetState() & GraphicObject::STATE_BATCHED);
    const bool neverDrawn = graphic->IsNeverCulled();
    // An unbatched graphic is recorded in every mode, except that one reporting IsNeverCulled() is
    // recorded in RenderMain alone. A batched graphic is recorded only if it is focused, reports
    // IsNeverCulled() and the mode is neither the mirror nor a special pass. With m_bDrawAll set
    // nothing counts as batched.
    const bool admitted = batched ? mainView && IsFocused(graphic->GetOwnerId()) && neverDrawn
                                  : !neverDrawn || m_uiRenderMode == RenderMain;
    if (admitted)
    {
        AddDrawRecord(graphic, object);
    }

    // The path holds the ids from the top object down to this one, for the cycle check in
    // WalkSubObject. The matching pop stands at the end of the function, so a return added in
    // between would leave a stale id behind and block that object later.
    m_kWalkPath.push_back(object->id);
    const bool inheritedBySubObjects = (m_uiRenderMode & graphic->GetPassMask()) != 0;
    if (const IdList* limbs = object->FindVariableQuiet<IdList>(LIMBIDLIST))
    {
        // Loops over a copy of the list, since the nested walk works on the same game objects and
        // a change to the variable would otherwise invalidate the iteration. The child lists are
        // copied for the same reason.
        for (uint32_t limbId : IdList(*limbs))
        {
            GameObjectPtr limb = objects.FindObject(limbId);
            if (!limb)
            {
                continue;
            }
            if (const IdList* children = limb->FindVariableQuiet<IdList>(CHILDIDLIST))
            {
                for (uint32_t childId : IdList(*children))
                {
                    const auto entry = m_pkRegistry->Entries().find(childId);
                    if (entry == m_pkRegistry->Entries().end())
                    {
                        continue;
                    }
                    // The registry's own object handle is preferred; the object manager is asked
                    // only when the entry has none.
                    GameObjectPtr child =
                        entry->second.object ? entry->second.object : objects.FindObject(childId);
                    if (child)
                    {
                        WalkSubObject(objects, time, childId, child.Get(), entry->second.graphic,
                                      camera, graphic);
                    }
                }
            }
            const auto limbEntry = m_pkRegistry->Entries().find(limbId);
            const AttachmentRecord* hook = graphic->FindAttachment(limbId);
            // A limb's layers go onto the limb's own graphic, but the node they belong to is known
            // only from this graphic's attachment record. All three are therefore needed: the
            // layer list, a registered limb graphic and the hook.
            if (limb->HasVariable<IdList>(LAYERIDLIST) &&
                limbEntry != m_pkRegistry->Entries().end() && limbEntry->second.graphic && hook)
            {
                UpdateTextureLayers(*limbEntry->second.graphic, *limb, hook->parentNode);
            }
        }
    }
    if (const IdList* children = object->FindVariableQuiet<IdList>(CHILDIDLIST))
    {
        for (uint32_t childId : IdList(*children))
        {
            const auto entry = m_pkRegistry->Entries().find(childId);
            if (entry == m_pkRegistry->Entries().end())
            {
                continue;
            }
            GraphicObject* childGraphic = entry->second.graphic;
            if (childGraphic)
            {
                // The child takes over the parent's bit for the current mode: set if the parent
                // takes part, cleared if not. In the shadow mode a child without STATE_SHADOW
                // loses the bit even under a parent that has it. Bits of other modes stay
                // untouched, and a child left without the bit is skipped together with its
                // sub-objects.
                uint8_t mask = childGraphic->GetPassMask();
                const bool inShadow = m_uiRenderMode == RenderShadow &&
                                      !(childGraphic->GetState() & GraphicObject::STATE_SHADOW);
                if (inheritedBySubObjects && !inShadow)
                {
                    mask |= static_cast<uint8_t>(m_uiRenderMode);
                }
                else
                {
                    mask &= static_cast<uint8_t>(~m_uiRenderMode);
                }
                childGraphic->SetPassMask(mask);
                if ((mask & m_uiRenderMode) == 0)
                {
                    continue;
                }
            }
            GameObject* child = entry->second.object.Get();
            // The GRAPHIC flag is waived when everything is to be drawn, but the two mirror
            // conditions are not. A child with a null graphic may pass, since the nested call then
            // requests one for it.
            if (!child || (!m_bDrawAll && !child->GetFlag(GRAPHIC)) ||
                child->GetFlag(MIRROROBJECT) ||
                (m_uiRenderMode == RenderMirror && child->GetFlag(NOREFLECTION)))
            {
                continue;
            }
            // The child takes the parent's animation phase once.
            auto* parentModel = dynamic_cast<GraphicObjectKFM*>(graphic);
            auto* childModel = dynamic_cast<GraphicObjectKFM*>(childGraphic);
            bool* sync = child->FindVariableQuiet<bool>(SYNCWITHPARENT);
            // The flag is cleared only after the phase was really copied, so an attempt that fails
            // is repeated on the next walk.
            if (parentModel && childModel && sync && *sync &&
                childModel->CopyAnimationPhase(*parentModel, time))
            {
                *sync = false;
            }
            WalkSubObject(objects, time, childId, child, childGraphic, camera, graphic);
        }
    }
    if (object->HasVariable<IdList>(LAYERIDLIST))
    {
        UpdateTextureLayers(*graphic, *object, nullptr);
    }
    m_kWalkPath.pop_back();
}

void GraphicSystemImpl::WalkSubObject(GameObjectManager& objects, float time, uint32_t id,
                                      GameObject* object, GraphicObject* graphic, NiCamera* camera,
                                      GraphicObject* parent)
{
    // Stops cycles: if A lists B and B lists A, the second visit to A finds its id on the path and
    // ends. Only the current path is tested, so one object may still be reached through two
    // different parents.
    if (std::find(m_kWalkPath.begin(), m_kWalkPath.end(), id) != m_kWalkPath.end())
    {
        return;
    }
    UpdateObjectTree(objects, time, object, graphic, camera, parent,
                     (m_uiRenderMode & parent->GetPassMask()) != 0, nullptr);
}

// Brings the layers attached to the graphic in line with the object's layer list: stale ones are
// detached first, then missing ones are attached. A null node attaches without a node name.
void GraphicSystemImpl::UpdateTextureLayers(GraphicObject& graphic, GameObject& object,
                                            NiNode* node)
{
    const IdList* found = object.FindVariableQuiet<IdList>(LAYERIDLIST);
    if (!found)
    {
        return;
    }
    const IdList layers = *found;
    // Limbs hang on the same attachment table and stay.
    IdList keep = layers;
    // Without the limb ids the search below would take the limbs for stale layers and detach them.
    if (const IdList* limbs = object.FindVariableQuiet<IdList>(LIMBIDLIST))
    {
        keep.insert(keep.end(), limbs->begin(), limbs->end());
    }
    // Each round detaches one id and searches again. A failed detach ends the loop, because the
    // search could return the same id forever.
    for (uint32_t stale = graphic.FindStaleAttachment(keep);
         stale != 0 && graphic.DetachGraphic(stale); stale = graphic.FindStaleAttachment(keep))
    {
    }
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    for (uint32_t layerId : layers)
    {
        GameObjectPtr layer = objects.FindObject(layerId);
        // A layer that is already attached is skipped, so repeated walks do not attach it twice.
        if (!layer || graphic.FindAttachment(layerId))
        {
            continue;
        }
        const int32_t* setIndex = layer->FindVariableQuiet<int32_t>(TEXTURESETINDEX);
        if (!setIndex)
        {
            continue;
        }
        WString name = layer->recordName;
        WString folder = layer->folderName;
        if (const String* texture = layer->FindVariableQuiet<String>(TEXTURELAYER);
            texture && !texture->empty())
        {
            name = NarrowToWide(*texture);
            // A path in the variable replaces both name and folder: "a\b\c" gives folder "a\b" and
            // name "c". Without a separator only the name changes and the layer's own folder
            // stays.
            const size_t split = name.find_last_of(u"\\/");
            if (split != WString::npos)
            {
                folder = name.substr(0, split);
                name = name.substr(split + 1);
            }
        }
        const String nodeName = node ? String(node->GetName()) : String();
        // The set index counts from 0 but the attachment parameter from 1, so index 0 is passed as
        // "1".
        const WString parameter = NarrowToWide(std::to_string(*setIndex + 1));
        if (!graphic.AttachGraphic(parameter, name, layerId, folder,
                                   node ? nodeName.c_str() : nullptr, {}))
        {
            // Takes a failed attachment off again, because the check above skips any layer for
            // which the graphic still has an attachment.
            graphic.DetachGraphic(layerId);
        }
    }
}

// Tells the services about a pass only when its bit changes. Going from the shadow to the depth
// mode, for example, ends the shadow pass on the focus system and starts the depth pass on all
// four services. Setting the same mode again does nothing.
void GraphicSystemImpl::SetRenderMode(uint32_t mode)
{
    if (mode == m_uiRenderMode)
    {
        return;
    }
    const uint32_t changed = mode ^ m_uiRenderMode;
    m_uiRenderMode = mode;
    if ((changed & RenderShadow) && m_kSlots.focus)
    {
        m_kSlots.focus->SetShadowPass((mode & RenderShadow) != 0);
    }
    if (changed & RenderDepth)
    {
        const bool depth = (mode & RenderDepth) != 0;
        if (m_kSlots.exterior)
        {
            m_kSlots.exterior->SetDepthPass(depth);
        }
        if (m_kSlots.ground)
        {
            m_kSlots.ground->SetDepthPass(depth);
        }
        if (m_kSlots.focus)
        {
            m_kSlots.focus->SetDepthPass(depth);
        }
        if (m_kSlots.plants && m_kSlots.plants->HasListener())
        {
            m_kSlots.plants->SetDepthPass(depth);
        }
    }
}

void GraphicSystemImpl::SetExteriorSuppressed(bool on)
{
    if (on == m_bExteriorSuppressed)
    {
        return;
    }
    m_bExteriorSuppressed = on;
    if (m_kSlots.exterior)
    {
        // The second switch stays on during suppression if the exterior has second-layer entries:
        // suppressing then gives false, true, false.
        m_kSlots.exterior->SetDrawSwitches(!on, m_kSlots.exterior->HasSecondLayerEntries() || !on,
                                           !on);
    }
}

// Narrows the camera's near and far planes to the registered objects that take part in the current
// mode. The planes only move inwards, apart from the shift for an orthographic camera and the
// correction for equal planes.
void GraphicSystemImpl::FitCameraToScene(NiCamera& camera)
{
    m_kDrawList.forward = 0;
    // The bounds start inverted, so the first object sets both. If they are still inverted after
    // the loop, no object was counted.
    float smallestNear = std::numeric_limits<float>::max();
    float largestFar = std::numeric_limits<float>::lowest();
    for (const auto& [id, entry] : m_pkRegistry->Entries())
    {
        if (!entry.graphic || !entry.object || !(entry.graphic->GetPassMask() & m_uiRenderMode))
        {
            continue;
        }
        float nearDepth = 0.0f;
        float farDepth = 0.0f;
        GetObjectDepthRange(camera.GetWorldLocation(), entry.graphic, entry.object.Get(),
                            camera.GetWorldDirection(), nearDepth, farDepth);
        smallestNear = std::min(smallestNear, nearDepth);
        largestFar = std::max(largestFar, farDepth);
    }
    if (smallestNear > largestFar)
    {
        // Nothing takes part in this mode: the frustum stays as it is.
        return;
    }
    NiViewFrustum frustum = camera.GetViewFrustum();
    // An orthographic view keeps its image when the camera moves along its direction, so the
    // camera steps back until the nearest depth is 1. A nearest depth of -20 gives a step of 21,
    // and all depths and the far plane grow by 21 to match.
    if (smallestNear < 1.0f && frustum.m_bOrtho)
    {
        const float back = 1.0f - smallestNear;
        camera.SetTranslate(camera.GetTranslate() - camera.GetWorldDirection() * back);
        frustum.m_fFar += back;
        smallestNear += back;
        largestFar += back;
    }
    const float farPlane = std::min(frustum.m_fFar, largestFar);
    const float nearPlane = std::max(frustum.m_fNear, smallestNear);
    frustum.m_fNear = nearPlane;
    // Equal planes would give a frustum without depth, hence the added 100.
    frustum.m_fFar = nearPlane == farPlane ? farPlane + 100.0f : farPlane;
    camera.SetViewFrustum(frustum);
    // Needed because the translation may have changed: world values are derived from it only by an
    // update.
    camera.Update(0.0f, true);
}

void GraphicSystemImpl::ResetDrawList()
{
    m_kDrawList.Reset();
}

bool GraphicSystemImpl::AddDrawRecord(GraphicObject* graphic, GameObject* object)
{
    return m_kDrawList.Add(graphic, object);
}

void GraphicSystemImpl::SortDrawList()
{
    m_kDrawList.Sort();
}

// ---- Frame ---------------------------------------------------------------------

void GraphicSystemImpl::PrepareFrame()
{
    // Comes before the loop, since queued additions and removals change the registry that the loop
    // runs over.
    ProcessPendingObjects();
    for (auto& [id, entry] : m_pkRegistry->Entries())
    {
        if (GraphicObject* graphic = entry.graphic)
        {
            graphic->SetStateBits(FrameMark, false);
            // Moves the low four bits to the upper half and leaves the lower half empty for the
            // new frame: 0x03 becomes 0x30. What was in the upper half before is dropped.
            graphic->SetPassMask(static_cast<uint8_t>(graphic->GetPassMask() << 4));
        }
    }
    m_pkVisibility->Grid().Refresh();
}

bool GraphicSystemImpl::TestObjectVisibility(GraphicObject* graphic, GameObject& object,
                                             NiCamera& culler, NiCamera* depthCamera)
{
    return SceneVisibility::Test(graphic, object, culler, depthCamera, m_uiRenderMode,
                                 m_fHideMultiplier);
}

GraphicObjectGrid& GraphicSystemImpl::GetVisibleSet()
{
    return m_pkVisibility->Grid();
}

float GraphicSystemImpl::GetNearBound() const
{
    return m_pkVisibility->GetNearBound();
}

float GraphicSystemImpl::GetFarBound() const
{
    return m_pkVisibility->GetFarBound();
}

// Runs one update for the current mode; the order matters. The walk fills the draw list, the
// sprite step reads it, the effects step then updates the sprites that were added, and the last
// step stores the values that Render and the shader constants use.
void GraphicSystemImpl::Update(NiCamera* camera, float time, NiCamera* viewCamera)
{
    if (!camera || !m_bSceneDrawing)
    {
        return;
    }
    const bool mainView = m_uiRenderMode == RenderMain;
    // Stands before the mirror check so that a skipped mirror update still clears the draw list
    // and leaves no records of the previous mode.
    BeginFrameValues(*camera, mainView);
    if (m_uiRenderMode == RenderMirror && GRAPHICSETTINGS().waterReflection < 1)
    {
        return;
    }
    WalkVisibleObjects(*camera, time, viewCamera, mainView);
    AddDrawListSprites(*camera, mainView);
    UpdateFrameEffects(*camera, time, mainView);
    StoreFrameTextures(time);
}

void GraphicSystemImpl::BeginFrameValues(NiCamera& camera, bool mainView)
{
    m_kFrame.focusList = m_kSlots.focus ? m_kSlots.focus->GetFocusList() : std::vector<uint32_t>();
    if (m_kSlots.plants)
    {
        m_kFrame.plantShadingFactor = m_kSlots.plants->GetShadingFactor();
    }
    if (mainView)
    {
        const bool exterior = !m_bExteriorSuppressed;
        if (m_kSlots.post)
        {
            m_kSlots.post->SetDepthOfField(GRAPHICSETTINGS().HasOptions(kFeatureDepthOfField) &&
                                           exterior);
            m_kSlots.post->SetLightRays(GRAPHICSETTINGS().HasOptions(kFeatureVolumeLight) &&
                                        exterior);
        }
        if (m_kSlots.depth)
        {
            // Depth of field and light rays both need the depth map, so either option keeps it in
            // use, but not while the exterior is suppressed.
            m_kSlots.depth->SetInUse((GRAPHICSETTINGS().HasOptions(kFeatureDepthOfField) ||
                                      GRAPHICSETTINGS().HasOptions(kFeatureVolumeLight)) &&
                                     exterior);
        }
    }
    if (m_pkIconSprites)
    {
        m_pkIconSprites->BeginFrame();
    }
    if (mainView && m_pkIndications)
    {
        m_pkIndications->BeginFrame();
        // The ground layers of indications are culled against the main view.
        m_pkIndications->SetCamera(&camera);
    }
    m_kDrawList.Clear();
}

void GraphicSystemImpl::WalkVisibleObjects(NiCamera& camera, float time, NiCamera* viewCamera,
                                           bool mainView)
{
    if (mainView)
    {
        // Must precede the walk, which widens the bounds object by object; they are clamped to the
        // camera's frustum once the walk is done.
        m_pkVisibility->ResetDepthBounds();
    }
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    m_pkVisibility->ForEachDrawn(
        camera, m_bDebugView, [&](GameObject& object, GraphicObject* graphic) {
            object.pickIndex = 0xFFFF;
            UpdateObjectTree(objects, time, &object, graphic, &camera, nullptr, false, viewCamera);
        });
    if (m_kSlots.batching && m_kSlots.batching->IsEnabled())
    {
        m_kSlots.batching->RefreshGroups();
    }
    if (mainView)
    {
        m_pkVisibility->ClampDepthBounds(camera.GetViewFrustum());
    }
    // Sorted last, when no further records are added. The sprites are then added in sorted order.
    SortDrawList();
}

void GraphicSystemImpl::AddDrawListSprites(const NiCamera& camera, bool mainView)
{
    const NiPoint3& cameraPosition = camera.GetWorldLocation();
    for (uint16_t i = 0; i < m_kDrawList.count; ++i)
    {
        const DrawRecord& record = m_kDrawList.records[i];
        if (mainView)
        {
            NiPoint3 iconPosition = WorldPositionOf(*record.graphic);
            // Places the icon relative to twice the model's height: at z 10 and height 60 it lands
            // at 10 + 120 - 100 = 30.
            iconPosition.z += 2.0f * record.graphic->GetDimension().z - 100.0f;
            DrawObjectIcon(record, iconPosition);
        }
        // Billboards are added in every mode that gets this far, icons only in the main view.
        DrawBillboard(record.graphic, cameraPosition);
    }
}

void GraphicSystemImpl::UpdateFrameEffects(NiCamera& camera, float time, bool mainView)
{
    if (mainView)
    {
        // The volumes are updated only below water and when enabled; the bubbles are updated
        // whenever their slot is filled.
        if (m_fUnderwaterDepth > 0.0f && m_kSlots.deepSeaVolumes &&
            m_kSlots.deepSeaVolumes->IsEnabled())
        {
            m_kSlots.deepSeaVolumes->Update(m_pkIconSprites.get(), &camera, time);
        }
        if (m_kSlots.deepSeaBubbles)
        {
            m_kSlots.deepSeaBubbles->Update(m_pkIconSprites.get(), &camera, time);
        }
    }
    if (m_pkIconSprites)
    {
        // Follows all calls that add sprites: the walk, the draw list and the deep-sea effects.
        m_pkIconSprites->Update(camera);
    }
    if ((mainView || m_uiRenderMode == RenderDepth) && m_kSlots.plants)
    {
        m_kSlots.plants->Update(camera, time);
    }
    if (mainView)
    {
        NiPoint3 origin;
        NiPoint3 direction;
        // Cleared first, so that a mouse position without a ray leaves no hit from an earlier
        // frame.
        m_bGroundHit = false;
        m_kGroundPosition = NiPoint3();
        if (camera.WindowPtToRay(EVENTSYSTEM().GetMouseX(), EVENTSYSTEM().GetMouseY(), origin,
                                 direction))
        {
            m_kGroundPosition = GROUNDPICKER().PickGround(origin, direction, m_bGroundHit);
        }
        if (m_kSlots.focus)
        {
            m_kSlots.focus->Update(camera, time);
        }
    }
}

void GraphicSystemImpl::StoreFrameTextures(float time)
{
    // Set to null before the test, so a texture of an earlier frame does not stay once caustics
    // are off. Both low bits of the ground's mode are required: 3 and 7 pass, 1 and 2 do not.
    m_kFrame.causticsTexture = nullptr;
    if (m_bCaustics && m_kSlots.ground && m_kSlots.caustics &&
        (m_kSlots.ground->GetCausticsMode() & 3) == 3)
    {
        m_kFrame.causticsTexture = m_kSlots.caustics->GetCurrentTexture();
    }
    m_kFrame.waterHeight = m_kSlots.mirror ? m_kSlots.mirror->GetWaterHeight() : 0.0f;
    m_kFrame.gameTime = time;
    m_kFrame.shadowTexture = nullptr;
    if ((m_uiRenderMode & SpecialPasses) == 0 && m_kSlots.shadow)
    {
        // Without a usable shadow map the shaders still get the service's default texture. Special
        // passes leave the pointer null.
        m_kFrame.shadowTexture = m_bShadowMapUsed && GRAPHICSETTINGS().HasOptions(kFeatureShadow)
                                     ? m_kSlots.shadow->GetTexture()
                                     : m_kSlots.shadow->GetDefaultTexture();
    }
}

// Changes the light colours and fog lock only when the water line is crossed, judged by the state
// kept from the last call. A depth of exactly 0 counts as above water. The state is stored even
// without a light system.
bool GraphicSystemImpl::UpdateUnderwater(float depth)
{
    LightSystemLink* lights = PARKSERVICES().lights;
    const bool below = depth > 0.0f;
    if (below && !m_bUnderWater && lights)
    {
        lights->SetActiveColorSet(LightSystemLink::kUnderwaterColors);
    }
    else if (!below && m_bUnderWater)
    {
        if (m_bFogFollowsDepth && m_kSlots.weather)
        {
            m_kSlots.weather->ClearFogLock();
        }
        if (lights)
        {
            lights->SetActiveColorSet(LightSystemLink::kObjectColors);
        }
    }
    m_bUnderWater = below;
    return m_bUnderWater;
}

// Draws the frame for the current mode from the list that Update left. The exterior comes first,
// in two steps, then the scene passes.
void GraphicSystemImpl::Render(const NiPlaneEq* clipPlane, NiCamera* camera, FrameData* frameData)
{
    if (!camera || !m_bSceneDrawing || !m_bInitialized || !camera->GetRenderer())
    {
        return;
    }
    NiRenderer& renderer = *camera->GetRenderer();
    renderer.SetCameraData(camera->GetWorldLocation(), camera->GetWorldDirection(),
                           camera->GetWorldUpVector(), camera->GetWorldRightVector(),
                           camera->GetViewFrustum(), camera->GetViewPort(), clipPlane);
    // Without a sorter the exterior is drawn at once and not collected for sorting;
    // DrawScenePasses installs the alpha sorter afterwards.
    renderer.SetSorter(nullptr);

    const bool underWater = UpdateUnderwater(m_fUnderwaterDepth);
    if (LightSystemLink* lights = PARKSERVICES().lights)
    {
        lights->Update();
    }
    if (m_kSlots.weather)
    {
        // Fog is off for the first exterior draw and set again before the second, where special
        // passes keep it off.
        m_kSlots.weather->SetFog(false);
    }
    if (m_bGlobalConstantsPerFrame)
    {
        // A null graphic selects the constants shared by all objects. They are set before anything
        // is drawn.
        SetObjectShaderConstants(camera, nullptr);
    }
    const bool special = (m_uiRenderMode & SpecialPasses) != 0;
    if (m_kSlots.exterior)
    {
        // The first exterior draw must not write depth, or it could hide objects drawn later.
        // Writing is switched on again right after it.
        SetDepthWrites(false);
        m_kSlots.exterior->Draw(*camera, m_bSky && !special, false, !special, false);
        SetDepthWrites(true);
    }
    if (m_kSlots.weather)
    {
        m_kSlots.weather->SetFog(m_bFog && !special);
    }
    if (m_kSlots.exterior && m_uiRenderMode != RenderShadow)
    {
        m_kSlots.exterior->Draw(*camera, false, true, false, !m_kSlots.exterior->HasElements());
    }
    // With the reflection off, the mirror still gets the exterior but no scene objects.
    if (m_uiRenderMode == RenderMirror && GRAPHICSETTINGS().waterReflection < 1)
    {
        return;
    }
    DrawScenePasses(clipPlane, *camera, frameData, underWater);
}

void GraphicSystemImpl::SetDepthWrites(bool on) const
{
    if (m_pkDevice)
    {
        m_pkDevice->SetRenderState(D3DRS_ZWRITEENABLE, on ? 1 : 0);
    }
}

// Hands the scene passes everything they need in one context. The renderer is used without a
// check, so the caller must have made sure that the camera has one, as Render does.
void GraphicSystemImpl::DrawScenePasses(const NiPlaneEq* clipPlane, NiCamera& camera,
                                        FrameData* frameData, bool underWater)
{
    NiRenderer& renderer = *camera.GetRenderer();
    SplitAlphaAccumulator& sorter = *m_spAlphaAccumulator;
    // Accumulation is started with this camera before the renderer gets the sorter, so that
    // geometry handed over for sorting is ordered for the right view.
    sorter.StartAccumulating(&camera);
    renderer.SetSorter(&sorter);
    sorter.SetSplitHeight(m_kSlots.mirror ? m_kSlots.mirror->GetWaterHeight() : 0.0f);
    SceneDrawContext context{.graphics = *this,
                             .camera = camera,
                             .renderer = renderer,
                             .sorter = sorter,
                             .clipPlane = clipPlane,
                             .frameData = frameData,
                             .batching = m_kSlots.batching && m_kSlots.batching->IsEnabled()
                                             ? m_kSlots.batching
                                             : nullptr,
                             .renderMode = m_uiRenderMode,
                             .underWater = underWater,
                             .shadowMapUsed = m_bShadowMapUsed,
                             .furGraphicsDrawn = m_uiFurGraphicsDrawn};
    m_pkScenePasses->Draw(context);
}

void GraphicSystemImpl::SetLayerConstants(const GraphicObject& graphic)
{
    ShaderGlobals::Set("LayerLerpFac", graphic.GetTextureWeight());
    const int32_t layers = graphic.GetLayerCount();
    ShaderGlobals::Set("numLayer", sizeof(layers), &layers);
    if (layers > 0)
    {
        // The layers take the colours of texture sets 1 to 3.
        ShaderGlobals::Set("ColorLayer0", graphic.GetTintColor(1));
        ShaderGlobals::Set("ColorLayer1", graphic.GetTintColor(2));
        ShaderGlobals::Set("ColorLayer2", graphic.GetTintColor(3));
    }
}

// Returns null when the graphic gets no caustics. The comparison is strict: a graphic standing
// exactly at the water height gets none.
NiTexture* GraphicSystemImpl::CausticsFor(const FrameValues& frame, const GraphicObject& graphic,
                                          EShader shader)
{
    // Below the water line the shaders light the model with the caustics; the
    // registry's empty texture leaves them out elsewhere and on fur.
    if (!frame.causticsTexture || CShaderSystem::IsFurShader(shader) ||
        !(frame.waterHeight > graphic.GetTranslation().z))
    {
        return nullptr;
    }
    return frame.causticsTexture;
}

void GraphicSystemImpl::BindCaustics(GraphicObject& graphic, EShader shader) const
{
    NiRefPtr<NiTexture> texture = CausticsFor(m_kFrame, graphic, shader);
    if (!texture)
    {
        // A texture is set in either case, so a graphic that rises out of the water does not keep
        // its last caustics.
        texture = DefaultGraphicTexture(1, kFrameSource, __LINE__).Get();
    }
    graphic.SetCausticsTexture(texture);
}

// Chooses the number of fur passes by distance: all up to the near distance, one beyond the far
// distance. With distances 200 and 1000, 10 passes and quality 5, a distance of 600 gives 0.5 * 5
// = 2.5, cut to 2. The result between the distances is never below 1.
uint32_t GraphicSystemImpl::FurPassCount(float distance, const GraphicObject::FurValues& fur,
                                         uint32_t passes, uint32_t quality)
{
    if (distance <= fur.nearPassDistance)
    {
        return passes;
    }
    if (distance > fur.farPassDistance)
    {
        return 1;
    }
    // Between the two distances the shells thin out, to at most the fur quality.
    const uint32_t most = std::min(passes, quality);
    if (most <= 1)
    {
        return 1;
    }
    // The divisor cannot be 0: the checks above leave only distances above the near and up to the
    // far value, so far is greater than near.
    const float share =
        1.0f - (distance - fur.nearPassDistance) / (fur.farPassDistance - fur.nearPassDistance);
    return std::max(uint32_t(share * float(most)), 1u);
}

void GraphicSystemImpl::LimitFurPasses(const GraphicObject& graphic, EShader shader) const
{
    if (CShaderSystem::IsLoDShader(shader))
    {
        return;
    }
    auto* effect = dynamic_cast<NiD3DXEffectShader*>(SHADERSYSTEM().GetShader(shader));
    const uint32_t count = effect ? effect->GetTechniquePasses() : 0;
    if (count <= 1)
    {
        return;
    }
    // A negative quality is raised to 0 before the conversion, since it would become a huge
    // unsigned number and lift the limit.
    const uint32_t passes = FurPassCount(graphic.GetCameraDistance(), graphic.GetFurValues(), count,
                                         uint32_t(std::max(GRAPHICSETTINGS().furQuality, 0)));
    // The limit is stored on the shader, not on the graphic, so it is worked out anew for each
    // graphic before it is drawn.
    effect->SetMaxPasses(passes);
    ShaderGlobals::Set("g_fLimitPass", float(passes));
}

void GraphicSystemImpl::SetFurConstants(const GraphicObject& graphic)
{
    const GraphicObject::FurValues& fur = graphic.GetFurValues();
    ShaderGlobals::Set("ColorFur", graphic.GetFurColor());
    // The fur fades out over the last fifth of the level-of-detail distance.
    const float lod = graphic.GetNearDistance();
    const float distance = graphic.GetCameraDistance();
    // With a level-of-detail distance of 1000 the fur is opaque up to 800, half transparent at 900
    // and gone from 1000 on.
    const float alpha =
        distance <= 0.8f * lod ? 1.0f : std::max((lod - distance) / (0.2f * lod), 0.0f);
    ShaderGlobals::Set("g_fFurAlpha", alpha);
    ShaderGlobals::Set("g_fShellDist", fur.shellDistance);
    ShaderGlobals::Set("g_fBrightness", fur.brightness);
}

// Works in two ways: with a graphic it sets that object's constants, without one the constants
// shared by the frame, and never both in one call. The shared ones include the values that
// StoreFrameTextures keeps, so Update has to run first.
void GraphicSystemImpl::SetObjectShaderConstants(NiCamera* camera, GraphicObject* graphic)
{
    const bool special = (m_uiRenderMode & SpecialPasses) != 0;
    // Without a light system the sun's constants keep their values.
    const LightSystemLink* lights = PARKSERVICES().lights;
    if (graphic)
    {
        const auto shader = static_cast<EShader>(graphic->GetShaderId());
        // Set before the return for special passes, so that decay and dehydration reach the shader
        // in those passes as well.
        if (CShaderSystem::IsSpecialShader(shader))
        {
            ShaderGlobals::Set("g_fSecondColorDecay", graphic->GetDecay());
            ShaderGlobals::Set("g_fSecondColorBlend", graphic->GetDehydration());
        }
        if (special)
        {
            return;
        }
        if (shader != SHADER_NONE)
        {
            BindCaustics(*graphic, shader);
        }
        SetLayerConstants(*graphic);
        const bool drawnLast = (graphic->GetState() & GraphicObject::STATE_PARTICLE) != 0;
        // Particles take no snow; other graphics pass on three quarters of their coverage, so full
        // coverage arrives as 0.75.
        ShaderGlobals::Set("g_fSnowCoverage",
                           drawnLast ? 0.0f : graphic->GetSnowCoverage() * 0.75f);
        ShaderGlobals::Set("g_fSnowConstFactor", graphic->GetSnowConstant() - 0.75f);
        const float attenuation = m_kSlots.weather ? m_kSlots.weather->GetSunAttenuation() : 0.0f;
        const float shine = graphic->GetSpecularStrength();
        if (lights)
        {
            const NiColor& colour = lights->GetColorSet(LightSystemLink::kObjectColors).specular;
            // The colour is scaled by the dimmer, the sunlight the weather lets through and the
            // graphic's shine: 1, 0.6 and 0.5 give a factor of 0.3. Dimmed sets alpha to 1, so the
            // shine is written there afterwards.
            NiColorA specular = Dimmed(colour, lights->GetDimmer() * (1.0f - attenuation) * shine);
            specular.a = shine;
            ShaderGlobals::Set("LightSpecular", specular);
        }
        ShaderGlobals::Set("ColorBase", graphic->GetBaseColor());
        if (CShaderSystem::IsFurShader(shader))
        {
            LimitFurPasses(*graphic, shader);
            SetFurConstants(*graphic);
            if (!m_bFurDetail)
            {
                graphic->SelectShaderVariant(ShaderVariantTable::PASS_LOD, false);
            }
        }
        return;
    }

    if (lights)
    {
        const LightSystemLink::ColorSet& colours =
            lights->GetColorSet(LightSystemLink::kObjectColors);
        const float dimmer = lights->GetDimmer();
        ShaderGlobals::Set("LightDir", lights->GetSunDirection(), 1.0f);
        ShaderGlobals::Set("LightAmbient", Dimmed(colours.ambient, dimmer));
        ShaderGlobals::Set("LightDiffuse", Dimmed(colours.diffuse, dimmer));
        ShaderGlobals::Set("ShadowFactor", lights->GetShadowFactor());
    }
    const int32_t fillMode = GetWireframe() ? 2 : 3;
    ShaderGlobals::Set("GROUND_FILL_MODE", sizeof(fillMode), &fillMode);
    ShaderGlobals::Set("WaterHeight", m_kFrame.waterHeight);
    ShaderGlobals::Set("gameTime", m_kFrame.gameTime);
    ShaderGlobals::Set("DeepSeaFactor",
                       m_kSlots.ground ? m_kSlots.ground->GetDeepSeaFactor() : 0.0f);
    // A grid type outside 1 to 3 is passed on as 0.
    const int32_t grid = m_iGridType >= 1 && m_iGridType <= 3 ? m_iGridType : 0;
    ShaderGlobals::Set("GRID_TYPE", sizeof(grid), &grid);
    if (camera)
    {
        ShaderGlobals::Set("CamPos", camera->GetWorldLocation(), 1.0f);
        if (special)
        {
            const NiViewFrustum& frustum = camera->GetViewFrustum();
            ShaderGlobals::Set("g_fNearToFarDistance", frustum.m_fFar - frustum.m_fNear);
        }
    }
    if (!special && m_bShadowMapUsed && m_kSlots.shadow)
    {
        // The matrix is set only when the service has one; 64 bytes are its 16 floats.
        if (const float* matrix = m_kSlots.shadow->GetLightViewProj())
        {
            ShaderGlobals::Set("matLightViewProj", 64, matrix);
        }
        const NiCamera* light = m_kSlots.shadow->GetLightCamera();
        ShaderGlobals::Set("g_fMaxLightDistance", light ? light->GetViewFrustum().m_fNear : 0.0f);
    }
}
