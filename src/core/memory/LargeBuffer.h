#pragma once
// An uninitialised byte buffer for large contents such as whole files. A
// buffer of at least kHugePage bytes is asked of the system in huge pages
// where it offers them: fresh memory is faulted in a page at a time on first
// touch, and with 4 KiB pages those faults can cost more than the work done
// on the bytes.

#include <cstddef>

class LargeBuffer
{
public:
    static constexpr size_t kHugePage = size_t{2} << 20;

    LargeBuffer() = default;
    // Throws std::bad_alloc when the memory cannot be had.
    explicit LargeBuffer(size_t size);
    ~LargeBuffer();
    LargeBuffer(LargeBuffer&& other) noexcept;
    LargeBuffer& operator=(LargeBuffer&& other) noexcept;
    LargeBuffer(const LargeBuffer&) = delete;
    LargeBuffer& operator=(const LargeBuffer&) = delete;

    char* Data() const { return m_data; }
    size_t Size() const { return m_size; }

private:
    void Release();

    char* m_data = nullptr;
    size_t m_size = 0;
    // Large buffers come from the system's pages, small ones from the heap.
    bool m_fromSystem = false;
};
