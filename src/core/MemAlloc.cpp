/*
 * Creates the CustomHeap along with its MemAlloc, here where CustomHeap's header is included.
 */
#include "core/MemAlloc.h"

#include "core/CustomHeap.h"

MemAlloc::MemAlloc() : m_heap(std::make_unique<CustomHeap>()) {}

MemAlloc::~MemAlloc() = default;
