#pragma once
// The registration of an engine library with the engine's static-data
// registry. Every source file that uses a library defines one registration
// object for it; only the first object of a library registers its start-up and
// shutdown routines, so the registry lists the libraries in the order in which
// their first objects were built. The engine core takes the registry's main
// slot, which starts before and shuts down after the other libraries; the others
// start and shut down in registration order. Registrations are never undone.

#include "engine/system/NiStaticDataRegistry.h"

#include <cstdint>

class LibraryRegistration
{
public:
    enum class Slot
    {
        // The engine core: the registry's own pair of routines.
        Main,
        // Every other library: appended to the registry's table.
        Added,
    };

    // useCount is the library's counter of registration objects, shared by
    // all of them.
    LibraryRegistration(uint32_t& useCount, Slot slot, NiStaticDataRegistry::Function startup,
                        NiStaticDataRegistry::Function shutdown);
};
