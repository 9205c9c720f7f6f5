/*
 * Gathers scene counts, memory sizes and frame rates, and measures single models, pulling all
 * input through a GraphicStatisticsSource. Both the counting and the measuring walk a model tree
 * with VisitGeometry and hand it a lambda that accumulates the result. The functions keep no state
 * between calls, so the caller owns the record and decides when to refresh it.
 */
#include "graphics/system/GraphicStatistics.h"

#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/geometry/NiTriBasedGeom.h"
#include "engine/main/scene/NiNode.h"
#include "graphics/system/GraphicStatisticsSource.h"

#include <algorithm>
#include <limits>

namespace {
// Visits every geometry of a tree, children in order.
template <class Visit> void VisitGeometry(NiAVObject* object, const Visit& visit)
{
    // Null children end here, so the loop below may pass on empty slots of a node's child array.
    if (!object)
    {
        return;
    }
    if (auto* geometry = NiDynamicCast<NiGeometry>(object))
    {
        visit(*geometry);
    }
    else if (auto* node = NiDynamicCast<NiNode>(object))
    {
        for (uint32_t i = 0; i < node->GetArrayCount(); ++i)
        {
            VisitGeometry(node->GetAt(i), visit);
        }
    }
}

float RateOf(float frames, float seconds)
{
    return seconds > 0.0f ? frames / seconds : 0.0f;
}

// The record holds 32 bits; a larger sum is shown as the maximum and does not wrap to a small
// number.
uint32_t Clamped(uint64_t bytes)
{
    return uint32_t(std::min<uint64_t>(bytes, std::numeric_limits<uint32_t>::max()));
}
} // namespace

void GraphicStatistics::CollectStatistics(const GraphicStatisticsSource& source, Record& record)
{
    const uint32_t registered = source.GetRegisteredCount();
    if (registered == 0)
    {
        return;
    }
    // Clears the counters before they are added up; otherwise a second call with the same record
    // would count every model twice.
    record = Record();
    record.registered = registered;
    record.textureMemory = source.GetTextureMemory(record.textures);
    record.renderTextureMemory = source.GetRenderTextureMemory();
    record.renderTargetMemory = Clamped(RenderTargetMemory(source.GetRenderTargets()));
    SetRates(source.GetFrameTimes(), record);
    std::vector<NiAVObject*> roots;
    source.CollectModelRoots(roots);
    for (NiAVObject* root : roots)
    {
        if (!root)
        {
            continue;
        }
        ++record.withModel;
        VisitGeometry(root, [&record](NiGeometry& geometry) {
            ++record.geometryObjects;
            record.vertices += geometry.GetVertexCount();
            if (auto* triangles = NiDynamicCast<NiTriBasedGeom>(&geometry))
            {
                record.triangles += triangles->GetTriangleCount();
            }
        });
    }
}

NiPoint3 GraphicStatistics::GetGraphicExtent(const GraphicStatisticsSource& source,
                                             uint32_t objectId)
{
    NiAVObject* root = source.FindModelRoot(objectId);
    if (!root)
    {
        return NiPoint3(kNoExtent, kNoExtent, kNoExtent);
    }
    bool any = false;
    NiPoint3 low;
    NiPoint3 high;
    VisitGeometry(root, [&](NiGeometry& geometry) {
        const NiPoint3* vertices = geometry.GetVertices();
        for (uint16_t i = 0; vertices && i < geometry.GetVertexCount(); ++i)
        {
            const NiPoint3& v = vertices[i];
            // The first vertex sets both corners. Starting from (0, 0, 0) would stretch the box of
            // a model that lies away from its origin.
            low = any ? NiPoint3(std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z))
                      : v;
            high =
                any ? NiPoint3(std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z))
                    : v;
            any = true;
        }
    });
    return any ? high - low : NiPoint3(0.0f, 0.0f, 0.0f);
}

uint64_t GraphicStatistics::RenderTargetMemory(const RenderTargets& targets)
{
    uint64_t bytes = 0;
    if (targets.shadowActive && targets.shadowBitsPerPixel > 0)
    {
        // The 64-bit factor comes first so that the product cannot wrap at 32 bits: 32 bits per
        // pixel at 2048 x 2048 give 16777216 bytes, and twice that with two maps.
        const uint64_t one =
            uint64_t(targets.shadowBitsPerPixel) * targets.shadowSize * targets.shadowSize / 8;
        bytes += targets.twoShadowMaps ? 2 * one : one;
    }
    if (targets.depthActive && targets.depthBitsPerPixel > 0)
    {
        bytes += uint64_t(targets.depthBitsPerPixel) * targets.depthWidth * targets.depthHeight / 8;
    }
    bytes += uint64_t(targets.mirrorSize) * targets.mirrorSize * 4;
    return bytes;
}

void GraphicStatistics::SetRates(const FrameTimes& times, Record& record)
{
    record.frames = times.frames;
    // The longest frame gives the slowest rate: 0.05 seconds become 20 frames per second.
    record.slowestRate = RateOf(1.0f, times.longest);
    record.fastestRate = RateOf(1.0f, times.shortest);
    record.averageRate =
        times.frames > 0 ? RateOf(float(times.frames), times.lastTime - times.firstTime) : 0.0f;
}
