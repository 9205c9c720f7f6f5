/*
 * Runs a model through its life in the scene. Load takes a registry reference, builds the tree and
 * fills flat lists of alpha states and materials, which later calls use instead of walking the
 * tree again. Many setters only store a value and raise a bit in m_uiUpdateBits; Update then does
 * the costly part, such as putting textures into the tree, and clears the bit. Tints, weather
 * values, texture states and the shader also go into m_kRenderKey, followed by RefreshHash.
 * Attachments are cloned models grafted into the tree under a caller's key, with textures and a
 * shader of their own. Unload gives the registry references back.
 */
#include "graphicobjects/GraphicObject.h"

#include "ai/SamplePathPoints.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/PathHelpers.h"
#include "engine/collision/volumes/CreateBoundingVolumeGeometry.h"
#include "engine/collision/volumes/NiBoxBV.h"
#include "engine/collision/volumes/NiSphereBV.h"
#include "engine/main/extradata/NiIntegerExtraData.h"
#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/geometry/NiLines.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriStrips.h"
#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/main/object/NiCloneContext.h"
#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/properties/NiVertexColorProperty.h"
#include "engine/main/properties/NiWireframeProperty.h"
#include "engine/main/properties/NiZBufferProperty.h"
#include "engine/main/render/NiShaderCreator.h"
#include "engine/main/scene/NiBillboardNode.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "graphicobjects/GraphicsCoreLink.h"
#include "graphicobjects/PickColorSource.h"
#include "graphicobjects/SceneGraphHelpers.h"
#include "graphicobjects/data/GraphicDataEntry.h"
#include "graphicobjects/data/InstalledGraphicData.h"
#include "graphicobjects/data/ShaderVariantTable.h"
#include "platform/pathfinding/PathEngineInterface.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {
constexpr char16_t GraphicObjectSource[] = u"Source\\GraphicObject";
// Indexed by slot: SetTexture raises entry i for slot i, and Update clears the same entry after
// applying that slot.
constexpr uint32_t SlotUpdateBits[TextureSlotBlock::SlotCount] = {
    GraphicObject::UPDATE_SLOT0, GraphicObject::UPDATE_SLOT1, GraphicObject::UPDATE_SLOT2,
    GraphicObject::UPDATE_SLOT3};
// Shader-map slot each requested texture goes into (slot 0 is the base map).
constexpr uint32_t SlotShaderMaps[TextureSlotBlock::SlotCount] = {
    0, SHADERMAP_NORMAL, SHADERMAP_HEIGHT_OR_FUR, SHADERMAP_DYNAMIC};
// Registry default texture standing in for a requested texture that does
// not load: white base, flat normal map, black fur and dynamic textures.
constexpr uint32_t SlotDefaultTextures[TextureSlotBlock::SlotCount] = {2, 4, 3, 3};
// The result of ChooseShaderFromTextures when there is no geometry, or no dynamic, normal or
// height texture to serve.
constexpr int32_t StandardShader = 11;
constexpr int32_t ShadowShader = 32;
uint32_t g_uiAttachmentLoadFailures = 0;

// Both ends belong to the range. SetTexture does not look for a normal-map variant for attachments
// with these shaders, and SelectShaderVariant can be limited to them.
bool IsFurShader(int32_t shader)
{
    return shader >= 105 && shader <= 112;
}

// These shaders stay as they are when slot 1 gets a texture. For example 22 and 29, which
// ChooseShaderFromTextures picks for models with a normal map, are in the ranges, while 11 is not
// and is swapped when the core knows a variant.
bool KeepsShaderWithNormalMaps(int32_t shader)
{
    return (shader >= 15 && shader <= 18) || shader == 20 || (shader >= 22 && shader <= 26) ||
           (shader >= 29 && shader <= 31) || (shader >= 102 && shader <= 112);
}

// The same guard for slot 3. The dynamic results 27, 29 and 30 of ChooseShaderFromTextures are
// covered, so a model that already has one of them is not switched a second time.
bool KeepsShaderWithDynamicTexture(int32_t shader)
{
    return shader == 10 || shader == 19 || shader == 21 || (shader >= 27 && shader <= 31) ||
           shader == 119 || shader == 122 || shader == 130 || shader == 131;
}

NiTexturingProperty* TexturingOf(const NiAVObject* object)
{
    return static_cast<NiTexturingProperty*>(object->GetProperty(NiProperty::TEXTURING));
}

// Null at each missing link: no texturing property, no base map, or a map without a texture.
NiTexture* BaseMapTexture(const NiAVObject* object)
{
    const NiTexturingProperty* texturing = TexturingOf(object);
    const NiTexturingProperty::Map* map =
        texturing ? texturing->GetMap(NiTexturingProperty::BASE_INDEX) : nullptr;
    return map ? map->m_spTexture.Get() : nullptr;
}

// The lower-case file base name of a texture read from a file; empty for
// other textures.
WString TextureBaseName(NiTexture* texture)
{
    // A texture that was not read from a file has no name to derive companion names from;
    // ChooseShaderFromTextures skips a shape with an empty result.
    const auto* source = NiDynamicCast<NiSourceTexture>(texture);
    if (!source || !source->GetFileName())
    {
        return {};
    }
    WString base;
    GetFileBaseName(base, ToWideString(source->GetFileName()), true);
    return base;
}

// The number after the first colon of a geometry name: its hide group.
bool ReadHideGroup(const char* name, int32_t& group)
{
    const char* colon = name ? std::strchr(name, ':') : nullptr;
    if (!colon)
    {
        return false;
    }
    const char* end = colon + 1 + std::strlen(colon + 1);
    // from_chars stops at the first character that does not belong to the number, so "body:12_a"
    // gives group 12, while "body:" and "body:x" give an error and the shape belongs to no group.
    // A space or plus sign after the colon is an error too.
    return std::from_chars(colon + 1, end, group).ec == std::errc{};
}

// Takes the emissive colour from the vertices and limits lighting to that term, so an overlay
// shows its own colours whatever the lights around it.
void AttachOverlayProperties(NiAVObject& object)
{
    auto* vertexColour = new NiVertexColorProperty;
    vertexColour->SetSourceMode(NiVertexColorProperty::SOURCE_EMISSIVE);
    vertexColour->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
    object.AttachProperty(vertexColour);
}

// Lines joined in pairs (vertex 2k to 2k + 1), on top of everything.
NiNodePtr MakeLineOverlay(const std::vector<NiPoint3>& vertices,
                          const std::vector<NiColorA>& colours, bool changing)
{
    // The count is narrowed to 16 bits, so a caller may pass at most 65535 vertices. It must pass
    // at least as many colours, since both lists are read with the same index.
    const auto count = static_cast<uint16_t>(vertices.size());
    auto positions = std::make_unique<NiPoint3[]>(count);
    auto colourArray = std::make_unique<NiColorA[]>(count);
    auto joins = std::make_unique<uint8_t[]>(count);
    for (uint16_t i = 0; i < count; ++i)
    {
        positions[i] = vertices[i];
        colourArray[i] = colours[i];
        // A 1 joins a vertex to the next one. Four vertices get 1, 0, 1, 0, which draws 0 to 1 and
        // 2 to 3 and leaves a gap between 1 and 2.
        joins[i] = (i % 2 == 0) ? 1 : 0;
    }
    NiRefPtr<NiLines> lines = new NiLines(count, std::move(positions), std::move(colourArray),
                                          nullptr, 0, 0, std::move(joins));
    // UpdatePathOverlay rewrites vertices and colours in place, and the renderer has to expect
    // that.
    if (changing)
    {
        lines->GetModelData()->SetConsistency(NiGeometryData::VOLATILE);
    }
    auto* depth = new NiZBufferProperty;
    depth->SetZBufferTest(false);
    depth->SetZBufferWrite(true);
    depth->SetTestFunction(NiAlphaProperty::TEST_LESSEQUAL);
    lines->AttachProperty(depth);
    AttachOverlayProperties(*lines);
    NiNodePtr node = new NiNode;
    node->AttachChild(lines);
    // States are gathered from the attached properties, so this has to follow both attachments
    // above.
    node->RefreshPropertyStates();
    node->Update(0.0f);
    return node;
}

// Relies on MakeLineOverlay hanging the lines in as first child. Null when the overlay has been
// released.
NiLines* OverlayLines(NiNode* node)
{
    return node && node->GetArrayCount() ? NiDynamicCast<NiLines>(node->GetAt(0)) : nullptr;
}

// Climbs the parents, so the root counts as part of its own subtree. A null object or a null root
// gives false.
bool IsInSubtree(const NiAVObject* object, const NiAVObject* root)
{
    for (; object && root; object = object->GetParent())
    {
        if (object == root)
        {
            return true;
        }
    }
    return false;
}

void CullIfShown(NiNode* node, NiCamera& camera)
{
    if (node)
    {
        node->Cull(camera);
    }
}
} // namespace

// SetRotation computes the matrix only when the angles change, so it has to start out as a valid
// rotation.
GraphicObject::GraphicObject(const WString& cast, const WString& name)
    : m_kCast(cast), m_kName(name)
{
    m_kRotationMatrix.MakeIdentity();
    RefreshHash();
}

GraphicObject::~GraphicObject()
{
    // Qualified, because the derived part is already destroyed at this point: an override of
    // Unload is not reached from here. It returns at once when the object is not loaded.
    GraphicObject::Unload();
}

// The default ignores its arguments and keeps the present shader. ApplyAttachmentShader asks it
// for grafts as well, so without an override a graft gets the wearer's shader id.
int32_t GraphicObject::ChooseShader(const WString&, const WString&, const WString&, NiAVObject*)
{
    return m_iShaderId;
}

// ---------------------------------------------------------------------------
// Loading

bool GraphicObject::Load(const WString& parameter)
{
    // Loading twice would take a second registry reference, which the single release in Unload
    // could not give back.
    if (IsLoaded())
    {
        return false;
    }
    GraphicDataLink* data = InstalledGraphicData(GraphicObjectSource, __LINE__);
    if (!data)
    {
        return false;
    }
    GraphicDataEntry* entry = data->LookupEntry(m_kCast, m_kName);
    m_iResourceKind = entry ? entry->GetKind() : GRAPHIC_NONE;
    m_iResourceIndex = entry ? static_cast<int32_t>(entry->GetID()) : -1;
    // A model that the registry does not know is replaced by the texture "warning" in cast ".".
    // The object's own names are overwritten, so that Unload later releases what was really
    // loaded.
    if (m_iResourceKind == GRAPHIC_NONE)
    {
        m_kName = u"warning";
        m_kCast = u".";
        m_iResourceKind = GRAPHIC_DDS;
    }
    // A failed load is logged and no more. Build still runs and decides whether the object is
    // usable; when it refuses, the reference goes back, since the registry counts failed loads as
    // well.
    if (!data->LoadResource(m_kCast, m_kName, false))
    {
        ERRORLOG()
            .At(GraphicObjectSource, 344)
            .Debug(u"load graphic data (#/#) failed", m_kCast, m_kName);
    }
    if (!Build(entry, parameter))
    {
        data->ReleaseResource(m_kCast, m_kName, false);
        return false;
    }
    // Has to run before the opacity changes, so that the records hold the states the model came
    // with. It walks m_kGeometry, which therefore must be filled by now.
    CollectAlphaStates();
    m_akTints.fill(NiColorA(1.0f, 1.0f, 1.0f, 1.0f));
    // SelectShaderVariant skips a shader whose id equals the applied one, so this has to name the
    // shader that goes onto the tree just below.
    m_iAppliedShaderId = m_iShaderId;
    if (m_iShaderId != 0)
    {
        if (GraphicsCoreLink* core = GRAPHICSCORE())
        {
            SetTreeShader(m_spRoot, core->GetShader(m_iShaderId), true);
        }
    }
    CollectMaterialProperties(m_spRoot);
    if (m_uiState & STATE_PREPACKED)
    {
        const bool deformed = (m_uiState & STATE_FENCE) || m_iResourceKind == GRAPHIC_KFM;
        for (NiGeometry* geometry : m_kGeometry)
        {
            PrepareTreeForRenderer(geometry, deformed);
        }
    }
    // The parts of the render key are filled before RefreshHash, the order that the setters keep
    // too.
    RefreshTextureKey(false);
    RefreshTintKey();
    RefreshWeatherKey();
    RefreshHash();
    // Set last. Until then Unload returns early, which is why the failing paths above give back
    // the reference themselves.
    m_uiState |= STATE_LOADED;
    return true;
}

bool GraphicObject::Unload()
{
    if (!IsLoaded())
    {
        return false;
    }
    // The list holds just the textures that this object loaded itself; LoadTexture does not enter
    // borrowed ones.
    for (const TextureSlotBlock::Record& texture : m_kLoadedTextures)
    {
        ReleaseGraphicResource(texture.cast, texture.name, true);
    }
    m_kLoadedTextures.clear();
    for (auto& [key, textureOverride] : m_kOverrides)
    {
        // -1 marks an override whose texture did not load and which therefore holds no reference.
        if (textureOverride.resourceIndex != -1)
        {
            ReleaseGraphicResource(textureOverride.cast, textureOverride.name, true);
        }
    }
    m_kOverrides.clear();
    for (auto& [key, record] : m_kAttachments)
    {
        ReleaseAttachment(record);
    }
    m_kAttachments.clear();
    // Hide groups, alpha records, pass records and the geometry list refer to parts of the tree,
    // so they are emptied together with it.
    m_kHideGroups.clear();
    m_kTextures.ownBaseTexture = nullptr;
    // Without this, a texture request after the next Load could carry the state number of the
    // former model's request, and SetTexture would take it for no change.
    m_kTextures.state.fill(TextureSlotBlock::AutomaticState);
    ReleaseGraphicResource(m_kCast, m_kName, false);
    ReleaseOverlays();
    m_spSubclassObject = nullptr;
    m_kLodNodes.clear();
    m_kMaterials.clear();
    m_kAlphaRecords.clear();
    m_kPassRecords.clear();
    m_bSomeGeometryBlends = false;
    m_spRoot = nullptr;
    m_kGeometry.clear();
    m_uiState &= ~STATE_LOADED;
    return true;
}

// Drops the pointers and the registry reference. Taking the node out of the tree is not done here:
// DetachGraphic does it beforehand, and Unload drops the whole tree.
void GraphicObject::ReleaseAttachment(AttachmentRecord& record)
{
    record.graftedNode = nullptr;
    record.parentNode = nullptr;
    // Level-of-detail models come from the caller, not from a registry reference.
    if (!record.managed)
    {
        ReleaseGraphicResource(record.cast, record.name, false);
    }
}

void GraphicObject::ReleaseOverlays()
{
    m_spWireframe = nullptr;
    m_spAreaOverlay = nullptr;
    m_spBoundsBox = nullptr;
    m_spBoundsSphere = nullptr;
    m_spPathOverlay = nullptr;
    m_spAxesOverlay = nullptr;
}

// Rebuilds the list from what the tree shows now. Particle systems stay out, so texture and shader
// changes that go through m_kGeometry do not reach them.
void GraphicObject::CollectGeometry()
{
    m_kGeometry.clear();
    std::vector<NiGeometry*> shown;
    CollectShownGeometry(m_spRoot, shown);
    for (NiGeometry* geometry : shown)
    {
        if (!IsParticleSystem(geometry))
        {
            m_kGeometry.push_back(geometry);
        }
    }
}

void GraphicObject::CollectAlphaStates()
{
    if (m_iResourceKind == GRAPHIC_SPT)
    {
        return;
    }
    for (NiGeometry* geometry : m_kGeometry)
    {
        if (!geometry || geometry->GetAppCulled())
        {
            continue;
        }
        auto* alpha = static_cast<NiAlphaProperty*>(geometry->GetProperty(NiProperty::ALPHA));
        // A shape without an alpha property gets one with blending off but the source-alpha
        // factors already set. SetOpacity then only has to switch blending on; with no property
        // there would be nothing to switch and the shape would stay opaque.
        if (!alpha)
        {
            alpha = new NiAlphaProperty;
            alpha->SetAlphaBlending(false);
            alpha->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHA);
            alpha->SetDestBlendMode(NiAlphaProperty::ALPHA_INVSRCALPHA);
            alpha->SetAlphaTesting(false);
            alpha->SetNoSorter(true);
            alpha->SetTestRef(0);
            geometry->AttachProperty(alpha);
        }
        // Keeps the states the model came with; SetOpacity writes them back when the object turns
        // opaque again.
        m_kAlphaRecords.push_back(
            {alpha, alpha->GetAlphaBlending(), alpha->GetAlphaTesting(), alpha->GetNoSorter()});
        m_bSomeGeometryBlends = m_bSomeGeometryBlends || alpha->GetAlphaBlending();
        m_kPassRecords.push_back({geometry, alpha->GetAlphaBlending()});
    }
    // With no blending shape there is nothing to split into passes, and the empty list turns
    // SetPassVisibility into a call without effect.
    if (!m_bSomeGeometryBlends)
    {
        m_kPassRecords.clear();
    }
}

void GraphicObject::CollectMaterialProperties(NiAVObject* node)
{
    if (!node)
    {
        return;
    }
    // The search ends at the first material on a branch. Materials further down are not collected
    // and do not follow SetOpacity.
    if (auto* material = static_cast<NiMaterialProperty*>(node->GetProperty(NiProperty::MATERIAL)))
    {
        m_kMaterials.push_back(material);
        return;
    }
    if (NiNode* parent = NiDynamicCast<NiNode>(node))
    {
        const uint32_t count = parent->GetArrayCount();
        for (uint32_t i = 0; i < count; ++i)
        {
            CollectMaterialProperties(parent->GetAt(i));
        }
    }
}

// ---------------------------------------------------------------------------
// Per frame

void GraphicObject::Update(float time, NiCamera*, bool)
{
    // Works off the requests that setters left in m_uiUpdateBits. Without a tree the bits stay
    // raised, so a request made before loading is carried out by the first Update after it.
    if (!m_spRoot)
    {
        return;
    }
    // A negative time leaves the clock alone and a repeated one raises no bit: after 2.0, calls
    // with -1.0 or 2.0 change nothing, while 2.5 is stored and raises UPDATE_TIME.
    if (time >= 0.0f && time != m_fTime)
    {
        m_fTime = time;
        m_uiUpdateBits |= UPDATE_TIME;
    }
    if (m_uiUpdateBits & UPDATE_OPACITY)
    {
        for (NiMaterialProperty* material : m_kMaterials)
        {
            material->SetAlpha(m_fOpacity);
            // The higher revision number marks the material as changed for code that compares
            // revisions.
            material->SetRevisionID(material->GetRevisionID() + 1);
        }
        m_uiUpdateBits &= ~UPDATE_OPACITY;
    }
    for (uint32_t slot = 0; slot < TextureSlotBlock::SlotCount; ++slot)
    {
        if (m_uiUpdateBits & SlotUpdateBits[slot])
        {
            ApplyTextureSlot(slot, m_kTextures, nullptr);
            m_uiUpdateBits &= ~SlotUpdateBits[slot];
        }
    }
    if (m_bAttachmentsChanged)
    {
        for (auto& [key, record] : m_kAttachments)
        {
            if (!record.changed)
            {
                continue;
            }
            // Without a graft the attachment is textured through its parent node. A null target
            // would send the textures to the object's own geometry, because ApplyTexture reads
            // null that way.
            NiAVObject* target = record.graftedNode ? record.graftedNode.Get()
                                                    : static_cast<NiAVObject*>(record.parentNode);
            ApplyTextureSlot(0, record.textures, target);
            ApplyTextureSlot(1, record.textures, target);
            record.changed = false;
        }
        m_bAttachmentsChanged = false;
    }
}

void GraphicObject::UpdateAnimation(float) {}

// Each refresh runs only when its bit was raised, so several requests between two calls cost one
// walk of the tree. SetWireframe is one of those that ask.
void GraphicObject::RefreshRequestedStates(NiAVObject& root)
{
    if (m_uiUpdateBits & UPDATE_PROPERTIES)
    {
        root.RefreshPropertyStates();
        m_uiUpdateBits &= ~UPDATE_PROPERTIES;
    }
    if (m_uiUpdateBits & UPDATE_EFFECTS)
    {
        root.RefreshEffectLists();
        m_uiUpdateBits &= ~UPDATE_EFFECTS;
    }
}

// m_bNeverCulled changes only when a tree was really handed to the camera.
void GraphicObject::Cull(NiCamera& camera)
{
    if (m_spRoot)
    {
        m_spRoot->Cull(camera);
        m_bNeverCulled = false;
    }
}

bool GraphicObject::IsBeyondFarDistance() const
{
    // The far limit holds for objects marked as billboards; for others the answer is false at any
    // distance. Reaching the limit exactly counts as beyond.
    return (m_uiState & STATE_BILLBOARD) && m_fCameraDistance >= m_fFarDistance;
}

// Hands a parent's changes on to an object that depends on it. Bits are added and not removed, so
// requests the child already has survive. A KFM parent raises all three bits at each call,
// whatever its own bits say. For other parents UPDATE_WORLD brings UPDATE_WORLD_DERIVED along.
void GraphicObject::PropagateUpdateFlags(const GraphicObject& parent, GraphicObject& child)
{
    if (parent.m_iResourceKind == GRAPHIC_KFM)
    {
        child.m_uiUpdateBits |= UPDATE_TREE_UPDATED | UPDATE_WORLD_DERIVED | UPDATE_WORLD;
        return;
    }
    if (parent.m_uiUpdateBits & UPDATE_WORLD_DERIVED)
    {
        child.m_uiUpdateBits |= UPDATE_WORLD_DERIVED;
    }
    if (parent.m_uiUpdateBits & UPDATE_WORLD)
    {
        child.m_uiUpdateBits |= UPDATE_WORLD_DERIVED | UPDATE_WORLD;
    }
    if (parent.m_uiUpdateBits & UPDATE_TREE_UPDATED)
    {
        child.m_uiUpdateBits |= UPDATE_TREE_UPDATED;
    }
}

// ---------------------------------------------------------------------------
// Placement, weather and distances

namespace {
// Stores the value and raises the bits when it changed.
template <class T> void SetChanged(T& field, const T& value, uint32_t& word, uint32_t bits)
{
    if (field != value)
    {
        field = value;
        word |= bits;
    }
}
} // namespace

// keepWorld leaves out UPDATE_WORLD, for a move after which world data may stay as it is. An
// unchanged position raises no bit, so setting it each frame costs nothing further.
void GraphicObject::SetTranslation(const NiPoint3& translation, bool keepWorld)
{
    SetChanged(m_kTranslation, translation, m_uiUpdateBits,
               UPDATE_TRANSFORM | (keepWorld ? 0u : UPDATE_WORLD));
}

// The matrix is derived from the angles, so both have to change together. Unlike a change of
// scale, a rotation does not raise UPDATE_WORLD.
void GraphicObject::SetRotation(const NiPoint3& angles)
{
    if (m_kRotation != angles)
    {
        m_kRotation = angles;
        m_kRotationMatrix.SetFromAnglesXYZ(angles.x, angles.y, angles.z);
        m_uiUpdateBits |= UPDATE_TRANSFORM;
    }
}

void GraphicObject::SetPivotRotation(const NiPoint3& angles)
{
    SetChanged(m_kPivotRotation, angles, m_uiUpdateBits, UPDATE_TRANSFORM);
}

void GraphicObject::SetDimension(const NiPoint3& dimension)
{
    SetChanged(m_kDimension, dimension, m_uiUpdateBits, UPDATE_DEFORM);
}

void GraphicObject::SetFrontTranslation(const NiPoint3& translation)
{
    SetChanged(m_kFrontTranslation, translation, m_uiUpdateBits, UPDATE_TRANSFORM | UPDATE_WORLD);
}

void GraphicObject::SetBackTranslation(const NiPoint3& translation)
{
    SetChanged(m_kBackTranslation, translation, m_uiUpdateBits, UPDATE_TRANSFORM | UPDATE_WORLD);
}

void GraphicObject::SetScale(float scale)
{
    SetChanged(m_fScale, scale, m_uiUpdateBits, UPDATE_TRANSFORM | UPDATE_WORLD);
}

// This setter and the next three share the bit UPDATE_DISTANCES, so code that handles it cannot
// tell which of the four values changed.
void GraphicObject::SetFarDistance(float distance)
{
    SetChanged(m_fFarDistance, distance, m_uiUpdateBits, UPDATE_DISTANCES);
}

void GraphicObject::SetNearDistance(float distance)
{
    SetChanged(m_fNearDistance, distance, m_uiUpdateBits, UPDATE_DISTANCES);
}

void GraphicObject::SetHideDistance(float distance)
{
    SetChanged(m_fHideDistance, distance, m_uiUpdateBits, UPDATE_DISTANCES);
}

void GraphicObject::SetShadowDistance(float distance)
{
    SetChanged(m_fShadowDistance, distance, m_uiUpdateBits, UPDATE_DISTANCES);
}

// Raises no update bit and leaves the render key alone. The result tells the caller whether
// anything has to follow.
bool GraphicObject::SetFurColor(const NiColorA& colour)
{
    if (m_kFurColor == colour)
    {
        return false;
    }
    m_kFurColor = colour;
    return true;
}

// The common path for the four weather values: all are part of the render key, so the key and the
// hash are refreshed with each change. The bits serve a value that needs further work, as decay
// does; 0 asks for none.
void GraphicObject::SetWeatherValue(float& field, float value, uint32_t bits)
{
    if (value != field)
    {
        field = value;
        m_uiUpdateBits |= bits;
        RefreshWeatherKey();
        RefreshHash();
    }
}

void GraphicObject::SetDecay(float decay)
{
    SetWeatherValue(m_fDecay, decay, UPDATE_DECAY);
}

void GraphicObject::SetDehydration(float dehydration)
{
    SetWeatherValue(m_fDehydration, dehydration, 0);
}

void GraphicObject::SetSnowConstant(float snow)
{
    SetWeatherValue(m_fSnowConstant, snow, 0);
}

void GraphicObject::SetTerrainCellValue(float value)
{
    SetWeatherValue(m_fTerrainCellValue, value, 0);
}

// ---------------------------------------------------------------------------
// Opacity, tints and the render key

void GraphicObject::SetOpacity(float opacity)
{
    // Blending is switched at once, while the material alpha waits for Update. Below 1 the shapes
    // must blend, or the alpha value would have no effect. Going from 0.5 to 0.3 writes the same
    // states again; going from 0.3 to 1 restores the recorded ones.
    if (opacity == m_fOpacity)
    {
        return;
    }
    const bool wasTranslucent = m_fOpacity < 1.0f;
    m_fOpacity = opacity;
    SetStateBits(STATE_TRANSLUCENT, opacity < 1.0f);
    m_uiUpdateBits |= UPDATE_OPACITY;
    if (opacity < 1.0f)
    {
        for (AlphaRecord& record : m_kAlphaRecords)
        {
            record.property->SetAlphaBlending(true);
            record.property->SetAlphaTesting(false);
            // record.alpha tells whether the shape blended originally. One that did keeps its
            // sorter setting; one that did not bypasses the sorter while translucent.
            if (!record.alpha)
            {
                record.property->SetNoSorter(true);
            }
        }
    }
    else if (wasTranslucent)
    {
        // Reached only when coming from below 1. From 1.0 to 1.5 there is nothing to restore.
        for (AlphaRecord& record : m_kAlphaRecords)
        {
            record.property->SetAlphaBlending(record.alpha);
            record.property->SetAlphaTesting(record.alphaTest);
            record.property->SetNoSorter(record.noSorter);
        }
    }
}

// An index outside the tints is ignored. The colour goes into the key and the hash but raises no
// update bit.
void GraphicObject::SetTintColor(uint32_t index, const NiColorA& colour)
{
    if (index >= TintCount || m_akTints[index] == colour)
    {
        return;
    }
    m_akTints[index] = colour;
    RefreshTintKey();
    RefreshHash();
}

// Copies the texture choices into the render key; the caller refreshes the hash afterwards.
// Without withSlotZero the key keeps the slot-zero index it had.
void GraphicObject::RefreshTextureKey(bool withSlotZero)
{
    for (uint32_t slot = 0; slot < TextureSlotBlock::SlotCount; ++slot)
    {
        m_kRenderKey.SetSlotState(slot, m_kTextures.state[slot]);
    }
    uint32_t index = 0;
    // The key has a fixed number of places, filled in map order. With two overrides of ids 40 and
    // 41, places 0 and 1 get these numbers and the others -1, so that no id of a removed override
    // stays behind.
    for (auto it = m_kOverrides.begin(); index < GraphicObjectRenderKey::OverrideCount; ++index)
    {
        m_kRenderKey.SetOverrideIndex(index,
                                      it != m_kOverrides.end() ? it->second.resourceIndex : -1);
        if (it != m_kOverrides.end())
        {
            ++it;
        }
    }
    if (withSlotZero)
    {
        const GraphicDataLink* data = InstalledGraphicData(GraphicObjectSource, __LINE__);
        const GraphicDataEntry* entry =
            data ? data->LookupEntry(m_kCast, m_kTextures.requested[0].name) : nullptr;
        m_kRenderKey.SetSlotZeroIndex(entry ? static_cast<int32_t>(entry->GetID()) : -1);
    }
}

// Writes the shader id as well, which is why SetTexture calls it after a change of shader.
void GraphicObject::RefreshTintKey()
{
    for (uint32_t i = 0; i < TintCount; ++i)
    {
        m_kRenderKey.SetTint(i, m_akTints[i]);
    }
    m_kRenderKey.SetShader(m_iShaderId);
}

void GraphicObject::RefreshWeatherKey()
{
    m_kRenderKey.SetWeather(m_fSnowConstant, m_fTerrainCellValue, m_fDehydration, m_fDecay);
}

// ---------------------------------------------------------------------------
// Textures

bool TextureExists(const WString& cast, const WString& name)
{
    // Asks the registry for an entry and loads nothing, so ChooseShaderFromTextures can probe
    // several names for each shape. Without a registry the answer is false.
    const GraphicDataLink* data = InstalledGraphicData(GraphicObjectSource, __LINE__);
    return data && data->LookupTextureEntry(cast, name) != nullptr;
}

// Puts default textures into the maps so that a shader reading them finds something bound.
// AttachGraphic passes false for withNormal and so keeps a normal map that ChooseShader may have
// set before.
void InitDefaultShaderMaps(NiAVObject* node, bool withNormal)
{
    NiRefPtr<NiSourceTexture> empty = DefaultGraphicTexture(1, GraphicObjectSource, __LINE__);
    SetTreeTexture(node, empty, true, 0, SHADERMAP_DEFAULT_A);
    SetTreeTexture(node, empty, true, 0, SHADERMAP_DEFAULT_B);
    if (withNormal)
    {
        SetTreeTexture(node, DefaultGraphicTexture(4, GraphicObjectSource, __LINE__), true, 0,
                       SHADERMAP_NORMAL);
    }
}

// The first call that finds the texture unloaded takes a registry reference and lists it; later
// calls see a load count above 0 and take none. So one load here is matched by one release, in
// ReleaseTexture or Unload. The name comes first here but the cast comes first in registry calls;
// both are strings, so the compiler does not notice a swap.
NiTexture* GraphicObject::LoadTexture(const WString& name, const WString& cast)
{
    GraphicDataLink* data = InstalledGraphicData(GraphicObjectSource, __LINE__);
    GraphicDataEntry* entry = data ? data->LookupTextureEntry(cast, name) : nullptr;
    if (!entry)
    {
        return nullptr;
    }
    if (entry->GetLoadCount() != 0)
    {
        // In use elsewhere: borrowed without a reference of our own.
        return entry->GetTexture();
    }
    if (!data->LoadResource(cast, name, true))
    {
        // The registry counts a failed load as well; give it back at once.
        data->ReleaseResource(cast, name, true);
        return nullptr;
    }
    m_kLoadedTextures.push_back({name, cast});
    return entry->GetTexture();
}

// Gives back a texture from this object's own list. For a borrowed one nothing happens, as its
// reference belongs to someone else.
void GraphicObject::ReleaseTexture(const WString& name, const WString& cast)
{
    auto it = std::find_if(m_kLoadedTextures.begin(), m_kLoadedTextures.end(),
                           [&](const TextureSlotBlock::Record& record) {
                               return record.name == name && record.cast == cast;
                           });
    if (it != m_kLoadedTextures.end())
    {
        ReleaseGraphicResource(cast, name, true);
        m_kLoadedTextures.erase(it);
    }
}

// Finds the texture that the model wears without a request. A given node limits the search to its
// subtree. With null the registry's model is read, because a request may already have replaced the
// base map in this object's tree. There the child named "hd" is tried first, then the first shape
// with a base map that is no particle system. Null means that none was found.
NiRefPtr<NiTexture> GraphicObject::FindBaseTexture(NiAVObject* node) const
{
    NiAVObject* searchRoot = node;
    NiRefPtr<NiTexture> result;
    if (!node)
    {
        const GraphicDataLink* data = InstalledGraphicData(GraphicObjectSource, __LINE__);
        const GraphicDataEntry* entry = data ? data->LookupEntry(m_kCast, m_kName) : nullptr;
        NiNode* modelRoot = entry ? entry->GetRoot() : nullptr;
        searchRoot = modelRoot;
        NiAVObject* detail = modelRoot ? modelRoot->FindChildByName("hd") : nullptr;
        if (detail && TexturingOf(detail))
        {
            result = BaseMapTexture(detail);
        }
        else if (detail && entry->GetKind() == GRAPHIC_KFM)
        {
            if (NiNode* detailNode = NiDynamicCast<NiNode>(detail))
            {
                // The loop has no early exit: among several textured children the last one
                // decides.
                for (uint32_t i = 0; i < detailNode->GetArrayCount(); ++i)
                {
                    NiAVObject* child = detailNode->GetAt(i);
                    if (child && TexturingOf(child))
                    {
                        result = BaseMapTexture(child);
                    }
                }
            }
        }
    }
    if (result)
    {
        return result;
    }
    std::vector<NiGeometry*> shown;
    CollectShownGeometry(searchRoot, shown);
    for (NiGeometry* geometry : shown)
    {
        if (!IsParticleSystem(geometry))
        {
            if (NiTexture* texture = BaseMapTexture(geometry))
            {
                return texture;
            }
        }
    }
    return nullptr;
}

// Records a request; for the object itself as for attachments, loading and placing the texture
// wait for Update. The state number stands for the request: the same state again returns at once,
// so a different texture has to come with a different state. The former request moves to previous,
// for ApplyTextureSlot to release after the change.
void GraphicObject::SetTexture(const TextureRequest& request, int32_t state)
{
    const uint32_t slot = request.slot;
    if (request.key != 0)
    {
        // A key other than 0 names an attachment. The slot is tested before it is used as an index
        // into the states, and an unknown key or slot changes nothing.
        auto it = m_kAttachments.find(request.key);
        if (it == m_kAttachments.end() || slot >= TextureSlotBlock::SlotCount ||
            it->second.textures.state[slot] == state)
        {
            return;
        }
        AttachmentRecord& record = it->second;
        record.textures.state[slot] = state;
        record.textures.previous[slot] = record.textures.requested[slot];
        record.textures.requested[slot] = {request.name, request.cast};
        record.changed = true;
        m_bAttachmentsChanged = true;
        GraphicsCoreLink* core = GRAPHICSCORE();
        // For attachments only a normal map changes the shader. The new id is just noted here;
        // SelectShaderVariant later finds that it differs from appliedShaderId and puts the shader
        // on the graft.
        if ((m_uiState & STATE_NORMAL_MAPS) && slot == 1 && core &&
            !core->IsNormalMapShader(record.shaderId) && !IsFurShader(record.shaderId))
        {
            if (const int32_t variant = core->NormalMapVariantOf(record.shaderId))
            {
                record.shaderId = variant;
            }
            m_uiState |= STATE_ATTACHMENT_SHADERS;
        }
        return;
    }
    const int32_t shaderBefore = m_iShaderId;
    if (slot < TextureSlotBlock::SlotCount)
    {
        if (m_kTextures.state[slot] == state)
        {
            return;
        }
        m_kTextures.state[slot] = state;
        m_kTextures.previous[slot] = m_kTextures.requested[slot];
        m_kTextures.requested[slot] = {request.name, request.cast};
        GraphicsCoreLink* core = GRAPHICSCORE();
        // 0 stands for no variant and keeps the shader. An object with shader 22 is on the keep
        // list and is not asked about, while one with 11 takes the variant that the core names for
        // it.
        int32_t variant = 0;
        if (core && slot == 1 && (m_uiState & STATE_NORMAL_MAPS) &&
            !KeepsShaderWithNormalMaps(m_iShaderId))
        {
            variant = core->NormalMapVariantOf(m_iShaderId);
        }
        else if (core && slot == 3 && !KeepsShaderWithDynamicTexture(m_iShaderId))
        {
            variant = core->DynamicTextureVariantOf(m_iShaderId);
        }
        if (variant != 0)
        {
            m_iShaderId = variant;
        }
        m_uiUpdateBits |= SlotUpdateBits[slot];
    }
    RefreshTextureKey(request.defaultTexture);
    if (m_iShaderId != shaderBefore)
    {
        RefreshTintKey();
    }
    RefreshHash();
}

// A null target means the shapes in m_kGeometry. A given one means that object and what hangs
// under it.
void GraphicObject::ApplyTexture(NiAVObject* target, NiTexture* texture, bool asShaderMap,
                                 uint32_t shaderMapSlot)
{
    if (target)
    {
        SetTreeTexture(target, texture, asShaderMap, 0, shaderMapSlot);
        return;
    }
    ApplyTextureToGeometry(texture, asShaderMap, 0, shaderMapSlot);
}

void GraphicObject::ApplyTextureToGeometry(NiTexture* texture, bool asShaderMap, int32_t mapId,
                                           uint32_t shaderMapSlot)
{
    for (NiGeometry* geometry : m_kGeometry)
    {
        SetTreeTexture(geometry, texture, asShaderMap, 0, shaderMapSlot,
                       static_cast<uint32_t>(mapId));
    }
}

// Carries out one slot's request. A state below AutomaticState leaves the model alone,
// AutomaticState goes back to the model's own or a companion texture, and a higher one uses the
// requested name.
void GraphicObject::ApplyTextureSlot(uint32_t slot, TextureSlotBlock& block, NiAVObject* target)
{
    const int32_t state = block.state[slot];
    if (state < TextureSlotBlock::AutomaticState)
    {
        return;
    }
    if (state == TextureSlotBlock::AutomaticState)
    {
        // ownBaseTexture is filled when a request is applied. While it is null, there is no
        // remembered base map to put back.
        if (slot == 0 && block.ownBaseTexture)
        {
            ApplyTexture(target, block.ownBaseTexture, false, 0);
        }
        else if (slot == 2)
        {
            // For a model named "wolf" this looks for "wolf_f", and slot 3 below for "wolf_dyn"
            // when no base texture is held. A missing companion leaves the map as it was.
            if (NiTexture* fur = LoadTexture(m_kName + u"_f", m_kCast))
            {
                ApplyTexture(target, fur, true, SHADERMAP_HEIGHT_OR_FUR);
            }
        }
        else if (slot == 3)
        {
            NiTexture* dynamic = block.ownBaseTexture ? block.ownBaseTexture.Get()
                                                      : LoadTexture(m_kName + u"_dyn", m_kCast);
            if (dynamic)
            {
                ApplyTexture(target, dynamic, true, SHADERMAP_DYNAMIC);
            }
        }
    }
    else if (!block.requested[slot].name.empty())
    {
        const TextureSlotBlock::Record& requested = block.requested[slot];
        NiRefPtr<NiTexture> texture = LoadTexture(requested.name, requested.cast);
        // The model's own texture has to be remembered before ApplyTexture below overwrites the
        // base map, for slot 0 returns to it in the automatic state. Once found it is kept for
        // later requests.
        if (!block.ownBaseTexture)
        {
            block.ownBaseTexture = FindBaseTexture(target);
            if (slot == 1 && block.ownBaseTexture)
            {
                block.ownBaseTexture =
                    LoadTexture(TextureBaseName(block.ownBaseTexture), requested.cast);
            }
        }
        // A request that does not load still fills its map: slot 1 gets default texture 4, slot 3
        // gets 3. A wrong name thus shows a neutral texture and not the one from the request
        // before.
        if (!texture)
        {
            texture =
                DefaultGraphicTexture(SlotDefaultTextures[slot], GraphicObjectSource, __LINE__)
                    .Get();
        }
        if (texture)
        {
            ApplyTexture(target, texture, slot != 0, SlotShaderMaps[slot]);
        }
    }
    TextureSlotBlock::Record& previous = block.previous[slot];
    // The old texture goes only after its replacement is in place. The record is then cleared, so
    // that the next run does not release it again.
    if (!previous.name.empty())
    {
        ReleaseTexture(previous.name, previous.cast);
    }
    previous = {};
}

int32_t GraphicObject::ChooseShaderFromTextures(const WString& explicitNormalMap)
{
    // Looks for companion textures by the name of each shape's base map, binds what it finds and
    // returns the shader id that fits. For the base "stone" it tries "stone_dyn" and, with
    // STATE_NORMAL_MAPS, also "stone_n" and "stone_h".
    if (GraphicsCoreLink* core = GRAPHICSCORE())
    {
        if (NiTexture* ground = core->GetGroundSurfaceTexture())
        {
            SetTreeTexture(m_spRoot, ground, true, 0, SHADERMAP_GROUND);
        }
    }
    if (m_kGeometry.empty())
    {
        return StandardShader;
    }
    WString dynamicName;
    WString normalName;
    WString heightName;
    // One name per kind serves the whole model: when several shapes have a companion, the last one
    // found goes to all shapes.
    for (NiGeometry* geometry : m_kGeometry)
    {
        const WString base = TextureBaseName(BaseMapTexture(geometry));
        if (base.empty())
        {
            continue;
        }
        if (TextureExists(m_kCast, base + u"_dyn"))
        {
            dynamicName = base + u"_dyn";
        }
        if (m_uiState & STATE_NORMAL_MAPS)
        {
            if (TextureExists(m_kCast, base + u"_n"))
            {
                normalName = base + u"_n";
            }
            if (TextureExists(m_kCast, base + u"_h"))
            {
                heightName = base + u"_h";
            }
        }
    }
    // An explicit normal map counts even without STATE_NORMAL_MAPS and goes before one found by
    // name. When neither can be loaded, default texture 4 fills the map.
    const bool withNormal = !normalName.empty() || !explicitNormalMap.empty();
    for (NiGeometry* geometry : m_kGeometry)
    {
        if (!dynamicName.empty())
        {
            SetTreeTexture(geometry, LoadTexture(dynamicName, m_kCast), true, 0, SHADERMAP_DYNAMIC);
        }
        if (!withNormal)
        {
            continue;
        }
        NiRefPtr<NiTexture> normal =
            explicitNormalMap.empty() ? nullptr : LoadTexture(explicitNormalMap, m_kCast);
        if (!normal && !normalName.empty())
        {
            normal = LoadTexture(normalName, m_kCast);
        }
        if (!normal)
        {
            normal = DefaultGraphicTexture(4, GraphicObjectSource, __LINE__).Get();
        }
        SetTreeTexture(geometry, normal, true, 0, SHADERMAP_NORMAL);
        if (!heightName.empty())
        {
            NiRefPtr<NiTexture> height = LoadTexture(heightName, m_kCast);
            if (!height)
            {
                height = DefaultGraphicTexture(3, GraphicObjectSource, __LINE__).Get();
            }
            SetTreeTexture(geometry, height, true, 0, SHADERMAP_HEIGHT_OR_FUR);
        }
    }
    const bool dynamic = !dynamicName.empty();
    // Height goes before normal, and a dynamic texture picks the first number of each pair. With
    // "_dyn" and "_n" found but no "_h", heightName is empty and withNormal is true, so the result
    // is 29. With "_dyn" alone it is 27, with nothing 11.
    if (!heightName.empty())
    {
        return dynamic ? 30 : 25;
    }
    if (withNormal)
    {
        return dynamic ? 29 : 22;
    }
    return dynamic ? 27 : StandardShader;
}

void GraphicObject::SetCausticsTexture(NiTexture* texture)
{
    // Most frames change nothing: the first geometry tells what the model holds.
    if (!texture || m_kGeometry.empty())
    {
        return;
    }
    // One shape answers for all, which holds as long as this map is set here for the whole list at
    // once. The slot is compared with the map count before it is read, as a property may have
    // fewer shader maps.
    const auto* texturing =
        static_cast<NiTexturingProperty*>(m_kGeometry.front()->GetProperty(NiProperty::TEXTURING));
    const NiTexturingProperty::Map* held =
        texturing && SHADERMAP_CAUSTICS < texturing->GetShaderMapCount()
            ? texturing->GetShaderMap(SHADERMAP_CAUSTICS)
            : nullptr;
    if (held && held->m_spTexture == texture)
    {
        return;
    }
    ApplyTextureToGeometry(texture, true, 0, SHADERMAP_CAUSTICS);
}

bool GraphicObject::SetFurShaderTexture(NiTexture* texture)
{
    const std::vector<NiGeometry*> geometry = m_kGeometry;
    for (NiGeometry* shape : geometry)
    {
        SetTreeTexture(shape, texture, true, 0, SHADERMAP_CORE_FUR);
    }
    // False tells the caller that there was no shape to receive the texture.
    return !geometry.empty();
}

// Puts a texture into a shader map under a key. A key holds one override at a time, so
// RemoveTextureOverride has to come before a change. A negative slot is refused, because the casts
// below would turn it into a huge unsigned number.
bool GraphicObject::SetTextureOverride(NiAVObject* key, const WString& cast, int32_t mapId,
                                       int32_t shaderMapSlot, NiAVObject* target,
                                       const WString& name)
{
    if (m_kOverrides.contains(key) || shaderMapSlot < 0)
    {
        return false;
    }
    TextureOverride textureOverride{name, cast, mapId, shaderMapSlot, target != nullptr, -1};
    GraphicDataEntry* entry = nullptr;
    if (NiRefPtr<NiTexture> texture = GetGraphicDataTexture(cast, name, &entry))
    {
        if (target)
        {
            SetTreeTexture(target, texture, true, 0, static_cast<uint32_t>(shaderMapSlot),
                           static_cast<uint32_t>(mapId));
        }
        else
        {
            ApplyTextureToGeometry(texture, true, mapId, static_cast<uint32_t>(shaderMapSlot));
        }
        // A resource index marks the registry reference the override holds.
        textureOverride.resourceIndex = static_cast<int32_t>(entry->GetID());
    }
    // Recorded even when the texture did not load. The key is then taken, resourceIndex stays -1
    // and the removal releases nothing.
    m_kOverrides.emplace(key, textureOverride);
    RefreshTextureKey(false);
    RefreshHash();
    return true;
}

// Fills the map with default texture 1; what was there before the override is not remembered. The
// record keeps just whether there was a target, so the caller has to pass the same one again.
bool GraphicObject::RemoveTextureOverride(NiAVObject* key, NiAVObject* target)
{
    auto it = m_kOverrides.find(key);
    if (it == m_kOverrides.end())
    {
        return false;
    }
    const TextureOverride& textureOverride = it->second;
    NiRefPtr<NiSourceTexture> empty = DefaultGraphicTexture(1, GraphicObjectSource, __LINE__);
    const auto slot = static_cast<uint32_t>(textureOverride.shaderMapSlot);
    const auto mapId = static_cast<uint32_t>(textureOverride.mapId);
    if (target)
    {
        SetTreeTexture(target, empty, true, 0, slot, mapId);
    }
    else
    {
        ApplyTextureToGeometry(empty, true, textureOverride.mapId, slot);
    }
    // textureOverride refers into the map, so its names are used here, before the entry is erased.
    if (textureOverride.resourceIndex != -1)
    {
        ReleaseGraphicResource(textureOverride.cast, textureOverride.name, true);
    }
    m_kOverrides.erase(it);
    RefreshTextureKey(false);
    RefreshHash();
    return true;
}

// Returns one key that the caller no longer lists, or null. The caller can remove that override
// and ask again, without erasing from the map inside a loop over it.
NiAVObject* GraphicObject::FindStaleTextureOverride(const std::vector<NiAVObject*>& keys) const
{
    for (const auto& [key, textureOverride] : m_kOverrides)
    {
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
        {
            return key;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Attachments

const AttachmentRecord* GraphicObject::FindAttachment(uint32_t key) const
{
    // The pointer leads into the map and is no longer valid once the entry is erased.
    auto it = m_kAttachments.find(key);
    return it != m_kAttachments.end() ? &it->second : nullptr;
}

// Loads a graphic, clones it and hangs the node called sourceNodeName into this object's tree. A
// failure after the load gives the registry reference back; success leaves it to the record, for
// DetachGraphic or Unload to release.
bool GraphicObject::AttachGraphic(const WString& parameter, const WString& name, uint32_t key,
                                  const WString& cast, const char* sourceNodeName,
                                  const std::vector<int32_t>& hideList)
{
    // 0 cannot name an attachment: SetTexture reads it as the object itself, and
    // FindStaleAttachment returns it for none.
    if (key == 0)
    {
        return false;
    }
    // A graphic attached under the key before comes off first, so that its
    // graft and its registry reference do not stay behind.
    if (auto it = m_kAttachments.find(key); it != m_kAttachments.end())
    {
        if (it->second.managed || !DetachGraphic(key))
        {
            return false;
        }
    }
    GraphicDataLink* data = InstalledGraphicData(GraphicObjectSource, __LINE__);
    if (!data)
    {
        return false;
    }
    if (!data->LoadResource(cast, name, false))
    {
        data->ReleaseResource(cast, name, false);
        // The counter is shared by all objects. Failures 100, 200 and so on are reported, and only
        // with the console flag on, so an attachment that fails again and again does not flood the
        // log.
        if (++g_uiAttachmentLoadFailures % 100 == 0 && ERRORLOG().GetConsoleFlag())
        {
            ERRORLOG()
                .At(GraphicObjectSource, 2914)
                .Console(u"failed to load attachment graphic #/# for node #.", cast, name,
                         ToWideString(sourceNodeName ? sourceNodeName : ""));
        }
        return false;
    }
    const GraphicDataEntry* entry = data->LookupEntry(cast, name);
    NiNode* sceneRoot = entry ? entry->GetRoot() : nullptr;
    NiNodePtr clone;
    if (sceneRoot)
    {
        // The registry's model serves other users too, so the graft is taken from a copy. Names
        // must be copied exactly, because GraftNode finds the source, its parent and the bones by
        // name.
        NiCloneContext context;
        context.m_eNameCopyMode = NiCloneContext::COPY_EXACT;
        NiObjectPtr copy = sceneRoot->Clone(context);
        clone = NiDynamicCast<NiNode>(copy.Get());
    }
    NiAVObjectPtr grafted;
    if (!clone || !GraftNode(clone, sourceNodeName, grafted))
    {
        data->ReleaseResource(cast, name, false);
        return false;
    }
    AttachmentRecord record;
    record.graftedNode = grafted;
    record.parentNode = grafted->GetParent();
    record.name = name;
    record.cast = cast;
    const int32_t shader = ApplyAttachmentShader(name, cast, parameter, grafted);
    record.shaderId = shader;
    // Both ids start out equal, so SelectShaderVariant has nothing to do until a pass or a normal
    // map asks for another shader.
    record.appliedShaderId = shader;
    InitDefaultShaderMaps(grafted, false);
    // The graft may bring numbered shapes of its own, so the groups are read anew first. That run
    // counts the attachments already in the map. The new list is counted by hand, as its record
    // enters the map only below; entering it earlier would count it twice.
    RefreshHideGroups();
    CountHideGroups(hideList, true);
    record.hideList = hideList;
    m_kAttachments.insert_or_assign(key, std::move(record));
    // DrawPickTree looks for this mark to give the graft pick colours of its own, and
    // DetachGraphic takes it off again.
    grafted->AddExtraData("ID", new NiIntegerExtraData(static_cast<int32_t>(key)));
    return true;
}

// Moves one node from the clone into this tree, under the wearer's node that has the same name as
// its parent in the clone: a source below "head" lands below the wearer's "head". A missing or
// unnamed parent stands for the wearer's root; a named one without a counterpart makes the graft
// fail.
bool GraphicObject::GraftNode(NiNode* clone, const char* sourceNodeName, NiAVObjectPtr& grafted)
{
    NiNode* wearerRoot = NiDynamicCast<NiNode>(m_spRoot.Get());
    NiAVObject* source =
        (wearerRoot && clone && sourceNodeName) ? clone->FindChildByName(sourceNodeName) : nullptr;
    if (!source)
    {
        return false;
    }
    const char* parentName = source->GetParent() ? source->GetParent()->GetName() : nullptr;
    NiNode* parent = (!parentName || !*parentName)
                         ? wearerRoot
                         : NiDynamicCast<NiNode>(wearerRoot->FindChildByName(parentName));
    if (!parent)
    {
        return false;
    }
    // Every bone must have its counterpart in the wearer before anything
    // moves, so that a graft that cannot bind leaves the wearer untouched.
    struct Binding
    {
        NiSkinInstance* skin;
        std::vector<NiAVObject*> bones;
        NiAVObject* rootParent;
    };
    // Nodes are matched by name alone. An unnamed bone has no counterpart and so makes the graft
    // fail.
    auto counterpart = [wearerRoot](const NiAVObject* object) -> NiAVObject* {
        return object && object->GetName() ? wearerRoot->FindChildByName(object->GetName())
                                           : nullptr;
    };
    std::vector<Binding> bindings;
    std::vector<NiGeometry*> shown;
    CollectShownGeometry(source, shown);
    for (NiGeometry* geometry : shown)
    {
        NiSkinInstance* skin = geometry->GetSkinInstance();
        // A shape without a skin follows its parent node and needs no bones.
        if (!skin)
        {
            continue;
        }
        Binding binding{skin, {}, counterpart(skin->GetRootParent())};
        for (const NiAVObject* bone : skin->GetBones())
        {
            binding.bones.push_back(counterpart(bone));
        }
        if (!binding.rootParent ||
            std::find(binding.bones.begin(), binding.bones.end(), nullptr) != binding.bones.end())
        {
            return false;
        }
        bindings.push_back(std::move(binding));
    }
    // The counted pointer takes hold of the node before it changes parents, so the move cannot
    // free it.
    grafted = source;
    parent->AttachChild(source, true);
    constexpr uint16_t selectiveBits = 0x1E;
    // Bits 1 to 4 come from the new parent and the others stay. Source flags 0x21 with parent
    // flags 0x0E give 0x21 | 0x0E = 0x2F.
    source->SetFlags(static_cast<uint16_t>((source->GetFlags() & ~selectiveBits) |
                                           (parent->GetFlags() & selectiveBits)));
    // From here on the skins follow the wearer's nodes. Bones left in the clone would not move
    // with the wearer, and AttachGraphic lets go of the clone when it returns.
    for (const Binding& binding : bindings)
    {
        for (size_t i = 0; i < binding.bones.size(); ++i)
        {
            binding.skin->SetBone(i, binding.bones[i]);
        }
        binding.skin->SetRootParent(binding.rootParent);
    }
    return true;
}

// False for an unknown key and for a managed attachment. AttachGraphic relies on this and does not
// put a graphic in the place of a managed one.
bool GraphicObject::DetachGraphic(uint32_t key)
{
    auto it = m_kAttachments.find(key);
    if (it == m_kAttachments.end() || it->second.managed)
    {
        return false;
    }
    AttachmentRecord& record = it->second;
    // Comes first, because CountHideGroups and RefreshHideGroups below write to the shapes in the
    // groups, and those of the graft may be gone by then.
    ForgetHideGroupsIn(record.graftedNode);
    if (record.parentNode)
    {
        if (record.graftedNode)
        {
            record.graftedNode->RemoveExtraData("ID");
            record.parentNode->DetachChild(record.graftedNode);
        }
        record.graftedNode = nullptr;
        record.parentNode = nullptr;
    }
    CountHideGroups(record.hideList, false);
    ReleaseAttachment(record);
    m_kAttachments.erase(it);
    // Runs after the record is erased, so that its hide list no longer counts. If a shape of the
    // graft had taken over a group number, the wearer's own shape with that number is found again
    // here.
    RefreshHideGroups();
    return true;
}

// Shader 0 puts nothing on the graft. The id is returned either way, for the attachment's record.
int32_t GraphicObject::ApplyAttachmentShader(const WString& name, const WString& cast,
                                             const WString& parameter, NiAVObject* node)
{
    const int32_t shader = ChooseShader(name, cast, parameter, node);
    if (GraphicsCoreLink* core = shader ? GRAPHICSCORE() : nullptr)
    {
        SetTreeShader(node, core->GetShader(shader), true);
    }
    return shader;
}

// Groups are counted because two attachments may hide the same shape: the counter goes to 1 and
// then 2, and taking one attachment off leaves 1, so the shape stays hidden. Numbers without a
// shape in this model are skipped, and the counter is not lowered past 0.
void GraphicObject::CountHideGroups(const std::vector<int32_t>& groups, bool raise)
{
    for (int32_t group : groups)
    {
        auto hidden = m_kHideGroups.find(group);
        if (hidden == m_kHideGroups.end())
        {
            continue;
        }
        HideGroup& entry = hidden->second;
        if (raise)
        {
            ++entry.counter;
        }
        else if (entry.counter > 0)
        {
            --entry.counter;
        }
        entry.geometry->SetAppCulled(entry.counter > 0);
    }
}

void GraphicObject::ForgetHideGroupsIn(const NiAVObject* subtree)
{
    // No entry may point into a subtree that is released.
    std::erase_if(m_kHideGroups, [subtree](const auto& entry) {
        return IsInSubtree(entry.second.geometry, subtree);
    });
}

// Reads the groups from the shape names in the tree as it stands, then counts the hide lists of
// the recorded attachments into them. If two shapes carry the same number, the later one takes the
// group.
void GraphicObject::RefreshHideGroups()
{
    if (!m_spRoot)
    {
        return;
    }
    // Geometry hidden by a group shows again before the groups are read
    // anew; else a hidden geometry would drop out of its group for good.
    for (auto& [group, entry] : m_kHideGroups)
    {
        if (entry.counter > 0)
        {
            entry.geometry->SetAppCulled(false);
        }
    }
    m_kHideGroups.clear();
    std::vector<NiGeometry*> shown;
    CollectShownGeometry(m_spRoot, shown);
    for (NiGeometry* geometry : shown)
    {
        int32_t group = 0;
        if (ReadHideGroup(geometry->GetName(), group))
        {
            m_kHideGroups[group] = {geometry, 0};
        }
    }
    for (const auto& [key, record] : m_kAttachments)
    {
        for (int32_t group : record.hideList)
        {
            if (auto hidden = m_kHideGroups.find(group); hidden != m_kHideGroups.end())
            {
                ++hidden->second.counter;
                hidden->second.geometry->SetAppCulled(hidden->second.counter != 0);
            }
        }
    }
}

// Managed attachments are reported too, although DetachGraphic refuses them, so a caller that
// repeats this until 0 comes back has to allow for that refusal.
uint32_t GraphicObject::FindStaleAttachment(const std::vector<uint32_t>& keys) const
{
    for (const auto& [key, record] : m_kAttachments)
    {
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
        {
            return key;
        }
    }
    return 0;
}

// Grafts come off first, so that releasing the object's own tree does not reach them; each is then
// released by itself and hung back under its parent. The records hold on to the nodes in between.
// The result is false if any part failed.
bool GraphicObject::ReleaseRendererData()
{
    std::vector<AttachmentRecord*> grafted;
    for (auto& [key, record] : m_kAttachments)
    {
        if (record.graftedNode && record.parentNode)
        {
            record.parentNode->DetachChild(record.graftedNode);
            grafted.push_back(&record);
        }
    }
    bool all = ReleaseTreeRendererData(m_spRoot);
    for (AttachmentRecord* record : grafted)
    {
        // The call stands to the left of && so that it still runs after an earlier failure.
        all = ReleaseTreeRendererData(record->graftedNode) && all;
        record->parentNode->AttachChild(record->graftedNode, true);
    }
    for (NiGeometry* shadow : m_apkShadowGeometry)
    {
        if (shadow)
        {
            all = ReleaseTreeRendererData(shadow) && all;
        }
    }
    return all;
}

// SetPassVisibility asks this, because its own culling would otherwise show shapes that an
// attachment hides.
bool GraphicObject::IsHiddenByAttachment(const NiGeometry* geometry) const
{
    return std::any_of(m_kHideGroups.begin(), m_kHideGroups.end(), [geometry](const auto& entry) {
        return entry.second.geometry == geometry && entry.second.counter > 0;
    });
}

// ---------------------------------------------------------------------------
// Passes and picking

void GraphicObject::SelectShaderVariant(uint32_t pass, bool furOnly)
{
    // Puts the shaders for one pass on the object and its grafts. The chosen ids stay and only the
    // applied ones change, so PASS_NORMAL brings the usual variant back later. furOnly narrows the
    // attachments alone; the object's own shader follows the pass either way.
    m_uiState &= ~STATE_ATTACHMENT_SHADERS;
    GraphicsCoreLink* core = GRAPHICSCORE();
    if (!core)
    {
        return;
    }
    const ShaderVariantTable& table = SHADERVARIANTS();
    const int32_t variant = table.Get(m_iShaderId, pass);
    if (variant != m_iAppliedShaderId)
    {
        NiShader* shader = core->GetShader(variant);
        // The applied id must stay as it is here, or the next call would skip a shader that was
        // not set. The attachments are not reached in this case.
        if (!shader)
        {
            return;
        }
        for (NiGeometry* geometry : m_kGeometry)
        {
            NiShaderCreator::SetShader(geometry, shader);
        }
        m_iAppliedShaderId = variant;
    }
    for (auto& [key, record] : m_kAttachments)
    {
        const int32_t wanted = table.Get(record.shaderId, pass);
        if ((furOnly && !IsFurShader(record.shaderId)) || wanted == record.appliedShaderId)
        {
            continue;
        }
        // A graft whose variant is missing is passed over. Its applied id still differs, so the
        // next call tries again.
        if (NiShader* shader = core->GetShader(wanted))
        {
            NiAVObject* target = record.graftedNode ? record.graftedNode.Get()
                                                    : static_cast<NiAVObject*>(record.parentNode);
            SetTreeShader(target, shader, true);
            record.appliedShaderId = wanted;
        }
    }
}

bool GraphicObject::RestoreShaders()
{
    // Undoes a special pass such as picking, then gives the shadow geometry its shader. False
    // means that the shadow geometry was left alone; the object's own shaders may have been
    // restored all the same.
    SelectShaderVariant(ShaderVariantTable::PASS_NORMAL, false);
    GraphicsCoreLink* core = GRAPHICSCORE();
    NiShader* shadow = core ? core->GetShader(ShadowShader) : nullptr;
    if (!shadow)
    {
        return false;
    }
    for (NiGeometry* geometry : m_apkShadowGeometry)
    {
        if (geometry)
        {
            NiShaderCreator::SetShader(geometry, shadow);
        }
    }
    return true;
}

// Mode 0 shows all recorded shapes, 1 the opaque ones, 2 the blending ones, and a higher number
// none. A blending shape is thus culled in mode 1 and shown in mode 2. Blending is meant as
// recorded at load, not as SetOpacity left it. The flags stay on the shapes, so mode 0 has to
// follow when the passes are done.
void GraphicObject::SetPassVisibility(uint32_t mode)
{
    for (const PassRecord& record : m_kPassRecords)
    {
        const bool hidden = IsHiddenByAttachment(record.geometry);
        bool culled = true;
        switch (mode)
        {
        case 0:
            culled = hidden;
            break;
        case 1:
            culled = hidden || record.blending;
            break;
        case 2:
            culled = hidden || !record.blending;
            break;
        default:
            break;
        }
        record.geometry->SetAppCulled(culled);
    }
}

// Leaves the picking shaders on the object; RestoreShaders brings the normal ones back.
void GraphicObject::RenderPick(NiRenderer* renderer, PickColorSource* picker,
                               const NiColorA& colour)
{
    SelectShaderVariant(ShaderVariantTable::PASS_PICKING, false);
    DrawPickTree(renderer, m_spRoot, picker, picker ? colour : NiColorA(0.0f, 0.0f, 0.0f, 1.0f));
}

// Draws a subtree at once, in colours that tell the objects apart. Billboards are skipped with all
// that hangs under them, and of the geometry only triangle shapes and strips are drawn. The cull
// flag is checked on children, not on the node passed in.
void DrawPickTree(NiRenderer* renderer, NiAVObject* node, PickColorSource* picker,
                  const NiColorA& colour)
{
    if (!renderer || !node || NiClassRecord::IsKindOf(NiBillboardNode::ms_kClassRecord, node))
    {
        return;
    }
    if (NiClassRecord::IsKindOf(NiTriShape::ms_kClassRecord, node) ||
        NiClassRecord::IsKindOf(NiTriStrips::ms_kClassRecord, node))
    {
        if (picker)
        {
            // Attachments carry "ID" and answer picking with colours of
            // their own.
            const bool ownColour = node->GetExtraData("ID") ||
                                   (node->GetParent() && node->GetParent()->GetExtraData("ID"));
            // The mark is looked for on the shape and its direct parent. A shape right under a
            // marked graft gets the next pick colour; one a level deeper is drawn in the colour
            // passed in.
            const NiColorA pick = ownColour ? picker->NextPickColor(node) : colour;
            const float constant[4] = {pick.r, pick.g, pick.b, pick.a};
            if (GraphicsCoreLink* core = GRAPHICSCORE())
            {
                // Has to be set before RenderImmediate, which draws with the value the constant
                // has at that moment.
                core->SetGlobalConstant("PickColor", sizeof(constant), constant);
            }
        }
        static_cast<NiGeometry*>(node)->RenderImmediate(renderer);
        return;
    }
    if (NiNode* parent = NiDynamicCast<NiNode>(node))
    {
        const uint32_t count = parent->GetArrayCount();
        for (uint32_t i = 0; i < count; ++i)
        {
            NiAVObject* child = parent->GetAt(i);
            if (child && !child->GetAppCulled())
            {
                DrawPickTree(renderer, child, picker, colour);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Overlays

void GraphicObject::SetWireframe(bool on)
{
    // The state bit follows the switch even without a tree, while the property needs a root to sit
    // on. It reaches the shapes only when the property states are refreshed, hence
    // UPDATE_PROPERTIES at the end.
    if (((m_uiState & STATE_WIREFRAME) != 0) == on)
    {
        return;
    }
    SetStateBits(STATE_WIREFRAME, on);
    if (!m_spRoot)
    {
        return;
    }
    if (on)
    {
        m_spWireframe = new NiWireframeProperty;
        m_spWireframe->SetWireframe(true);
        m_spRoot->AttachProperty(m_spWireframe);
    }
    else if (m_spWireframe)
    {
        m_spRoot->DetachProperty(m_spWireframe);
        m_spWireframe = nullptr;
    }
    m_uiUpdateBits |= UPDATE_PROPERTIES;
}

// Fills a polygon as a fan around the origin: vertex 0 is the origin and vertex i + 1 is point i
// with its height set to 0. The points must therefore be relative to the object and run around it
// in order.
void BuildAreaOverlay(NiNodePtr& overlay, const std::vector<NiPoint3>& polygon)
{
    const size_t points = polygon.size();
    // Vertex and triangle counts are 16 bits wide. The tighter limit is 0xFFFF / 3 = 21845 points,
    // which keeps the three indices per triangle within 65535 as well. An empty or larger polygon
    // clears the overlay.
    if (points == 0 || points + 1 > 0xFFFF || points > 0xFFFF / 3)
    {
        overlay = nullptr;
        return;
    }
    const auto vertices = static_cast<uint16_t>(points + 1);
    const auto triangles = static_cast<uint16_t>(points);
    auto positions = std::make_unique<NiPoint3[]>(vertices);
    auto colours = std::make_unique<NiColorA[]>(vertices);
    positions[0] = NiPoint3(0.0f, 0.0f, 0.0f);
    for (size_t i = 0; i < points; ++i)
    {
        positions[i + 1] = NiPoint3(polygon[i].x, polygon[i].y, 0.0f);
    }
    for (uint16_t i = 0; i < vertices; ++i)
    {
        colours[i] = NiColorA(1.0f, 1.0f, 0.0f, 0.3f);
    }
    auto list = std::make_unique<uint16_t[]>(3u * triangles);
    for (uint16_t i = 0; i < triangles; ++i)
    {
        // The last triangle closes the ring by going back to vertex 1. Four points give (0, 2, 1),
        // (0, 3, 2), (0, 4, 3) and (0, 1, 4).
        const bool last = i + 1 == triangles;
        list[3 * i] = 0;
        list[3 * i + 1] = last ? 1 : static_cast<uint16_t>(i + 2);
        list[3 * i + 2] = static_cast<uint16_t>(i + 1);
    }
    NiRefPtr<NiTriShape> shape =
        new NiTriShape(vertices, std::move(positions), nullptr, std::move(colours), nullptr, 0, 0,
                       triangles, std::move(list));
    AttachOverlayProperties(*shape);
    auto* alpha = new NiAlphaProperty;
    // The vertex alpha of 0.3 has an effect only with blending on.
    alpha->SetAlphaBlending(true);
    alpha->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHA);
    alpha->SetDestBlendMode(NiAlphaProperty::ALPHA_INVSRCALPHA);
    shape->AttachProperty(alpha);
    overlay = new NiNode;
    overlay->AttachChild(shape);
    overlay->RefreshPropertyStates();
    overlay->Update(0.0f);
}

// The state bit is taken from the result, so a polygon that BuildAreaOverlay refuses switches the
// overlay off too.
void GraphicObject::SetAreaOverlay(const std::vector<NiPoint3>* polygon)
{
    if (polygon)
    {
        BuildAreaOverlay(m_spAreaOverlay, *polygon);
    }
    else
    {
        m_spAreaOverlay = nullptr;
    }
    SetStateBits(STATE_AREA_OVERLAY, m_spAreaOverlay != nullptr);
}

// Builds both volumes around the origin from the present dimension; after a change of dimension
// this has to run again. The sphere's radius is the length of the dimension vector, so (3, 4, 12)
// gives 13. STATE_BOUNDS_OVERLAY, which CullOverlays checks, is not touched.
void GraphicObject::SetBoundsOverlay()
{
    const float extents[3] = {m_kDimension.x, m_kDimension.y, m_kDimension.z};
    const NiPoint3 axes[3] = {NiPoint3(1.0f, 0.0f, 0.0f), NiPoint3(0.0f, 1.0f, 0.0f),
                              NiPoint3(0.0f, 0.0f, 1.0f)};
    const NiBoxBV box(NiOrientedBox(extents, NiPoint3(0.0f, 0.0f, 0.0f), axes));
    const NiSphereBV sphere(m_kDimension.Length(), NiPoint3(0.0f, 0.0f, 0.0f));
    m_spBoundsBox = CreateBoundingVolumeGeometry(&box, NiColor(1.0f, 1.0f, 0.0f), 1.0f);
    m_spBoundsSphere = CreateBoundingVolumeGeometry(&sphere, NiColor(0.0f, 1.0f, 0.0f), 1.0f);
    for (NiNode* node : {m_spBoundsBox.Get(), m_spBoundsSphere.Get()})
    {
        if (node)
        {
            node->Update(0.0f);
        }
    }
}

void GraphicObject::ReleaseBoundsOverlay()
{
    m_spBoundsBox = nullptr;
    m_spBoundsSphere = nullptr;
}

void GraphicObject::SetAxesOverlay(bool on)
{
    if (((m_uiState & STATE_AXES_OVERLAY) != 0) == on)
    {
        return;
    }
    SetStateBits(STATE_AXES_OVERLAY, on);
    if (!on)
    {
        m_spAxesOverlay = nullptr;
        return;
    }
    using P = NiPoint3;
    const NiColorA red(1.0f, 0.0f, 0.0f, 1.0f);
    const NiColorA green(0.0f, 1.0f, 0.0f, 1.0f);
    const NiColorA cyan(0.0f, 1.0f, 1.0f, 1.0f);
    const struct
    {
        P from;
        P to;
        NiColorA colour;
    } segments[] = {
        // x axis, arrowhead, letter X
        {P(0, 0, 0), P(150, 0, 0), red},
        {P(150, 0, 0), P(105, 30, 0), red},
        {P(150, 0, 0), P(105, -30, 0), red},
        {P(165, 15, 0), P(195, -15, 0), red},
        {P(165, -15, 0), P(195, 15, 0), red},
        // y axis, arrowhead, letter Y
        {P(0, 0, 0), P(0, 150, 0), green},
        {P(0, 150, 0), P(-30, 105, 0), green},
        {P(0, 150, 0), P(30, 105, 0), green},
        {P(-15, 195, 0), P(0, 180, 0), green},
        {P(0, 180, 0), P(15, 195, 0), green},
        {P(0, 180, 0), P(0, 165, 0), green},
        // z axis and arrowhead
        {P(0, 0, 0), P(0, 0, 150), cyan},
        {P(0, 0, 150), P(-30, 0, 105), cyan},
        {P(0, 0, 150), P(30, 0, 105), cyan},
    };
    std::vector<NiPoint3> vertices;
    std::vector<NiColorA> colours;
    // Each segment gives two vertices, so the 14 segments become 28, in the pairs that
    // MakeLineOverlay joins.
    for (const auto& segment : segments)
    {
        vertices.insert(vertices.end(), {segment.from, segment.to});
        colours.insert(colours.end(), {segment.colour, segment.colour});
    }
    m_spAxesOverlay = MakeLineOverlay(vertices, colours, false);
}

// Forgets the path source as well, so the source has to be set after this call. The buffers get
// their full size here, because UpdatePathOverlay only overwrites them. Until then all vertices
// lie at the origin and the lines have no length.
void GraphicObject::SetPathOverlay(bool on)
{
    SetStateBits(STATE_PATH_OVERLAY, on);
    m_pkPathSource = nullptr;
    m_spPathOverlay = nullptr;
    m_bPathShown = false;
    if (on)
    {
        m_spPathOverlay = MakeLineOverlay(
            std::vector<NiPoint3>(PathOverlayVertices, NiPoint3(0.0f, 0.0f, 0.0f)),
            std::vector<NiColorA>(PathOverlayVertices, NiColorA(0.0f, 0.0f, 0.0f, 1.0f)), true);
    }
}

void GraphicObject::UpdatePathOverlay()
{
    // Copies the current path into the fixed line buffer. Without the state bit, the lines or a
    // source, nothing changes.
    NiLines* lines = OverlayLines(m_spPathOverlay);
    if (!(m_uiState & STATE_PATH_OVERLAY) || !lines || !m_pkPathSource)
    {
        return;
    }
    NiGeometryData* data = lines->GetModelData();
    NiPoint3* vertices = data->GetVertices();
    NiColorA* colours = data->GetColors();
    // Fewer than two points make no segment, so the old lines are collapsed to the origin instead
    // of staying on screen.
    if (m_pkPathSource->size() < 2)
    {
        std::fill(vertices, vertices + PathOverlayVertices, NiPoint3(0.0f, 0.0f, 0.0f));
        std::fill(colours, colours + PathOverlayVertices, NiColorA(0.0f, 0.0f, 0.0f, 1.0f));
        data->MarkAsChanged(NiGeometryData::SORT_POSITION | NiGeometryData::SORT_COLOR);
        m_bPathShown = false;
        return;
    }
    std::vector<NiPoint3> points;
    // When sampling gives no segment, the lines of the last update stay as they are.
    if (!SamplePathPoints(m_pkPathSource, points, 5.0f, 1.0f) || points.size() < 2)
    {
        return;
    }
    // The path lies on the ground plane of the mesh; it is drawn at the
    // object's height.
    for (NiPoint3& point : points)
    {
        point.z += m_kTranslation.z;
    }
    size_t segments = points.size() - 1;
    // The buffer cannot grow, so of a longer path only the first part is drawn.
    if (segments > PathOverlayMaxSegments)
    {
        segments = PathOverlayMaxSegments - 2;
    }
    for (uint32_t vertex = 0; vertex < PathOverlayVertices; vertex += 2)
    {
        // Vertices past the last segment repeat it.
        const size_t k = std::min<size_t>(vertex / 2, segments - 1);
        // In a path of ten segments, vertex 6 gives k = 3, the red segment from point 3 to point
        // 4; even segments are white. With three segments k is held at 2, so the rest of the
        // buffer draws segment 2 again.
        const NiColorA colour =
            (k % 2) ? NiColorA(1.0f, 0.0f, 0.0f, 1.0f) : NiColorA(1.0f, 1.0f, 1.0f, 1.0f);
        vertices[vertex] = points[k];
        vertices[vertex + 1] = points[k + 1];
        colours[vertex] = colour;
        colours[vertex + 1] = colour;
    }
    // The bound is set by hand, a radius of 1000 around the object, and not computed from the
    // vertices. It has to come before the Update below, which carries it up to the node for
    // culling.
    data->SetBound(NiSphereBound(m_kTranslation, 1000.0f));
    data->MarkAsChanged(NiGeometryData::SORT_POSITION | NiGeometryData::SORT_COLOR);
    m_spPathOverlay->Update(0.0f);
    m_bPathShown = true;
}

// The bit and the pointer are both checked: Unload releases the overlays but leaves their bits
// set, and CullIfShown then passes over the null pointer.
void GraphicObject::CullOverlays(NiCamera& camera)
{
    if (m_uiState & STATE_AXES_OVERLAY)
    {
        CullIfShown(m_spAxesOverlay, camera);
    }
    if (m_uiState & STATE_PATH_OVERLAY)
    {
        // Refreshed right before culling, so the path is sampled only when the overlay is about to
        // be drawn.
        UpdatePathOverlay();
        CullIfShown(m_spPathOverlay, camera);
    }
    if (m_uiState & STATE_AREA_OVERLAY)
    {
        CullIfShown(m_spAreaOverlay, camera);
    }
    if (m_uiState & STATE_BOUNDS_OVERLAY)
    {
        CullIfShown(m_spBoundsBox, camera);
        CullIfShown(m_spBoundsSphere, camera);
    }
}

// The overlays hang outside the model's tree, so they are placed by hand. Only the turn about z is
// handed on; a tilted model still has an upright box and upright axes.
void GraphicObject::UpdateOverlayTransforms(float time)
{
    NiRotMatrix aboutZ;
    aboutZ.SetRotationZ(m_kRotation.z);
    if ((m_uiState & STATE_AREA_OVERLAY) && m_spAreaOverlay)
    {
        // Two units up, so that the flat polygon does not lie in one plane with a floor at the
        // object's height.
        m_spAreaOverlay->SetTranslate(m_kTranslation + NiPoint3(0.0f, 0.0f, 2.0f));
        m_spAreaOverlay->Update(time);
    }
    if (m_uiState & STATE_BOUNDS_OVERLAY)
    {
        // The volumes are centred on their own origin. With the object at height 10 and
        // dimension.z 5, the centre comes to 15.
        const NiPoint3 raised = m_kTranslation + NiPoint3(0.0f, 0.0f, m_kDimension.z);
        if (m_spBoundsBox)
        {
            m_spBoundsBox->SetTranslate(raised);
            m_spBoundsBox->SetRotate(aboutZ);
            m_spBoundsBox->Update(time);
        }
        // A sphere looks the same from all sides and needs no rotation.
        if (m_spBoundsSphere)
        {
            m_spBoundsSphere->SetTranslate(raised);
            m_spBoundsSphere->Update(time);
        }
    }
    if ((m_uiState & STATE_AXES_OVERLAY) && m_spAxesOverlay)
    {
        m_spAxesOverlay->SetTranslate(m_kTranslation);
        m_spAxesOverlay->SetRotate(aboutZ);
        m_spAxesOverlay->Update(time);
    }
}
