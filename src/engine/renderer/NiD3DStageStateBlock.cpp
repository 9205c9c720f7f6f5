/*
 * Keeps the texture-stage and sampler states of one stage in two fixed tables indexed by state
 * number. Setting stores a value with its restore mark, and Apply walks a table in index order to
 * hand the present values to the render state. Both kinds use the same table template, so they
 * follow the same rules.
 */
#include "engine/renderer/NiD3DStageStateBlock.h"

#include "engine/renderer/NiD3DRenderState.h"

template <size_t N>
void NiD3DStageStateBlock::StateTable<N>::Set(uint32_t index, uint32_t value, bool restore)
{
    if (index >= N)
        return;
    // Counts distinct states, not calls: setting state 5 twice adds 1 once. Apply relies on the
    // count being 0 when nothing is present.
    m_uiCount += m_aucPresent[index] ? 0 : 1;
    m_aucPresent[index] = 1;
    m_aucRestore[index] = restore ? 1 : 0;
    m_auiValue[index] = value;
}

template <size_t N>
bool NiD3DStageStateBlock::StateTable<N>::Get(uint32_t index, uint32_t& value, bool& restore) const
{
    // On false both outputs are left as they were, so the caller must check the answer first.
    if (index >= N || !m_aucPresent[index])
        return false;
    value = m_auiValue[index];
    restore = m_aucRestore[index] != 0;
    return true;
}

void NiD3DStageStateBlock::SetStageState(uint32_t state, uint32_t value, bool restore)
{
    m_kStageStates.Set(state, value, restore);
}

bool NiD3DStageStateBlock::GetStageState(uint32_t state, uint32_t& value, bool& restore) const
{
    return m_kStageStates.Get(state, value, restore);
}

void NiD3DStageStateBlock::SetSamplerState(uint32_t sampler, uint32_t value, bool restore)
{
    m_kSamplerStates.Set(sampler, value, restore);
}

bool NiD3DStageStateBlock::GetSamplerState(uint32_t sampler, uint32_t& value, bool& restore) const
{
    return m_kSamplerStates.Get(sampler, value, restore);
}

void NiD3DStageStateBlock::Clear()
{
    m_kStageStates.Clear();
    m_kSamplerStates.Clear();
}

uint32_t NiD3DStageStateBlock::GetStageStateCount() const
{
    return m_kStageStates.m_uiCount;
}

uint32_t NiD3DStageStateBlock::GetSamplerStateCount() const
{
    return m_kSamplerStates.m_uiCount;
}

void NiD3DStageStateBlock::Apply(uint32_t stage, NiD3DRenderState* states, bool stageStates) const
{
    // The count spares an empty table the walk over its 33 entries.
    if (stageStates && m_kStageStates.m_uiCount)
    {
        for (uint32_t state = 0; state < STAGE_STATE_COUNT; ++state)
        {
            if (m_kStageStates.m_aucPresent[state])
                states->SetTextureStageState(stage, static_cast<D3DTEXTURESTAGESTATETYPE>(state),
                                             m_kStageStates.m_auiValue[state], false);
        }
    }
    if (m_kSamplerStates.m_uiCount)
    {
        for (uint32_t sampler = 0; sampler < SAMPLER_STATE_COUNT; ++sampler)
        {
            if (m_kSamplerStates.m_aucPresent[sampler])
                states->SetSamplerState(stage, sampler, m_kSamplerStates.m_auiValue[sampler],
                                        false);
        }
    }
}
