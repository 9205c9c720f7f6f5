/*
 * Keeps a table of interpolator entries and turns their weights, ease factors and priorities into
 * normalized weights. Changes to entries, threshold or the highest-only choice set WEIGHTS_STALE;
 * ComputeNormalizedWeights clears it and takes a one-, two- or many-entry path, so it has to run
 * after a change before normalized weights are read. A lone entry is also tracked through
 * m_ucSingleIdx, m_pkSingleInterpolator and m_fSingleTime, which adding and removing keep in step
 * with the count. Saving and copying carry the table only when the blend is not
 * manager-controlled, and both a copy and a successful load leave the weights stale.
 */
#include "engine/animation/blend/NiBlendInterpolator.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/stream/NiSceneStream.h"

#include <algorithm>
#include <climits>
#include <unordered_set>
#include <vector>

NI_IMPLEMENT_CLASS(NiBlendInterpolator, NiInterpolator);

// Zero turns growth off: ReallocArrays then fails, and AddEntry returns InvalidIndex once the
// array is full.
uint8_t NiBlendInterpolator::ms_ucArrayGrowBy = 2;

namespace {
// Files below the first version go through LoadOldLayout. Within it, files below the second use
// wider sizes, counts, indexes and priorities, and files from the third on also carry the single
// link and its time.
constexpr uint32_t BlendCompactVersion = NiSceneStream::GetVersion(10, 1, 0, 112);
constexpr uint32_t BlendByteFieldsVersion = NiSceneStream::GetVersion(10, 1, 0, 110);
constexpr uint32_t BlendSingleLinkVersion = NiSceneStream::GetVersion(10, 1, 0, 108);

// Older files store priorities as 32-bit integers, the lowest meaning none.
int8_t ReadOldPriority(NiSceneStream& stream)
{
    const int32_t value = stream.ReadS32();
    // A plain cast of INT_MIN would keep its low byte, 0, which ranks above every negative
    // priority, so the marker is mapped to -128 explicitly.
    return value == INT_MIN ? NiBlendInterpolator::LowestPriority : static_cast<int8_t>(value);
}
} // namespace

// A request for 255 slots becomes 254, since 255 is InvalidIndex. The entries are sized from
// m_ucArraySize, which relies on that member being declared, and so initialised, before
// m_kEntries.
NiBlendInterpolator::NiBlendInterpolator(bool managerControlled, float weightThreshold,
                                         uint8_t arraySize)
    : m_ucFlags(managerControlled ? MANAGER_CONTROLLED : 0),
      m_ucArraySize(arraySize == InvalidIndex ? InvalidIndex - 1 : arraySize),
      m_kEntries(m_ucArraySize), m_fWeightThreshold(weightThreshold)
{
}

// Changes the bit alone. A caller whose flag affects the weights has to mark them stale itself, as
// SetOnlyUseHighestWeight does.
void NiBlendInterpolator::SetFlag(uint8_t flag, bool on)
{
    m_ucFlags = on ? (m_ucFlags | flag) : (m_ucFlags & ~flag);
}

void NiBlendInterpolator::SetOnlyUseHighestWeight(bool on)
{
    SetFlag(ONLY_HIGHEST_WEIGHT, on);
    MarkWeightsStale();
}

void NiBlendInterpolator::SetWeightThreshold(float threshold)
{
    m_fWeightThreshold = threshold;
    MarkWeightsStale();
}

// The value -FLT_MAX in m_fHighSumOfWeights tells ComputeManyWeights to gather its sums again. The
// flag and the sums are reset together; with the flag alone, new factors would be divided by old
// sums.
void NiBlendInterpolator::MarkWeightsStale()
{
    m_ucFlags |= WEIGHTS_STALE;
    m_fHighSumOfWeights = -FLT_MAX;
    m_fNextHighSumOfWeights = -FLT_MAX;
    m_fHighEaseSpinner = -FLT_MAX;
}

// Keeps the two highest distinct priorities. From 5 and 3, adding 4 gives 5 and 4, adding 7 then
// gives 7 and 5, and a second 7 changes nothing.
void NiBlendInterpolator::AddPriority(int8_t priority)
{
    if (priority <= m_cNextHighPriority)
    {
        return;
    }
    if (priority > m_cHighPriority)
    {
        m_cNextHighPriority = m_cHighPriority;
        m_cHighPriority = priority;
    }
    else if (priority != m_cHighPriority)
    {
        m_cNextHighPriority = priority;
    }
}

uint8_t NiBlendInterpolator::AddEntry(NiInterpolator* interpolator, float weight, int8_t priority,
                                      float easeFactor)
{
    uint8_t index = 0;
    // The first empty slot is taken, so slots freed by RemoveEntry are reused and the indexes of
    // other entries stay put. If the array has to grow, index already equals the old size and
    // names the first new slot.
    while (index < m_ucArraySize && m_kEntries[index].m_spInterpolator)
    {
        ++index;
    }
    if (index == m_ucArraySize && !ReallocArrays())
    {
        return InvalidIndex;
    }
    BlendEntry& entry = m_kEntries[index];
    entry.m_spInterpolator = interpolator;
    entry.m_fWeight = weight;
    entry.m_cPriority = priority;
    entry.m_fEaseFactor = easeFactor;
    AddPriority(priority);
    // Tested before the count is raised, so 0 means the new entry is the only one. Any later entry
    // ends single mode, and the single pointer must then be cleared because it holds no reference
    // of its own.
    if (m_ucInterpCount == 0)
    {
        m_ucSingleIdx = index;
        m_pkSingleInterpolator = interpolator;
    }
    else
    {
        m_ucSingleIdx = InvalidIndex;
        m_pkSingleInterpolator = nullptr;
        m_fSingleTime = -FLT_MAX;
    }
    ++m_ucInterpCount;
    MarkWeightsStale();
    return index;
}

// Existing entries keep their indexes, but resize may move them, so references and pointers to
// entries must be fetched again afterwards. With a step of 2, size 252 grows to 254 while size 253
// is refused.
bool NiBlendInterpolator::ReallocArrays()
{
    // Index 255 names no entry, so the array stops short of it.
    if (ms_ucArrayGrowBy == 0 || uint32_t(m_ucArraySize) + ms_ucArrayGrowBy >= InvalidIndex)
    {
        return false;
    }
    m_ucArraySize = static_cast<uint8_t>(m_ucArraySize + ms_ucArrayGrowBy);
    m_kEntries.resize(m_ucArraySize);
    return true;
}

NiInterpolatorPtr NiBlendInterpolator::RemoveEntry(uint8_t index)
{
    if (index >= m_ucArraySize || !m_kEntries[index].m_spInterpolator)
    {
        return nullptr;
    }
    BlendEntry& entry = m_kEntries[index];
    // Taken before the slot is reset: this counted reference keeps the interpolator alive until
    // the caller has it.
    NiInterpolatorPtr removed = entry.m_spInterpolator;
    const int8_t priority = entry.m_cPriority;
    entry = BlendEntry();
    // Only the loss of an entry at one of the two tracked priorities can change them. Another
    // entry may share that priority, so both are rebuilt from the entries that remain instead of
    // being stepped down.
    if (priority == m_cHighPriority || priority == m_cNextHighPriority)
    {
        m_cHighPriority = LowestPriority;
        m_cNextHighPriority = LowestPriority;
        for (const BlendEntry& other : m_kEntries)
        {
            if (other.m_spInterpolator)
            {
                AddPriority(other.m_cPriority);
            }
        }
    }
    --m_ucInterpCount;
    if (m_ucInterpCount == 1)
    {
        // With two slots the survivor must be in the other one, so no search is needed.
        if (m_ucArraySize == 2)
        {
            m_ucSingleIdx = index == 0 ? 1 : 0;
        }
        else
        {
            for (uint8_t i = 0; i < m_ucArraySize; ++i)
            {
                if (m_kEntries[i].m_spInterpolator)
                {
                    m_ucSingleIdx = i;
                }
            }
        }
        m_pkSingleInterpolator = m_kEntries[m_ucSingleIdx].m_spInterpolator;
        // SetEntryTime keeps a lone entry's time in m_fSingleTime, so the survivor's own time is
        // handed over when the blend becomes single.
        m_fSingleTime = m_kEntries[m_ucSingleIdx].m_fUpdateTime;
    }
    else if (m_ucInterpCount == 0)
    {
        m_ucSingleIdx = InvalidIndex;
        m_pkSingleInterpolator = nullptr;
        m_fSingleTime = -FLT_MAX;
    }
    MarkWeightsStale();
    return removed;
}

// Serves both weight and ease factor through a pointer to member. An index out of range is
// ignored, and an unchanged value leaves the computed weights valid, so setting the same factor
// repeatedly causes no new computation.
void NiBlendInterpolator::SetEntryFactor(float BlendEntry::*factor, float value, uint8_t index)
{
    if (index >= m_ucArraySize || (m_ucInterpCount == 1 && index == m_ucSingleIdx))
    {
        return;
    }
    if (m_kEntries[index].*factor != value)
    {
        m_kEntries[index].*factor = value;
        MarkWeightsStale();
    }
}

void NiBlendInterpolator::SetEntryWeight(float weight, uint8_t index)
{
    SetEntryFactor(&BlendEntry::m_fWeight, weight, index);
}

void NiBlendInterpolator::SetEntryEaseFactor(float easeFactor, uint8_t index)
{
    SetEntryFactor(&BlendEntry::m_fEaseFactor, easeFactor, index);
}

// Stores the time where SingleTime or EntryTime will read it. Times play no part in the weights,
// so nothing is marked stale.
void NiBlendInterpolator::SetEntryTime(float time, uint8_t index)
{
    if (m_ucInterpCount == 1 && index == m_ucSingleIdx)
    {
        m_fSingleTime = time;
    }
    else if (index < m_ucArraySize)
    {
        m_kEntries[index].m_fUpdateTime = time;
    }
}

void NiBlendInterpolator::ComputeNormalizedWeights()
{
    if (!(m_ucFlags & WEIGHTS_STALE))
    {
        return;
    }
    m_ucFlags &= ~WEIGHTS_STALE;
    if (m_ucInterpCount == 1)
    {
        // The factors and the threshold are not consulted, so a lone entry counts in full even
        // with a weight of 0.
        m_kEntries[m_ucSingleIdx].m_fNormalizedWeight = 1.0f;
        return;
    }
    if (m_ucInterpCount == 2)
    {
        BlendEntry* pair[2] = {};
        int found = 0;
        for (BlendEntry& entry : m_kEntries)
        {
            if (entry.m_spInterpolator && found < 2)
            {
                pair[found++] = &entry;
            }
        }
        // Relies on the count matching the filled slots, since both pointers are dereferenced.
        // They are in slot order, which decides ties in ComputeTwoWeights.
        ComputeTwoWeights(*pair[0], *pair[1]);
        return;
    }
    ComputeManyWeights();
    // The threshold pass comes first, so the highest-only pass has the last word and leaves plain
    // ones and zeros.
    ApplyThreshold();
    if (GetOnlyUseHighestWeight())
    {
        KeepOnlyHighestWeight();
    }
}

// Equal priorities share in proportion to weight times ease; different priorities cross-fade by
// the higher entry's ease factor. Both results are stored in the entries, and two zero products
// give two zero weights, which keeps both entries out of the blend and avoids dividing 0 by 0.
void NiBlendInterpolator::ComputeTwoWeights(BlendEntry& a, BlendEntry& b)
{
    const float wa = a.m_fWeight * a.m_fEaseFactor;
    const float wb = b.m_fWeight * b.m_fEaseFactor;
    if (wa == 0.0f && wb == 0.0f)
    {
        a.m_fNormalizedWeight = 0.0f;
        b.m_fNormalizedWeight = 0.0f;
        return;
    }
    if (a.m_cPriority != b.m_cPriority)
    {
        // The higher one eases in over the lower one.
        BlendEntry& high = a.m_cPriority > b.m_cPriority ? a : b;
        BlendEntry& low = &high == &a ? b : a;
        const float whigh = &high == &a ? wa : wb;
        const float wlow = &high == &a ? wb : wa;
        // A fully eased-in higher entry covers the lower one completely, whatever the lower one's
        // weight.
        if (high.m_fEaseFactor == 1.0f)
        {
            high.m_fNormalizedWeight = 1.0f;
            low.m_fNormalizedWeight = 0.0f;
            return;
        }
        // The higher entry's ease counts in whigh and again here. With weights of 1, a high ease
        // of 0.5 and a low ease of 1, whigh is 0.5 and wlow is 1; total is 0.25 + 0.5 = 0.75,
        // giving about 0.33 for the higher entry and 0.67 for the lower.
        const float ease = high.m_fEaseFactor;
        const float total = whigh * ease + wlow * (1.0f - ease);
        const float g = total != 0.0f ? 1.0f / total : 0.0f;
        high.m_fNormalizedWeight = whigh * ease * g;
        low.m_fNormalizedWeight = wlow * (1.0f - ease) * g;
    }
    else
    {
        // Products of 1 and 3 give 0.25 and 0.75.
        a.m_fNormalizedWeight = wa / (wa + wb);
        b.m_fNormalizedWeight = wb / (wa + wb);
    }
    if (GetOnlyUseHighestWeight())
    {
        // A tie goes to a, the entry in the lower slot. The weights end as 1 and 0 and the
        // threshold is not applied.
        const bool first = a.m_fNormalizedWeight >= b.m_fNormalizedWeight;
        a.m_fNormalizedWeight = first ? 1.0f : 0.0f;
        b.m_fNormalizedWeight = first ? 0.0f : 1.0f;
        return;
    }
    ApplyThreshold();
}

// Cross-fades the highest priority group over the next one, using the largest ease factor in the
// highest group as the fade. Take two high entries of weight 1 and ease 0.5, and one lower entry
// of weight 1 and ease 1: both sums are 1, c is 0.5 and d is 1, so the high entries get 0.25 each
// and the lower one 0.5.
void NiBlendInterpolator::ComputeManyWeights()
{
    // The sums are gathered only when MarkWeightsStale has reset them or they were never set.
    if (m_fHighSumOfWeights == -FLT_MAX)
    {
        m_fHighSumOfWeights = 0.0f;
        m_fNextHighSumOfWeights = 0.0f;
        m_fHighEaseSpinner = 0.0f;
        for (const BlendEntry& entry : m_kEntries)
        {
            if (!entry.m_spInterpolator)
            {
                continue;
            }
            const float weight = entry.m_fWeight * entry.m_fEaseFactor;
            if (entry.m_cPriority == m_cHighPriority)
            {
                m_fHighSumOfWeights += weight;
                m_fHighEaseSpinner = std::max(m_fHighEaseSpinner, entry.m_fEaseFactor);
            }
            else if (entry.m_cPriority == m_cNextHighPriority)
            {
                m_fNextHighSumOfWeights += weight;
            }
        }
    }
    const float c = m_fHighEaseSpinner;
    const float d = (1.0f - c) * m_fNextHighSumOfWeights + c * m_fHighSumOfWeights;
    // When nothing has weight, r becomes 0 and so do all the normalized weights, instead of
    // dividing by zero.
    const float r = d > 0.0f ? 1.0f / d : 0.0f;
    for (BlendEntry& entry : m_kEntries)
    {
        const float weight = entry.m_fWeight * entry.m_fEaseFactor;
        if (!entry.m_spInterpolator)
        {
            entry.m_fNormalizedWeight = 0.0f;
        }
        else if (entry.m_cPriority == m_cHighPriority)
        {
            entry.m_fNormalizedWeight = r * weight * c;
        }
        else if (entry.m_cPriority == m_cNextHighPriority)
        {
            entry.m_fNormalizedWeight = (1.0f - c) * r * weight;
        }
        else
        {
            // Entries below the two tracked priorities stay in the table but add nothing until a
            // higher one is removed.
            entry.m_fNormalizedWeight = 0.0f;
        }
    }
}

// Drops entries below the threshold and scales the rest back to a sum of 1. With a threshold of
// 0.1, weights 0.05, 0.38 and 0.57 become 0, 0.4 and 0.6, as the remaining sum is 0.95. A
// threshold of 0 or less turns this off.
void NiBlendInterpolator::ApplyThreshold()
{
    if (m_fWeightThreshold <= 0.0f)
    {
        return;
    }
    float sum = 0.0f;
    for (BlendEntry& entry : m_kEntries)
    {
        if (entry.m_fNormalizedWeight != 0.0f && entry.m_fNormalizedWeight < m_fWeightThreshold)
        {
            entry.m_fNormalizedWeight = 0.0f;
        }
        sum += entry.m_fNormalizedWeight;
    }
    // A sum of 0 means every entry was dropped or had no weight, and dividing by it must be
    // avoided; a sum of 1 needs no scaling.
    if (sum == 0.0f || sum == 1.0f)
    {
        return;
    }
    for (BlendEntry& entry : m_kEntries)
    {
        entry.m_fNormalizedWeight /= sum;
    }
}

// The strict comparison lets the lowest slot win a tie. That includes a tie at 0, so one entry
// gets 1 whenever any slot is filled; with no filled slot, all weights become 0.
void NiBlendInterpolator::KeepOnlyHighestWeight()
{
    BlendEntry* best = nullptr;
    for (BlendEntry& entry : m_kEntries)
    {
        if (entry.m_spInterpolator &&
            (!best || entry.m_fNormalizedWeight > best->m_fNormalizedWeight))
        {
            best = &entry;
        }
    }
    for (BlendEntry& entry : m_kEntries)
    {
        entry.m_fNormalizedWeight = &entry == best ? 1.0f : 0.0f;
    }
}

// Reads the stored weights without computing them, so ComputeNormalizedWeights has to run first
// after a change. Gives InvalidIndex when several entries exist but none has a weight above 0, or
// when there are no weighted entries at all.
uint8_t NiBlendInterpolator::GetHighestWeightedIndex() const
{
    if (m_ucInterpCount == 1)
    {
        return m_ucSingleIdx;
    }
    uint8_t best = InvalidIndex;
    float bestWeight = 0.0f;
    for (uint8_t i = 0; i < m_ucArraySize; ++i)
    {
        if (m_kEntries[i].m_fNormalizedWeight > bestWeight)
        {
            best = i;
            bestWeight = m_kEntries[i].m_fNormalizedWeight;
        }
    }
    return best;
}

// The pointer leads into the vector and may dangle once the array grows or is reloaded. An empty
// slot within range still gives a non-null entry, whose interpolator is null.
const NiBlendInterpolator::BlendEntry* NiBlendInterpolator::GetEntry(uint8_t index) const
{
    return index < m_ucArraySize ? &m_kEntries[index] : nullptr;
}

NiInterpolator* NiBlendInterpolator::GetInterpolator(uint8_t index) const
{
    const BlendEntry* entry = GetEntry(index);
    return entry ? entry->m_spInterpolator.Get() : nullptr;
}

float NiBlendInterpolator::GetWeight(uint8_t index) const
{
    const BlendEntry* entry = GetEntry(index);
    return entry ? entry->m_fWeight : 0.0f;
}

// This is the value from the last computation; 0 can mean an index out of range as well as an
// entry that takes no part.
float NiBlendInterpolator::GetNormalizedWeight(uint8_t index) const
{
    const BlendEntry* entry = GetEntry(index);
    return entry ? entry->m_fNormalizedWeight : 0.0f;
}

void NiBlendInterpolator::Collapse()
{
    // The single pointer is kept set while the count is 1, which saves scanning the slots.
    if (m_ucInterpCount == 1)
    {
        m_pkSingleInterpolator->Collapse();
        return;
    }
    for (BlendEntry& entry : m_kEntries)
    {
        if (entry.m_spInterpolator)
        {
            entry.m_spInterpolator->Collapse();
        }
    }
}

void NiBlendInterpolator::GuaranteeTimeRange(float start, float end)
{
    if (m_ucInterpCount == 1)
    {
        m_pkSingleInterpolator->GuaranteeTimeRange(start, end);
        return;
    }
    // Goes to every filled slot whatever its weight, so an entry that gains weight later has been
    // given the range too.
    for (BlendEntry& entry : m_kEntries)
    {
        if (entry.m_spInterpolator)
        {
            entry.m_spInterpolator->GuaranteeTimeRange(start, end);
        }
    }
}

// The reading order must match the one in SaveBinary. When a link is refused, the remaining fields
// are still read, which keeps the stream position right for the next entry. The update time is not
// stored in the stream.
void NiBlendInterpolator::LoadEntry(NiSceneStream& stream, BlendEntry& entry)
{
    NiInterpolator* linked = stream.ReadLinkNowAs<NiInterpolator>();
    // Entries are counted references, so blends that hold each other would keep
    // each other alive for ever, whether the load goes on or fails later. The
    // entry that closes a loop is read last, after the rest of the loop: refusing
    // it here keeps every loop open.
    if (linked && IsReachedFrom(linked))
    {
        stream.SetDamaged("blend interpolators hold each other in a loop");
        linked = nullptr;
    }
    entry.m_spInterpolator = linked;
    entry.m_fWeight = stream.ReadFloat();
    entry.m_fNormalizedWeight = stream.ReadFloat();
    entry.m_cPriority = stream.GetFileVersion() < BlendByteFieldsVersion
                            ? ReadOldPriority(stream)
                            : static_cast<int8_t>(stream.ReadU8());
    entry.m_fEaseFactor = stream.ReadFloat();
}

// Walks the entries with an explicit stack, so deep nesting does not use up the call stack. The
// seen set has shared interpolators visited once and ends the walk even if the entries form a
// loop.
bool NiBlendInterpolator::IsReachedFrom(NiInterpolator* start) const
{
    std::vector<NiInterpolator*> pending{start};
    std::unordered_set<NiInterpolator*> seen{start};
    while (!pending.empty())
    {
        NiInterpolator* next = pending.back();
        pending.pop_back();
        if (next == this)
        {
            return true;
        }
        // An interpolator that is not a blend gives null here and is a dead end of the walk.
        const auto* blend = NiDynamicCast<NiBlendInterpolator>(next);
        for (size_t i = 0; blend && i < blend->m_kEntries.size(); ++i)
        {
            NiInterpolator* inner = blend->m_kEntries[i].m_spInterpolator.Get();
            if (inner && seen.insert(inner).second)
            {
                pending.push_back(inner);
            }
        }
    }
    return false;
}

void NiBlendInterpolator::LoadBinary(NiSceneStream& stream)
{
    NiInterpolator::LoadBinary(stream);
    if (stream.GetFileVersion() < BlendCompactVersion)
    {
        LoadOldLayout(stream);
        CheckLoadedCounts(stream);
        return;
    }
    // The stale bit is a run-time state, so it is masked out of the file's flags;
    // CheckLoadedCounts sets it again.
    m_ucFlags = stream.ReadU8() & ~WEIGHTS_STALE;
    m_ucArraySize = stream.ReadU8();
    m_fWeightThreshold = stream.ReadFloat();
    m_kEntries.assign(m_ucArraySize, BlendEntry());
    // A manager-controlled blend stores nothing past the threshold. It starts with empty slots, to
    // be filled through AddEntry.
    if (!GetManagerControlled())
    {
        m_ucInterpCount = stream.ReadU8();
        m_ucSingleIdx = stream.ReadU8();
        m_cHighPriority = static_cast<int8_t>(stream.ReadU8());
        m_cNextHighPriority = static_cast<int8_t>(stream.ReadU8());
        m_fSingleTime = stream.ReadFloat();
        m_fHighSumOfWeights = stream.ReadFloat();
        m_fNextHighSumOfWeights = stream.ReadFloat();
        m_fHighEaseSpinner = stream.ReadFloat();
        for (BlendEntry& entry : m_kEntries)
        {
            LoadEntry(stream, entry);
        }
        stream.ReadLinkNow(); // the single interpolator is its entry's
    }
    CheckLoadedCounts(stream);
}

void NiBlendInterpolator::LoadOldLayout(NiSceneStream& stream)
{
    const bool wide = stream.GetFileVersion() < BlendByteFieldsVersion;
    uint32_t arraySize = stream.ReadU8();
    if (wide)
    {
        // The wide size takes four bytes, of which the upper two are read and dropped. Low bytes 5
        // and 1 give 5 + 256 = 261.
        arraySize |= uint32_t(stream.ReadU8()) << 8;
        stream.ReadU16();
    }
    // Checked before the narrowing below, which would turn 261 into a plausible 5.
    if (arraySize >= InvalidIndex)
    {
        stream.SetDamaged("a blend interpolator has more entries than it can index");
        return;
    }
    m_ucArraySize = static_cast<uint8_t>(arraySize);
    m_kEntries.assign(m_ucArraySize, BlendEntry());
    for (BlendEntry& entry : m_kEntries)
    {
        LoadEntry(stream, entry);
    }
    // The flag follows the entries in this layout, so they are read whatever it says, unlike in
    // the newer one.
    SetManagerControlled(stream.ReadU8() != 0);
    m_fWeightThreshold = stream.ReadFloat();
    SetFlag(ONLY_HIGHEST_WEIGHT, stream.ReadU8() != 0);
    m_ucInterpCount = static_cast<uint8_t>(wide ? stream.ReadU16() : stream.ReadU8());
    // Narrowing turns a 16-bit index of 65535 into 255, which is InvalidIndex.
    m_ucSingleIdx = static_cast<uint8_t>(wide ? stream.ReadU16() : stream.ReadU8());
    if (stream.GetFileVersion() >= BlendSingleLinkVersion)
    {
        stream.ReadLinkNow(); // the single interpolator is its entry's
        m_fSingleTime = stream.ReadFloat();
    }
    m_cHighPriority = wide ? ReadOldPriority(stream) : static_cast<int8_t>(stream.ReadU8());
    m_cNextHighPriority = wide ? ReadOldPriority(stream) : static_cast<int8_t>(stream.ReadU8());
}

void NiBlendInterpolator::CheckLoadedCounts(NiSceneStream& stream)
{
    if (stream.IsDamaged())
    {
        return;
    }
    // The filled slots are counted from the links that were actually read. The stored count must
    // agree; a count of 1 needs an index that names a filled slot, and any other count needs
    // InvalidIndex.
    uint32_t inUse = 0;
    for (const BlendEntry& entry : m_kEntries)
    {
        inUse += entry.m_spInterpolator ? 1 : 0;
    }
    const bool single = m_ucInterpCount == 1;
    if (GetManagerControlled())
    {
        m_ucInterpCount = 0;
        m_ucSingleIdx = InvalidIndex;
    }
    else if (m_ucInterpCount != inUse ||
             (single &&
              (m_ucSingleIdx >= m_ucArraySize || !m_kEntries[m_ucSingleIdx].m_spInterpolator)) ||
             (!single && m_ucSingleIdx != InvalidIndex))
    {
        stream.SetDamaged("a blend interpolator's entry count or single index does not fit "
                          "its entries");
        // The table is emptied along with the count and index, so nothing left behind can index a
        // slot that does not exist.
        m_kEntries.clear();
        m_ucArraySize = 0;
        m_ucInterpCount = 0;
        m_ucSingleIdx = InvalidIndex;
        return;
    }
    // The entry holds the reference that keeps the single interpolator. A
    // manager-controlled blend has none: its index was reset above.
    m_pkSingleInterpolator = single && m_ucSingleIdx < m_kEntries.size()
                                 ? m_kEntries[m_ucSingleIdx].m_spInterpolator.Get()
                                 : nullptr;
    // Recomputed on first use rather than trusted from the file.
    m_ucFlags |= WEIGHTS_STALE;
}

bool NiBlendInterpolator::RegisterForStream(NiSceneStream& stream)
{
    if (!NiInterpolator::RegisterForStream(stream))
    {
        return false;
    }
    // Matches SaveBinary, which writes no entry links for a manager-controlled blend.
    if (!GetManagerControlled())
    {
        for (BlendEntry& entry : m_kEntries)
        {
            if (entry.m_spInterpolator)
            {
                entry.m_spInterpolator->RegisterForStream(stream);
            }
        }
    }
    return true;
}

// Writes, field for field, what LoadBinary reads for files of BlendCompactVersion or later, so a
// change to one needs the same change in the other.
void NiBlendInterpolator::SaveBinary(NiSceneStream& stream)
{
    NiInterpolator::SaveBinary(stream);
    // Staleness is a cache state; loading recomputes the weights anyway.
    stream.WriteU8(m_ucFlags & ~WEIGHTS_STALE);
    stream.WriteU8(m_ucArraySize);
    stream.WriteFloat(m_fWeightThreshold);
    if (GetManagerControlled())
    {
        return;
    }
    stream.WriteU8(m_ucInterpCount);
    stream.WriteU8(m_ucSingleIdx);
    // Signed priorities travel as raw bytes: -128 is written as 128 and cast back to -128 on
    // loading.
    stream.WriteU8(static_cast<uint8_t>(m_cHighPriority));
    stream.WriteU8(static_cast<uint8_t>(m_cNextHighPriority));
    stream.WriteFloat(m_fSingleTime);
    stream.WriteFloat(m_fHighSumOfWeights);
    stream.WriteFloat(m_fNextHighSumOfWeights);
    stream.WriteFloat(m_fHighEaseSpinner);
    for (const BlendEntry& entry : m_kEntries)
    {
        stream.WriteLinkId(entry.m_spInterpolator);
        stream.WriteFloat(entry.m_fWeight);
        stream.WriteFloat(entry.m_fNormalizedWeight);
        stream.WriteU8(static_cast<uint8_t>(entry.m_cPriority));
        stream.WriteFloat(entry.m_fEaseFactor);
    }
    stream.WriteLinkId(m_pkSingleInterpolator);
}

bool NiBlendInterpolator::IsEqual(const NiObject* other) const
{
    const auto* blend = NiDynamicCast<NiBlendInterpolator>(const_cast<NiObject*>(other));
    // The array sizes are compared before the loop below indexes both tables with one counter.
    if (!NiInterpolator::IsEqual(other) || !blend || blend->m_ucArraySize != m_ucArraySize ||
        (blend->m_ucFlags & ~WEIGHTS_STALE) != (m_ucFlags & ~WEIGHTS_STALE) ||
        blend->m_fWeightThreshold != m_fWeightThreshold ||
        blend->m_ucInterpCount != m_ucInterpCount || blend->m_ucSingleIdx != m_ucSingleIdx ||
        blend->m_fSingleTime != m_fSingleTime || blend->m_cHighPriority != m_cHighPriority ||
        blend->m_cNextHighPriority != m_cNextHighPriority ||
        !m_pkSingleInterpolator != !blend->m_pkSingleInterpolator)
    {
        return false;
    }
    for (uint8_t i = 0; i < m_ucArraySize; ++i)
    {
        const BlendEntry& a = m_kEntries[i];
        const BlendEntry& b = blend->m_kEntries[i];
        // Whether each slot is filled is compared first, so IsEqual is called only when both slots
        // hold an interpolator. Update times are not compared.
        if (!a.m_spInterpolator != !b.m_spInterpolator ||
            (a.m_spInterpolator && !a.m_spInterpolator->IsEqual(b.m_spInterpolator)) ||
            a.m_fWeight != b.m_fWeight || a.m_fNormalizedWeight != b.m_fNormalizedWeight ||
            a.m_cPriority != b.m_cPriority || a.m_fEaseFactor != b.m_fEaseFactor)
        {
            return false;
        }
    }
    return !m_pkSingleInterpolator ||
           m_pkSingleInterpolator->IsEqual(blend->m_pkSingleInterpolator);
}

void NiBlendInterpolator::GetDebugStrings(NiDebugStrings& strings) const
{
    NiInterpolator::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiBlendInterpolator"));
    strings.push_back(NiDebugString("m_ucArraySize", m_ucArraySize));
    strings.push_back(NiDebugString("ms_ucArrayGrowBy", ms_ucArrayGrowBy));
    strings.push_back(NiDebugString("ManagerControlled", GetManagerControlled()));
    strings.push_back(NiDebugString("m_fWeightThreshold", m_fWeightThreshold));
    // This name is a label for a bit of m_ucFlags, not a separate field.
    strings.push_back(NiDebugString("m_bOnlyUseHighestWeight", GetOnlyUseHighestWeight()));
    strings.push_back(NiDebugString("m_ucInterpCount", m_ucInterpCount));
    strings.push_back(NiDebugString("m_ucSingleIdx", m_ucSingleIdx));
}

void NiBlendInterpolator::CopyFieldsTo(NiBlendInterpolator* destination,
                                       NiCloneContext& context) const
{
    NiObject::CopyFieldsTo(destination, context);
    // Marked stale so that the copy normalizes its own weights on the next computation.
    destination->m_ucFlags = m_ucFlags | WEIGHTS_STALE;
    destination->m_ucArraySize = m_ucArraySize;
    destination->m_kEntries.assign(m_ucArraySize, BlendEntry());
    destination->m_fWeightThreshold = m_fWeightThreshold;
    // The copy gets the same number of slots, all empty, and its count, index and priorities are
    // left untouched.
    if (GetManagerControlled())
    {
        return;
    }
    for (uint8_t i = 0; i < m_ucArraySize; ++i)
    {
        const BlendEntry& source = m_kEntries[i];
        BlendEntry& copy = destination->m_kEntries[i];
        // The whole entry is taken first for its factors and times; the interpolator it then
        // shares with the source is replaced by the context's copy.
        copy = source;
        if (source.m_spInterpolator)
        {
            copy.m_spInterpolator =
                static_cast<NiInterpolator*>(source.m_spInterpolator->CreateSharedCopy(context));
        }
    }
    destination->m_ucInterpCount = m_ucInterpCount;
    destination->m_ucSingleIdx = m_ucSingleIdx;
    destination->m_fSingleTime = m_fSingleTime;
    destination->m_cHighPriority = m_cHighPriority;
    destination->m_cNextHighPriority = m_cNextHighPriority;
    // Must point at the copy's own entry: the pointer holds no reference, so one to the source's
    // interpolator could outlive it.
    destination->m_pkSingleInterpolator =
        m_ucInterpCount == 1 ? destination->m_kEntries[m_ucSingleIdx].m_spInterpolator.Get()
                             : nullptr;
}

// Passes the finishing step on to the entries' interpolators. It skips the same case as
// CopyFieldsTo, where no entries were copied.
void NiBlendInterpolator::FinishCopy(NiCloneContext& context)
{
    NiInterpolator::FinishCopy(context);
    if (GetManagerControlled())
    {
        return;
    }
    for (BlendEntry& entry : m_kEntries)
    {
        if (entry.m_spInterpolator)
        {
            entry.m_spInterpolator->FinishCopy(context);
        }
    }
}
