#pragma once
// A list of pointers in the order they were added, whose first kInPlace entries lie in the
// list itself: the lists a query sets up or reads hold a handful, so that they cost no heap
// block and lie with what holds them. A list that outgrows the room moves to the heap, twice
// as large each time, and keeps that block when cleared.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace pathfinding {

template <typename T, size_t kInPlace> class InPlaceList
{
    static_assert(kInPlace > 0);

public:
    InPlaceList() = default;
    // Not copied or moved: the list points into itself while it holds its entries in place.
    InPlaceList(const InPlaceList&) = delete;
    InPlaceList& operator=(const InPlaceList&) = delete;
    ~InPlaceList()
    {
        if (!InPlace())
        {
            delete[] data_;
        }
    }

    T* const* begin() const { return data_; }
    T* const* end() const { return data_ + size_; }
    size_t size() const { return size_; }
    T* operator[](size_t index) const { return data_[index]; }
    std::span<T* const> Span() const { return {data_, size_}; }
    bool Contains(const T* entry) const { return std::find(begin(), end(), entry) != end(); }

    void push_back(T* entry)
    {
        if (size_ == capacity_)
        {
            T** grown = new T*[size_t{capacity_} * 2];
            std::copy(begin(), end(), grown);
            if (!InPlace())
            {
                delete[] data_;
            }
            data_ = grown;
            capacity_ *= 2;
        }
        data_[size_++] = entry;
    }
    void clear() { size_ = 0; }
    // Takes the entry out, the others keeping their order; false when it is not listed.
    bool Erase(const T* entry)
    {
        T** const found = std::find(data_, data_ + size_, entry);
        if (found == data_ + size_)
        {
            return false;
        }
        std::copy(found + 1, data_ + size_, found);
        --size_;
        return true;
    }

private:
    bool InPlace() const { return data_ == inPlace_; }

    T** data_ = inPlace_;
    uint32_t size_ = 0;
    uint32_t capacity_ = kInPlace;
    // Left unset: only the first size_ entries are ever read, and every query sets up a list.
    T* inPlace_[kInPlace];
};

} // namespace pathfinding
