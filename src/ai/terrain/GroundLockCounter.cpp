/*
 * Counts locks per vertex so that several holders can overlap: the first lock clears the grid's
 * modifiable flag and the last unlock sets it again. Counts and grid share their indices.
 */
#include "ai/terrain/GroundLockCounter.h"

#include "ai/terrain/GroundGrid.h"
#include "core/ErrorImpl.h"

#include <limits>

// Drops all counts without touching the grid's flags.
bool GroundLockCounter::Initialize(int count)
{
    m_counts.assign(static_cast<std::size_t>(count > 0 ? count : 0), 0);
    return true;
}

void GroundLockCounter::Lock(GroundGrid& grid, int index)
{
    if (!IsValid(index))
    {
        return;
    }
    uint8_t& count = m_counts[static_cast<std::size_t>(index)];
    if (count == std::numeric_limits<uint8_t>::max())
    {
        ERRORLOG().At(u"GroundLockCounter", __LINE__).Debug(u"LockCount overflow");
        return;
    }
    if (count == 0)
    {
        grid.Surfaces().GetCell(index).flags &= ~SurfaceData::kModifiable;
    }
    ++count;
}

void GroundLockCounter::Unlock(GroundGrid& grid, int index)
{
    // An unlock without a matching lock is ignored; otherwise 0 would wrap to 255.
    if (!IsValid(index) || m_counts[static_cast<std::size_t>(index)] == 0)
    {
        return;
    }
    if (--m_counts[static_cast<std::size_t>(index)] == 0)
    {
        grid.Surfaces().GetCell(index).flags |= SurfaceData::kModifiable;
    }
}

uint8_t GroundLockCounter::GetCount(int index) const
{
    return IsValid(index) ? m_counts[static_cast<std::size_t>(index)] : 0;
}
