#pragma once
// The graphics core's central service, reached through its graphics slot: it
// starts the graphic services in a fixed order, keeps the registry of game
// objects that have graphics, walks the visible objects into the frame's
// draw list, draws the scene in its passes, and answers picks. It implements
// the links through which lower layers reach it (graphic objects, park
// objects, the application frame).
//
// Its jobs are done by collaborators it owns:
//   GraphicRegistry              object id to graphic, the queues of
//                                additions and removals, the graphic pools
//   SceneVisibility              what the frame culls and draws: the grid
//                                of visible objects, the visibility test,
//                                the depth bounds of the main view
//   SceneDrawList                the frame's draw list
//   ScenePassList                the steps of the scene's draw (passes/)
//   ObjectPicker                 the colour pass and the ray picker
// and its own operations are spread over these files:
//   GraphicSystemImpl.cpp        start-up, shutdown, shader reload, device
//                                reset, the animation timer, option setters
//   GraphicSystemRegistry.cpp    registration, creation and recycling of
//                                graphics, and the subordination listeners
//   GraphicSystemSetup.cpp       limb attachments, texture sets, graphic
//                                set-up of game objects (CreateGraphic,
//                                UpdateGraphic)
//   GraphicSystemLevel.cpp       level set-up, terrain object, texture
//                                filtering
//   GraphicSystemLinks.cpp       the lower layers' links answered here
//   GraphicSystemFrame.cpp       indications and billboard fade, draw
//                                traversal and render mode, PrepareFrame,
//                                Update, Render and the object shader
//                                constants
//   GraphicSystemIcons.cpp       sprite atlas and object icons
//   GraphicSystemPicking.cpp     object and ground picking
//   GraphicSystemHosts.cpp       what the statistics and the object previews
//                                read of the system, and the frame timer

#include "app/FrameServices.h"
#include "core/Strings.h"
#include "core/memory/AllocObject.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiXform.h"
#include "engine/main/object/NiRefPtr.h"
#include "engine/main/scene/NiNode.h"
#include "graphicobjects/GraphicObject.h"
#include "graphicobjects/GraphicsCoreLink.h"
#include "graphics/device/DeviceCaps.h"
#include "graphics/system/GraphicRegistry.h"
#include "graphics/system/GraphicServiceSlots.h"
#include "graphics/system/GraphicStatisticsSource.h"
#include "graphics/system/IconSizing.h"
#include "graphics/system/ObjectPreviewHost.h"
#include "graphics/system/SceneDrawList.h"
#include "graphics/system/WaterPlaneDescription.h"
#include "objects/GameObjectPtr.h"
#include "park/ui/GraphicSystem.h"

#include <cstdint>
#include <memory>
#include <vector>

class BillboardSystem;
class GameObjectManager;
class GraphicObjectGrid;
class GraphicObjectKFM;
class IDirect3DDevice9;
class IndicationSystem;
class NiCamera;
class NiPlaneEq;
class NiRayPicker;
class NiTexture;
class NiVertexColorProperty;
class NiWireframeProperty;
class ObjectPicker;
class ScenePassList;
class SceneVisibility;
class SplitAlphaAccumulator;
class SpriteRepository;
enum EShader : int32_t;
struct EventData;

class GraphicSystemImpl : public AllocObject<GraphicSystemImpl>,
                          public GraphicsCoreLink,
                          public GraphicSystem,
                          public GraphicSystemLink,
                          public GraphicStatisticsSource,
                          public ObjectPreviewHost
{
public:
    // Render modes: one bit set while a pass runs.
    static constexpr uint32_t RenderMain = 1;
    static constexpr uint32_t RenderMirror = 2;
    static constexpr uint32_t RenderShadow = 4;
    static constexpr uint32_t RenderDepth = 8;
    static constexpr uint32_t SpecialPasses = RenderShadow | RenderDepth;
    // The indication kinds a graphic keeps from its creation.
    static constexpr uint32_t kMissionObjectiveIndication = 0;
    static constexpr uint32_t kNameIndication = 1;

    static constexpr uint16_t DrawListStartSize = SceneDrawList::StartSize;
    static constexpr uint16_t DrawListMaxSize = SceneDrawList::MaxSize;
    static constexpr uint32_t IconCategoryCount = 10;
    // Bit of a graphic's state word: brought up to date in this frame.
    static constexpr uint32_t FrameMark = 0x1000;

    using RegistryEntry = GraphicRegistry::Entry;
    using DrawRecord = SceneDrawList::Record;
    using DrawList = SceneDrawList;
    // Values of the current frame read by the passes and the shaders.
    struct FrameValues
    {
        std::vector<uint32_t> focusList;
        NiTexture* causticsTexture = nullptr;
        NiTexture* shadowTexture = nullptr;
        float waterHeight = 0.0f;
        float gameTime = 0.0f;
        float plantShadingFactor = 0.0f;
    };
    // What the game's draw hands to Render: the water plane and its textures.
    using FrameData = WaterPlaneDescription;

    GraphicSystemImpl();
    ~GraphicSystemImpl() override;
    GraphicSystemImpl(const GraphicSystemImpl&) = delete;
    GraphicSystemImpl& operator=(const GraphicSystemImpl&) = delete;

    // The services of other parts; set before Initialize.
    void SetServiceSlots(const GraphicServiceSlots& slots) { m_kSlots = slots; }
    const GraphicServiceSlots& GetServiceSlots() const { return m_kSlots; }

    // Start-up, shutdown and settings (GraphicSystemImpl.cpp).
    bool Initialize();
    void Shutdown();
    bool ReloadShaders();
    bool OnDeviceReset(bool before);
    bool UpdateAnimationStateMachine(const EventData& event);
    void SetWireframe(bool on);
    bool ToggleSceneDrawing();
    void ToggleDebugView();
    void ToggleShadows();
    void ApplyShadowDetail();
    void SetNormalMapping(bool on);
    void SetFur(bool on);
    void SetPostProcessing(bool on);
    void SetPostProcessEffect(bool on, int32_t effect);
    void SetPostProcessQuality(bool high);
    // The parameter preset the post-processing draws with: the quality's
    // (0 or 2) while post-processing is on, else 0.
    int32_t GetPostProcessPreset() const;
    void ToggleScreenOverlay();
    void RefreshLightReceivers();
    bool AdjustDecay(bool up);
    // Held in [0, 1] and written into every drawn object's DECAY.
    void SetDecay(float decay);
    bool NeedsBackgroundClear() const;

    // Object registry (GraphicSystemRegistry.cpp).
    // The registry's part of the park objects' link: AddObject queues,
    // RemoveObject queues or cancels, HasObject answers for both queues.
    void AddObject(GameObjectPtr object) override;
    bool HasObject(const GameObject& object) const override;
    void RemoveObject(uint32_t id) override;
    void ProcessPendingObjects();
    bool RegisterGraphic(GameObject& object);
    void UnregisterGraphic(uint32_t id);
    GraphicObject* GetGraphic(uint32_t id) const override;
    GraphicObject* GetOrCreateGraphic(GameObject& object);
    GraphicObject* CreateResourceGraphic(bool isCamera, bool usePools, const WString& folder,
                                         const WString& file);
    void ReleaseGraphic(uint32_t id);
    // Releases every registered graphic without the registry's queues.
    void ReleaseAllGraphics();
    // Detached from the lights and its batch group, reset, and given back
    // to the pool of its kind.
    void RecycleGraphic(GraphicObjectPtr graphic) override;
    bool AttachChildGraphic(const String& nodeName, GameObject& object, NiXform& out,
                            bool updateFirst);
    void SetParticlesActive(GameObject& object, bool on);
    bool AreParticlesActive(const GameObject& object) const;
    bool HasAnimationState(int32_t value, uint32_t id) const;
    bool RefreshGraphic(uint32_t id);
    // A child was attached to or detached from the parent: the parent's
    // graphic is rebuilt from its limbs; false when it has none.
    bool OnSubordinationChanged(uint32_t parentId, uint32_t childId);
    // Hangs OnSubordinationChanged into the object subordinator's attach and
    // detach listeners, once; the destructor takes it out again.
    void ListenToSubordination();
    bool AddToBatch(GraphicObject& graphic);
    void RemoveFromBatch(GraphicObject& graphic);
    const GraphicRegistry::Map& GetRegistry() const;
    const std::vector<uint32_t>& GetPendingAdditions() const;
    const std::vector<uint32_t>& GetPendingRemovals() const;
    const std::vector<GraphicObject*>& GetAnimatedGraphics() const;

    // Limbs, texture sets and graphic set-up (GraphicSystemSetup.cpp).
    bool UpdateLimbs(GraphicObject* graphic, GameObjectPtr object);
    void ApplyTextureSet(int32_t listKind, GraphicObject* graphic, GameObjectPtr object,
                         bool asLimb);
    GraphicObject* CreateGraphic(GameObject& object) override;
    void UpdateGraphic(GameObject& object, float time, GraphicObject* graphic, NiCamera* camera,
                       GraphicObject* parent, bool force, bool keepFrameMark, bool flag);
    // Nearest and farthest depth of an object along the view direction: the
    // graphic's world bound, or without a model the object's placement and
    // DIMENSION.
    static void GetObjectDepthRange(const NiPoint3& cameraPosition, const GraphicObject* graphic,
                                    const GameObject* object, const NiPoint3& direction,
                                    float& nearDepth, float& farDepth);

    // Indications and billboards (GraphicSystemFrame.cpp).
    void UpdateIndications(GameObject* object, NiAVObject* node, GraphicObject* graphic);
    void DrawIndication(uint32_t kind, GraphicObject* graphic, const NiPoint3& position,
                        uint32_t id, float radius);
    void DrawBillboard(GraphicObject* graphic, const NiPoint3& cameraPosition);
    static float DistanceFade(const GraphicObject& graphic);
    // 1 up to the last share of the limit, then falling linearly to 0 at the
    // limit; 0 for a limit that is not positive.
    static float FadeOver(float limit, float share, float distance);
    // The cell row of a billboard with the given share of a full turn.
    static uint32_t BillboardFrame(float fraction, uint32_t frames);

    // Draw traversal and render mode (GraphicSystemFrame.cpp).
    void UpdateObjectTree(GameObjectManager& objects, float time, GameObject* object,
                          GraphicObject* graphic, NiCamera* camera, GraphicObject* parent,
                          bool inherited, NiCamera* cameraOverride) override;
    void SetRenderMode(uint32_t mode);
    uint32_t GetRenderMode() const { return m_uiRenderMode; }
    // How the player's pointer acts on the park; the stamp and add-rail orders set 2.
    void SetInteractionMode(int32_t mode) { m_iInteractionMode = mode; }
    int32_t GetInteractionMode() const { return m_iInteractionMode; }
    void SetExteriorSuppressed(bool on);
    bool IsExteriorSuppressed() const { return m_bExteriorSuppressed; }
    void FitCameraToScene(NiCamera& camera);
    void ResetDrawList() override;
    // Empties the draw list, keeping its storage.
    void ClearDrawList() { m_kDrawList.Clear(); }
    // False when the list is full.
    bool AddDrawRecord(GraphicObject* graphic, GameObject* object);
    void SortDrawList();
    const DrawList& GetDrawList() const { return m_kDrawList; }

    // Visibility (GraphicSystemFrame.cpp).
    bool TestObjectVisibility(GraphicObject* graphic, GameObject& object, NiCamera& culler,
                              NiCamera* depthCamera);

    // Frame (GraphicSystemFrame.cpp).
    void PrepareFrame();
    void Update(NiCamera* camera, float time, NiCamera* viewCamera);
    void Render(const NiPlaneEq* clipPlane, NiCamera* camera, FrameData* frameData);
    void SetObjectShaderConstants(NiCamera* camera, GraphicObject* graphic) override;
    // Whether the camera is under water; the light system's part of the frame.
    bool UpdateUnderwater(float depth);
    const FrameValues& GetFrameValues() const { return m_kFrame; }
    // How many of a fur shader's passes a graphic at the distance draws.
    static uint32_t FurPassCount(float distance, const GraphicObject::FurValues& fur,
                                 uint32_t passes, uint32_t quality);
    // The caustics a graphic shows this frame; null when none.
    static NiTexture* CausticsFor(const FrameValues& frame, const GraphicObject& graphic,
                                  EShader shader);
    float GetNearBound() const;
    float GetFarBound() const;

    // Level set-up (GraphicSystemLevel.cpp).
    void SetupLevelGraphics();
    void SetTerrainObject(uint32_t id);
    uint32_t GetTerrainObject() const { return m_uiTerrainObject; }
    void ApplyTextureFiltering(int32_t mode, int32_t anisotropy);
    const DeviceCaps::TextureFiltering& GetTextureFiltering() const { return m_kFiltering; }
    bool CreateRayPicker();

    // Icons (GraphicSystemIcons.cpp).
    void BuildSpriteAtlas();
    // The pages of object icons, and of indication images and light rays.
    void BuildIconPages(SpriteRepository& atlas);
    // The pages of indication sprites and of the models of distant objects.
    void BuildBillboardPages(SpriteRepository& atlas);
    bool LoadObjectIcons();
    void DrawObjectIcon(const DrawRecord& record, const NiPoint3& position);
    const std::vector<uint16_t>& GetIconIndices() const { return m_kIconIndices; }
    // The atlas index of an icon category's icon (11: the object's own);
    // false for a category without an icon.
    bool IconIndexOf(int32_t category, uint16_t customIcon, uint16_t& index) const;
    // Size of an icon seen from the distance.
    float IconSize(float distance) const { return m_kIconSizing.SizeAt(distance); }

    // Picking (GraphicSystemPicking.cpp).
    bool InitializePicker();
    uint32_t PickObjectByColor(int32_t x, int32_t y);
    bool PickGround(NiPoint3& position, float heightOffset);
    void PickGroundAt(NiCamera* camera, int32_t x, int32_t y, float heightOffset,
                      NiPoint3& position, bool& hit);
    static void CollectChildIds(GameObjectManager& objects, std::vector<uint32_t>& ids,
                                GameObject& object);
    // A white line from 100 units along the camera's pick ray at the screen
    // point to the ground under the graphic of the id, drawn at once over
    // everything; nothing without the graphic or the ray.
    void DrawPickRayLine(NiCamera* camera, int32_t x, int32_t y, uint32_t id);
    // Whether the colour pass leaves the object out: the chased object
    // (id 0 for none) while near, NOPICK unless pick-everything, loose
    // obstacles.
    bool IsLeftOutOfPick(const GameObject& object, const GraphicObject& graphic,
                         uint32_t chasedId) const;
    // The registered object a picked model belongs to, climbed to the part
    // that answers picks; 0 for none.
    uint32_t ResolvePickedId(const NiAVObject* model) const;

    // Switches and values.
    bool IsInitialized() const { return m_bInitialized; }
    bool GetDrawAll() const { return m_bDrawAll; }
    void SetDrawAll(bool on) { m_bDrawAll = on; }
    bool GetPickEverything() const { return m_bPickEverything; }
    void SetPickEverything(bool on) { m_bPickEverything = on; }
    void SetColorPicking(bool on);
    void SetRayPicking(bool on);
    bool IsRayPickingUsed() const;
    bool GetSceneDrawing() const { return m_bSceneDrawing; }
    bool GetDebugView() const { return m_bDebugView; }
    // How many graphics' path overlays show a path: the debug view draws each
    // object's path.
    uint32_t CountShownPaths() const;
    bool GetWireframe() const;
    void SetGroundDrawing(bool on) { m_bGroundDrawing = on; }
    bool GetGroundDrawing() const { return m_bGroundDrawing; }
    void SetFurDetail(bool on) { m_bFurDetail = on; }
    bool GetFurDetail() const { return m_bFurDetail; }
    // How many graphics the last frame drew with their fur's shells.
    uint32_t GetFurGraphicsDrawn() const { return m_uiFurGraphicsDrawn; }
    void SetSizeMultiplier(float value) { m_fSizeMultiplier = value; }
    float GetSizeMultiplier() const { return m_fSizeMultiplier; }
    // The options' factors of objects' far and hide distances.
    void SetFarMultiplier(float factor) { m_fFarMultiplier = factor; }
    float GetFarMultiplier() const { return m_fFarMultiplier; }
    void SetHideMultiplier(float factor) { m_fHideMultiplier = factor; }
    float GetHideMultiplier() const { return m_fHideMultiplier; }
    bool GetShadows() const { return m_bShadows; }
    bool GetSkyDome() const { return m_bSky; }
    void SetSkyDome(bool on) { m_bSky = on; }
    // The weather's fog follows it every frame.
    bool GetFog() const { return m_bFog; }
    void SetFog(bool on) { m_bFog = on; }
    bool GetWaterDrawing() const { return m_bWaterDrawing; }
    void SetWaterDrawing(bool on) { m_bWaterDrawing = on; }
    bool GetLodForAll() const { return m_bLodForAll; }
    int32_t GetHighlightType() const { return m_iHighlightType; }
    void SetUnderwaterDepth(float depth) { m_fUnderwaterDepth = depth; }
    float GetUnderwaterDepth() const { return m_fUnderwaterDepth; }
    void SetFogFollowsDepth(bool on) { m_bFogFollowsDepth = on; }
    void SetCaustics(bool on) { m_bCaustics = on; }
    void SetLodForAll(bool on) { m_bLodForAll = on; }
    void SetGridType(int32_t type) { m_iGridType = type; }
    int32_t GetGridType() const { return m_iGridType; }
    void SetHighlightType(int32_t type) { m_iHighlightType = type > 3 ? 0 : type; }
    bool HasGroundHit() const { return m_bGroundHit; }
    const NiPoint3& GetGroundPosition() const { return m_kGroundPosition; }
    float GetDecayTestValue() const { return m_fDecayTestValue; }
    NiNode* GetSceneRoot() const { return m_spSceneRoot; }
    NiNode* GetPickRoot() const;
    NiRayPicker* GetRayPicker() const;
    IndicationSystem* GetIndicationSystem() const { return m_pkIndications.get(); }
    SpriteRepository* GetSpriteAtlas() const { return m_pkSpriteAtlas.get(); }
    BillboardSystem* GetIconSpriteSet() const { return m_pkIconSprites.get(); }
    GraphicObjectGrid& GetVisibleSet();

    // GraphicsCoreLink (GraphicSystemLinks.cpp).
    NiShader* GetShader(int32_t number) override;
    String GetShaderName(int32_t number) override;
    int32_t GetShaderNumber(std::string_view name) override;
    bool IsShaderName(std::string_view name) override;
    int64_t GetNewestShaderTime() override;
    int32_t LodVariantOf(int32_t number, bool lower) override;
    int32_t ShadowedVariantOf(int32_t number) override;
    int32_t ShadowVariantOf(int32_t number) override;
    int32_t PickingVariantOf(int32_t number) override;
    int32_t HighlightVariantOf(int32_t number) override;
    int32_t NormalMapVariantOf(int32_t number) override;
    int32_t DynamicTextureVariantOf(int32_t number) override;
    bool IsNormalMapShader(int32_t number) override;
    NiCamera* GetCurrentCamera() override;
    Sun GetSun() override;
    uint32_t GetPostProcessBlurSize() override;
    GraphicObject* CreateGraphicObject(GameObject& object) override;
    void DestroyGraphicObject(GraphicObject* graphic) override;
    void UpdateGraphicObject(GameObject& object, float time, GraphicObject& graphic,
                             NiCamera* camera, bool first, bool second, bool third) override;
    bool IsObjectVisible(GraphicObject& graphic, NiCamera* camera, bool flag) override;
    void SetShaderConstants(NiCamera* camera, GraphicObject* graphic) override;
    bool DrawLayerGeometry(const LayerRequest& request) override;
    NiTexture* GetGroundSurfaceTexture() override;
    uint32_t PrecacheGeometry(NiGeometry* geometry, uint32_t textureSetMask) override;
    bool SetGlobalConstant(std::string_view name, uint32_t size, const void* data) override;

    // The park objects' link (GraphicSystemLinks.cpp).
    bool GetNodeTransform(const String& nodeName, GameObjectPtr parent, bool update, NiXform& out,
                          bool& world) override;
    void EnableParticles(GameObject& object, bool on) override;
    void SetActivationHook(ActivationHook hook) override;

    // The application frame's link (GraphicSystemLinks.cpp).
    void SetDeveloperSwitch(bool on) override;
    void ToggleReplayView(int which) override;
    bool SaveScreenshot(std::u16string_view folder, std::u16string_view name) override;

    // The statistics' source (GraphicSystemHosts.cpp).
    uint32_t GetRegisteredCount() const override;
    void CollectModelRoots(std::vector<NiAVObject*>& roots) const override;
    NiAVObject* FindModelRoot(uint32_t objectId) const override;
    uint32_t GetTextureMemory(GraphicData::TextureMemoryMap& textures) const override;
    uint32_t GetRenderTextureMemory() const override;
    GraphicStatistics::RenderTargets GetRenderTargets() const override;
    GraphicStatistics::FrameTimes GetFrameTimes() const override { return m_kFrameTimes; }
    // The frame timer: one presented frame at the time in seconds.
    void CountFrame(float time);
    // An estimate in bytes: the registered graphics, the system itself and
    // the parts it made, the sprite atlas and icon sprites, the icon indices.
    uint32_t GetMemoryUsage() const;

    // The object previews' host (GraphicSystemHosts.cpp).
    NiDX9Renderer* GetRenderer() override;
    NiCamera* GetMainCamera() override;
    void RequestBoneScales(GraphicObject& graphic) override;
    bool IsLoDShader(int32_t shader) override;
    float GetStepTime() override;
    float GetGameTime() override { return GameTimeSeconds(); }

private:
    // The steps of Initialize, in order (GraphicSystemImpl.cpp).
    bool RefuseSecondStart();
    bool TakeDevice();
    bool CreateSceneHelpers();
    bool StartShaders();
    bool StartFocus();
    bool StartIndications();
    bool StartPlants();
    bool StartLensFlare();
    bool StartExterior();
    bool StartDeepSea();
    bool StartPostProcessing();
    bool StartBillboards();
    bool StartWater();
    bool StartAnimationTimer();
    bool StartShadowMapping();
    bool StartDepthMap();
    bool CreateSceneRoot();

    // Takes this system's listeners out of the object subordinator, when it still exists.
    void StopListeningToSubordination();
    bool IsDrawn(const GameObject& object) const;
    bool IsFocused(uint32_t id) const;
    // The jobs of Update, in order.
    void BeginFrameValues(NiCamera& camera, bool mainView);
    void WalkVisibleObjects(NiCamera& camera, float time, NiCamera* viewCamera, bool mainView);
    void AddDrawListSprites(const NiCamera& camera, bool mainView);
    void UpdateFrameEffects(NiCamera& camera, float time, bool mainView);
    void StoreFrameTextures(float time);
    void WalkSubObject(GameObjectManager& objects, float time, uint32_t id, GameObject* object,
                       GraphicObject* graphic, NiCamera* camera, GraphicObject* parent);
    void DrawScenePasses(const NiPlaneEq* clipPlane, NiCamera& camera, FrameData* frameData,
                         bool underWater);
    static void SetLayerConstants(const GraphicObject& graphic);
    static void SetFurConstants(const GraphicObject& graphic);
    void BindCaustics(GraphicObject& graphic, EShader shader) const;
    void LimitFurPasses(const GraphicObject& graphic, EShader shader) const;
    void SetDepthWrites(bool on) const;
    void UpdateTextureLayers(GraphicObject& graphic, GameObject& object, NiNode* node);
    float GameTimeSeconds() const;
    // The ground viewer's root node, or null.
    NiNode* GroundRoot() const;
    void ApplyDistances(GraphicObject& graphic, const GameObject& object) const;
    // The indications an object asks for when its graphic is made: its mission
    // objective and its name tag, kept as the graphic's kinds 0 and 1.
    void ApplyCreationIndications(GraphicObject& graphic, const GameObject& object) const;
    // On its parent's node when it has a parent, else where the object stands.
    static void PlaceGraphic(GameObject& object, GraphicObject& graphic, GraphicObject* parent);
    static void PlaceOnParent(GameObject& object, GraphicObject& graphic, GraphicObject& parent);
    // Distances, surface values (gloss, decay, snow, fur) and tints of the texture sets.
    void ApplySurfaceValues(const GameObject& object, GraphicObject& graphic) const;
    static void UpdateAnimationVariables(GameObject& object, GraphicObjectKFM& graphic, float time);
    static void ApplyBends(const GameObject& object, GraphicObjectKFM& graphic);
    // The snow on the terrain cell of the object's CELL; 0 without a valid cell.
    static float CellSnow(const GameObject& object);
    static void ApplyFurValues(const GameObject& object, GraphicObject& graphic);
    // Particle systems of a model emit while shown.
    static void SetParticleSystemsShown(NiAVObject* tree, bool on);
    static bool AnyParticleSystemShown(const NiAVObject* tree);

    // First, so that it goes last: its pools' storage holds the graphics.
    std::unique_ptr<GraphicRegistry> m_pkRegistry;
    bool m_bGroundHit = false;
    NiPoint3 m_kGroundPosition;
    uint32_t m_uiTerrainObject = 0;
    std::unique_ptr<ObjectPicker> m_pkPicker;
    // Shown on the GUI graphic system's screen camera on request.
    NiNodePtr m_spScreenOverlay;
    bool m_bScreenOverlayShown = false;
    NiRefPtr<SplitAlphaAccumulator> m_spAlphaAccumulator;
    NiRefPtr<NiWireframeProperty> m_spWireframe;
    bool m_bInitialized = false;
    bool m_bDrawAll = false;
    bool m_bPickEverything = false;
    bool m_bGlobalConstantsPerFrame = true;
    bool m_bSceneDrawing = true;
    bool m_bDebugView = false;
    bool m_bGroundDrawing = true;
    bool m_bWaterDrawing = true;
    bool m_bShadows = true;
    bool m_bShadowMapUsed = true;
    bool m_bSky = true;
    bool m_bFog = true;
    bool m_bFurDetail = true;
    uint32_t m_uiFurGraphicsDrawn = 0;
    bool m_bExteriorSuppressed = false;
    float m_fDecayTestValue = 0.0f;
    float m_fSizeMultiplier = 1.0f;
    float m_fNearMultiplier = 1.0f;
    float m_fFarMultiplier = 1.0f;
    float m_fHideMultiplier = 1.0f;
    IconSizing m_kIconSizing;
    IDirect3DDevice9* m_pkDevice = nullptr;
    NiNodePtr m_spSceneRoot;
    std::unique_ptr<SpriteRepository> m_pkSpriteAtlas;
    std::unique_ptr<BillboardSystem> m_pkIconSprites;
    uint8_t m_ucBillboardFrames = 4;
    std::unique_ptr<IndicationSystem> m_pkIndications;
    std::vector<uint16_t> m_kIconIndices;
    float m_fUnderwaterDepth = 0.0f;
    bool m_bUnderWater = false;
    bool m_bFogFollowsDepth = false;
    bool m_bCaustics = false;
    bool m_bLodForAll = false;
    int32_t m_iGridType = 0;
    int32_t m_iHighlightType = 0;
    uint32_t m_uiRenderMode = RenderMain;
    int32_t m_iInteractionMode = 0;
    std::unique_ptr<SceneVisibility> m_pkVisibility;
    SceneDrawList m_kDrawList;
    std::unique_ptr<ScenePassList> m_pkScenePasses;
    // Ids of the objects on the current draw walk's path; a sub-object
    // already on it (a cycle in ids read from a save) is not walked again.
    std::vector<uint32_t> m_kWalkPath;
    FrameValues m_kFrame;
    // The filters the shaders are told (global constants point at them).
    DeviceCaps::TextureFiltering m_kFiltering;

    GraphicServiceSlots m_kSlots;
    ActivationHook m_pfnActivationHook = nullptr;
    bool m_bCoreInstalled = false;
    // The post-processing level last set; -1 before the first.
    int32_t m_iPostProcessQuality = -1;
    GraphicStatistics::FrameTimes m_kFrameTimes;
};
