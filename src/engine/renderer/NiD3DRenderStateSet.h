#pragma once
// The render states a pass or shader sets, in two lists: states kept as set,
// and states whose earlier value the state cache remembers so that they can
// be restored after drawing. A state stands in one list at most.

#include "engine/renderer/NiD3DPooled.h"

#include <cstdint>
#include <memory>

class NiD3DRenderState;

struct NiD3DRenderStateEntry
{
    uint32_t m_uiRenderState = 0;
    uint32_t m_uiValue = 0;
    NiD3DRenderStateEntry* m_pkNext = nullptr;
    NiD3DRenderStateEntry* m_pkPrev = nullptr;
};

class NiD3DRenderStateSet : public NiD3DPooled<NiD3DRenderStateSet>
{
public:
    // Frees both pools (set and entry); sets still taken become invalid.
    static void ShutdownPools();

    NiD3DRenderStateSet() = default;
    ~NiD3DRenderStateSet();
    NiD3DRenderStateSet(const NiD3DRenderStateSet&) = delete;
    NiD3DRenderStateSet& operator=(const NiD3DRenderStateSet&) = delete;

    // An existing entry takes the value and moves to the list of the flag.
    void SetRenderState(uint32_t state, uint32_t value, bool restore);
    bool GetRenderState(uint32_t state, uint32_t& value, bool& restore) const;
    // Entries go back to their pool.
    void RemoveAll();
    uint32_t GetKeptCount() const { return m_uiKeptCount; }
    uint32_t GetRestoredCount() const { return m_uiRestoredCount; }

    // Kept states without saving, then restored ones with saving.
    void Apply(NiD3DRenderState* states) const;
    // The restored states back to their saved values.
    void Restore(NiD3DRenderState* states) const;

private:
    friend class NiD3DObjectPool<NiD3DRenderStateSet>;
    void Clear() { RemoveAll(); }
    NiD3DRenderStateEntry* Find(uint32_t state, bool& restore) const;
    NiD3DRenderStateEntry*& Head(bool restore) { return restore ? m_pkRestored : m_pkKept; }
    uint32_t& Count(bool restore) { return restore ? m_uiRestoredCount : m_uiKeptCount; }
    void Unlink(NiD3DRenderStateEntry* entry, bool restore);
    void PushFront(NiD3DRenderStateEntry* entry, bool restore);

    static std::unique_ptr<NiD3DObjectPool<NiD3DRenderStateEntry>> ms_pkEntryPool;

    uint32_t m_uiKeptCount = 0;
    NiD3DRenderStateEntry* m_pkKept = nullptr;
    uint32_t m_uiRestoredCount = 0;
    NiD3DRenderStateEntry* m_pkRestored = nullptr;
};
