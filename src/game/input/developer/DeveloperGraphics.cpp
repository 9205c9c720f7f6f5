/*
 * Carries out the developer actions' reads and changes on the live graphics, passing each on to
 * the graphic system or to the shared service that owns the value. Apart from its links, the class
 * stores only two level-of-detail offsets, so a change made elsewhere shows up in the next read.
 * Post-processing, the water surface, the mirror, the weather and the renderer can be absent;
 * reads then give false, null or zero, and writes skip the absent part. The shadow and depth
 * passes each have separate calls for setting them up and for switching them on.
 */
#include "game/input/developer/DeveloperGraphics.h"

#include "ai/terrain/TerrainImpl.h"
#include "economy/MissingLink.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "environment/CLensFlareImpl.h"
#include "environment/EnvironmentScenery.h"
#include "environment/water/WaterSurface.h"
#include "graphics/batch/BatchSwitches.h"
#include "graphics/effects/PostProcessing.h"
#include "graphics/effects/PostProcessingService.h"
#include "graphics/gui/GuiGraphics.h"
#include "graphics/scene/WeatherLink.h"
#include "graphics/shadow/DepthMap.h"
#include "graphics/shadow/ShadowMapping.h"
#include "graphics/system/GraphicOptionTargets.h"
#include "graphics/system/GraphicStatistics.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/water/MirrorWaterLink.h"
#include "park/ParkServices.h"
#include "park/ui/CameraControllerLink.h"

#include <cstddef>

bool DeveloperGraphics::GetSwitch(Switch which) const
{
    const GraphicSystemImpl& graphics = m_kGraphics;
    const BatchSwitches& batches = BATCHSWITCHES();
    switch (which)
    {
    case kSceneDrawing:
        return graphics.GetSceneDrawing();
    case kShadows:
        return graphics.GetShadows();
    case kGround:
        return graphics.GetGroundDrawing();
    case kWater:
        return graphics.GetWaterDrawing();
    case kMirrorWater:
        // Without a mirror link the switch reads as off.
        return graphics.GetServiceSlots().mirror && graphics.GetServiceSlots().mirror->IsEnabled();
    case kSkyDome:
        return graphics.GetSkyDome();
    case kFur:
        return graphics.GetFurDetail();
    case kFog:
        return graphics.GetFog();
    case kWireframe:
        return graphics.GetWireframe();
    case kDebugGraphics:
        return graphics.GetDebugView();
    case kBatching:
        return batches.batching;
    case kFullBatching:
        return batches.welding;
    case kBatchSettingsChanged:
        return batches.rebuild;
    // Naming the count here instead of using a default label lets a compiler that checks enum
    // switches point out a newly added switch with no case.
    case kSwitchCount:
        break;
    }
    return false;
}

void DeveloperGraphics::SetSwitch(Switch which, bool on)
{
    GraphicSystemImpl& graphics = m_kGraphics;
    BatchSwitches& batches = BATCHSWITCHES();
    switch (which)
    {
    case kSceneDrawing:
        // The graphic system offers only a toggle here, so the current state is compared first.
        // Asking for "on" while drawing is already on would otherwise turn it off. Shadows and
        // debug graphics follow the same pattern.
        if (graphics.GetSceneDrawing() != on)
        {
            graphics.ToggleSceneDrawing();
        }
        break;
    case kShadows:
        if (graphics.GetShadows() != on)
        {
            graphics.ToggleShadows();
        }
        break;
    case kGround:
        graphics.SetGroundDrawing(on);
        break;
    case kWater:
        graphics.SetWaterDrawing(on);
        break;
    case kMirrorWater:
        // The switch has two halves, the mirror pass and the reflection in the water surface, and
        // either is set even if the other is absent. GetSwitch reads the mirror half alone.
        if (MirrorWaterLink* mirror = graphics.GetServiceSlots().mirror)
        {
            mirror->SetEnabled(on);
        }
        if (m_pkWater)
        {
            m_pkWater->SetReflection(on);
        }
        break;
    case kSkyDome:
        graphics.SetSkyDome(on);
        break;
    case kFur:
        graphics.SetFurDetail(on);
        break;
    case kFog:
        // Fog is kept in the graphic system and in the weather, so both are told. GetSwitch reads
        // the graphic system's value.
        graphics.SetFog(on);
        if (WeatherLink* weather = graphics.GetServiceSlots().weather)
        {
            weather->SetFog(on);
        }
        break;
    case kWireframe:
        graphics.SetWireframe(on);
        break;
    case kDebugGraphics:
        if (graphics.GetDebugView() != on)
        {
            graphics.ToggleDebugView();
        }
        break;
    case kBatching:
        // The batch switches are plain shared fields: writing one only stores it, and whoever
        // reads BATCHSWITCHES() next sees the new value.
        batches.batching = on;
        break;
    case kFullBatching:
        batches.welding = on;
        break;
    case kBatchSettingsChanged:
        batches.rebuild = on;
        break;
    case kSwitchCount:
        break;
    }
}

void DeveloperGraphics::SetBackgroundColor(float red, float green, float blue)
{
    if (NiDX9Renderer* renderer = m_kGraphics.GetRenderer())
    {
        // The colour has to be set before the clear, which fills the buffer with it.
        renderer->SetBackgroundColor(NiColor(red, green, blue));
        renderer->ClearBuffer(nullptr, NiRenderer::CLEAR_ALL);
    }
}

// The feature words are the graphic options' own.
uint32_t DeveloperGraphics::GetAvailableFeatures() const
{
    // The helper is built for this one call around the live graphic system, as in the two
    // functions below, so no feature word is kept here between calls.
    return GraphicOptionTargets(m_kGraphics).GetAvailableFeatures();
}

uint32_t DeveloperGraphics::GetEnabledFeatures() const
{
    return GraphicOptionTargets(m_kGraphics).GetEnabledFeatures();
}

void DeveloperGraphics::SetEnabledFeatures(uint32_t bits)
{
    GraphicOptionTargets(m_kGraphics).SetEnabledFeatures(bits);
}

bool DeveloperGraphics::IsShadowPassSetUp() const
{
    return SHADOWMAPPING().IsCreated();
}

bool DeveloperGraphics::IsShadowPassActive() const
{
    return SHADOWMAPPING().IsActive();
}

void DeveloperGraphics::SetShadowPassActive(bool active)
{
    SHADOWMAPPING().SetActive(active);
}

uint32_t DeveloperGraphics::GetShadowMapSize() const
{
    return SHADOWMAPPING().GetSize();
}

bool DeveloperGraphics::InitializeShadowMapping(uint32_t size, bool fine)
{
    return SHADOWMAPPING().Initialize(size, fine);
}

bool DeveloperGraphics::IsDepthMapSetUp() const
{
    return DEPTHMAP().IsCreated();
}

bool DeveloperGraphics::InitializeDepthMap()
{
    // The depth map takes the size of the back buffer, so there has to be a renderer first.
    // Without one the result is false and the depth map is not touched.
    const NiDX9Renderer* renderer = m_kGraphics.GetRenderer();
    return renderer &&
           DEPTHMAP().Initialize(renderer->GetBackBufferWidth(), renderer->GetBackBufferHeight());
}

bool DeveloperGraphics::IsDepthMapActive() const
{
    return DEPTHMAP().IsInUse();
}

void DeveloperGraphics::SetDepthMapActive(bool active)
{
    DEPTHMAP().SetInUse(active);
}

void DeveloperGraphics::ReleaseDepthMap()
{
    DEPTHMAP().Release();
}

bool DeveloperGraphics::IsCameraFlying() const
{
    return PARKSERVICES().cameraController->IsFlying();
}

bool DeveloperGraphics::HasPostProcessing() const
{
    // Two things can be absent: the service itself and the post-processing object it holds. The
    // order of the tests keeps a null service from being dereferenced.
    return m_pkPost && m_pkPost->GetPostProcessing();
}

bool DeveloperGraphics::GetPostFlag(PostFlag flag) const
{
    const PostProcessing* post = m_pkPost ? m_pkPost->GetPostProcessing() : nullptr;
    if (!post)
    {
        return false;
    }
    // Any flag other than depth of field reads the god rays, which matches SetPostFlag, where all
    // the other flags share one switch.
    return flag == kDepthOfFieldFlag ? post->IsDepthOfField() : post->IsGodRays();
}

void DeveloperGraphics::SetPostFlag(PostFlag flag, bool on)
{
    // This test also covers m_pkPost, which is used below without another check.
    if (!HasPostProcessing())
    {
        return;
    }
    // The two volume-light flags are one switch of the light rays.
    if (flag == kDepthOfFieldFlag)
    {
        m_pkPost->SetDepthOfField(on);
    }
    else
    {
        m_pkPost->SetLightRays(on);
    }
}

bool DeveloperGraphics::IsLargePostProcessing() const
{
    // The first test has to stay in front, because the preset is read through pointers it has
    // found to be set.
    return HasPostProcessing() && m_pkPost->GetPostProcessing()->GetPreset() == 2;
}

void DeveloperGraphics::SetPostProcessing(int32_t mode, uint32_t /*size*/)
{
    m_kGraphics.SetPostProcessQuality(mode == 2);
}

float DeveloperGraphics::GetGlobalScale() const
{
    return m_kGraphics.GetSizeMultiplier();
}

void DeveloperGraphics::SetGlobalScale(float scale)
{
    m_kGraphics.SetSizeMultiplier(scale);
}

int32_t DeveloperGraphics::GetLodOffset(int32_t index) const
{
    // Only indices 0 and 1 exist. SetLodOffset(2, 5) stores nothing, and reading index 2 gives 0.
    return index == 0 || index == 1 ? m_aiLodOffsets[size_t(index)] : 0;
}

void DeveloperGraphics::SetLodOffset(int32_t index, int32_t offset)
{
    // Kept for the developer steps to read back; no draw code uses them.
    ReportMissingLink("Level-of-detail offsets");
    if (index == 0 || index == 1)
    {
        m_aiLodOffsets[size_t(index)] = offset;
    }
}

float DeveloperGraphics::GetDecay() const
{
    return m_kGraphics.GetDecayTestValue();
}

void DeveloperGraphics::SetDecay(float decay)
{
    m_kGraphics.SetDecay(decay);
}

float DeveloperGraphics::GetWaterHeight() const
{
    // Reading and changing take different ways: the level comes from the terrain, while
    // SetWaterHeight goes through the environment scenery.
    return TERRAIN().GetWaterLevel();
}

void DeveloperGraphics::SetWaterHeight(float height)
{
    EnvironmentScenery().ChangeWaterHeight(height);
}

void DeveloperGraphics::SetNormals(bool on)
{
    m_kGraphics.SetNormalMapping(on);
}

bool DeveloperGraphics::AreParticlesOn(const GameObject& object) const
{
    return m_kGraphics.AreParticlesActive(object);
}

void DeveloperGraphics::SetParticles(GameObject& object, bool on)
{
    m_kGraphics.SetParticlesActive(object, on);
}

void DeveloperGraphics::SetDetailStage(bool on)
{
    LENSFLARE().SetEnabled(on);
}

void DeveloperGraphics::ReInitLights()
{
    m_kGraphics.RefreshLightReceivers();
}

void DeveloperGraphics::RebuildDebugMarkers(bool /*on*/)
{
    ReportMissingLink("Debug mesh");
}

void DeveloperGraphics::RefreshWayDebugDisplay()
{
    ReportMissingLink("Way debug display");
}

// Maps a small index to the texture of one pass: mirror, final image, depth map, shadow map and
// half-size scene copy. Callers have to expect null, both for an index outside 0 to 4 and for a
// pass that is absent.
NiTexture* DeveloperGraphics::GetDebugTexture(int32_t index) const
{
    const PostProcessing* post = m_pkPost ? m_pkPost->GetPostProcessing() : nullptr;
    switch (index)
    {
    case 0: {
        const MirrorWaterLink* mirror = m_kGraphics.GetServiceSlots().mirror;
        return mirror ? mirror->GetTargetTexture() : nullptr;
    }
    case 1:
        return post ? post->GetFinalTarget() : nullptr;
    case 2:
        return DEPTHMAP().GetTexture();
    case 3:
        return SHADOWMAPPING().GetTexture();
    case 4:
        // The scene copy the water refracts.
        return post ? post->GetHalfCopy(0) : nullptr;
    default:
        return nullptr;
    }
}

uint64_t DeveloperGraphics::GetGraphicObjectTextureMemory() const
{
    // The call needs a map to work with, but only the sum it returns is used; the map is dropped
    // on return.
    GraphicData::TextureMemoryMap textures;
    return m_kGraphics.GetTextureMemory(textures);
}

uint64_t DeveloperGraphics::GetGuiTextureMemory() const
{
    const TextureManager* textures = GUIGRAPHICS().textures;
    // Without a texture manager the size counts as 0, so PrintStatistics can still add up its
    // total.
    return textures ? textures->GetTotalSize() : 0;
}

uint64_t DeveloperGraphics::GetRenderTargetMemory() const
{
    return GraphicStatistics::RenderTargetMemory(m_kGraphics.GetRenderTargets());
}
