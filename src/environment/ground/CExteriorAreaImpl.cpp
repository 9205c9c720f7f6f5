/*
 * Builds, draws and releases the pieces around the terrain, each with its own load, release and
 * draw steps and its own hold on graphic resources. Load clears everything, works out the shared
 * sizes and then builds the enabled pieces; the draw methods do nothing until it has set loaded.
 * The enabled flags decide whether a piece is built, the visible flags whether a built one is
 * drawn. A timer callback scrolls the clouds between frames, and the shadow pass swaps the shaders
 * of all pieces and later swaps them back.
 */
#include "environment/ground/CExteriorAreaImpl.h"

#include "ai/AITime.h"
#include "ai/terrain/TerrainImpl.h"
#include "core/ErrorImpl.h"
#include "core/files/FolderRelations.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/render/NiShaderCreator.h"
#include "engine/main/scene/NiCamera.h"
#include "environment/EnvironmentShading.h"
#include "graphicobjects/SceneGraphHelpers.h"
#include "graphics/scene/LightSystem.h"
#include "objects/Config.h"
#include "park/ui/ParkCamera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

constexpr std::u16string_view kExteriorSource = u"Source\\CExteriorAreaImpl";

} // namespace

CExteriorAreaImpl::CExteriorAreaImpl() = default;

// The timer entry points at this object, so it has to be removed before the object goes.
CExteriorAreaImpl::~CExteriorAreaImpl()
{
    Shutdown();
}

// startSkyColor keeps the colour for later loads, as Load copies it back into baseSkyColor each
// time.
bool CExteriorAreaImpl::Initialize(const NiColorA& colour)
{
    startSkyColor = colour;
    baseSkyColor = colour;
    skyColor = colour;
    return Load();
}

float CExteriorAreaImpl::TerrainSize() const
{
    return TERRAIN().GetWorldSize();
}

// Sizes, heights and names are set before the pieces, whose builders read them. On failure loaded
// stays false, so nothing is drawn, and the pieces already built wait for the next Shutdown.
bool CExteriorAreaImpl::Load()
{
    Shutdown();
    const float size = TerrainSize();
    if (size == 0.0f)
    {
        return false;
    }
    // This is the radius the panorama is scaled to, 3.5 times the terrain: a side of 1000 gives
    // 3500, and the sky dome, at 1.5 times that, gets 5250.
    panoramaSize = 2.0f * size * 1.75f;
    // A data tree that can neither give nor take the setting keeps the
    // current repeat rather than failing the whole start-up.
    Config viewer(u"GroundViewer", u".");
    bool found = false;
    const float iterations =
        viewer.Get<float>("surfaceiterationsperunit", found, surfaceIterationsPerUnit);
    if (found)
    {
        surfaceIterationsPerUnit = iterations;
    }
    // Names set for an earlier level don't carry over, since every load starts again from these
    // defaults.
    groundTexture = u"gras";
    groundFolder = GetGuiRelation(u"ground");
    panoramaTexture = u"panorama";
    panoramaFolder = GetGuiRelation(u"environment");
    skydomeName = u"skydome";
    skydomeFolder = panoramaFolder;
    baseSkyColor = startSkyColor;
    groundHeight = TERRAIN().GetDefaultHeight();

    // The pieces are built in this order and the first failure stops the rest. A disabled piece is
    // skipped and doesn't count as a failure.
    if ((cloudsEnabled && !LoadClouds()) || (groundEnabled && !LoadGround()) ||
        (panoramaEnabled && !LoadPanorama()) || (skydomeEnabled && !LoadSkydome()))
    {
        return false;
    }
    // Only a complete load gets the timer, so the callback isn't registered over half-built
    // pieces.
    m_kTimerUpdate.Register();
    loaded = true;
    return true;
}

// May run at any time and more than once, as it does at the start of every Load. The enabled and
// visible switches survive it, while the texture repeat goes back to 1 for the next Load to read
// anew.
void CExteriorAreaImpl::Shutdown()
{
    m_kTimerUpdate.Remove();
    // Pieces built before a failed load go too, loaded or not.
    ReleaseGround();
    ReleaseClouds();
    ReleasePanorama();
    ReleaseSkydome();
    wireframeProperty = nullptr;
    surfaceIterationsPerUnit = 1.0f;
    loaded = false;
}

// Builds the cloud layer as one four-vertex strip with two sets of texture coordinates and three
// maps. A single missing map fails the piece.
bool CExteriorAreaImpl::LoadClouds()
{
    Config weatherRecord(u"weather", u".");
    bool found = false;
    cloudSizeFactor = weatherRecord.Get<float>("cloudsizefactor", found, cloudSizeFactor);

    const float size = TerrainSize();
    // The plane is eight terrain sides wide: for a size of 1000 the corners run from -3500 to
    // 4500.
    const float lo = size * 0.5f - 4.0f * size;
    const float hi = size * 0.5f + 4.0f * size;
    // One repeat covers 25 units while both factors are 1: a size of 1000 gives t = 320 over a
    // width of 8000.
    const float t = surfaceIterationsPerUnit * 4.0f * size * 2.0f * 0.04f * cloudSizeFactor;
    auto vertex = std::make_unique<NiPoint3[]>(4);
    vertex[0] = NiPoint3(hi, lo, kCloudHeight);
    vertex[1] = NiPoint3(lo, lo, kCloudHeight);
    vertex[2] = NiPoint3(hi, hi, kCloudHeight);
    vertex[3] = NiPoint3(lo, hi, kCloudHeight);
    auto texture = std::make_unique<NiTexCoordPair[]>(8);
    // The first four pairs repeat the texture t times across the plane, the last four stretch it
    // once over the whole. Each set follows the order of the vertices above.
    const std::array<NiTexCoordPair, 8> coords = {
        NiTexCoordPair(0, 0), NiTexCoordPair(t, 0), NiTexCoordPair(0, t), NiTexCoordPair(t, t),
        NiTexCoordPair(0, 0), NiTexCoordPair(1, 0), NiTexCoordPair(0, 1), NiTexCoordPair(1, 1)};
    std::copy(coords.begin(), coords.end(), texture.get());
    auto lengths = std::make_unique<uint16_t[]>(1);
    // One strip of four indices makes the plane's two triangles.
    lengths[0] = 4;
    auto strip = std::make_unique<uint16_t[]>(4);
    for (uint16_t i = 0; i < 4; ++i)
    {
        strip[i] = i;
    }
    cloudPlane = new NiTriStrips(4, std::move(vertex), nullptr, nullptr, std::move(texture), 2, 0,
                                 2, 1, std::move(lengths), std::move(strip));
    cloudPlane->SetName("CloudPlane");
    cloudPlane->AttachProperty(new NiTexturingProperty);

    const WString folder = GetGuiRelation(u"environment");
    struct CloudMap
    {
        const char16_t* name;
        bool asShaderMap;
        uint32_t set;
        uint32_t slot;
    };
    static constexpr CloudMap kCloudMaps[] = {
        {u"cloud1", false, 0, 0}, {u"cloud2", true, 0, 0}, {u"cloudmask", true, 1, 1}};
    for (const CloudMap& map : kCloudMaps)
    {
        NiTexturePtr loadedTexture = m_kCloudResources.LoadTexture(folder, map.name);
        if (!loadedTexture)
        {
            return false;
        }
        SetTreeTexture(cloudPlane, loadedTexture, map.asShaderMap, map.set, map.slot);
    }
    AttachEnvironmentShader(cloudPlane, SHADER_CLOUDS);
    RefreshEnvironmentPiece(*cloudPlane);
    return true;
}

// Loads the dome, scales it beyond the panorama and picks its shader. panoramaSize and
// groundHeight must already hold the values of the current terrain.
bool CExteriorAreaImpl::LoadSkydome()
{
    NiNode* root = m_kSkydomeResources.LoadScene(skydomeFolder, skydomeName);
    if (!root)
    {
        ERRORLOG()
            .At(kExteriorSource, __LINE__)
            .Error(u"load graphic data (#/#) failed", skydomeFolder, skydomeName);
        return false;
    }
    skydome = root;
    PlaceAtCentre(*skydome, panoramaSize * 1.5f);
    Config extarea(u"extarea", u"environment");
    // A record without the entry leaves advancedSkydome as it is. The shader is attached after
    // this, because SkydomeShader chooses by that flag.
    if (extarea.HasVariable<bool>("advancedshader"))
    {
        bool found = false;
        advancedSkydome = extarea.Get<bool>("advancedshader", found, advancedSkydome);
    }
    AttachEnvironmentShader(skydome, SkydomeShader());
    skydome->Update(0.0f, true);
    return true;
}

// Scales the node so that its bounding radius becomes the size, whatever units the graphic was
// made in.
void CExteriorAreaImpl::PlaceAtCentre(NiAVObject& node, float size) const
{
    const float half = TerrainSize() * 0.5f;
    node.SetTranslate(NiPoint3(half, half, groundHeight));
    RefreshEnvironmentPiece(node);
    // The radius is read after the refresh and already includes the node's scale, so the scale is
    // multiplied and not replaced: radius 50 at scale 1 with size 3500 gives 70. A graphic without
    // extent keeps its scale, which also avoids a division by zero, and fabs keeps a negative size
    // from mirroring it.
    const float radius = node.GetWorldBound().m_fRadius;
    if (radius > 0.0f)
    {
        node.SetScale(node.GetScale() * std::fabs(size / radius));
    }
    node.Update(0.0f, true);
}

void CExteriorAreaImpl::ReleaseClouds()
{
    cloudPlane = nullptr;
    m_kCloudResources.ReleaseAll();
}

void CExteriorAreaImpl::ReleaseSkydome()
{
    skydome = nullptr;
    m_kSkydomeResources.ReleaseAll();
}

// An empty name leaves the current dome in place. Otherwise the old dome is released before the
// new one is loaded, so after a failure there is no dome.
bool CExteriorAreaImpl::SetSkydome(const WString& name, const WString& folder)
{
    if (name.empty())
    {
        return false;
    }
    ReleaseSkydome();
    skydomeName = name;
    skydomeFolder = folder.empty() ? GetGuiRelation(u"environment") : folder;
    return LoadSkydome();
}

bool CExteriorAreaImpl::Update(const EventData&)
{
    NiCamera* camera = CurrentCamera();
    // With no ticks per timer event the game time stands still, and the clouds stand still with
    // it.
    if (camera && AITIME().ticksPerTimerEvent != 0)
    {
        ScrollClouds(camera->GetWorldLocation().z);
    }
    return false;
}

void CExteriorAreaImpl::ScrollClouds(float cameraZ)
{
    if (!cloudPlane)
    {
        return;
    }
    // The constant part keeps the clouds drifting even at weather 0. At weather 0.1 and 20 ticks
    // the step is 0.001 + 0.0002 = 0.0012. The offset is static, so a reload goes on from where
    // the clouds were.
    s_fCloudOffset += weather * 0.0005f * static_cast<float>(AITIME().ticksPerTimerEvent) + 0.0002f;
    std::array<float, 16> transform = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Elements 8 and 9 begin the third row, which shifts u and v in a 2D texture transform. The
    // first layer moves along u only; element 8 is then cleared so that the second moves along v
    // only, half as fast again, and the layers slide across each other.
    transform[8] = s_fCloudOffset;
    NiShaderCreator::SetGlobalConstant("TEX1_TRANSFORM", sizeof(transform), transform.data());
    transform[8] = 0.0f;
    transform[9] = 1.5f * s_fCloudOffset;
    NiShaderCreator::SetGlobalConstant("TEX2_TRANSFORM", sizeof(transform), transform.data());
    const float half = TerrainSize() * 0.5f;
    // The plane follows the camera's height, so the distance between them stays the same however
    // high the camera climbs.
    cloudPlane->SetTranslate(NiPoint3(half, half, cameraZ + kCloudHeight));
    cloudPlane->Update(0.0f, false);
}

// Darkens the sky and makes it more opaque as the value rises from 0 to 1. While the dome is
// hidden only the value is stored and skyColor keeps its last colour.
void CExteriorAreaImpl::SetWeather(float value)
{
    weather = value;
    if (!skydomeVisible)
    {
        return;
    }
    // The result is worked out from baseSkyColor, so repeated calls don't add up. At 0.4 the
    // factor is 0.8: a channel of 0.5 becomes 0.4 and an alpha of 0.5 becomes 0.7.
    const float dim = 1.0f - 0.5f * value;
    const float alpha = baseSkyColor.a;
    skyColor = NiColorA(baseSkyColor.r * dim, baseSkyColor.g * dim, baseSkyColor.b * dim,
                        alpha + (1.0f - alpha) * value);
}

// Draws from the back to the front: dome, clouds, then panorama and ground.
void CExteriorAreaImpl::Draw(NiCamera& camera, bool drawSkydome, bool drawGround, bool drawClouds,
                             bool drawPanorama)
{
    SetEnvironmentConstant("LIGHT_COLOR", SunLightColor());
    if (drawSkydome)
    {
        DrawSkydome(camera);
    }
    if (drawClouds)
    {
        DrawClouds(camera);
    }
    // The standard panorama is drawn before the ground, the record's graphics after it.
    if (panoramaGraphics.empty())
    {
        if (drawPanorama)
        {
            DrawPanorama(camera);
        }
        if (drawGround)
        {
            DrawGround(camera);
        }
        return;
    }
    if (drawGround)
    {
        DrawGround(camera);
    }
    if (drawPanorama)
    {
        DrawPanorama(camera);
    }
}

void CExteriorAreaImpl::DrawSkydome(NiCamera& camera)
{
    if (!loaded || !skydome || !skydomeVisible)
    {
        return;
    }
    // The same flag chose the shader in SkydomeShader, so the constants set here match the shader
    // attached to the dome.
    if (advancedSkydome)
    {
        SetEnvironmentConstant("Zenith", zenithColor);
        SetEnvironmentConstant("Horizon", horizonColor);
        SetEnvironmentConstant("SKYDOME_COLOR", skyColor);
        SetEnvironmentConstant("weather", weather);
    }
    else
    {
        SetEnvironmentConstant("SKYDOME_COLOR", skyColor);
    }
    skydome->Cull(camera);
}

void CExteriorAreaImpl::DrawClouds(NiCamera& camera)
{
    if (loaded && cloudPlane && cloudsVisible)
    {
        cloudPlane->Cull(camera);
    }
}

// Only changes what is drawn; nothing is loaded or released, and the ground has no part in this
// switch.
void CExteriorAreaImpl::SetDrawSwitches(bool clouds, bool panoramaShown, bool skydomeShown)
{
    cloudsVisible = clouds;
    panoramaVisible = panoramaShown;
    skydomeVisible = skydomeShown;
}

// It takes both pieces, the dome for the sky and the ring for the area below it. The answer goes
// by the switches alone.
bool CExteriorAreaImpl::CoversBackground() const
{
    return skydomeEnabled && skydomeVisible && groundEnabled && groundVisible;
}

// Shared by the four enable setters, which pass their flag and their pair of member functions.
// Setting the current value again does nothing, so a piece isn't built twice.
void CExteriorAreaImpl::SwitchPiece(bool& enabled, bool on, void (CExteriorAreaImpl::*release)(),
                                    bool (CExteriorAreaImpl::*load)())
{
    if (enabled == on)
    {
        return;
    }
    enabled = on;
    // Before a load only the flag is noted, and Load reads it when it builds the pieces.
    if (!loaded)
    {
        return;
    }
    if (on)
    {
        (this->*load)();
    }
    else
    {
        (this->*release)();
    }
}

void CExteriorAreaImpl::SetGroundEnabled(bool on)
{
    SwitchPiece(groundEnabled, on, &CExteriorAreaImpl::ReleaseGround,
                &CExteriorAreaImpl::LoadGround);
}

void CExteriorAreaImpl::SetCloudsEnabled(bool on)
{
    SwitchPiece(cloudsEnabled, on, &CExteriorAreaImpl::ReleaseClouds,
                &CExteriorAreaImpl::LoadClouds);
}

void CExteriorAreaImpl::SetPanoramaEnabled(bool on)
{
    SwitchPiece(panoramaEnabled, on, &CExteriorAreaImpl::ReleasePanorama,
                &CExteriorAreaImpl::LoadPanorama);
}

void CExteriorAreaImpl::SetSkydomeEnabled(bool on)
{
    SwitchPiece(skydomeEnabled, on, &CExteriorAreaImpl::ReleaseSkydome,
                &CExteriorAreaImpl::LoadSkydome);
}

// All pieces share one property, so flipping it changes them together. Each piece still needs its
// property states refreshed to take up the change.
void CExteriorAreaImpl::SetWireframe(bool on)
{
    const bool created = !wireframeProperty;
    if (created)
    {
        wireframeProperty = new NiWireframeProperty;
    }
    wireframeProperty->SetWireframe(on);
    // The panorama graphics of the record keep their own look.
    const std::array<NiAVObject*, 4> pieces = {groundShape, cloudPlane, panorama, skydome};
    for (NiAVObject* piece : pieces)
    {
        if (!piece)
        {
            continue;
        }
        // Attached only on the call that creates it, or each switch would add the property to the
        // pieces again.
        if (created)
        {
            piece->AttachProperty(wireframeProperty);
        }
        piece->RefreshPropertyStates();
    }
}

// Gives the pieces their depth shaders for the shadow pass or their own shaders back.
// shadowShaders changes only when every piece took its shader, so after a failed switch back the
// next call tries again.
bool CExteriorAreaImpl::SetShadowMapShaders(bool on)
{
    if (shadowShaders == on)
    {
        return true;
    }
    bool result = true;
    // A piece that isn't built counts as done. A failure is noted in result, but the remaining
    // pieces still get their shaders.
    const auto attach = [&result](NiAVObject* piece, EShader shader) {
        if (piece && !AttachEnvironmentShader(piece, shader))
        {
            result = false;
        }
    };
    const auto attachPanorama = [&](EShader shader) {
        attach(panorama, shader);
        for (const auto& graphic : panoramaGraphics)
        {
            attach(graphic, shader);
        }
    };
    const auto attachNormal = [&]() {
        attach(skydome, SkydomeShader());
        attachPanorama(SHADER_PANORAMA);
        attach(cloudPlane, SHADER_CLOUDS);
        attach(groundShape, SHADER_EXTAREA);
    };
    if (!on)
    {
        attachNormal();
        if (result)
        {
            shadowShaders = false;
        }
        return result;
    }
    // The clouds get their depth shader only if the dome took its own or there is no dome.
    const bool skyShader = !skydome || AttachEnvironmentShader(skydome, SHADER_SHADOWMAPGENERATION);
    result = skyShader;
    if (skyShader)
    {
        attach(cloudPlane, SHADER_SHADOWMAPGENERATION_CLOUDS);
    }
    attachPanorama(SHADER_SHADOWMAPGENERATION_PANORAMA);
    attach(groundShape, SHADER_SHADOWMAPGENERATION_EXTAREAGROUND);
    if (result)
    {
        shadowShaders = true;
        return true;
    }
    // The switch stays off, so the switch back would do nothing: the pieces
    // that took a depth shader get their own shaders again at once, or the
    // main view would draw them with the depth shaders.
    attachNormal();
    return false;
}

// Attaches the normal shaders of all enabled pieces again and stops at the first failure. Pieces
// that aren't built pass as done.
bool CExteriorAreaImpl::ReapplyShaders()
{
    const auto reapply = [](NiAVObject* piece, EShader shader) {
        if (!piece)
        {
            return true;
        }
        if (!AttachEnvironmentShader(piece, shader))
        {
            return false;
        }
        // The renderer data goes only after the shader was attached, so a piece whose shader fails
        // keeps its data.
        ReleaseTreeRendererData(piece);
        return true;
    };
    if (cloudsEnabled && !reapply(cloudPlane, SHADER_CLOUDS))
    {
        return false;
    }
    if (groundEnabled && !reapply(groundShape, SHADER_EXTAREA))
    {
        return false;
    }
    if (panoramaEnabled)
    {
        for (const auto& graphic : panoramaGraphics)
        {
            if (!reapply(graphic, SHADER_PANORAMA))
            {
                return false;
            }
        }
        if (!reapply(panorama, SHADER_PANORAMA))
        {
            return false;
        }
    }
    return !skydomeEnabled || reapply(skydome, SkydomeShader());
}
