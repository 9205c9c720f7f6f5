#pragma once
// The visible form of one game object: the engine tree built from a graphic
// resource of the registry and the bookkeeping that lets the graphics core
// draw it in its passes. The graphics core creates one per drawn game
// object, copies the object's variables into it, updates, culls and draws it
// every frame and unloads it when the object leaves the scene. Subclasses
// build the tree by resource kind.
//
// Requests (placement, opacity, textures, overlays) only raise bits of the
// update-request word; the next Update applies them. The render key groups
// objects of equal render state for the batch renderer.

#include "core/Strings.h"
#include "engine/main/math/NiColorA.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiRotMatrix.h"
#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/scene/NiNode.h"
#include "graphicobjects/AttachmentRecord.h"
#include "graphicobjects/GraphicObjectRenderKey.h"
#include "graphicobjects/data/TextureOverride.h"
#include "graphicobjects/data/TextureSlotBlock.h"

#include <array>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

class GraphicDataEntry;
class NiAlphaProperty;
class NiCamera;
class NiGeometry;
class NiKfmAnimator;
class NiMaterialProperty;
class NiRenderer;
class NiTexture;
class NiWireframeProperty;
class PickColorSource;
class iPath;

class GraphicObject : public NiRefObject
{
public:
    // Bits of the update-request word.
    enum UpdateBits : uint32_t
    {
        UPDATE_TRANSFORM = 0x1,
        UPDATE_DEFORM = 0x2,
        UPDATE_TIME = 0x10,
        UPDATE_LOOP = 0x20,
        UPDATE_DISTANCES = 0x40,
        UPDATE_DECAY = 0x80,
        UPDATE_TREE_UPDATED = 0x200,
        UPDATE_WORLD_DERIVED = 0x400,
        UPDATE_WORLD = 0x800,
        UPDATE_SLOT0 = 0x1000,
        UPDATE_SLOT1 = 0x2000,
        UPDATE_SLOT2 = 0x4000,
        UPDATE_OPACITY = 0x8000,
        UPDATE_EFFECTS = 0x10000,
        UPDATE_PROPERTIES = 0x20000,
        UPDATE_SLOT3 = 0x40000
    };
    // Bits of the state word.
    enum StateBits : uint32_t
    {
        STATE_LOADED = 0x1,
        STATE_BATCHED = 0x2,
        STATE_PREPACKED = 0x4,
        STATE_COPY = 0x8,
        STATE_SHADOW = 0x20,
        STATE_NORMAL_MAPS = 0x40,
        STATE_FUR = 0x80,
        STATE_INVISIBLE = 0x100,
        STATE_WIREFRAME = 0x2000,
        STATE_AREA_OVERLAY = 0x4000,
        STATE_BOUNDS_OVERLAY = 0x8000,
        STATE_PATH_OVERLAY = 0x10000,
        STATE_AXES_OVERLAY = 0x20000,
        STATE_BILLBOARD = 0x40000,
        STATE_ACTOR = 0x80000,
        STATE_PLAY = 0x100000,
        STATE_LOOPING = 0x200000,
        STATE_JAMB = 0x400000,
        STATE_FENCE = 0x800000,
        STATE_PARTICLE = 0x1000000,
        STATE_OUTDOORS = 0x2000000,
        STATE_BATCHED_TOO = 0x4000000,
        STATE_TRANSLUCENT = 0x8000000,
        STATE_ATTACHMENT_SHADERS = 0x20000000,
        STATE_NO_LOD_MESH = 0x40000000,
        STATE_FLIGHT_PATH = 0x80000000
    };
    static constexpr uint32_t IndicationTypeCount = 9;
    static constexpr uint32_t TintCount = GraphicObjectRenderKey::TintCount;
    static constexpr uint32_t PathOverlayVertices = 128;
    static constexpr uint32_t PathOverlayMaxSegments = 64;

    // A texture request for slot 0 to 3 of the object (key 0) or of one of
    // its attachments; slot 4 or more only refreshes the render key.
    struct TextureRequest
    {
        uint32_t slot = 0;
        WString name;
        WString cast;
        uint32_t key = 0;
        bool defaultTexture = false;
    };
    struct AlphaRecord
    {
        NiAlphaProperty* property = nullptr;
        bool alpha = false;
        bool alphaTest = false;
        bool noSorter = false;
    };
    struct PassRecord
    {
        NiGeometry* geometry = nullptr;
        bool blending = false;
    };
    struct HideGroup
    {
        NiGeometry* geometry = nullptr;
        uint8_t counter = 0;
    };

    GraphicObject(const WString& cast, const WString& name);
    ~GraphicObject() override;

    // Loading. The parameter reaches Build (the explicit normal-map name).
    bool Load(const WString& parameter);
    virtual bool Unload();
    virtual void Update(float time, NiCamera* camera, bool lodOnly);
    virtual void UpdateAnimation(float time);
    virtual void Cull(NiCamera& camera);
    virtual bool IsBeyondFarDistance() const;
    virtual void RenderPick(NiRenderer* renderer, PickColorSource* picker, const NiColorA& colour);
    virtual int32_t GetBoneLodLevel() const { return 0; }
    virtual int32_t GetBoneLodCount() const { return 0; }
    // Attachments with one model per level of detail; only animated objects
    // keep them.
    virtual bool AttachLodModels(uint32_t /*key*/, const char* /*nodeName*/,
                                 const WString& /*cast*/, const WString& /*name*/,
                                 const std::vector<NiAVObjectPtr>& /*models*/,
                                 const std::vector<int32_t>& /*hideIds*/)
    {
        return false;
    }
    virtual bool DetachLodModels(uint32_t /*key*/) { return false; }
    // Builds the tree from the entry (null when the registry has none).
    virtual bool Build(GraphicDataEntry* entry, const WString& parameter) = 0;
    // The shader for an attachment's node; the base answers its own.
    virtual int32_t ChooseShader(const WString& name, const WString& cast, const WString& parameter,
                                 NiAVObject* node);
    virtual NiAVObject* GetRoot() const { return m_spRoot; }
    virtual NiKfmAnimator* GetAnimator() const { return nullptr; }
    virtual void CollectGeometry();

    // Identity and resource.
    const WString& GetCast() const { return m_kCast; }
    const WString& GetName() const { return m_kName; }
    int32_t GetResourceKind() const { return m_iResourceKind; }
    int32_t GetResourceIndex() const { return m_iResourceIndex; }
    uint32_t GetOwnerId() const { return m_uiOwnerId; }
    void SetOwnerId(uint32_t id) { m_uiOwnerId = id; }
    bool IsLoaded() const { return (m_uiState & STATE_LOADED) != 0; }

    // Words of bits.
    uint32_t GetUpdateBits() const { return m_uiUpdateBits; }
    void RaiseUpdateBits(uint32_t bits) { m_uiUpdateBits |= bits; }
    void ClearUpdateBits(uint32_t bits) { m_uiUpdateBits &= ~bits; }
    uint32_t GetState() const { return m_uiState; }
    void SetStateBits(uint32_t bits, bool on)
    {
        m_uiState = on ? m_uiState | bits : m_uiState & ~bits;
    }
    static void PropagateUpdateFlags(const GraphicObject& parent, GraphicObject& child);

    // Render key.
    const GraphicObjectRenderKey& GetRenderKey() const { return m_kRenderKey; }
    uint32_t GetRenderKeyHash() const { return m_uiRenderKeyHash; }
    int32_t GetShaderId() const { return m_iShaderId; }
    int32_t GetAppliedShaderId() const { return m_iAppliedShaderId; }

    // Placement; each setter does nothing for an unchanged value.
    void SetTranslation(const NiPoint3& translation, bool keepWorld);
    void SetRotation(const NiPoint3& angles);
    void SetPivotRotation(const NiPoint3& angles);
    void SetDimension(const NiPoint3& dimension);
    void SetFrontTranslation(const NiPoint3& translation);
    void SetBackTranslation(const NiPoint3& translation);
    void SetScale(float scale);
    const NiPoint3& GetTranslation() const { return m_kTranslation; }
    const NiPoint3& GetRotation() const { return m_kRotation; }
    const NiRotMatrix& GetRotationMatrix() const { return m_kRotationMatrix; }
    const NiPoint3& GetPivotRotation() const { return m_kPivotRotation; }
    const NiPoint3& GetDimension() const { return m_kDimension; }
    const NiPoint3& GetFrontTranslation() const { return m_kFrontTranslation; }
    const NiPoint3& GetBackTranslation() const { return m_kBackTranslation; }
    float GetScale() const { return m_fScale; }

    // Weather and surface values that enter the render key.
    void SetDecay(float decay);
    void SetDehydration(float dehydration);
    void SetSnowConstant(float snow);
    void SetTerrainCellValue(float value);
    float GetDecay() const { return m_fDecay; }
    float GetDehydration() const { return m_fDehydration; }
    // The snow lying on the object's ground cell and the object's own snow.
    float GetSnowCoverage() const { return m_fTerrainCellValue; }
    float GetSnowConstant() const { return m_fSnowConstant; }

    // Texture layers, shine and fur as the shaders read them.
    void SetLayerCount(uint16_t count) { m_usLayerCount = count; }
    uint16_t GetLayerCount() const { return m_usLayerCount; }
    void SetTextureWeight(float weight) { m_fTextureWeight = weight; }
    float GetTextureWeight() const { return m_fTextureWeight; }
    void SetSpecularStrength(float strength) { m_fSpecularStrength = strength; }
    float GetSpecularStrength() const { return m_fSpecularStrength; }
    struct FurValues
    {
        float shellDistance = 0.0f;
        float brightness = 0.0f;
        float nearPassDistance = 0.0f;
        float farPassDistance = 0.0f;
        bool operator==(const FurValues&) const = default;
    };
    void SetFurValues(const FurValues& values) { m_kFur = values; }
    const FurValues& GetFurValues() const { return m_kFur; }
    // False when the colour was already set.
    bool SetFurColor(const NiColorA& colour);
    const NiColorA& GetFurColor() const { return m_kFurColor; }

    // Distances, time and what the graphics core copies in.
    float GetCameraDistance() const { return m_fCameraDistance; }
    void SetCameraDistance(float distance) { m_fCameraDistance = distance; }
    float GetFarDistance() const { return m_fFarDistance; }
    void SetFarDistance(float distance);
    float GetHideDistance() const { return m_fHideDistance; }
    float GetNearDistance() const { return m_fNearDistance; }
    void SetNearDistance(float distance);
    void SetHideDistance(float distance);
    float GetShadowDistance() const { return m_fShadowDistance; }
    void SetShadowDistance(float distance);
    float GetTimeScale() const { return m_fTimeScale; }
    void SetTimeScale(float scale) { m_fTimeScale = scale; }
    // The level-of-detail level chosen in the last update, and the count.
    int32_t GetLodLevel() const { return m_iLodLevel; }
    int32_t GetLodCount() const { return m_iLodCount; }
    const std::vector<NiAVObject*>& GetLodNodes() const { return m_kLodNodes; }
    float GetTime() const { return m_fTime; }
    uint8_t GetPassMask() const { return m_ucPassMask; }
    void SetPassMask(uint8_t mask) { m_ucPassMask = mask; }
    int32_t GetIndicationIndex(uint32_t type) const { return m_aiIndicationIndices[type]; }
    void SetIndicationIndex(uint32_t type, int32_t index) { m_aiIndicationIndices[type] = index; }
    void SetShadowGeometry(uint32_t index, NiGeometry* geometry)
    {
        m_apkShadowGeometry[index] = geometry;
    }
    bool IsNeverCulled() const { return m_bNeverCulled; }

    // Opacity and tints.
    void SetOpacity(float opacity);
    float GetOpacity() const { return m_fOpacity; }
    void SetTintColor(uint32_t index, const NiColorA& colour);
    const NiColorA& GetTintColor(uint32_t index) const { return m_akTints[index]; }
    // The colour of texture set 0, the model's own texture: the shaders'
    // "ColorBase".
    const NiColorA& GetBaseColor() const { return m_akTints[0]; }

    // Lists of the loaded tree (borrowed pointers).
    const std::vector<NiGeometry*>& GetGeometryList() const { return m_kGeometry; }
    const std::vector<NiMaterialProperty*>& GetMaterialList() const { return m_kMaterials; }
    const std::vector<AlphaRecord>& GetAlphaList() const { return m_kAlphaRecords; }
    const std::vector<PassRecord>& GetPassList() const { return m_kPassRecords; }
    bool HasBlendingGeometry() const { return m_bSomeGeometryBlends; }

    // Textures.
    NiTexture* LoadTexture(const WString& name, const WString& cast);
    void ReleaseTexture(const WString& name, const WString& cast);
    NiRefPtr<NiTexture> FindBaseTexture(NiAVObject* node) const;
    void SetTexture(const TextureRequest& request, int32_t state);
    void ApplyTextureSlot(uint32_t slot, TextureSlotBlock& block, NiAVObject* target);
    void ApplyTextureToGeometry(NiTexture* texture, bool asShaderMap, int32_t mapId,
                                uint32_t shaderMapSlot);
    int32_t ChooseShaderFromTextures(const WString& explicitNormalMap);
    bool SetFurShaderTexture(NiTexture* texture);
    // The caustics of the water above the model into shader map 7 of every
    // geometry; a texture the geometry already holds is not set again.
    void SetCausticsTexture(NiTexture* texture);
    bool SetTextureOverride(NiAVObject* key, const WString& cast, int32_t mapId,
                            int32_t shaderMapSlot, NiAVObject* target, const WString& name);
    bool RemoveTextureOverride(NiAVObject* key, NiAVObject* target);
    bool HasTextureOverride(NiAVObject* key) const { return m_kOverrides.contains(key); }
    NiAVObject* FindStaleTextureOverride(const std::vector<NiAVObject*>& keys) const;
    const TextureSlotBlock& GetTextureBlock() const { return m_kTextures; }
    const std::vector<TextureSlotBlock::Record>& GetLoadedTextures() const
    {
        return m_kLoadedTextures;
    }

    // Attachments.
    bool AttachGraphic(const WString& parameter, const WString& name, uint32_t key,
                       const WString& cast, const char* sourceNodeName,
                       const std::vector<int32_t>& hideList);
    bool GraftNode(NiNode* clone, const char* sourceNodeName, NiAVObjectPtr& grafted);
    bool DetachGraphic(uint32_t key);
    void RefreshHideGroups();
    uint32_t FindStaleAttachment(const std::vector<uint32_t>& keys) const;
    bool ReleaseRendererData();
    const AttachmentRecord* FindAttachment(uint32_t key) const;
    size_t GetAttachmentCount() const { return m_kAttachments.size(); }
    const std::map<int32_t, HideGroup>& GetHideGroups() const { return m_kHideGroups; }

    // Passes, picking and overlays.
    void SelectShaderVariant(uint32_t pass, bool furOnly);
    bool RestoreShaders();
    void SetPassVisibility(uint32_t mode);
    void SetWireframe(bool on);
    // Null switches the area overlay off.
    void SetAreaOverlay(const std::vector<NiPoint3>* polygon);
    void SetBoundsOverlay();
    void ReleaseBoundsOverlay();
    void SetAxesOverlay(bool on);
    void SetPathOverlay(bool on);
    // The path the overlay shows; borrowed from the game object at each synchronisation.
    void SetPathSource(const iPath* path) { m_pkPathSource = path; }
    void UpdatePathOverlay();
    // True while the path overlay holds the segments of a path.
    bool ShowsPath() const { return m_bPathShown; }
    void CullOverlays(NiCamera& camera);
    void UpdateOverlayTransforms(float time);
    NiNode* GetAreaOverlay() const { return m_spAreaOverlay; }
    NiNode* GetAxesOverlay() const { return m_spAxesOverlay; }
    NiNode* GetPathOverlay() const { return m_spPathOverlay; }
    NiNode* GetBoundsBoxOverlay() const { return m_spBoundsBox; }
    NiNode* GetBoundsSphereOverlay() const { return m_spBoundsSphere; }

protected:
    void SetRoot(NiAVObject* root) { m_spRoot = root; }
    void SetSubclassObject(NiObject* object) { m_spSubclassObject = object; }
    void SetShaderId(int32_t shader) { m_iShaderId = shader; }
    std::vector<NiAVObject*>& LodNodes() { return m_kLodNodes; }
    std::vector<NiGeometry*>& GeometryList() { return m_kGeometry; }
    // Applies the requested property-state and effect-list refreshes to the tree.
    void RefreshRequestedStates(NiAVObject& root);
    void SetLodLevel(int32_t level) { m_iLodLevel = level; }
    void SetLodCount(int32_t count) { m_iLodCount = count; }
    void CollectAlphaStates();
    std::unordered_map<uint32_t, AttachmentRecord>& Attachments() { return m_kAttachments; }
    // Raises (or lowers) the counters of the hide groups; a group hides its
    // geometry while its counter is above 0.
    void CountHideGroups(const std::vector<int32_t>& groups, bool raise);
    // Drops the hide groups whose geometry lies in the subtree that leaves the tree.
    void ForgetHideGroupsIn(const NiAVObject* subtree);
    // Chooses the node's shader as for an attachment of the resource and puts it on its tree.
    int32_t ApplyAttachmentShader(const WString& name, const WString& cast,
                                  const WString& parameter, NiAVObject* node);
    void CollectMaterialProperties(NiAVObject* node);

    uint32_t m_uiUpdateBits = 0x200000;
    uint32_t m_uiState = STATE_OUTDOORS;

private:
    void RefreshTextureKey(bool withSlotZero);
    void RefreshTintKey();
    void RefreshWeatherKey();
    // Stores a value of the weather bytes and refreshes the key when it changed.
    void SetWeatherValue(float& field, float value, uint32_t bits);
    void RefreshHash() { m_uiRenderKeyHash = m_kRenderKey.ComputeHash(); }
    void ApplyTexture(NiAVObject* target, NiTexture* texture, bool asShaderMap,
                      uint32_t shaderMapSlot);
    void ReleaseAttachment(AttachmentRecord& record);
    bool IsHiddenByAttachment(const NiGeometry* geometry) const;
    void SetAttachmentShader(AttachmentRecord& record, int32_t shader);
    void ReleaseOverlays();

    uint32_t m_uiRenderKeyHash = 0;
    GraphicObjectRenderKey m_kRenderKey;
    WString m_kCast;
    WString m_kName;
    int32_t m_iResourceKind = 0;
    int32_t m_iResourceIndex = -1;
    NiAVObjectPtr m_spRoot;
    NiObjectPtr m_spSubclassObject;
    uint32_t m_uiOwnerId = 0;

    float m_fCameraDistance = 0.0f;
    float m_fTextureWeight = 0.0f;
    uint8_t m_ucPassMask = 0;
    std::array<NiGeometry*, 2> m_apkShadowGeometry{};

    float m_fScale = 1.0f;
    NiPoint3 m_kTranslation;
    NiPoint3 m_kRotation;
    NiRotMatrix m_kRotationMatrix;
    NiPoint3 m_kPivotRotation;
    NiPoint3 m_kDimension;
    NiPoint3 m_kFrontTranslation;
    NiPoint3 m_kBackTranslation;

    NiRefPtr<NiWireframeProperty> m_spWireframe;
    NiNodePtr m_spAreaOverlay;
    NiNodePtr m_spBoundsBox;
    NiNodePtr m_spBoundsSphere;
    NiNodePtr m_spPathOverlay;
    NiNodePtr m_spAxesOverlay;
    const iPath* m_pkPathSource = nullptr;
    bool m_bPathShown = false;
    std::vector<NiAVObject*> m_kLodNodes;

    int32_t m_iLodLevel = -1;
    int32_t m_iLodCount = 0;
    float m_fBaseDistance = -1e9f;
    float m_fNearDistance = 1000.0f;
    float m_fFarDistance = 100000.0f;
    float m_fHideDistance = 1e9f;
    float m_fShadowDistance = 0.0f;

    uint16_t m_usLayerCount = 0;
    float m_fTime = 0.0f;
    float m_fTimeScale = 1.0f;

    float m_fDecay = 0.0f;
    float m_fDehydration = 0.0f;
    float m_fTerrainCellValue = 0.0f;
    float m_fSnowConstant = 0.0f;
    float m_fSpecularStrength = 1.0f;
    FurValues m_kFur;
    NiColorA m_kFurColor{1.0f, 1.0f, 1.0f, 1.0f};

    int32_t m_iShaderId = 0;
    int32_t m_iAppliedShaderId = 0;

    std::vector<NiMaterialProperty*> m_kMaterials;
    std::vector<AlphaRecord> m_kAlphaRecords;
    bool m_bSomeGeometryBlends = false;
    std::vector<PassRecord> m_kPassRecords;
    float m_fOpacity = 1.0f;

    TextureSlotBlock m_kTextures;
    std::vector<TextureSlotBlock::Record> m_kLoadedTextures;
    std::map<NiAVObject*, TextureOverride> m_kOverrides;
    std::array<int32_t, IndicationTypeCount> m_aiIndicationIndices{-1, -1, -1, -1, -1,
                                                                   -1, -1, -1, -1};
    std::map<int32_t, HideGroup> m_kHideGroups;
    std::unordered_map<uint32_t, AttachmentRecord> m_kAttachments;
    bool m_bAttachmentsChanged = false;

    std::array<NiColorA, TintCount> m_akTints{};
    std::vector<NiGeometry*> m_kGeometry;
    bool m_bNeverCulled = true;
};

using GraphicObjectPtr = NiRefPtr<GraphicObject>;

// Default texture 1 in shader-map slots 2 and 3 of every geometry below the
// node, and with the flag default texture 4 in slot 0.
void InitDefaultShaderMaps(NiAVObject* node, bool withNormal);
// Whether the registry has a texture of that cast and name.
bool TextureExists(const WString& cast, const WString& name);
// Draws the tree at once for picking; see GraphicObject::RenderPick.
void DrawPickTree(NiRenderer* renderer, NiAVObject* node, PickColorSource* picker,
                  const NiColorA& colour);
// A translucent yellow fan from the origin over the polygon.
void BuildAreaOverlay(NiNodePtr& overlay, const std::vector<NiPoint3>& polygon);
