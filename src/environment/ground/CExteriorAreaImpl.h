#pragma once
// The world around and above the terrain square: a sky dome, a scrolling
// cloud layer, a panorama at the horizon (the standard panorama graphic, or
// the graphics listed in the record "extarea") and a flat ground ring out to
// the panorama. It keeps the sky colours and hands the sky, cloud, ground
// and panorama shaders their constants. The level editor, the light sets
// and the graphic system write the public fields directly.

#include "core/Singleton.h"
#include "core/Strings.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriStrips.h"
#include "engine/main/math/NiColorA.h"
#include "engine/main/properties/NiWireframeProperty.h"
#include "engine/main/scene/NiNode.h"
#include "environment/GraphicResourceHold.h"
#include "environment/TimerUpdate.h"
#include "graphics/scene/ExteriorAreaLink.h"
#include "graphics/shaders/EShader.h"

#include <cstdint>
#include <vector>

struct EventData;
class NiAVObject;

// What the ground ring takes from the tiled ground and its surfaces.
class ExteriorGroundSource
{
public:
    virtual ~ExteriorGroundSource() = default;
    // The name of the surface list's default surface.
    virtual WString GetDefaultSurfaceName() const = 0;
    // The glossiness of the named surface, 10 when it has none of its own.
    virtual float GetSurfaceGlossiness(const WString& name) const = 0;
    virtual uint32_t GetVertsPerTile() const = 0;
    virtual uint32_t GetTilesPerSide() const = 0;
    // The colour the ground is tinted with while a highlight layer is
    // shown; false when none is.
    virtual bool GetHighlightTint(NiColorA& tint) const = 0;
};

class CExteriorAreaImpl : public ExteriorAreaLink
{
public:
    static constexpr float kCloudHeight = 2000.0f;

    CExteriorAreaImpl();
    ~CExteriorAreaImpl() override;
    CExteriorAreaImpl(const CExteriorAreaImpl&) = delete;
    CExteriorAreaImpl& operator=(const CExteriorAreaImpl&) = delete;

    void SetGroundSource(const ExteriorGroundSource* source) { m_pkGroundSource = source; }

    // The sky colour of every level, then Load.
    bool Initialize(const NiColorA& colour) override;
    // Builds every enabled piece around the current terrain; false when the
    // terrain has no size or a piece fails.
    bool Load();
    void Shutdown() override;
    // The timer callback "CExteriorAreaImpl::Update": scrolls the clouds.
    bool Update(const EventData& event);
    // One frame's cloud scroll while the game runs, at the camera's height.
    void ScrollClouds(float cameraZ);

    void Draw(NiCamera& camera, bool drawSkydome, bool drawGround, bool drawClouds,
              bool drawPanorama) override;
    void DrawPanorama(NiCamera& camera);
    void DrawElementNodes(NiCamera& camera) override { DrawPanorama(camera); }
    bool HasElements() const override { return !panoramaGraphics.empty(); }
    bool HasSecondLayerEntries() const override { return !panoramaGraphics.empty(); }
    // The graphic system's sky switch: clouds, panorama, sky dome shown.
    void SetDrawSwitches(bool clouds, bool panorama, bool skydome) override;
    bool CoversBackground() const override;
    void SetDepthPass(bool on) override { SetShadowMapShaders(on); }

    void SetWeather(float value);
    bool SetGroundTexture(const WString& folder, const WString& name);
    void SetPanoramaTexture(const WString& name, const WString& folder);
    bool SetSkydome(const WString& name, const WString& folder);
    void SetGroundEnabled(bool on);
    void SetCloudsEnabled(bool on);
    void SetPanoramaEnabled(bool on);
    void SetSkydomeEnabled(bool on);
    void SetWireframe(bool on) override;
    bool SetShadowMapShaders(bool on);
    bool ReapplyShaders() override;
    NiColorA GetSkyColor() const override { return skyColor; }

    // The accumulated cloud scroll of the process.
    static float GetCloudOffset() { return s_fCloudOffset; }

    NiRefPtr<NiWireframeProperty> wireframeProperty;
    NiTriShapePtr groundShape;
    NiTriStripsPtr cloudPlane;
    NiRefPtr<NiNode> skydome;
    NiRefPtr<NiNode> panorama;
    NiColorA startSkyColor{0.3f, 0.5f, 0.8f, 1.0f};
    NiColorA baseSkyColor{0.3f, 0.5f, 0.8f, 1.0f};
    NiColorA skyColor{0.3f, 0.5f, 0.8f, 1.0f};
    NiColorA zenithColor{0.0f, 0.34f, 0.71f, 1.0f};
    NiColorA horizonColor{0.7f, 0.4f, 0.2f, 1.0f};
    float surfaceIterationsPerUnit = 1.0f;
    float weather = 0.1f;
    float cloudSizeFactor = 1.0f;
    float groundSnow = 0.0f;
    float groundHeight = 0.0f;
    float glossiness = 20.0f;
    float panoramaSize = 0.0f;
    bool loaded = false;
    bool groundEnabled = true;
    bool cloudsEnabled = true;
    bool panoramaEnabled = true;
    bool skydomeEnabled = true;
    bool groundVisible = true;
    bool cloudsVisible = true;
    bool panoramaVisible = true;
    bool skydomeVisible = true;
    bool groundTextureSet = false;
    WString groundTexture;
    WString groundFolder;
    WString panoramaTexture;
    WString panoramaFolder;
    WString skydomeName;
    WString skydomeFolder;
    std::vector<NiRefPtr<NiNode>> panoramaGraphics;
    bool shadowShaders = false;
    bool advancedSkydome = true;

private:
    // Piece builders and releasers; the ring and panorama ones live in
    // CExteriorAreaGround.cpp.
    bool LoadClouds();
    bool LoadSkydome();
    bool LoadGround();
    bool LoadPanorama();
    bool LoadPanoramaGraphics();
    void ReleaseClouds();
    void ReleaseSkydome();
    void ReleaseGround();
    void ReleasePanorama();
    void DrawSkydome(NiCamera& camera);
    void DrawGround(NiCamera& camera);
    void DrawClouds(NiCamera& camera);
    void PutGroundNormalMap(const WString& name, uint32_t slot);
    float GroundGlossiness(const WString& name) const;
    // Switches one piece on or off: released when off, built when on and
    // loaded.
    void SwitchPiece(bool& enabled, bool on, void (CExteriorAreaImpl::*release)(),
                     bool (CExteriorAreaImpl::*load)());
    EShader SkydomeShader() const { return advancedSkydome ? SHADER_SKYDOME2 : SHADER_SKYDOME; }
    // Places a loaded graphic at the terrain centre, scaled to the size.
    void PlaceAtCentre(NiAVObject& node, float size) const;
    float TerrainSize() const;

    const ExteriorGroundSource* m_pkGroundSource = nullptr;
    GraphicResourceHold m_kCloudResources;
    GraphicResourceHold m_kSkydomeResources;
    GraphicResourceHold m_kGroundResources;
    GraphicResourceHold m_kPanoramaResources;
    // Apart from the panorama's graphic, whose entry may share the name.
    GraphicResourceHold m_kPanoramaTextureResources;
    TimerUpdate<CExteriorAreaImpl> m_kTimerUpdate{"CExteriorAreaImpl::Update", this,
                                                  &CExteriorAreaImpl::Update};

    static inline float s_fCloudOffset = 0.0f;
};

inline CExteriorAreaImpl& EXTERIORAREA()
{
    return Singleton<CExteriorAreaImpl>::Instance();
}
