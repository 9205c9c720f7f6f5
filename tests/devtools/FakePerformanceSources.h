/*
 * Answers every query of the statistics interface from public members that a test sets beforehand,
 * or from constants, so expected texts and sums can be worked out by hand. Nothing is measured,
 * and the two reset calls only count themselves, leaving the figures as they were.
 */
#pragma once
// Fixed figures for the performance statistics, with a recording device whose
// resource-manager answer the test sets.

#include "devtools/PerformanceSources.h"
#include "platform/d3d9/recording/RecordingDevice9.h"

#include <map>

class FakePerformanceSources : public PerformanceSources
{
public:
    FakePerformanceSources() : device(new RecordingDevice9) {}
    ~FakePerformanceSources() override { device->Release(); }
    // A copy would hold the same device pointer, and both destructors would then release the one
    // reference taken at construction.
    FakePerformanceSources(const FakePerformanceSources&) = delete;
    FakePerformanceSources& operator=(const FakePerformanceSources&) = delete;

    // Lent without AddRef, so a caller must not release it. Clearing withDevice yields null while
    // the device itself lives on.
    IDirect3DDevice9* GetDevice() override { return withDevice ? device : nullptr; }
    uint32_t GetGameObjectCount() override { return gameObjects; }
    // Shares its source with CollectGraphicStatistics, so the two cannot disagree.
    uint32_t GetGraphicObjectCount() override { return graphic.registered; }
    uint32_t GetLoadedCount(GraphicFileKind kind) override
    {
        // Looked up with find because operator[] would insert an entry for each kind asked about;
        // a kind the test never set counts as 0.
        const auto found = loaded.find(kind);
        return found == loaded.end() ? 0 : found->second;
    }
    void CollectGraphicStatistics(GraphicStatistics::Record& record) override { record = graphic; }
    WString GetFrameInfoText() override { return u"frame info"; }
    uint64_t GetCollisionMemory() override { return collisionBytes; }
    uint64_t GetGraphicSystemMemory() override { return graphicSystemBytes; }
    uint64_t GetGameObjectMemory() override { return 0; }
    uint64_t GetAudioSystemSize() override { return audioBytes; }
    uint64_t GetGraphicDataMemory() override { return 0; }
    WString GetAIBasicUpdateTimeText() override { return u"ai basic"; }
    WString GetAIUpdateTimeText() override { return u"ai update"; }
    void ResetAIStatistics() override { ++aiResets; }
    WString GetCallbackTimeList(int32_t) override { return u"list"; }
    WString GetCallbackTimeSummary(int32_t) override { return u"0 / 0 ms"; }
    void ResetCallbackTimes() override { ++callbackResets; }

    RecordingDevice9* device;
    bool withDevice = true;
    uint32_t gameObjects = 0;
    GraphicStatistics::Record graphic;
    std::map<GraphicFileKind, uint32_t> loaded;
    uint64_t collisionBytes = 0;
    uint64_t graphicSystemBytes = 0;
    uint64_t audioBytes = 0;
    int aiResets = 0;
    int callbackResets = 0;
};
