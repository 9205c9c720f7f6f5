#pragma once
// Stand-ins for the services behind the graphic system's slots. Each writes
// the calls that matter to start-up, shutdown and the option setters into
// one shared journal ("focus.Initialize", "shadow.Initialize 2048 0", ...),
// and its start-up answer can be switched to a failure.

#include "graphics/batch/BatchRendererLink.h"
#include "graphics/effects/PostProcessingLink.h"
#include "graphics/focus/FocusSystemLink.h"
#include "graphics/focus/HighlightLink.h"
#include "graphics/scene/CausticsLink.h"
#include "graphics/scene/DeepSeaEffectLink.h"
#include "graphics/scene/EnvironmentWaterLink.h"
#include "graphics/scene/ExteriorAreaLink.h"
#include "graphics/scene/GroundViewerLink.h"
#include "graphics/scene/LensFlareLink.h"
#include "graphics/scene/PlantSystemLink.h"
#include "graphics/scene/WeatherLink.h"
#include "graphics/screenshot/ScreenshotWriterLink.h"
#include "graphics/shadow/DepthMapLink.h"
#include "graphics/shadow/ShadowMappingLink.h"
#include "graphics/system/GraphicServiceSlots.h"
#include "graphics/water/MirrorWaterLink.h"

#include "engine/main/math/NiColorA.h"
#include "engine/main/scene/NiNode.h"
#include "graphicobjects/GraphicObject.h"

#include <algorithm>
#include <string>
#include <vector>

using GraphicJournal = std::vector<std::string>;

// A service that records into the journal and may fail its start-up.
class JournalledService
{
public:
    JournalledService(GraphicJournal& journal, std::string name)
        : m_journal(journal), m_name(std::move(name))
    {
    }
    bool fails = false;

protected:
    void Note(const std::string& call) const { m_journal.push_back(m_name + "." + call); }
    bool Start(const std::string& call = "Initialize") const
    {
        Note(call);
        return !fails;
    }

private:
    GraphicJournal& m_journal;
    std::string m_name;
};

class FakeFocus : public FocusSystemLink, public JournalledService
{
public:
    using JournalledService::JournalledService;
    bool Initialize() override { return Start(); }
    void Shutdown() override { Note("Shutdown"); }
    const std::vector<uint32_t>& GetFocusList() const override { return focusList; }
    void SetLayerGround(NiNode* node) override { ground = node; }
    void SetShadowPass(bool) override {}
    void SetDepthPass(bool) override {}
    void Update(NiCamera&, float) override {}
    void DrawInfluenceBorders(NiCamera&) override {}
    void DrawLayers(NiCamera&) override {}
    void DrawArrow(NiCamera&) override {}
    void DrawSelectionHighlight(NiCamera&, bool) override {}
    bool ReapplyShaders() override { return true; }
    bool DrawLayerGeometry(const GraphicsCoreLink::LayerRequest&) override { return false; }
    std::vector<uint32_t> focusList;
    NiNode* ground = nullptr;
};

class FakeHighlight : public HighlightLink, public JournalledService
{
public:
    using JournalledService::JournalledService;
    bool Initialize() override { return Start(); }
    void SetEnabled(bool on) override { Note(on ? "SetEnabled 1" : "SetEnabled 0"); }
    void Release() override { Note("Release"); }
};

class FakePlants : public PlantSystemLink, public JournalledService
{
public:
    using JournalledService::JournalledService;
    bool IsInitialized() const override { return initialized; }
    bool Initialize() override
    {
        initialized = !fails;
        return Start();
    }
    void Shutdown() override { initialized = false; }
    void SetOptionBits(uint32_t, bool) override {}
    float GetShadingFactor() const override { return shading; }
    void SetShadingFactor(float factor) override { shading = factor; }
    void AddObject(GameObject&) override { Note("AddObject"); }
    void RemoveObject(GameObject&) override { Note("RemoveObject"); }
    bool HasListener() const override { return false; }
    void SetDepthPass(bool) override {}
    void Update(NiCamera&, float) override {}
    void DrawOpaque(NiCamera&, bool) override {}
    void DrawAlpha(NiCamera&) override {}
    bool ReapplyShaders() override { return true; }
    bool initialized = false;
    float shading = 0.0f;
};

class FakeShadow : public ShadowMappingLink, public JournalledService
{
public:
    using JournalledService::JournalledService;
    bool IsSupported() const override { return supported; }
    bool IsCreated() const override { return created; }
    bool Initialize(uint32_t size, bool high) override
    {
        created = !fails;
        return Start("Initialize " + std::to_string(size) + (high ? " 1" : " 0"));
    }
    void SetActive(bool on) override { Note(on ? "SetActive 1" : "SetActive 0"); }
    bool OnDeviceLost(bool) override { return true; }
    void Release() override { created = false; }
    NiTexture* GetTexture() const override { return nullptr; }
    NiTexture* GetDefaultTexture() const override { return nullptr; }
    const float* GetLightViewProj() const override { return nullptr; }
    NiCamera* GetLightCamera() const override { return nullptr; }
    bool supported = true;
    bool created = false;
};

class FakeDepth : public DepthMapLink, public JournalledService
{
public:
    using JournalledService::JournalledService;
    bool IsCreated() const override { return created; }
    bool Initialize(uint32_t width, uint32_t height) override
    {
        created = !fails;
        return Start("Initialize " + std::to_string(width) + "x" + std::to_string(height));
    }
    bool IsInUse() const override { return inUse; }
    void SetInUse(bool on) override { inUse = on; }
    bool OnDeviceLost(bool) override { return true; }
    void Reset() override { created = false; }
    bool created = false;
    bool inUse = true;
};

class FakePost : public PostProcessingLink, public JournalledService
{
public:
    using JournalledService::JournalledService;
    bool IsCreated() const override { return created; }
    void Create() override
    {
        created = true;
        Note("Create");
    }
    void Destroy() override
    {
        created = false;
        Note("Destroy");
    }
    bool Initialize() override { return Start(); }
    void ReleaseResources() override { Note("ReleaseResources"); }
    bool OnDeviceLost(bool) override { return true; }
    void SetBloom(bool on) override { bloom = on; }
    void SetDepthOfField(bool) override {}
    void SetLightRays(bool) override {}
    void SetQuality(uint32_t level, uint32_t size) override
    {
        Note("SetQuality " + std::to_string(level) + " " + std::to_string(size));
    }
    NiTexture* CopyScene() override { return nullptr; }
    bool ReapplyShaders() override { return true; }
    uint32_t GetBlurSize() const override { return 0; }
    void Render(NiCamera&) override { Note("Render"); }
    bool created = false;
    bool bloom = false;
};

class FakeLensFlare : public LensFlareLink, public JournalledService
{
public:
    using JournalledService::JournalledService;
    bool Initialize() override { return Start(); }
    void Shutdown() override { Note("Shutdown"); }
    NiAVObject* GetElement(uint32_t) const override { return nullptr; }
};

class FakeExterior : public ExteriorAreaLink, public JournalledService
{
public:
    using JournalledService::JournalledService;
    bool Initialize(const NiColorA& colour) override
    {
        initColour = colour;
        return Start();
    }
    void Shutdown() override { Note("Shutdown"); }
    void SetWireframe(bool) override {}
    void Draw(NiCamera&, bool, bool, bool, bool) override {}
    void DrawElementNodes(NiCamera&) override {}
    bool HasElements() const override { return false; }
    bool HasSecondLayerEntries() const override { return false; }
    void SetDrawSwitches(bool, bool, bool) override {}
    bool CoversBackground() const override { return true; }
    void SetDepthPass(bool) override {}
    bool ReapplyShaders() override { return true; }
    NiColorA GetSkyColor() const override { return NiColorA(0.2f, 0.4f, 0.6f, 1.0f); }
    NiColorA initColour;
};

class FakeDeepSea : public DeepSeaEffectLink, public JournalledService
{
public:
    using JournalledService::JournalledService;
    bool Initialize() override { return Start(); }
    void ClearList() override { Note("ClearList"); }
    void ResetTimer() override {}
    bool IsEnabled() const override { return false; }
    void Update(BillboardSystem*, NiCamera*, float) override {}
    void Draw(NiCamera&) override {}
};

class FakeWater : public EnvironmentWaterLink, public JournalledService
{
public:
    using JournalledService::JournalledService;
    bool Initialize() override { return Start(); }
    void Destroy() override { Note("Destroy"); }
    void SetMirrorNode(GraphicObject* graphic) override { mirror = graphic; }
    bool ReapplyShaders() override { return true; }
    void Draw(const WaterPlaneDescription&, NiCamera&, bool) override {}
    void DrawDepth(const WaterPlaneDescription&, NiCamera&, bool) override {}
    GraphicObject* mirror = nullptr;
};

class FakeScreenshots : public ScreenshotWriterLink, public JournalledService
{
public:
    using JournalledService::JournalledService;
    void Create() override { Note("Create"); }
    void Destroy() override { Note("Destroy"); }
    bool OnDeviceLost(bool) override { return true; }
    bool SaveScreenshot(std::u16string_view, std::u16string_view) override
    {
        Note("SaveScreenshot");
        return true;
    }
};

class FakeGround : public GroundViewerLink, public JournalledService
{
public:
    using JournalledService::JournalledService;
    NiNode* GetRootNode() const override { return root; }
    uint32_t GetTileResolution() const override { return tileResolution; }
    bool FitTerrain(bool) override { return true; }
    bool SetNormalMapping(bool) override { return true; }
    void SetWireframe(bool) override {}
    void SetShadows(bool) override {}
    void SetDepthPass(bool) override {}
    void Draw(NiCamera&) override {}
    void DrawPick(NiCamera&) override {}
    uint32_t GetCausticsMode() const override { return 0; }
    float GetDeepSeaFactor() const override { return 0.0f; }
    bool ReapplyShaders() override { return true; }
    void ReleaseTiles() override { Note("ReleaseTiles"); }
    NiTexture* GetSurfaceTexture() const override { return nullptr; }
    int32_t GetGroundTilesPerSide() const override { return tilesPerSide; }
    int32_t GetGroundVerticesPerTile() const override { return verticesPerTile; }
    NiNodePtr root = new NiNode;
    uint32_t tileResolution = 1;
    int32_t tilesPerSide = 1;
    int32_t verticesPerTile = 17;
};

// Every slot filled, all recording into one journal.
struct FakeGraphicServices
{
    GraphicJournal journal;
    FakeFocus focus{journal, "focus"};
    FakeHighlight highlight{journal, "highlight"};
    FakePlants plants{journal, "plants"};
    FakeShadow shadow{journal, "shadow"};
    FakeDepth depth{journal, "depth"};
    FakePost post{journal, "post"};
    FakeLensFlare lensFlare{journal, "lensflare"};
    FakeExterior exterior{journal, "exterior"};
    FakeDeepSea bubbles{journal, "bubbles"};
    FakeDeepSea volumes{journal, "volumes"};
    FakeWater water{journal, "water"};
    FakeScreenshots screenshots{journal, "screenshots"};
    FakeGround ground{journal, "ground"};

    GraphicServiceSlots Slots()
    {
        GraphicServiceSlots slots;
        slots.focus = &focus;
        slots.highlight = &highlight;
        slots.plants = &plants;
        slots.shadow = &shadow;
        slots.depth = &depth;
        slots.post = &post;
        slots.lensFlare = &lensFlare;
        slots.exterior = &exterior;
        slots.deepSeaBubbles = &bubbles;
        slots.deepSeaVolumes = &volumes;
        slots.water = &water;
        slots.screenshots = &screenshots;
        slots.ground = &ground;
        return slots;
    }
    bool Called(const std::string& call) const
    {
        return std::find(journal.begin(), journal.end(), call) != journal.end();
    }
};
