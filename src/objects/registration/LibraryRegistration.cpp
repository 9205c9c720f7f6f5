/*
 * Counts the registration objects of a library and passes its two routines to the static-data
 * registry only when the count leaves 0; later objects just raise it.
 */
#include "objects/registration/LibraryRegistration.h"

LibraryRegistration::LibraryRegistration(uint32_t& useCount, Slot slot,
                                         NiStaticDataRegistry::Function startup,
                                         NiStaticDataRegistry::Function shutdown)
{
    if (useCount++ != 0)
    {
        return;
    }
    if (slot == Slot::Main)
    {
        NiStaticDataRegistry::SetHooks(startup, shutdown);
    }
    else
    {
        NiStaticDataRegistry::AddLibrary(startup, shutdown);
    }
}
