#pragma once
// The holder of one custom heap: it creates the heap with itself and frees the
// heap object when it is destroyed at process exit. The heap's regions stay
// committed until the process ends.

#include <memory>

class CustomHeap;

class MemAlloc
{
public:
    MemAlloc();
    virtual ~MemAlloc();
    MemAlloc(const MemAlloc&) = delete;
    MemAlloc& operator=(const MemAlloc&) = delete;

    CustomHeap& GetHeap() const { return *m_heap; }

private:
    std::unique_ptr<CustomHeap> m_heap;
};
