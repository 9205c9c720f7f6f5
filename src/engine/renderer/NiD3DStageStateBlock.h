#pragma once
// The texture-stage and sampler states of one pass stage, each either kept
// as set or marked to be restored, and the order-preserving way they reach
// the state cache.

#include "engine/renderer/NiD3DPooled.h"

#include <array>
#include <cstdint>
#include <memory>

class NiD3DRenderState;

class NiD3DStageStateBlock : public NiD3DPooled<NiD3DStageStateBlock>
{
public:
    // Direct3D texture-stage states 0-32; the engine's sampler indices 0-13.
    static constexpr uint32_t STAGE_STATE_COUNT = 33;
    static constexpr uint32_t SAMPLER_STATE_COUNT = 14;

    // States outside the tables are ignored.
    void SetStageState(uint32_t state, uint32_t value, bool restore);
    bool GetStageState(uint32_t state, uint32_t& value, bool& restore) const;
    void SetSamplerState(uint32_t sampler, uint32_t value, bool restore);
    bool GetSamplerState(uint32_t sampler, uint32_t& value, bool& restore) const;
    void Clear();
    uint32_t GetStageStateCount() const;
    uint32_t GetSamplerStateCount() const;

    // In index order, without saving; stage states only when asked (stages
    // beyond the blend stages have samplers only).
    void Apply(uint32_t stage, NiD3DRenderState* states, bool stageStates) const;

private:
    friend class NiD3DObjectPool<NiD3DStageStateBlock>;

    // Values of one kind of state, each either kept or restored.
    template <size_t N> struct StateTable
    {
        std::array<uint32_t, N> m_auiValue{};
        std::array<uint8_t, N> m_aucPresent{};
        std::array<uint8_t, N> m_aucRestore{};
        uint32_t m_uiCount = 0;

        void Set(uint32_t index, uint32_t value, bool restore);
        bool Get(uint32_t index, uint32_t& value, bool& restore) const;
        void Clear() { *this = StateTable(); }
    };

    StateTable<STAGE_STATE_COUNT> m_kStageStates;
    StateTable<SAMPLER_STATE_COUNT> m_kSamplerStates;
};
