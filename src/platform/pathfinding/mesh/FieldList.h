#pragma once
// The obstacle fields one query works on, in the order it gathered them. A query needs a
// handful, and the AI runs several queries per actor and step: they are held in place, and only
// a list that outgrows that room moves to the heap, so that setting one up costs next to
// nothing.
#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace pathfinding {

class ObstacleField;

class FieldList
{
public:
    FieldList() = default;
    FieldList(const FieldList&) = delete;
    FieldList& operator=(const FieldList&) = delete;

    void clear()
    {
        size_ = 0;
        spilled_.clear();
    }
    void push_back(const ObstacleField* field)
    {
        if (size_ < kInPlace)
        {
            inPlace_[size_++] = field;
            return;
        }
        if (size_ == kInPlace)
        {
            spilled_.assign(inPlace_.begin(), inPlace_.end());
        }
        spilled_.push_back(field);
        ++size_;
    }
    size_t size() const { return size_; }
    const ObstacleField* const* begin() const
    {
        return size_ > kInPlace ? spilled_.data() : inPlace_.data();
    }
    const ObstacleField* const* end() const { return begin() + size_; }
    std::span<const ObstacleField* const> Span() const { return {begin(), size_}; }

private:
    static constexpr size_t kInPlace = 16;

    std::array<const ObstacleField*, kInPlace> inPlace_;
    size_t size_ = 0;
    std::vector<const ObstacleField*> spilled_;
};

} // namespace pathfinding
