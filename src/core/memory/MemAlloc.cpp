/*
 * Creates and destroys the heap here, where CustomHeap is a complete type.
 */
#include "core/memory/MemAlloc.h"

#include "core/memory/CustomHeap.h"

MemAlloc::MemAlloc() : m_heap(std::make_unique<CustomHeap>()) {}

MemAlloc::~MemAlloc() = default;
