// What the graphic statistics and the object previews read of the graphic
// system, and its frame timer.
#include "graphics/system/GraphicSystemImpl.h"
#include "graphics/system/ObjectPicker.h"

#include "app/events/EventSystem.h"
#include "engine/main/scene/picking/NiRayPicker.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "graphicobjects/GraphicObjectKFM.h"
#include "graphicobjects/data/InstalledGraphicData.h"
#include "graphicobjects/data/TextureUtilities.h"
#include "graphicobjects/sprites/BillboardSystem.h"
#include "graphicobjects/sprites/SpriteRepository.h"
#include "graphics/shaders/CShaderSystem.h"
#include "graphics/shadow/DepthMap.h"
#include "graphics/shadow/ShadowMapping.h"
#include "graphics/water/MirrorWaterLink.h"
#include "park/ui/ParkCamera.h"

#include <algorithm>

// Counts each registry entry, including those whose graphic is null or has no root, so the number
// can exceed the roots that CollectModelRoots gathers.
uint32_t GraphicSystemImpl::GetRegisteredCount() const
{
    return static_cast<uint32_t>(m_pkRegistry->Entries().size());
}

// Appends to the caller's vector without clearing it; entries with no graphic or no root are
// skipped, so no null is added.
void GraphicSystemImpl::CollectModelRoots(std::vector<NiAVObject*>& roots) const
{
    for (const auto& [id, entry] : m_pkRegistry->Entries())
    {
        if (entry.graphic && entry.graphic->GetRoot())
        {
            roots.push_back(entry.graphic->GetRoot());
        }
    }
}

// A null result means either that GetGraphic found nothing for the id or that the graphic has no
// root.
NiAVObject* GraphicSystemImpl::FindModelRoot(uint32_t objectId) const
{
    const GraphicObject* graphic = GetGraphic(objectId);
    return graphic ? graphic->GetRoot() : nullptr;
}

uint32_t GraphicSystemImpl::GetTextureMemory(GraphicData::TextureMemoryMap& textures) const
{
    const GraphicDataLink* data = InstalledGraphicData(u"Source\\GraphicSystemHosts", __LINE__);
    // Without installed graphic data the answer is 0 and the caller's map is left as it was.
    return data ? data->GetTextureMemoryUsage(&textures) : 0;
}

// No render-to-texture object reports its target's format yet.
uint32_t GraphicSystemImpl::GetRenderTextureMemory() const
{
    return 0;
}

// Fields of a target that is absent or inactive keep the defaults of RenderTargets, so the active
// flags should be read before the sizes.
GraphicStatistics::RenderTargets GraphicSystemImpl::GetRenderTargets() const
{
    GraphicStatistics::RenderTargets targets;
    if (const MirrorWaterLink* mirror = m_kSlots.mirror; mirror && mirror->GetTargetTexture())
    {
        targets.mirrorSize = mirror->GetSize();
    }
    const ShadowMapping& shadow = SHADOWMAPPING();
    if (shadow.IsCreated() && shadow.IsActive())
    {
        targets.shadowActive = true;
        targets.shadowBitsPerPixel = NiDX9Renderer::GetBitsPerPixel(shadow.GetFormat());
        targets.shadowSize = shadow.GetSize();
        // The blur texture is the second map, so its presence alone decides this flag.
        targets.twoShadowMaps = shadow.GetBlurTexture() != nullptr;
    }
    const DepthMap& depth = DEPTHMAP();
    if (depth.IsCreated() && depth.IsInUse())
    {
        targets.depthActive = true;
        targets.depthBitsPerPixel = NiDX9Renderer::GetBitsPerPixel(depth.GetFormat());
        targets.depthWidth = depth.GetWidth();
        targets.depthHeight = depth.GetHeight();
    }
    return targets;
}

void GraphicSystemImpl::CountFrame(float time)
{
    GraphicStatistics::FrameTimes& times = m_kFrameTimes;
    if (times.frames == 0)
    {
        times.firstTime = time;
    }
    else
    {
        const float frame = time - times.lastTime;
        // With frames at 1 this is the first interval, which seeds both extremes whatever they
        // held before.
        if (times.frames == 1 || frame < times.shortest)
        {
            times.shortest = frame;
        }
        if (times.frames == 1 || frame > times.longest)
        {
            times.longest = frame;
        }
    }
    // Updated only after the interval has been taken from the previous value.
    times.lastTime = time;
    ++times.frames;
}

// An estimate: each entry counts as one plain GraphicObject, whatever its actual type or the data
// it points to.
uint32_t GraphicSystemImpl::GetMemoryUsage() const
{
    size_t bytes = sizeof(*this) + m_pkRegistry->Entries().size() * sizeof(GraphicObject);
    bytes += m_pkPicker->GetMemoryUsage();
    if (m_spScreenOverlay)
    {
        bytes += sizeof(NiNode);
    }
    if (m_pkSpriteAtlas)
    {
        bytes += m_pkSpriteAtlas->GetMemoryUsage();
    }
    if (m_pkIconSprites)
    {
        bytes += m_pkIconSprites->GetMemoryUsage();
    }
    bytes += m_kIconIndices.size() * sizeof(uint16_t);
    // Summed as size_t and capped, so a 64-bit total above UINT32_MAX saturates instead of
    // wrapping to a small number.
    return static_cast<uint32_t>(std::min<size_t>(bytes, UINT32_MAX));
}

NiDX9Renderer* GraphicSystemImpl::GetRenderer()
{
    return GetDeviceRenderer();
}

NiCamera* GraphicSystemImpl::GetMainCamera()
{
    return CurrentCamera();
}

void GraphicSystemImpl::RequestBoneScales(GraphicObject& graphic)
{
    // Graphics of any other type fail the cast and the request is silently dropped.
    if (auto* animated = dynamic_cast<GraphicObjectKFM*>(&graphic))
    {
        animated->RequestBoneScales();
    }
}

bool GraphicSystemImpl::IsLoDShader(int32_t shader)
{
    return CShaderSystem::IsLoDShader(static_cast<EShader>(shader));
}

float GraphicSystemImpl::GetStepTime()
{
    return EVENTSYSTEM().GetTimerInterval();
}
