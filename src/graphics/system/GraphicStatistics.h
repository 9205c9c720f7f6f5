#pragma once
// The graphic system's measurements for the developer tools and the editor:
// the per-frame statistics record and the extent of an object's model.

#include "engine/main/math/NiPoint3.h"
#include "graphicobjects/data/GraphicData.h"

#include <cstdint>

class GraphicStatisticsSource;
class NiAVObject;

class GraphicStatistics
{
public:
    // The frame timer: frames counted, the times of the first and last, the
    // shortest and longest frame time (seconds).
    struct FrameTimes
    {
        uint32_t frames = 0;
        float firstTime = 0.0f;
        float lastTime = 0.0f;
        float shortest = 0.0f;
        float longest = 0.0f;
    };

    // The render targets of the shadow, depth and mirror passes; a pass that
    // is off or has no format counts nothing.
    struct RenderTargets
    {
        bool shadowActive = false;
        uint32_t shadowBitsPerPixel = 0;
        uint32_t shadowSize = 0;
        bool twoShadowMaps = false;
        bool depthActive = false;
        uint32_t depthBitsPerPixel = 0;
        uint32_t depthWidth = 0;
        uint32_t depthHeight = 0;
        uint32_t mirrorSize = 0; // 0: no mirror target
    };

    struct Record
    {
        uint32_t registered = 0;
        uint32_t withModel = 0;
        uint32_t geometryObjects = 0;
        uint32_t triangles = 0;
        uint32_t vertices = 0;
        uint32_t frames = 0;
        float slowestRate = 0.0f;
        float averageRate = 0.0f;
        float fastestRate = 0.0f;
        uint32_t textureMemory = 0;
        uint32_t renderTextureMemory = 0;
        uint32_t renderTargetMemory = 0;
        GraphicData::TextureMemoryMap textures;
    };

    // The extent answered for an object without a registered model.
    static constexpr float kNoExtent = -10000.0f;

    // Fills the record anew; leaves it as it was while no graphic is registered.
    static void CollectStatistics(const GraphicStatisticsSource& source, Record& record);
    // The size of the object's model along each axis, from its vertices in
    // model coordinates: (0, 0, 0) for a model without vertices, kNoExtent on
    // each axis without a model.
    static NiPoint3 GetGraphicExtent(const GraphicStatisticsSource& source, uint32_t objectId);

    static uint64_t RenderTargetMemory(const RenderTargets& targets);
    // Rates of frames per second; each is 0 where its time is not above 0.
    static void SetRates(const FrameTimes& times, Record& record);
};
