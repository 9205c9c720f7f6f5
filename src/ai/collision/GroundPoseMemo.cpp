#include "ai/collision/GroundPoseMemo.h"

#include <algorithm>
#include <bit>

void GroundPoseMemo::Grow(uint32_t slot)
{
    // By doubling up to the slot count: the ids of a park come from one counter.
    m_entries.resize(std::min<size_t>(std::bit_ceil(size_t(slot) + 1), kMaxSlots));
}
