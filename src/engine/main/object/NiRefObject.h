#pragma once
// The engine's reference-counted base: the count is atomic, so references may
// be taken and dropped on any thread; the object deletes itself at 0.

#include <atomic>
#include <cstdint>

class NiRefObject
{
public:
    NiRefObject() = default;
    virtual ~NiRefObject() = default;
    NiRefObject(const NiRefObject&) = delete;
    NiRefObject& operator=(const NiRefObject&) = delete;

    void IncRefCount() { m_uiRefCount.fetch_add(1, std::memory_order_relaxed); }
    void DecRefCount()
    {
        if (m_uiRefCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
        {
            delete this;
        }
    }
    uint32_t GetRefCount() const { return m_uiRefCount.load(std::memory_order_relaxed); }

private:
    std::atomic<uint32_t> m_uiRefCount{0};
};
