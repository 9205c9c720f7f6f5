#pragma once
// The performance statistics' sources in the running game: the application's
// renderer, the object manager, the graphic system and its data registry, the
// collision and audio systems and the event system. The AI system keeps no
// per-controller times, so its time texts are empty.

#include "devtools/PerformanceSources.h"

class GamePerformanceSources : public PerformanceSources
{
public:
    static GamePerformanceSources& Instance();

    IDirect3DDevice9* GetDevice() override;
    uint32_t GetGameObjectCount() override;
    uint32_t GetGraphicObjectCount() override;
    uint32_t GetLoadedCount(GraphicFileKind kind) override;
    void CollectGraphicStatistics(GraphicStatistics::Record& record) override;
    WString GetFrameInfoText() override;
    uint64_t GetCollisionMemory() override;
    uint64_t GetGraphicSystemMemory() override;
    uint64_t GetGameObjectMemory() override;
    uint64_t GetAudioSystemSize() override;
    uint64_t GetGraphicDataMemory() override;
    WString GetAIBasicUpdateTimeText() override { return {}; }
    WString GetAIUpdateTimeText() override { return {}; }
    void ResetAIStatistics() override {}
    WString GetCallbackTimeList(int32_t eventType) override;
    WString GetCallbackTimeSummary(int32_t eventType) override;
    void ResetCallbackTimes() override;
};
