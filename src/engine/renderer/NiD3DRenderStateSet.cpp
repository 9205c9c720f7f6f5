/*
 * Holds render states in two doubly linked lists whose nodes come from one entry pool shared by
 * the sets. Writing a state searches both lists first, so an existing node is updated or moved and
 * no second one is added. Applying walks both lists into the state cache, while restoring walks
 * only the list whose old values the cache was told to save, so a restore belongs after an apply.
 */
#include "engine/renderer/NiD3DRenderStateSet.h"

#include "engine/renderer/NiD3DRenderState.h"

std::unique_ptr<NiD3DObjectPool<NiD3DRenderStateEntry>> NiD3DRenderStateSet::ms_pkEntryPool;

void NiD3DRenderStateSet::ShutdownPools()
{
    ShutdownPool();
    ms_pkEntryPool.reset();
}

NiD3DRenderStateSet::~NiD3DRenderStateSet()
{
    // Pooled sets die with their pool, whose entries may already be gone.
    if (!m_bPooled)
        RemoveAll();
}

void NiD3DRenderStateSet::SetRenderState(uint32_t state, uint32_t value, bool restore)
{
    bool listed = false;
    // Find sets listed to the list that holds the entry. If a set holds one kept state and it is
    // set again with restore true, its value is rewritten and it changes lists, so the kept and
    // restored counts go from 1 and 0 to 0 and 1.
    NiD3DRenderStateEntry* entry = Find(state, listed);
    if (entry)
    {
        entry->m_uiValue = value;
        if (listed == restore)
            return;
        Unlink(entry, listed);
    }
    else
    {
        if (!ms_pkEntryPool)
            ms_pkEntryPool = std::make_unique<NiD3DObjectPool<NiD3DRenderStateEntry>>(16);
        entry = ms_pkEntryPool->Take();
        entry->m_uiRenderState = state;
        entry->m_uiValue = value;
    }
    PushFront(entry, restore);
}

bool NiD3DRenderStateSet::GetRenderState(uint32_t state, uint32_t& value, bool& restore) const
{
    // When the state is in neither list, value and restore keep what the caller passed in.
    const NiD3DRenderStateEntry* entry = Find(state, restore);
    if (entry)
        value = entry->m_uiValue;
    return entry != nullptr;
}

void NiD3DRenderStateSet::RemoveAll()
{
    for (const bool restore : {false, true})
    {
        while (NiD3DRenderStateEntry* entry = Head(restore))
        {
            // Unlinking moves the head on, which is what ends the loop, and clears the links
            // before the entry returns to the pool.
            Unlink(entry, restore);
            ms_pkEntryPool->GiveBack(entry);
        }
    }
}

void NiD3DRenderStateSet::Apply(NiD3DRenderState* states) const
{
    for (const NiD3DRenderStateEntry* entry = m_pkKept; entry; entry = entry->m_pkNext)
        states->SetRenderState(static_cast<D3DRENDERSTATETYPE>(entry->m_uiRenderState),
                               entry->m_uiValue, false);
    for (const NiD3DRenderStateEntry* entry = m_pkRestored; entry; entry = entry->m_pkNext)
        states->SetRenderState(static_cast<D3DRENDERSTATETYPE>(entry->m_uiRenderState),
                               entry->m_uiValue, true);
}

void NiD3DRenderStateSet::Restore(NiD3DRenderState* states) const
{
    for (const NiD3DRenderStateEntry* entry = m_pkRestored; entry; entry = entry->m_pkNext)
        states->RestoreRenderState(static_cast<D3DRENDERSTATETYPE>(entry->m_uiRenderState));
}

NiD3DRenderStateEntry* NiD3DRenderStateSet::Find(uint32_t state, bool& restore) const
{
    for (const bool list : {false, true})
    {
        for (NiD3DRenderStateEntry* entry = list ? m_pkRestored : m_pkKept; entry;
             entry = entry->m_pkNext)
        {
            if (entry->m_uiRenderState == state)
            {
                restore = list;
                return entry;
            }
        }
    }
    return nullptr;
}

void NiD3DRenderStateSet::Unlink(NiD3DRenderStateEntry* entry, bool restore)
{
    // An entry without a predecessor is taken for the head, so restore must name the list that
    // really holds it, or the wrong head and count would change.
    if (entry->m_pkPrev)
        entry->m_pkPrev->m_pkNext = entry->m_pkNext;
    else
        Head(restore) = entry->m_pkNext;
    if (entry->m_pkNext)
        entry->m_pkNext->m_pkPrev = entry->m_pkPrev;
    entry->m_pkNext = nullptr;
    entry->m_pkPrev = nullptr;
    --Count(restore);
}

void NiD3DRenderStateSet::PushFront(NiD3DRenderStateEntry* entry, bool restore)
{
    NiD3DRenderStateEntry*& head = Head(restore);
    entry->m_pkPrev = nullptr;
    entry->m_pkNext = head;
    if (head)
        head->m_pkPrev = entry;
    head = entry;
    ++Count(restore);
}
