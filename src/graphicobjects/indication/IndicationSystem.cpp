/*
 * Loads indication types from data records and runs the signs built from them. Ground layers and
 * name tags follow a frame cycle: BeginFrame marks them unused, AddLayer and SetNameTag claim or
 * refresh them, and the draw methods skip those left unmarked. Indication objects live across
 * frames instead: the update methods create, replace and move them, with one table per kind
 * mapping parent id to object id. Removal takes two steps, since an entry leaves its table at once
 * while the object waits in a shared queue until ProcessPendingRemovals finds its effect finished.
 * Object ids come from a limited pool and must return to it.
 */
#include "graphicobjects/indication/IndicationSystem.h"

#include "app/Application.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/records/DataImpl.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/math/MathHelpers.h"
#include "engine/main/math/NiMath.h"
#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/scene/NiCamera.h"
#include "graphicobjects/GraphicsCoreLink.h"
#include "graphicobjects/SceneGraphHelpers.h"
#include "graphicobjects/sprites/BillboardSystem.h"
#include "objects/DataRef.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

#include <cmath>
#include <numbers>

namespace {
constexpr char16_t kSourceFile[] = u"Source\\IndicationSystem";
// Blending of source alpha over the target, alpha test "greater than 0".
constexpr uint16_t kNameTagAlphaFlags = 0x12EC;
constexpr uint32_t kNameTagApplyReplace = 0;
// Positions and texture coordinates of the name-tag quad change for every tag.
constexpr uint16_t kNameTagQuadChanged = 0x09;

// Reads a setting only when the record holds it with that type.
template <typename T> bool ReadSetting(DataRef& record, std::string_view name, T& value)
{
    // Leaving the value untouched when the setting is absent is what lets the defaults of the
    // settings structs survive: a record without "lightraywidth" keeps a width of 100.
    if (!record.HasVariable<T>(name))
    {
        return false;
    }
    bool found = false;
    value = record.Get<T>(name, found, value);
    return true;
}

// Text settings are stored narrow in the records and widened here. On false the value keeps what
// it held before.
bool ReadWideSetting(DataRef& record, std::string_view name, WString& value)
{
    String narrow;
    if (!ReadSetting(record, name, narrow))
    {
        return false;
    }
    value = ToWideString(narrow);
    return true;
}

// Still running: an effect that has started and is not set to play on, or
// particles that are still fading out.
bool IsEffectRunning(GameObject& object)
{
    // An object without MAXTIME counts as finished, so a queued object of that kind is deleted at
    // the next pass over the queue.
    const float* maxTime = object.FindVariableQuiet<float>(MAXTIME);
    if (!maxTime)
    {
        return false;
    }
    if (!object.GetFlag(PLAY) && object.GetFlag(STARTED))
    {
        return true;
    }
    const float* time = object.FindVariableQuiet<float>(TIME);
    // Particles get twice MAXTIME: with a MAXTIME of 3 an object at TIME 4 is still running, and
    // at 6 it is finished.
    return object.GetFlag(PARTICLE) && time && *time < 2.0f * *maxTime;
}
} // namespace

IndicationSystem::IndicationSystem() = default;

IndicationSystem::~IndicationSystem()
{
    Unload();
}

// Matches the whole name exactly. Two names share slot 2, so when a folder holds both records, the
// one read later replaces the other. Load indexes the slot array with the result unchecked, so a
// slot added here has to stay below kSlotCount.
int32_t IndicationSystem::GetDefaultSlot(const WString& recordName)
{
    static const std::pair<std::u16string_view, int32_t> kSlots[] = {
        {u"defaultfocus", 2},
        {u"defaultmultiselect", 1},
        {u"defaultmissionobjective", 2},
        {u"defaultnamevisualisation", 3},
        {u"defaultquestmarker", 8}};
    for (const auto& [name, slot] : kSlots)
    {
        if (recordName == name)
        {
            return slot;
        }
    }
    return -1;
}

bool IndicationSystem::Load(const WString& folder, const WString& cast)
{
    m_kIndicationCast = cast;
    DataImpl& data = DATA();
    const uint32_t count = data.GetRecordCount(folder);
    if (count == 0)
    {
        // The fallback replaces the cast just stored, and this path returns before the name-tag
        // quad is built. DrawNameTags copes with the missing quad by drawing nothing.
        LoadFallback();
        return true;
    }
    for (uint32_t index = 0; index < count; ++index)
    {
        const WString recordName = data.GetRecordName(folder, index);
        std::unique_ptr<IndicationType> type = ReadType(recordName, folder);
        if (!type)
        {
            // A record that can't be opened is skipped without failing the load, so the named list
            // never holds a null entry; FindType relies on that.
            continue;
        }
        const int32_t slot = GetDefaultSlot(recordName);
        if (slot < 0)
        {
            // Named types are appended in record order, and callers address them by that index
            // through FindType and GetType.
            m_kNamedTypes.push_back(std::move(type));
        }
        else
        {
            m_kDefaultSlots[size_t(slot)] = std::move(type);
        }
    }
    BuildNameTagQuad();
    return true;
}

void IndicationSystem::LoadFallback()
{
    auto type = std::make_unique<IndicationType>();
    type->name = u"defaultmissionobjective";
    type->lightRay = std::make_unique<LightRaySettings>();
    type->lightRay->texture = u"lightray";
    type->lightRay->width = 80.0f;
    type->lightRay->height = 3000.0f;
    type->lightRay->alpha = 0.75f;
    m_kDefaultSlots[2] = std::move(type);
    m_kIndicationCast = u"environment";
}

// Builds a type from whichever settings the record has. Each optional part is allocated only when
// its key setting is present, so a null pointer means the type lacks that sign.
std::unique_ptr<IndicationType> IndicationSystem::ReadType(const WString& recordName,
                                                           const WString& folder)
{
    DataRef record(recordName, folder);
    if (!record.GetObject())
    {
        return nullptr;
    }
    auto type = std::make_unique<IndicationType>();
    type->name = recordName;

    WString text;
    if (ReadWideSetting(record, "lightraytexture", text))
    {
        // The presence of the setting creates the light ray, even with an empty texture name. Such
        // a ray keeps its default sizes and is left out by CollectLightRays.
        type->lightRay = std::make_unique<LightRaySettings>();
        LightRaySettings& ray = *type->lightRay;
        ray.texture = text;
        if (!ray.texture.empty())
        {
            ReadSetting(record, "lightraywidth", ray.width);
            ReadSetting(record, "lightrayheight", ray.height);
            ReadSetting(record, "lightrayalpha", ray.alpha);
            ReadSetting(record, "lightrayoffsetz", ray.offsetZ);
        }
    }

    ReadWideSetting(record, "texturelayer", type->textureLayer);

    bool enabled = false;
    if (ReadSetting(record, "namevisualisation", enabled))
    {
        // Allocated even when the setting reads false, so users of the type must look at the
        // enabled field and not only at the pointer.
        type->nameVisualisation = std::make_unique<NameVisualisationSettings>();
        NameVisualisationSettings& name = *type->nameVisualisation;
        name.enabled = enabled;
        ReadWideSetting(record, "namevizfontname", name.fontName);
        ReadSetting(record, "namevizfontsize", name.fontSize);
        ReadSetting(record, "namevizfontcolor", name.textColor);
        ReadSetting(record, "namevizscale", name.scale);
        ReadSetting(record, "namevizoffset", name.offset);
    }

    WString objectName;
    WString objectFolder;
    // Both name and folder are required; with just one of them the type gets no indication object.
    if (ReadWideSetting(record, "indicationobjectname", objectName) &&
        ReadWideSetting(record, "indicationobjectfolder", objectFolder))
    {
        type->indicationObject = std::make_unique<IndicationObjectSettings>();
        IndicationObjectSettings& object = *type->indicationObject;
        object.recordName = objectName;
        object.folder = objectFolder;
        ReadSetting(record, "indicationobjectoffsetscale", object.offsetScale);
        ReadSetting(record, "sprite", object.sprite);
    }
    return type;
}

// Makes the one quad that all name tags share. The shape, texture slot and blending are set up
// once; PlaceNameTagQuad later overwrites the corners, coordinates and texture for each tag, so
// the values given here only have to be well formed.
void IndicationSystem::BuildNameTagQuad()
{
    auto vertices = std::make_unique<NiPoint3[]>(4);
    const NiPoint3 corners[4] = {
        {-0.5f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}, {0.5f, 0.0f, 1.0f}, {-0.5f, 0.0f, 1.0f}};
    std::copy(std::begin(corners), std::end(corners), vertices.get());
    auto coordinates = std::make_unique<NiTexCoordPair[]>(4);
    const NiTexCoordPair cell[4] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
    std::copy(std::begin(cell), std::end(cell), coordinates.get());
    auto triangles = std::make_unique<uint16_t[]>(6);
    // Two triangles share the diagonal from corner 0 to corner 2. PlaceNameTagQuad must keep the
    // same corner order: two at the bottom, then two at the top, going round.
    const uint16_t order[6] = {0, 1, 2, 0, 2, 3};
    std::copy(std::begin(order), std::end(order), triangles.get());
    auto* data = new NiTriShapeData(4, std::move(vertices), nullptr, nullptr,
                                    std::move(coordinates), 1, 0, 2, std::move(triangles));
    // Declares the geometry as changing often, because its vertices are rewritten for each tag
    // drawn.
    data->SetConsistency(NiGeometryData::VOLATILE);
    m_spNameTagQuad = new NiTriShape(data);

    auto* texturing = new NiTexturingProperty;
    texturing->SetApplyMode(kNameTagApplyReplace);
    // The map starts without a texture, but it has to exist so that each tag's texture has a place
    // to go.
    texturing->SetMap(
        NiTexturingProperty::BASE_INDEX,
        std::make_unique<NiTexturingProperty::Map>(nullptr, 0, NiTexturingProperty::CLAMP_S_CLAMP_T,
                                                   NiTexturingProperty::FILTER_BILERP));
    m_spNameTagQuad->AttachProperty(texturing);
    auto* alpha = new NiAlphaProperty;
    alpha->SetFlags(kNameTagAlphaFlags);
    alpha->SetTestRef(0);
    m_spNameTagQuad->AttachProperty(alpha);
    m_spNameTagQuad->Update(0.0f);
    m_spNameTagQuad->RefreshPropertyStates();
    m_spNameTagQuad->RefreshEffectLists();
}

// Frees the types, layers and tags, so raw pointers handed out by GetType or the collect methods
// end here. The billboard system is forgotten too: sprite indications do nothing until
// SetBillboardSystem is called again.
void IndicationSystem::Unload()
{
    m_pkBillboardSystem = nullptr;
    m_kLayers.clear();
    m_kNamedTypes.clear();
    for (auto& slot : m_kDefaultSlots)
    {
        slot.reset();
    }
    m_kNameTags.clear();
    m_kIdPool.Refill();
}

// Linear search; with duplicate names the first loaded wins. The index stays valid until Unload,
// because types are only appended.
int32_t IndicationSystem::FindType(const WString& name) const
{
    for (size_t index = 0; index < m_kNamedTypes.size(); ++index)
    {
        if (m_kNamedTypes[index]->name == name)
        {
            return int32_t(index);
        }
    }
    return -1;
}

const IndicationType* IndicationSystem::GetType(uint32_t slot, int32_t namedIndex) const
{
    // An index of -1 from FindType, or one past the end, falls through to the slot. The slot
    // itself may be empty, so callers must expect null even for a slot in range.
    if (namedIndex >= 0 && size_t(namedIndex) < m_kNamedTypes.size() &&
        m_kNamedTypes[size_t(namedIndex)])
    {
        return m_kNamedTypes[size_t(namedIndex)].get();
    }
    return slot < kSlotCount ? m_kDefaultSlots[slot].get() : nullptr;
}

// Appends to the vector without clearing it. The pointers are not const, so the receiver can write
// the sprite index back into the settings, and they stay owned by the types.
void IndicationSystem::CollectLightRays(std::vector<LightRaySettings*>& rays)
{
    auto collect = [&rays](const std::unique_ptr<IndicationType>& type) {
        // Default slots without a record are null, hence the test of the type before its light
        // ray.
        if (type && type->lightRay && !type->lightRay->texture.empty())
        {
            rays.push_back(type->lightRay.get());
        }
    };
    std::for_each(m_kNamedTypes.begin(), m_kNamedTypes.end(), collect);
    std::for_each(m_kDefaultSlots.begin(), m_kDefaultSlots.end(), collect);
}

void IndicationSystem::CollectSpriteObjects(
    std::vector<const IndicationObjectSettings*>& sprites) const
{
    auto collect = [&sprites](const std::unique_ptr<IndicationType>& type) {
        if (type && type->indicationObject && type->indicationObject->sprite)
        {
            sprites.push_back(type->indicationObject.get());
        }
    };
    std::for_each(m_kNamedTypes.begin(), m_kNamedTypes.end(), collect);
    std::for_each(m_kDefaultSlots.begin(), m_kDefaultSlots.end(), collect);
}

void IndicationSystem::SetCamera(NiCamera* camera)
{
    m_pkCamera = camera;
    for (auto& layer : m_kLayers)
    {
        // Each layer's request holds its own camera pointer, so existing layers must be switched
        // over; layers placed later take the stored one in AddLayer.
        layer->request.camera = camera;
    }
}

// Has to run before the frame's layers and tags are placed. Without it, layers of earlier frames
// would stay in use and be drawn again, and the list would grow with each AddLayer.
void IndicationSystem::BeginFrame()
{
    for (auto& layer : m_kLayers)
    {
        layer->inUse = false;
    }
    // The camera may have turned since the last frame, so the first tag drawn works out the facing
    // rotation again.
    m_bFacingDirty = true;
    for (auto& [id, tag] : m_kNameTags)
    {
        // Tags are hidden, not erased: one that comes back with the same text reuses its rendered
        // texture.
        tag->visible = false;
    }
}

void IndicationSystem::AddLayer(const NiPoint3& position, const WString& textureName, float radius,
                                float alpha)
{
    // A patch of no size shows nothing, and its texture scale would be infinite.
    if (!(radius > 0.0f))
    {
        return;
    }
    IndicationLayer* layer = nullptr;
    for (auto& item : m_kLayers)
    {
        // The first free item is reused, so the list grows only to the largest number of layers
        // placed in one frame.
        if (!item->inUse)
        {
            layer = item.get();
            break;
        }
    }
    std::unique_ptr<IndicationLayer> made;
    if (!layer)
    {
        // A new layer stays in a local owner until its texture is there. If Acquire fails it is
        // destroyed on return, and the list gets no useless item.
        made = std::make_unique<IndicationLayer>();
        layer = made.get();
    }
    NiTexture* texture = layer->texture.Acquire(m_kIndicationCast, textureName);
    if (!texture)
    {
        return;
    }
    GraphicsCoreLink::LayerRequest& request = layer->request;
    request.centre = position;
    request.radius = radius;
    // Scales the texture so that it spans the patch's full width once: with a radius of 50 the
    // scale is 0.01, and 100 units across times 0.01 gives 1.
    request.uScale = 0.5f / radius;
    request.vScale = 0.5f / radius;
    request.alpha = alpha;
    request.texture = texture;
    request.camera = m_pkCamera;
    // Set only after the texture was acquired, so a reused item whose texture failed stays free
    // for the next call and is not drawn.
    layer->inUse = true;
    if (made)
    {
        m_kLayers.push_back(std::move(made));
    }
}

void IndicationSystem::DrawLayers(NiCamera& /*culler*/)
{
    GraphicsCoreLink* core = GRAPHICSCORE();
    if (!core)
    {
        return;
    }
    for (auto& layer : m_kLayers)
    {
        if (layer->inUse)
        {
            core->DrawLayerGeometry(layer->request);
        }
    }
}

// Creates the object's tag on first use, then moves and shows it at each call. Rendering text is
// the costly part and happens only when the tag has no texture or its text differs; the settings
// are used only then.
void IndicationSystem::SetNameTag(const NiPoint3& position, uint32_t objectId,
                                  const NameVisualisationSettings& settings, const WString& text)
{
    std::unique_ptr<NameTag>& tag = m_kNameTags[objectId];
    if (!tag)
    {
        tag = std::make_unique<NameTag>();
    }
    tag->position = position;
    tag->visible = true;
    if (tag->texture && tag->text == text)
    {
        return;
    }
    // A tag whose rendering failed keeps no text, so the next placement tries again.
    tag->text.clear();
    if (tag->RenderText(text, settings))
    {
        tag->text = text;
    }
    else
    {
        // Hides the tag for this frame, undoing the visibility set above before rendering was
        // tried.
        tag->visible = false;
    }
}

void IndicationSystem::DrawNameTags(NiCamera& culler)
{
    if (!m_spNameTagQuad)
    {
        return;
    }
    for (const auto& [id, tag] : m_kNameTags)
    {
        // Without a texture of its own a tag would show the texture of the tag drawn before.
        if (tag->visible && tag->texture)
        {
            // The quad is shared, so each tag must be placed and culled before the next one
            // overwrites the corners and texture.
            PlaceNameTagQuad(*tag, culler);
            m_spNameTagQuad->Cull(culler);
        }
    }
}

void IndicationSystem::PlaceNameTagQuad(const NameTag& tag, NiCamera& culler)
{
    SetTreeTexture(m_spNameTagQuad, tag.texture, false, 0, 0);
    // All tags of a frame share one rotation, computed for the first tag drawn after BeginFrame.
    if (m_bFacingDirty)
    {
        // The reversed view direction points back towards the camera. Only its x and y count, so
        // tags turn about the vertical axis and stay upright.
        const float a = -culler.GetWorldDirection().x;
        const float b = -culler.GetWorldDirection().y;
        const float length = std::sqrt(a * a + b * b);
        // Used when the camera looks straight up or down: the horizontal part is then close to
        // zero, dividing by it would be meaningless, and a fixed angle serves.
        float angle = std::numbers::pi_v<float> / 2.0f;
        if (length > 1e-6f)
        {
            // Rounding can push the ratio slightly past 1 or -1, where acos would give NaN; the
            // clamp prevents that.
            const float turn = std::acos(std::clamp(a / length, -1.0f, 1.0f));
            // acos covers only half a circle, so the sign of b picks the half. A camera looking
            // along +y gives a = 0 and b = -1: turn is pi/2 and the angle becomes 3 pi/2.
            angle = b / length >= 0.0f ? turn : 2.0f * std::numbers::pi_v<float> - turn;
        }
        m_kFacingRotation.SetRotationZ(-angle);
        m_bFacingDirty = false;
    }
    // The tag's position is the middle of its lower edge: the corners reach half the width to each
    // side and the full height upwards.
    const float half = tag.width / 2.0f;
    const NiPoint3 corners[4] = {{0.0f, -half, 0.0f},
                                 {0.0f, half, 0.0f},
                                 {0.0f, half, tag.height},
                                 {0.0f, -half, tag.height}};
    // Maps only the part of the texture up to uExtent and vExtent. v runs downwards, so the bottom
    // corners take vExtent and the top ones 0.
    const NiTexCoordPair cell[4] = {
        {0.0f, tag.vExtent}, {tag.uExtent, tag.vExtent}, {tag.uExtent, 0.0f}, {0.0f, 0.0f}};
    NiTriShapeData* data = m_spNameTagQuad->GetData();
    for (size_t corner = 0; corner < 4; ++corner)
    {
        data->GetVertices()[corner] = m_kFacingRotation * corners[corner] + tag.position;
        data->GetTextures()[corner] = cell[corner];
    }
    data->SetBound(NiSphereBound(
        tag.position, NiTableSqrt(tag.width * tag.width + tag.height * tag.height) / 2.0f));
    m_spNameTagQuad->Update(0.0f);
    m_spNameTagQuad->RefreshPropertyStates();
    // Comes after the corners and coordinates are written; it tells the renderer that its copy of
    // both is out of date.
    data->MarkAsChanged(kNameTagQuadChanged);
}

IndicationSystem::ParentMap& IndicationSystem::Entries(Table table)
{
    return table == kQuestMarkers ? m_kQuestMarkers : m_kObjectIndications;
}

// 0 stands for "no object", so 0 can't serve as the id of an indication object.
uint32_t IndicationSystem::GetIndicationObjectId(uint32_t parentId, Table table) const
{
    const ParentMap& entries = table == kQuestMarkers ? m_kQuestMarkers : m_kObjectIndications;
    const auto found = entries.find(parentId);
    return found == entries.end() ? 0 : found->second;
}

GameObjectPtr IndicationSystem::FindParent(uint32_t parentId) const
{
    const Application* application = GetApplication();
    // An empty result makes both update methods return early, so a server creates no indication
    // objects. Without an application the parent is looked up normally.
    if (application && (application->GetNetworkRole() & BaseApplication::kRoleServer) != 0)
    {
        return GameObjectPtr();
    }
    return GAMEOBJECTMANAGER().FindObject(parentId);
}

// Brings the parent's indication in line with the settings; meant to be called repeatedly, as each
// call also moves the object to the parent's current place. When KeepIndicationObject gives up a
// vanished object, nothing is shown in this call and the next one creates a new object.
void IndicationSystem::UpdateObjectIndication(uint32_t parentId,
                                              const IndicationObjectSettings& settings)
{
    GameObjectPtr parent = FindParent(parentId);
    if (!parent || !KeepIndicationObject(*parent, settings, kObjectIndications, settings.sprite))
    {
        return;
    }
    if (settings.sprite)
    {
        ShowIndicationSprite(*parent, settings);
    }
    else
    {
        PlaceIndicationObject(*parent, settings, kObjectIndications);
    }
}

// Works like UpdateObjectIndication on the other table, but has no sprite form: the sprite setting
// is ignored and an object is made.
void IndicationSystem::UpdateQuestMarker(uint32_t parentId,
                                         const IndicationObjectSettings& settings)
{
    GameObjectPtr parent = FindParent(parentId);
    if (parent && KeepIndicationObject(*parent, settings, kQuestMarkers, false))
    {
        PlaceIndicationObject(*parent, settings, kQuestMarkers);
    }
}

bool IndicationSystem::KeepIndicationObject(GameObject& parent,
                                            const IndicationObjectSettings& settings, Table table,
                                            bool spriteForm)
{
    const uint32_t current = GetIndicationObjectId(parent.id, table);
    if (current == 0)
    {
        // A sprite needs no object of its own, so nothing is created and true lets the caller go
        // on to show the sprite.
        if (!spriteForm)
        {
            CreateIndicationObject(parent.id, settings.recordName, settings.folder, table);
        }
        return true;
    }
    GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(current);
    if (!object)
    {
        if (table == kObjectIndications)
        {
            if (WString* shown = parent.FindVariableQuiet<WString>(INDICATIONOBJECTVISUALISATION))
            {
                // Clears the name the parent keeps for the object shown, since that object no
                // longer exists. Quest markers leave this variable alone.
                shown->clear();
            }
        }
        // The object is gone, but its ids are still taken; passing through the queue is what gives
        // them back.
        QueueRemoval(table, parent.id);
        return false;
    }
    // The settings now name another record. The old object is queued and may stay until its effect
    // ends, while its replacement is created at once under a new id. In sprite form the old object
    // is just dropped.
    if (object->recordName != settings.recordName || object->folderName != settings.folder)
    {
        QueueRemoval(table, parent.id);
        if (!spriteForm)
        {
            CreateIndicationObject(parent.id, settings.recordName, settings.folder, table);
        }
    }
    return true;
}

void IndicationSystem::PlaceIndicationObject(GameObject& parent,
                                             const IndicationObjectSettings& settings, Table table)
{
    // Looked up afresh because KeepIndicationObject may just have replaced the object, or failed
    // to create one.
    GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(GetIndicationObjectId(parent.id, table));
    if (!object)
    {
        return;
    }
    const NiPoint3 zero(0.0f, 0.0f, 0.0f);
    const NiPoint3* rotation = parent.FindVariableQuiet<NiPoint3>(ROTATION);
    const NiPoint3* translation = parent.FindVariableQuiet<NiPoint3>(TRANSLATION);
    const NiPoint3* dimension = parent.FindVariableQuiet<NiPoint3>(DIMENSION);
    const NiPoint3 size = dimension ? *dimension : zero;
    // x and y use the dimension once, z twice: with a dimension of 50 on each axis and a scale of
    // 1 on each, the offset is 50, 50, 100. A parent without DIMENSION gives no offset.
    const NiPoint3 offset(settings.offsetScale.x * size.x, settings.offsetScale.y * size.y,
                          settings.offsetScale.z * 2.0f * size.z);
    if (NiPoint3* objectRotation = object->FindVariableQuiet<NiPoint3>(ROTATION))
    {
        *objectRotation = rotation ? *rotation : zero;
    }
    if (NiPoint3* objectTranslation = object->FindVariableQuiet<NiPoint3>(TRANSLATION))
    {
        // The offset turns with the parent's z rotation, so the object keeps its side of the
        // parent when the parent turns.
        RotateOffsetAboutZ(translation ? *translation : zero, *objectTranslation,
                           rotation ? rotation->z : 0.0f, offset);
    }
    // Must follow the new translation, or the bounding sphere would stay centred on the old place.
    object->UpdateBoundingSphereCenter();
}

void IndicationSystem::ShowIndicationSprite(GameObject& parent,
                                            const IndicationObjectSettings& settings)
{
    if (!m_pkBillboardSystem)
    {
        return;
    }
    const WString key = settings.folder + u"\\" + settings.recordName;
    auto cached = m_kSpriteIndexCache.find(key);
    // The index is cached per folder and record name, a failed registration included, so each
    // record is registered once and not at every update.
    if (cached == m_kSpriteIndexCache.end())
    {
        cached = m_kSpriteIndexCache
                     .emplace(key, m_pkBillboardSystem->RegisterSprite(settings.recordName,
                                                                       settings.folder))
                     .first;
    }
    if (cached->second != BillboardSystem::kNoSprite)
    {
        // The sprite has no object or table entry; these two fields of the parent are its whole
        // state, and RemoveObjectIndication clears them.
        parent.indicationKind = kSpriteIndicationKind;
        parent.indicationValue = int32_t(cached->second);
    }
}

// Moves the object's id from its table to the removal queue. The parent counts as having no object
// from here on, though the object may live on and its ids stay taken until ProcessPendingRemovals.
bool IndicationSystem::QueueRemoval(Table table, uint32_t parentId)
{
    ParentMap& entries = Entries(table);
    const auto found = entries.find(parentId);
    if (found == entries.end())
    {
        return false;
    }
    m_kPendingRemovals.push_back(found->second);
    entries.erase(found);
    return true;
}

// Returns true only when an object was queued. Without one the parent's sprite fields are reset,
// and the result is false even if a sprite was showing.
bool IndicationSystem::RemoveObjectIndication(uint32_t parentId)
{
    if (QueueRemoval(kObjectIndications, parentId))
    {
        return true;
    }
    if (GameObjectPtr parent = GAMEOBJECTMANAGER().FindObject(parentId))
    {
        parent->indicationKind = 0;
        parent->indicationValue = 0;
    }
    return false;
}

bool IndicationSystem::RemoveQuestMarker(uint32_t parentId)
{
    return QueueRemoval(kQuestMarkers, parentId);
}

bool IndicationSystem::TakeUnusedId(uint32_t& id)
{
    // An id of the range may carry an object made elsewhere; such ids wait at the back.
    for (size_t tries = m_kIdPool.GetFreeCount(); tries > 0; --tries)
    {
        if (!m_kIdPool.Take(id))
        {
            return false;
        }
        if (!GAMEOBJECTMANAGER().FindObject(id))
        {
            return true;
        }
        m_kIdPool.GiveBack(id);
    }
    return false;
}

// The child id is known only through its entry under the object's id, so both must go back
// together; otherwise the child id would stay taken.
void IndicationSystem::ReleaseIds(uint32_t objectId)
{
    const auto child = m_kDefaultChildIds.find(objectId);
    if (child != m_kDefaultChildIds.end())
    {
        m_kIdPool.GiveBack(child->second);
        m_kDefaultChildIds.erase(child);
    }
    m_kIdPool.GiveBack(objectId);
}

void IndicationSystem::DeleteObject(uint32_t id)
{
    // The callback replaces removal through the object manager, so it has to delete the object
    // itself.
    if (deletionCallback)
    {
        deletionCallback(id);
    }
    else
    {
        GAMEOBJECTMANAGER().RemoveObject(id);
    }
}

GameObjectPtr IndicationSystem::CreateIndicationObject(uint32_t parentId, const WString& recordName,
                                                       const WString& folder, Table table)
{
    uint32_t id = 0;
    uint32_t childId = 0;
    // The creation callback also gets an id for a default child, so two ids are needed; the object
    // manager path needs one.
    const size_t needed = creationCallback ? 2 : 1;
    if (m_kIdPool.GetFreeCount() < needed || !TakeUnusedId(id) ||
        (creationCallback && !TakeUnusedId(childId)))
    {
        if (id != 0)
        {
            m_kIdPool.GiveBack(id);
        }
        ERRORLOG()
            .At(kSourceFile, __LINE__)
            .Debug(u"maximum number of indications reached! something wrong?");
        return GameObjectPtr();
    }

    GameObjectPtr object;
    if (creationCallback)
    {
        object = creationCallback(recordName, folder, id, childId);
        // The child id stays taken only if the object carries the expected id and has a default
        // child. In other cases it returns to the pool at once.
        if (object && object->id == id && object->HasVariable<String>(DEFAULTCHILD))
        {
            m_kDefaultChildIds[id] = childId;
        }
        else
        {
            m_kIdPool.GiveBack(childId);
        }
    }
    else
    {
        object = GAMEOBJECTMANAGER().RegisterObject(folder, recordName, id);
        // Only this path reports the new object; an object made by the creation callback is not
        // announced.
        if (object && objectCreatedCallback)
        {
            objectCreatedCallback(object, true);
        }
    }
    if (!object || object->id != id)
    {
        // Nothing carries the id: it goes back at once.
        ReleaseIds(id);
    }
    // Returns before the table is touched, so a failed creation leaves the parent's existing entry
    // as it was.
    if (!object)
    {
        return object;
    }
    // An object filed before under the parent would otherwise be orphaned.
    QueueRemoval(table, parentId);
    // Files the id the object really carries, which may differ from the one offered to the
    // creation callback.
    Entries(table)[parentId] = object->id;
    return object;
}

void IndicationSystem::ProcessPendingRemovals()
{
    std::vector<uint32_t> queued;
    // The queue is emptied before the loop because a deletion may queue further removals, and
    // growing the vector during the loop would invalidate the iteration.
    queued.swap(m_kPendingRemovals);
    std::vector<uint32_t> kept;
    for (const uint32_t id : queued)
    {
        GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
        if (object && IsEffectRunning(*object))
        {
            kept.push_back(id);
            continue;
        }
        if (object)
        {
            // Drops this method's own reference first, so it doesn't keep the object alive through
            // its deletion.
            object = nullptr;
            DeleteObject(id);
        }
        // Vanished objects give their ids back as well.
        ReleaseIds(id);
    }
    // Removals queued by the deletions themselves follow the kept ones.
    kept.insert(kept.end(), m_kPendingRemovals.begin(), m_kPendingRemovals.end());
    // Example: with 5 and 7 queued, 5 still running and the deletion of 7 queueing 9, the queue
    // ends as 5, 9.
    m_kPendingRemovals.swap(kept);
}

// Deletes at once, without waiting for running effects as ProcessPendingRemovals does.
void IndicationSystem::ClearIndicationObjects()
{
    // Taken out first: a deletion may reach back into the table.
    ParentMap entries;
    entries.swap(m_kObjectIndications);
    for (const auto& [parentId, id] : entries)
    {
        DeleteObject(id);
        ReleaseIds(id);
    }
    m_kIdPool.Refill();
}
