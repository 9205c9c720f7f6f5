#pragma once
// What the performance statistics read from the running game: the device,
// the object and graphic counts, the memory estimates and the time texts of
// the AI and event systems. The game's own answer is GamePerformanceSources;
// tests give fixed figures.

#include "core/Strings.h"
#include "graphics/system/GraphicStatistics.h"

#include <cstdint>

class IDirect3DDevice9;

class PerformanceSources
{
public:
    virtual ~PerformanceSources() = default;

    // Null without a renderer or without its device.
    virtual IDirect3DDevice9* GetDevice() = 0;
    virtual uint32_t GetGameObjectCount() = 0;
    virtual uint32_t GetGraphicObjectCount() = 0;
    // Loaded resources of the graphic data registry, of one kind or all.
    virtual uint32_t GetLoadedCount(GraphicFileKind kind) = 0;
    virtual void CollectGraphicStatistics(GraphicStatistics::Record& record) = 0;
    // The graphic system's line of frame figures.
    virtual WString GetFrameInfoText() = 0;

    // Memory estimates in bytes.
    virtual uint64_t GetCollisionMemory() = 0;
    virtual uint64_t GetGraphicSystemMemory() = 0;
    virtual uint64_t GetGameObjectMemory() = 0;
    virtual uint64_t GetAudioSystemSize() = 0;
    virtual uint64_t GetGraphicDataMemory() = 0;

    virtual WString GetAIBasicUpdateTimeText() = 0;
    virtual WString GetAIUpdateTimeText() = 0;
    virtual void ResetAIStatistics() = 0;
    // The event system's callback time list and summary of one event type.
    virtual WString GetCallbackTimeList(int32_t eventType) = 0;
    virtual WString GetCallbackTimeSummary(int32_t eventType) = 0;
    virtual void ResetCallbackTimes() = 0;
};
