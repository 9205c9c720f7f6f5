#pragma once
// Pins terrain vertices: while a vertex's count is above 0 its modifiable flag is
// cleared. Counts are 8 bits wide; a lock beyond 255 is refused and logged rather
// than wrapping to 0 and freeing the vertex.

#include <cstdint>
#include <vector>

class GroundGrid;

class GroundLockCounter
{
public:
    bool Initialize(int count);
    void Lock(GroundGrid& grid, int index);
    void Unlock(GroundGrid& grid, int index);
    uint8_t GetCount(int index) const;
    std::size_t GetSize() const { return m_counts.size(); }

private:
    bool IsValid(int index) const
    {
        return index >= 0 && static_cast<std::size_t>(index) < m_counts.size();
    }

    std::vector<uint8_t> m_counts;
};
