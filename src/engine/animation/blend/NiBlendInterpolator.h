#pragma once
// An interpolator whose value is a weighted mix of its entries' values. Only
// the entries of the two highest priorities take part; a lone entry passes
// its value through. Sequences add their interpolators as entries and set
// each entry's weight, ease factor and (when manager-controlled) time.

#include "engine/animation/interp/NiInterpolator.h"

#include <cfloat>
#include <cstdint>
#include <vector>

class NiBlendInterpolator : public NiInterpolator
{
    NI_DECLARE_CLASS;

public:
    // The index that names no entry; arrays never hold more entries.
    static constexpr uint8_t InvalidIndex = 255;
    static constexpr int8_t LowestPriority = -128;
    // Entries added when the array is full.
    static uint8_t ms_ucArrayGrowBy;

    struct BlendEntry
    {
        NiInterpolatorPtr m_spInterpolator;
        float m_fWeight = 0.0f;
        float m_fNormalizedWeight = 0.0f;
        int8_t m_cPriority = 0;
        float m_fEaseFactor = 0.0f;
        float m_fUpdateTime = -FLT_MAX;
    };

    // The entry's index, or InvalidIndex when the array cannot grow.
    virtual uint8_t AddEntry(NiInterpolator* interpolator, float weight, int8_t priority,
                             float easeFactor);
    // Only for an entry in use; gives its interpolator back.
    virtual NiInterpolatorPtr RemoveEntry(uint8_t index);
    virtual bool InterpolatorIsCorrectType(NiInterpolator* interpolator) const = 0;
    virtual bool ReallocArrays();

    void SetEntryWeight(float weight, uint8_t index);
    void SetEntryEaseFactor(float easeFactor, uint8_t index);
    void SetEntryTime(float time, uint8_t index);
    void ComputeNormalizedWeights();
    // The first entry of the largest normalised weight above 0.
    uint8_t GetHighestWeightedIndex() const;

    bool GetManagerControlled() const { return (m_ucFlags & MANAGER_CONTROLLED) != 0; }
    void SetManagerControlled(bool on) { SetFlag(MANAGER_CONTROLLED, on); }
    bool GetOnlyUseHighestWeight() const { return (m_ucFlags & ONLY_HIGHEST_WEIGHT) != 0; }
    void SetOnlyUseHighestWeight(bool on);
    float GetWeightThreshold() const { return m_fWeightThreshold; }
    void SetWeightThreshold(float threshold);
    uint8_t GetArraySize() const { return m_ucArraySize; }
    uint8_t GetInterpCount() const { return m_ucInterpCount; }
    uint8_t GetSingleIdx() const { return m_ucSingleIdx; }
    int8_t GetHighestPriority() const { return m_cHighPriority; }
    int8_t GetNextHighestPriority() const { return m_cNextHighPriority; }
    // Null for an index out of range.
    const BlendEntry* GetEntry(uint8_t index) const;
    NiInterpolator* GetInterpolator(uint8_t index) const;
    float GetWeight(uint8_t index) const;
    float GetNormalizedWeight(uint8_t index) const;

    void Collapse() override;
    void GuaranteeTimeRange(float start, float end) override;

    void LoadBinary(NiSceneStream& stream) override;
    bool RegisterForStream(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;
    void FinishCopy(NiCloneContext& context) override;

protected:
    enum : uint8_t
    {
        MANAGER_CONTROLLED = 0x01,
        ONLY_HIGHEST_WEIGHT = 0x02,
        WEIGHTS_STALE = 0x04
    };

    NiBlendInterpolator() = default;
    NiBlendInterpolator(bool managerControlled, float weightThreshold, uint8_t arraySize);

    void CopyFieldsTo(NiBlendInterpolator* destination, NiCloneContext& context) const;

    // The time an entry is evaluated at: its own when manager-controlled.
    float EntryTime(const BlendEntry& entry, float time) const
    {
        return GetManagerControlled() ? entry.m_fUpdateTime : time;
    }
    float SingleTime(float time) const { return GetManagerControlled() ? m_fSingleTime : time; }
    // Calls take(entry, time, weight) for every entry that takes part in a
    // blend: one with an interpolator and a normalised weight above 0.
    template <class Take> void ForEachWeightedEntry(float time, Take take)
    {
        for (BlendEntry& entry : m_kEntries)
        {
            if (entry.m_spInterpolator && entry.m_fNormalizedWeight > 0.0f)
            {
                take(entry, EntryTime(entry, time), entry.m_fNormalizedWeight);
            }
        }
    }
    void MarkWeightsStale();

    uint8_t m_ucFlags = 0;
    uint8_t m_ucArraySize = 0;
    uint8_t m_ucInterpCount = 0;
    uint8_t m_ucSingleIdx = InvalidIndex;
    int8_t m_cHighPriority = LowestPriority;
    int8_t m_cNextHighPriority = LowestPriority;
    std::vector<BlendEntry> m_kEntries;
    NiInterpolator* m_pkSingleInterpolator = nullptr;
    float m_fWeightThreshold = 0.0f;
    float m_fSingleTime = -FLT_MAX;
    float m_fHighSumOfWeights = -FLT_MAX;
    float m_fNextHighSumOfWeights = -FLT_MAX;
    float m_fHighEaseSpinner = -FLT_MAX;

private:
    void SetFlag(uint8_t flag, bool on);
    // Sets a weighting factor of an entry; the lone entry of a single blend
    // keeps its factors.
    void SetEntryFactor(float BlendEntry::*factor, float value, uint8_t index);
    void AddPriority(int8_t priority);
    void ComputeTwoWeights(BlendEntry& a, BlendEntry& b);
    void ComputeManyWeights();
    void ApplyThreshold();
    void KeepOnlyHighestWeight();
    void LoadOldLayout(NiSceneStream& stream);
    void LoadEntry(NiSceneStream& stream, BlendEntry& entry);
    // Whether this blend is start or is held, through blend entries, by start.
    bool IsReachedFrom(NiInterpolator* start) const;
    // Refuses a stream whose counts or index do not fit its entries.
    void CheckLoadedCounts(NiSceneStream& stream);
};

using NiBlendInterpolatorPtr = NiRefPtr<NiBlendInterpolator>;
