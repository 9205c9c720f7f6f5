/*
 * Stores set pointers in order, in place at first and in a doubled heap block once the room is
 * full. The sets themselves are not owned.
 */
#include "platform/pathfinding/ObstacleSetList.h"

#include <algorithm>

namespace pathfinding {

ObstacleSetList::~ObstacleSetList()
{
    if (!InPlace())
    {
        delete[] data_;
    }
}

bool ObstacleSetList::Contains(const ObstacleSet* set) const
{
    return std::find(begin(), end(), set) != end();
}

void ObstacleSetList::PushBack(ObstacleSet* set)
{
    if (size_ == capacity_)
    {
        // Widened before doubling, so the element count cannot wrap in 32 bits.
        ObstacleSet** grown = new ObstacleSet*[size_t{capacity_} * 2];
        std::copy(begin(), end(), grown);
        if (!InPlace())
        {
            delete[] data_;
        }
        data_ = grown;
        capacity_ *= 2;
    }
    data_[size_++] = set;
}

bool ObstacleSetList::Erase(const ObstacleSet* set)
{
    ObstacleSet** const found = std::find(data_, data_ + size_, set);
    if (found == data_ + size_)
    {
        return false;
    }
    // Closes the gap: taking B out of A, B, C moves C to second place and leaves size 2.
    std::copy(found + 1, data_ + size_, found);
    --size_;
    return true;
}

} // namespace pathfinding
