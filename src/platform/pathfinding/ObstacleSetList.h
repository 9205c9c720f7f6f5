#pragma once
// The obstacle sets of a context, in the order they were added. The first lies in
// place: a collider context holds one set, which a query then reads with the context
// instead of in a heap block of its own.
#include <cstddef>
#include <cstdint>

namespace pathfinding {

class ObstacleSet;

class ObstacleSetList
{
public:
    ObstacleSetList() = default;
    ObstacleSetList(const ObstacleSetList&) = delete;
    ObstacleSetList& operator=(const ObstacleSetList&) = delete;
    ~ObstacleSetList();

    ObstacleSet* const* begin() const { return data_; }
    ObstacleSet* const* end() const { return data_ + size_; }
    size_t size() const { return size_; }
    ObstacleSet* operator[](size_t index) const { return data_[index]; }
    bool Contains(const ObstacleSet* set) const;

    void PushBack(ObstacleSet* set);
    // Takes the set out, the others keeping their order; false when it is not listed.
    bool Erase(const ObstacleSet* set);

private:
    bool InPlace() const { return data_ == &first_; }

    ObstacleSet** data_ = &first_;
    uint32_t size_ = 0;
    uint32_t capacity_ = 1;
    ObstacleSet* first_ = nullptr;
};

} // namespace pathfinding
