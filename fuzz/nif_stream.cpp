// Loads arbitrary bytes as a NIF scene; a damaged file must be refused
// without crashing, reading past the data or allocating absurd sizes. A
// loaded scene is saved and loaded again, which must succeed.
#include "EngineModules.h"
#include "NifRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = fuzzing::StartEngineModules();
    (void)started;
    fuzzing::LoadSaveAndReloadNif(data, size);
    return 0;
}
