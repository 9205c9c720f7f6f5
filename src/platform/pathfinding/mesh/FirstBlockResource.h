#pragma once
// The memory of one collision query's field list: its own small block for the
// first allocation, the heap beyond it. A monotonic buffer did the same with a
// chain of blocks to set up and release on every query, which cost more than
// the query's own handling of its few fields.

#include <cstddef>
#include <memory_resource>
#include <new>

namespace pathfinding {

template <size_t kBytes> class FirstBlockResource final : public std::pmr::memory_resource
{
public:
    FirstBlockResource() = default;
    FirstBlockResource(const FirstBlockResource&) = delete;
    FirstBlockResource& operator=(const FirstBlockResource&) = delete;

private:
    void* do_allocate(size_t bytes, size_t alignment) override
    {
        if (!m_used && bytes <= kBytes && alignment <= alignof(std::max_align_t))
        {
            m_used = true;
            return m_block;
        }
        return ::operator new(bytes, std::align_val_t(alignment));
    }
    void do_deallocate(void* memory, size_t bytes, size_t alignment) override
    {
        if (memory == m_block)
        {
            m_used = false;
            return;
        }
        ::operator delete(memory, bytes, std::align_val_t(alignment));
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override
    {
        return this == &other;
    }

    alignas(std::max_align_t) std::byte m_block[kBytes];
    bool m_used = false;
};

} // namespace pathfinding
