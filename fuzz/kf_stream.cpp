// Loads arbitrary bytes as a NIF or KF file with the animation classes
// known: key arrays, key data, text keys, interpolators, blend interpolators,
// controllers, sequences and managers. A damaged file must be refused
// without crashing, reading past the data or allocating absurd sizes. A
// loaded file is saved and loaded again, which must succeed.
#include "NifRoundTrip.h"

#include "engine/animation/NiAnimationLibrary.h"
#include "engine/main/object/NiMainLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = [] {
        NiMainLibrary::Startup();
        NiAnimationLibrary::Startup();
        return true;
    }();
    (void)started;
    fuzzing::LoadSaveAndReloadNif(data, size);
    return 0;
}
